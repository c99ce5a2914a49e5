/*
 * Exchanges the smallest remaining element into place pass by pass, drawn or timed. A stop is
 * noticed between passes, so a pass once begun still makes its exchange.
 */
#include "sorting/SelectionSort.h"

void TSelectionSort::DoSort()
{
    if (Mode == VisualMode)
        SelectionVisual();
    else
        ReportTimeOf([this] { SelectionTimed(); });
}

void TSelectionSort::SelectionVisual()
{
    char* const a = Array.get();
    const int last = ArraySize - 1;
    // The last position needs no pass, as the largest element is left there.
    for (int i = 0; i < last && !Terminated(); ++i) {
        int min = i;
        ShowValue(Variable::a_min, a[i]);
        DrawMarker(i, Colors[ActiveElement]);
        for (int j = i + 1; j <= last; ++j) {
            ShowValue(Variable::a_j, a[j]);
            // DrawColor holds the colour of the line drawn last, so the new marker first takes
            // over that of its left neighbour.
            DrawMarker(j, DrawColor);
            PlainDelay();
            // Strict, so the first of several equal elements stays the minimum: for 4 2 2 min ends
            // at 1.
            if (a[min] > a[j]) {
                min = j;
                ShowValue(Variable::a_min, a[j]);
                DrawLongMarker(j, Colors[LowestElement]);
            } else {
                DrawMarker(j, Colors[CheckedElement]);
            }
        }
        DrawBar(min, Colors[SwitchElement]);
        DrawBar(i, Colors[SwitchElement]);
        LongDelay();
        StepPoint();
        std::swap(a[i], a[min]);
        DrawArray();
    }
    DrawArray();
}

void TSelectionSort::SelectionTimed()
{
    char* const a = Array.get();
    const int last = ArraySize - 1;
    for (int i = 1; i < last && !Terminated(); ++i) {
        StepGauge(i);
        int min = i;
        for (int j = i + 1; j <= last; ++j)
            if (a[min] > a[j])
                min = j;
        std::swap(a[i], a[min]);
    }
}
