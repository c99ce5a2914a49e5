/*
 * Checks the numbers, texts and geometry that the chart's layout functions produce, then the
 * finished widget. Points built from plain value lists go through MakeMarks, LayOutPie, LayOutBars
 * and LayOutChart, and shared helpers test the rectangles and polygons that come back. Two tests
 * look at pixels instead: one paints a pie into an image, the other grabs a TChart. Font metrics
 * need an application object, so one has to exist before the tests run.
 */
#include "platform/chart/Chart.h"
#include "platform/chart/BarLayout.h"
#include "platform/chart/ChartText.h"
#include "platform/chart/PieLayout.h"
#include "platform/chart/SeriesPainting.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <random>

namespace {

constexpr QSize SmallestChart(300, 280);
constexpr QRect Plot(10, 10, 400, 300);

QFontMetrics Metrics()
{
    return QFontMetrics(QApplication::font());
}

TChartPoints PointsOf(const std::vector<double>& values)
{
    TChartPoints points;
    for (const double value : values)
        points.push_back({value, "Selection", Qt::red});
    return points;
}

// Typical and extreme cases, then random times spread over five orders of magnitude.
std::vector<std::vector<double>> CrowdedValues()
{
    std::vector<std::vector<double>> cases{
        {1},
        {12350, 0.001},
        {3.2, 1.1, 0.4, 0.003, 0.002, 0.003, 0.002},
        {3.2, 1.1, 0.4, 0.003, 0.002, 0.003, 0.002, 75.11, 32.8, 16.53, 0.14, 0.06, 0.04, 0.03},
        {12350, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001},
        {21, 9, 5, 0.04, 0.02, 0.02, 0.01, 18.86, 7.431, 5.508, 0.02, 0.01, 0.01, 0.01},
        std::vector<double>(14, 1),
    };
    std::mt19937 random(1);
    // Case i gets 2 + i % 13 values, thus 2 to 14. Each is ten to a power between -3 and 1.99: a
    // remainder of 250 gives 10^-0.5, about 0.316. The fixed seed repeats them on each run.
    for (int i = 0; i < 60; ++i)
        for (double& value : cases.emplace_back(2 + i % 13))
            value = std::pow(10, random() % 500 / 100.0 - 3);
    return cases;
}

void ExpectApartAndInside(const std::vector<TChartMark>& marks, const QRect& plot)
{
    // Comparing a box only with earlier ones tests each pair once. Boxes may touch, as QRect
    // counts whole pixels and neighbours share none.
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_TRUE(plot.contains(marks[i].Box)) << "mark " << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(marks[i].Box.intersects(marks[j].Box)) << "marks " << j << " and " << i;
    }
}

void ExpectPieClearOfMarks(const TPieLayout& pie, const QRect& plot)
{
    for (const TPieSlice& slice : pie.Slices) {
        const QPolygonF top = pie.Arc(slice, slice.Start, slice.End()) << slice.Apex;
        // The second face is the first one shifted down by the pie's thickness; with a Depth of 0
        // both are the same.
        for (const QPolygonF& face : {top, top.translated(0, pie.Depth)}) {
            EXPECT_TRUE(plot.contains(face.boundingRect().toRect()));
            for (const TChartMark& mark : pie.Marks)
                EXPECT_FALSE(face.intersects(QRectF(mark.Box)));
        }
    }
}

bool Shows(TChart& chart, const QColor& color)
{
    const QImage image = chart.grab().toImage();
    return image.pixelColor(image.width() / 3, image.height() / 2) == color;
}

} // namespace

TEST(Chart, MarksGiveEachValuesShareOfTheTotal)
{
    // Shares of 2, 0.01 and 1 in 3.01 are 66.445, 0.332 and 33.22 percent, and the small one gets
    // a second decimal. 75.11 beside 0.002 is 99.997 percent, which must not round up to 100, nor
    // its neighbour down to 0.
    const std::pair<std::vector<double>, std::string> cases[] = {
        {{0.002}, "100%"},
        {{1, 3}, "25.0% 75.0%"},
        {{2, 0.01, 1}, "66.4% 0.33% 33.2%"},
        {{75.11, 0.002}, ">99.9% <0.01%"},
    };
    for (const auto& [values, expected] : cases) {
        QStringList texts;
        for (const TChartMark& mark : MakeMarks(PointsOf(values), Metrics()))
            texts << mark.Text;
        EXPECT_EQ(texts.join(' ').toStdString(), expected);
    }
}

TEST(Chart, NumbersReadLikeTheTimeLabelsUnderACommaLocale)
{
    // The name is copied into a string because a later setlocale call may overwrite the text its
    // pointer refers to. The guard runs on each way out, so later tests get both locales back.
    const auto restore = qScopeGuard([qt = QLocale(), c = std::string(std::setlocale(LC_NUMERIC, nullptr))] {
        QLocale::setDefault(qt);
        std::setlocale(LC_NUMERIC, c.c_str());
    });
    QLocale::setDefault(QLocale::German);
    // An unknown name leaves the C locale as it was, and then only the Qt default is put to the
    // test.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where it is installed

    const std::pair<float, std::string> cases[] = {
        {0.016F, "0.016"},
        {0.14F, "0.140"},
        {75.11F, "75.110"},
        {1235, "1235"},
    };
    for (const auto& [value, expected] : cases) {
        const TChartLayout layout = LayOutChart(PointsOf({value}), {}, SmallestChart, Metrics());
        EXPECT_EQ(layout.Legend.Rows.at(0).Value.toStdString(), expected);
    }
    EXPECT_EQ(PercentText(0.125).toStdString(), "12.5%");
}

TEST(Chart, SlicesFollowEachOtherInProportionWithTheBiggestPulledOut)
{
    const TPieLayout pie = LayOutPie(PointsOf({1, 5, 2}), Plot, Metrics(), false);
    const std::vector<TPieSlice>& slices = pie.Slices;
    ASSERT_EQ(slices.size(), 3U);
    // The values sum to 8, so one unit is 360 / 8 = 45 degrees.
    const double spans[] = {45, 225, 90};
    for (size_t i = 0; i < slices.size(); ++i) {
        EXPECT_DOUBLE_EQ(slices[i].Span, spans[i]);
        // The remainder maps a full turn to 0, which lets the last slice be compared with the
        // first.
        EXPECT_NEAR(std::remainder(slices[(i + 1) % 3].Start - slices[i].End(), 360), 0, 1e-9);

        const QLineF toLeader(slices[i].Apex, pie.Marks[i].Leader.first());
        EXPECT_NEAR(toLeader.length(), pie.Radii.width(), 1e-6);
        // QLineF counts angles counter-clockwise, the slices clockwise, hence the minus. The
        // leader has to start over its own slice, less than half a span from its middle.
        EXPECT_LT(std::abs(std::remainder(-toLeader.angle() - slices[i].Middle(), 360)), spans[i] / 2);
    }

    EXPECT_EQ(slices[0].Apex, slices[2].Apex);
    const QLineF pull(slices[0].Apex, slices[1].Apex);
    EXPECT_NEAR(pull.length(), 0.15 * pie.Radii.width(), 1e-6);
    EXPECT_NEAR(std::remainder(-pull.angle() - slices[1].Middle(), 360), 0, 1e-6);
}

TEST(Chart, ANearCutFaceHidesAFarOne)
{
    // The two slices' middles are equally near, so they tell nothing of the order.
    for (const size_t small : {0, 1}) {
        // Both slices begin as the big blue one, then one is replaced, so each order is tried. The
        // small one takes 0.180 of 1.062, about 61 degrees.
        TChartPoints points(2, {0.882, "Bubble", Qt::blue});
        points[small] = {0.180, "Insertion", Qt::red};
        const TPieLayout pie = LayOutPie(points, Plot, Metrics(), true);
        QImage image(Plot.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        PaintPie(painter, pie);
        const QPointF underTheTip = pie.Slices[small].Apex + QPointF(4, 6);
        // Only the hue counts, which leaves a side face free to be darker or lighter than its
        // slice.
        EXPECT_EQ(image.pixelColor(underTheTip.toPoint()).hue(), QColor(Qt::red).hue()) << small;
    }
}

TEST(Chart, BarsRunFromOneBaselineInProportionAndNoneVanishes)
{
    for (const bool view3D : {false, true}) {
        const std::vector<TChartBar> bars =
            LayOutBars(PointsOf({2, 8, 4, 0.001}), Plot, Metrics(), view3D).Bars;
        ASSERT_EQ(bars.size(), 4U);
        const double longest = bars[1].Front.width();
        EXPECT_GT(longest, Plot.width() / 2);
        EXPECT_NEAR(bars[0].Front.width(), longest / 4, 0.5);
        EXPECT_NEAR(bars[2].Front.width(), longest / 2, 0.5);
        // In strict proportion, a longest bar of 300 pixels would leave 0.001 / 8 * 300 = 0.04
        // pixels here, which rounding could lose.
        EXPECT_GT(bars[3].Front.width(), 0);
        for (size_t i = 1; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i].Front.x(), bars[0].Front.x());
            // A bar takes four fifths of the distance from one bar's top to the next; the rest is
            // gap.
            EXPECT_NEAR(bars[i].Front.height(), 0.8 * (bars[i].Front.y() - bars[i - 1].Front.y()), 0.5);
        }
    }
}

TEST(Chart, NothingOverlapsOrLeavesTheChart)
{
    for (const QSize size : {SmallestChart, QSize(364, 312), QSize(1000, 280)})
        for (const std::vector<double>& values : CrowdedValues()) {
            SCOPED_TRACE(testing::PrintToString(values) + " at width " + std::to_string(size.width()));
            const TChartPoints points = PointsOf(values);
            const TChartLayout layout =
                LayOutChart(points, "(Including only timevalues > 0)", size, Metrics());
            const QRect legend = layout.Legend.Box.adjusted(0, 0, LegendShadow, LegendShadow);
            EXPECT_TRUE(QRect(QPoint(), size).contains(layout.Plot | legend | layout.Foot));
            // The union is the rectangle around plot and legend, so the foot may not reach into a
            // gap between them either.
            EXPECT_FALSE(layout.Plot.intersects(legend) || layout.Foot.intersects(layout.Plot | legend));

            for (const bool view3D : {false, true}) {
                const TPieLayout pie = LayOutPie(points, layout.Plot, Metrics(), view3D);
                ExpectApartAndInside(pie.Marks, layout.Plot);
                ExpectPieClearOfMarks(pie, layout.Plot);
                ExpectApartAndInside(LayOutBars(points, layout.Plot, Metrics(), view3D).Marks, layout.Plot);
            }
        }
}

TEST(Chart, ShowsAndDescribesTheFirstActiveSeriesWithPoints)
{
    TChart chart;
    chart.resize(SmallestChart);
    const QImage empty = chart.grab().toImage();

    chart.Series(1)->Add(3, "Bubble", Qt::cyan);
    chart.Series(1)->Add(1, "Heap", Qt::yellow);
    EXPECT_EQ(chart.accessibleDescription().toStdString(), "HBar: Bubble 3.000 (75.0%), Heap 1.000 (25.0%)");
    const QImage flatBars = chart.grab().toImage();
    EXPECT_NE(flatBars, empty);
    chart.SetView3D(true);
    EXPECT_NE(chart.grab().toImage(), flatBars);

    chart.Series(0)->Add(0.5, "Quick", Qt::green);
    EXPECT_EQ(chart.accessibleDescription().toStdString(), "Pie: Quick 0.500 (100%)");
    EXPECT_TRUE(Shows(chart, Qt::green));

    // One series is passed over for being inactive although it has a point, the other for being
    // empty.
    chart.Series(0)->SetActive(false);
    chart.Series(1)->Clear();
    EXPECT_EQ(chart.accessibleDescription().toStdString(), "No values");
    EXPECT_EQ(chart.grab().toImage(), empty);
}
