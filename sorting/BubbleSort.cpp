/*
 * Sorts the array in one of two ways chosen by Mode. The visual way shows the compared values and
 * draws each exchange; the timed way runs the bare loops under ReportTimeOf. Both check
 * Terminated() once a pass, so a request to end lets the current pass finish.
 */
#include "sorting/BubbleSort.h"

void TBubbleSort::DoSort()
{
    if (Mode == VisualMode)
        BubbleVisual();
    else
        ReportTimeOf([this] { BubbleTimed(); });
}

void TBubbleSort::BubbleVisual()
{
    char* const a = Array.get();
    for (int i = ArraySize - 1; i >= 1 && !Terminated(); --i) {
        for (int j = 1; j <= i; ++j) {
            ShowValue(Variable::a_j, a[j]);
            ShowValue(Variable::a_j_1, a[j - 1]);
            DrawMarker(j, Colors[ActiveElement]);
            DrawMarker(j - 1, Colors[ActiveElement]);
            // Strict, so equal neighbours are not exchanged.
            if (a[j - 1] > a[j]) {
                DrawBar(j, Colors[SwitchElement]);
                DrawBar(j - 1, Colors[SwitchElement]);
                LongDelay();
                StepPoint();
                std::swap(a[j - 1], a[j]);
                EraseBar(j);
                EraseBar(j - 1);
                DrawBar(j, Colors[PlainBar]);
                DrawBar(j - 1, Colors[PlainBar]);
                PlainDelay();
            }
            EraseMarker(j);
            EraseMarker(j - 1);
        }
    }
    DrawArray();
}

void TBubbleSort::BubbleTimed()
{
    char* const a = Array.get();
    // After a pass a[i] is final, so the next one stops one short: 3 1 2 becomes 1 2 3 in the
    // first pass.
    for (int i = ArraySize - 1; i >= 1 && !Terminated(); --i) {
        StepGauge(i);
        for (int j = 1; j <= i; ++j)
            if (a[j - 1] > a[j])
                std::swap(a[j - 1], a[j]);
    }
}
