// The buttons of the time panel.
#include "mainwindow/Main.h"

#include "platform/controls/Appearance.h"
#include "statistics/Stats.h"

void TMainForm::ResetTimesClick()
{
    for (const AlgorithmRow& row : Rows) {
        row.Time->setText(NoTime);
        if (row.Gauge)
            row.Gauge->SetProgress(0);
    }
}

void TMainForm::TimeSortAllClick()
{
    if (!CanStart())
        return;
    ResetTimesClick();
    // The workers are created held, so that none sorts before all the arrays are built.
    const int selected = Algorithm;
    for (Algorithm = 0; Algorithm < AlgorithmCount; ++Algorithm)
        StartRun(true);
    Algorithm = selected;
    for (const AlgorithmRow& row : Rows)
        if (row.Thread)
            row.Thread->Resume();
}

void TMainForm::TimeDistributionClick()
{
    if (Quitting)
        return;
    StatsForm->UpdateChart();
    BringToFront(StatsForm.get());
}
