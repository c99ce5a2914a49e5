/*
 * Grows a sorted run from the front of the array, either drawn step by step or timed. Both
 * routines use the same shifting loop. A stop is noticed between insertions, so the array keeps
 * its elements even when it is left partly sorted.
 */
#include "sorting/InsertionSort.h"

void TInsertionSort::DoSort()
{
    if (Mode == VisualMode)
        InsertionVisual();
    else
        ReportTimeOf([this] { InsertionTimed(); });
}

void TInsertionSort::InsertionVisual()
{
    char* const a = Array.get();
    const int last = ArraySize - 1;
    for (int i = 1; i <= last && !Terminated(); ++i) {
        const char v = a[i];
        ShowValue(Variable::v, v);
        DrawMarker(i, Colors[ActiveElement]);
        PlainDelay();
        int j = i;
        ShowValue(Variable::a_j_1, a[j - 1]);
        ShowValue(Variable::a_j, a[j]);
        // The strict comparison stops at an equal element. With 2 4 5 3 and v = 3, the 5 and the 4
        // move up and j ends at 1.
        for (; j > 0 && v < a[j - 1]; --j) {
            ShowValue(Variable::a_j_1, a[j - 1]);
            ShowValue(Variable::a_j, a[j]);
            DrawMarker(j, Colors[ActiveElement]);
            PlainDelay();
            DrawMarker(j, Colors[CheckedElement]);
            a[j] = a[j - 1];
        }
        DrawBar(j, Colors[SwitchElement]);
        // Drawn with v, as a[i] may already hold its left neighbour.
        DrawBar(i, Colors[SwitchElement], v);
        LongDelay();
        a[j] = v;
        StepPoint();
        DrawArray();
    }
}

void TInsertionSort::InsertionTimed()
{
    char* const a = Array.get();
    const int last = ArraySize - 1;
    for (int i = 1; i <= last && !Terminated(); ++i) {
        StepGauge(i);
        const char v = a[i];
        int j = i;
        for (; j > 0 && v < a[j - 1]; --j)
            a[j] = a[j - 1];
        a[j] = v;
    }
}
