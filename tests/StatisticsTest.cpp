/*
 * Checks which measured times reach the chart of the statistics window, how reference results join
 * them, and how the chart follows the window's size. The fixture writes times into the main form's
 * labels and then opens the statistics, so each test starts from the same points.
 */
#include "statistics/Stats.h"
#include "tests/Window.h"

namespace {

class Statistics : public TWindowTest {
protected:
    Statistics()
    {
        ChooseTimeMode(5000);
        Form.BubbleTime->setText("1.235E4");
        Form.MergeTime->setText("0.016");
        // Heap has a label text but no time above zero, so it must stay out of the chart.
        Form.HeapTime->setText("0.000");
        Form.QuickTime->setText("1.500");
        Click(Form.TimeDistribution);
    }

    // The points of a series; the red ones with a star.
    QString Points(int series) const
    {
        QStringList texts;
        for (const TChartPoint& point : Stats.Chart1->Series(series)->Points())
            texts << point.Label + (point.Color == Qt::red ? "*" : "=") + QString::number(point.Value);
        return texts.join(' ');
    }

    // Bound before the constructor's body runs, so the form's StatsForm must exist by then.
    TStatsForm& Stats = *Form.StatsForm;
};

TEST_F(Statistics, OnlyTickedTimesAboveZeroGetAPoint)
{
    EXPECT_EQ(Points(0), "Bubble=12350 Merge=0.016 Quick=1.5");
    EXPECT_EQ(Stats.StatusPanel->text(), QString("TimeSorted with arraysize = %1").arg(ArraySize.load()));
    Click(Stats.Bubble);
    EXPECT_EQ(Points(0), "Merge=0.016 Quick=1.5");

    Click(Form.ResetTimes);
    Click(Stats.Update);
    EXPECT_EQ(Points(0), "");
}

TEST_F(Statistics, ReferenceResultsStayUntilTheNextUpdate)
{
    Click(Stats.Bubble);
    Stats.P2_233Mhz->trigger();
    Stats.P3_735Mhz->trigger();
    Click(Stats.Depth);
    EXPECT_TRUE(Stats.Chart1->View3D());
    // The second reference set has replaced the first. Bubble is unticked, yet its reference point
    // shows.
    EXPECT_EQ(Points(0),
              "Merge=0.016 Quick=1.5 Bubble*21.73 Selection*8.641 Insertion*4.953 Merge*0.047 Heap*0.016");
    EXPECT_EQ(Stats.StatusPanel->text(), "Results from P3 735Mhz - Array size = 50000");

    Click(Stats.HBar);
    EXPECT_FALSE(Stats.Chart1->Series(0)->Active());
    EXPECT_EQ(Points(1), "Merge=0.016 Quick=1.5");
    Click(Stats.Pie);
    EXPECT_FALSE(Stats.Chart1->Series(1)->Active());
    EXPECT_EQ(Points(0), "Merge=0.016 Quick=1.5");
}

TEST_F(Statistics, TheChartGrowsWithTheWindow)
{
    EXPECT_EQ(Stats.Chart1->size(), QSize(364, 312));
    Stats.resize(400, 350);
    // The chart is 400 - 300 = 100 narrower and 350 - 280 = 70 lower than the window.
    EXPECT_EQ(Stats.Chart1->size(), QSize(300, 280));
}

} // namespace
