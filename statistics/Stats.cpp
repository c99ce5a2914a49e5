/*
 * Charts the times that ReadMeasurements returns, for the algorithms whose boxes are checked. Rows
 * ties label, box and colour to a position, and the measured and the reference times are read by
 * that same position. CurrentSeries is the series being filled: UpdateChart clears and refills it,
 * and CompareWith then adds the reference times to it.
 */
#include "statistics/Stats.h"

#include "platform/controls/Appearance.h"
#include "platform/controls/Application.h"

namespace {

constexpr QPoint DesignedPlace(295, 209);

constexpr QColor BubbleColor(0, 200, 200);
constexpr QColor SelectionColor(20, 180, 50);
constexpr QColor InsertionColor(170, 40, 40);
constexpr QColor MergeColor(30, 80, 210);
constexpr QColor HeapColor(255, 255, 128);
constexpr QColor ShellColor(128, 0, 128);
constexpr QColor QuickColor(0, 0, 128);
constexpr QColor ReferenceColor(255, 0, 0);

struct TChartRow {
    const char* Label;
    // A pointer to member lets the table be constant; the form is supplied when a row is used.
    QCheckBox* TStatsForm::*Box;
    QColor Color;
};

// The order must match that of Times and of Seconds, or times appear under the wrong label.
constexpr std::array<TChartRow, 7> Rows{{
    {"Bubble", &TStatsForm::Bubble, BubbleColor},
    {"Selection", &TStatsForm::Selection, SelectionColor},
    {"Insertion", &TStatsForm::Insertion, InsertionColor},
    {"Merge", &TStatsForm::Merge, MergeColor},
    {"Heap", &TStatsForm::Heap, HeapColor},
    {"Shell", &TStatsForm::Shell, ShellColor},
    {"Quick", &TStatsForm::Quick, QuickColor},
}};

} // namespace

TStatsForm::TStatsForm(std::function<TMeasurements()> readMeasurements)
    : ReadMeasurements(std::move(readMeasurements))
{
    setupUi(this);
    StatusBar1->addWidget(StatusPanel, 1);
    PlaceOnScreen(this, DesignedPlace);
    Series1 = Chart1->Series(0);
    Series1->setObjectName("Series1");
    Series2 = Chart1->Series(1);
    Series2->setObjectName("Series2");
    CurrentSeries = Series1;
}

void TStatsForm::UpdateChart()
{
    const TMeasurements measured = ReadMeasurements();
    StatusPanel->setText(QString("TimeSorted with arraysize = %1").arg(measured.ArraySize));
    CurrentSeries->Clear();
    for (int algorithm = 0; const TChartRow& row : Rows) {
        // Counted up before the box is looked at, so an unchecked row does not shift the times of
        // the rows after it.
        const QString text = measured.Times.value(algorithm++);
        if (!(this->*row.Box)->isChecked())
            continue;
        bool isNumber = false;
        const float seconds = text.toFloat(&isNumber);
        // Ends the update at the first unreadable text; the rows added before it stay in the
        // chart.
        if (!isNumber)
            return ShowException(this, QString("'%1' is not a valid floating point value").arg(text));
        if (seconds > 0)
            CurrentSeries->Add(seconds, row.Label, row.Color);
    }
}

void TStatsForm::ChooseSeries(TChartSeries* series)
{
    Series1->SetActive(series == Series1);
    Series2->SetActive(series == Series2);
    // Has to be set before UpdateChart, which fills this series. The other one keeps its old
    // entries until it is chosen.
    CurrentSeries = series;
    UpdateChart();
}

void TStatsForm::CompareWith(const TReferenceResults& results)
{
    // Clears the reference times of an earlier comparison, so sets do not pile up. It also writes
    // the panel, which is why the new text follows it.
    UpdateChart();
    StatusPanel->setText(QString("Results from %1 - Array size = 50000").arg(results.Processor));
    // The check boxes do not matter here. A set that ends in two zeros adds five entries.
    for (std::size_t algorithm = 0; algorithm < Rows.size(); ++algorithm)
        if (results.Seconds[algorithm] > 0)
            CurrentSeries->Add(results.Seconds[algorithm], Rows[algorithm].Label, ReferenceColor);
}
