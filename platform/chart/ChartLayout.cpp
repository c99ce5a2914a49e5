/*
 * Turns points and font metrics into rectangles and paints nothing. LayOutChart sets the foot at
 * the bottom left and the legend at the top right, then gives the plot what they leave, so the
 * plot comes last. MakeMarks sizes the percentage boxes at the origin, and the series' layout
 * moves them later.
 */
#include "platform/chart/ChartLayout.h"

#include "platform/chart/ChartText.h"

#include <algorithm>

namespace {

constexpr QMargins Margins(5, 10, 5, 5);
constexpr int Padding = 4;
constexpr int LegendTop = 8;
constexpr int LegendSideMargin = 2;
constexpr int ColorBoxWidth = 15;
constexpr int ValueGap = 6;
constexpr int MarkPadding = 2;

int LineHeight(const QFontMetrics& metrics)
{
    return metrics.height() + 1;
}

int LegendTextWidth(const TChartPoints& points, const QFontMetrics& metrics)
{
    int width = 0;
    // Label and value share one row, so they are measured as one string; ValueGap then keeps the
    // widest pair apart.
    for (const TChartPoint& point : points)
        width = std::max(width, metrics.horizontalAdvance(point.Label + ValueText(point.Value)));
    return width + ValueGap;
}

TLegendLayout LayOutLegend(const TChartPoints& points, const QRect& area, const QFontMetrics& metrics)
{
    const int textWidth = LegendTextWidth(points, metrics);
    const int rowHeight = LineHeight(metrics) + 1;

    TLegendLayout legend;
    // Three paddings: left of the colour box, between it and the text, and right of the text. A
    // text width of 80 gives 15 + 80 + 12 = 107.
    legend.Box.setSize(
        {ColorBoxWidth + textWidth + 3 * Padding, int(points.size()) * rowHeight + 2 * Padding});
    // Moved in by 2 + 5 = 7 pixels, so that the shadow stays inside the area too.
    legend.Box.moveTopRight(area.topRight() + QPoint(-LegendSideMargin - LegendShadow, LegendTop));

    QPoint corner = legend.Box.topLeft() + QPoint(Padding, Padding);
    for (const TChartPoint& point : points) {
        const QRect colorBox = QRect(corner, QSize(ColorBoxWidth, rowHeight)).adjusted(0, 2, 0, -2);
        const QRect textBox(corner + QPoint(ColorBoxWidth + Padding, 0), QSize(textWidth, rowHeight));
        legend.Rows.push_back({point.Label, ValueText(point.Value), point.Color, colorBox, textBox});
        corner.ry() += rowHeight;
    }
    return legend;
}

} // namespace

TChartLayout LayOutChart(const TChartPoints& points, const QString& foot, QSize size,
                         const QFontMetrics& metrics)
{
    // Margins and border take 17 pixels at the top and 12 at each other side: 400 by 300 leaves
    // 376 by 271.
    const QRect area = QRect(QPoint(), size).marginsRemoved(Margins + ChartBorderWidth);

    TChartLayout layout;
    layout.Foot.setSize({metrics.horizontalAdvance(foot) + 2 * Padding, metrics.height() + Padding});
    layout.Foot.moveBottomLeft(area.bottomLeft());
    layout.Legend = LayOutLegend(points, area, metrics);
    layout.Plot =
        QRect(area.topLeft(), QPoint(layout.Legend.Box.left() - Padding, layout.Foot.top() - Padding));
    return layout;
}

std::vector<TChartMark> MakeMarks(const TChartPoints& points, const QFontMetrics& metrics)
{
    const std::vector<double> shares = Shares(points);
    std::vector<TChartMark> marks;
    // Mark i must belong to point i, as PlaceMarks pairs marks and slices by index.
    for (size_t i = 0; i < points.size(); ++i) {
        const QString text = PercentText(shares[i]);
        const int width = MarkStripeWidth + metrics.horizontalAdvance(text) + 2 * MarkPadding;
        marks.push_back({text, points[i].Color, QRect(0, 0, width, LineHeight(metrics)), {}});
    }
    return marks;
}
