#pragma once

#include "resources/ui_Stats.h"
#include "statistics/ReferenceResults.h"

#include <functional>

struct TMeasurements {
    int ArraySize = 0;
    QStringList Times; // the texts of the seven time labels, bubble sort to quick sort
};

// The statistics window: the measured times as a pie or as bars, with reference results on request.
// GUI thread only.
class TStatsForm : public QWidget, public Ui::StatsForm {
    Q_OBJECT

public:
    explicit TStatsForm(std::function<TMeasurements()> readMeasurements);

    void UpdateChart();

private slots:
    void UpdateClick() { UpdateChart(); }
    void PieClick() { ChooseSeries(Series1); }
    void HBarClick() { ChooseSeries(Series2); }
    void DepthClick() { Chart1->SetView3D(!Chart1->View3D()); }
    void AMD_850MhzClick() { CompareWith(AmdResults); }
    void P3_735MhzClick() { CompareWith(P3Results); }
    void P2_233MhzClick() { CompareWith(P2Results); }

private:
    void ChooseSeries(TChartSeries* series);
    void CompareWith(const TReferenceResults& results);

    std::function<TMeasurements()> ReadMeasurements;
    TChartSeries* Series1 = nullptr;
    TChartSeries* Series2 = nullptr;
    TChartSeries* CurrentSeries = nullptr;
};
