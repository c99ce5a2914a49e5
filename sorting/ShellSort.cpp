/*
 * Runs insertion sort over shrinking gaps, with the elements numbered from 1, drawn or timed.
 * After a stop the remaining gaps pass without insertions, and an insertion already begun is
 * completed.
 */
#include "sorting/ShellSort.h"

namespace {

int FirstGap(int last)
{
    // For last = 115 the limit is 12, so h goes 1, 4, 13 and stops.
    int h = 1;
    while (h <= last / 9)
        h = 3 * h + 1;
    return h;
}

} // namespace

void TShellSort::DoSort()
{
    if (Mode == VisualMode) {
        // Has to come first, because ShellVisual does not move index 0 and a larger element there
        // would stay.
        MoveSmallestToFront();
        ShellVisual();
    } else {
        ReportTimeOf([this] { ShellTimed(); });
    }
}

void TShellSort::ShellVisual()
{
    const int last = ArraySize - 1;
    // Integer division retraces the gaps: 13, 4, 1, then 0 ends the loop.
    for (int h = FirstGap(last); h > 0; h /= 3) {
        Tell(&TSortView::ShowCounter, Counter::HShell, h);
        for (int i = h + 1; i <= last && !Terminated(); ++i)
            InsertVisual(i, h);
    }
}

void TShellSort::InsertVisual(int i, int h)
{
    char* const a = Array.get();
    const char v = a[i];
    ShowValue(Variable::v, v);
    int j = i;
    DrawMarker(i, Colors[ActiveElement]);
    ShowValue(Variable::a_j, a[j]);
    ShowValue(Variable::a_j_h, a[j - h]);
    // With j > h the index j - h is at least 1, which keeps index 0 out.
    while (j > h && a[j - h] > v) {
        ShowValue(Variable::a_j, a[j]);
        ShowValue(Variable::a_j_h, a[j - h]);
        a[j] = a[j - h];
        j -= h;
        StepPoint();
        PlainDelay();
        DrawMarker(j, Colors[CheckedElement]);
        PlainDelay();
    }
    DrawBar(j, Colors[SwitchElement]);
    // Drawn with v, since a[i] may have been overwritten by the shifts.
    DrawBar(i, Colors[SwitchElement], v);
    LongDelay();
    a[j] = v;
    ShowValue(Variable::a_j, a[j]);
    StepPoint();
    DrawArray();
}

void TShellSort::ShellTimed()
{
    char* const a = Array.get();
    const int last = ArraySize - 1;
    for (int h = FirstGap(last); h > 0; h /= 3) {
        for (int i = h + 1; i <= last && !Terminated(); ++i) {
            const char v = a[i];
            int j = i;
            for (; j > h && v < a[j - h]; j -= h)
                a[j] = a[j - h];
            a[j] = v;
        }
    }
}
