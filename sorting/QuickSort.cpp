/*
 * Partitions a range around its last element, then recurses into the two sides without the pivot,
 * which has reached its final place. The visual path spreads the partition over two scans and an
 * exchange, while QuickTimed does the same in one loop. A stop is noticed on entry to a call, so a
 * partition once begun is completed.
 */
#include "sorting/QuickSort.h"

void TQuickSort::DoSort()
{
    if (Mode == VisualMode) {
        DrawArray();
        QuickVisual(Array.get(), 0, ArraySize - 1);
    } else {
        ReportTimeOf([this] { QuickTimed(Array.get(), 0, ArraySize - 1); });
    }
}

void TQuickSort::QuickVisual(char* a, int l, int r)
{
    // Comes before the range check, so ranges of one element or none are counted too.
    EnterCall(&TQuickSort::LongDelay);
    if (r > l && !Terminated()) {
        const int i = PartitionVisual(a, l, r);
        QuickVisual(a, l, i - 1);
        DrawArray();
        QuickVisual(a, i + 1, r);
        DrawArray();
    }
    LeaveCall();
}

// Returns the place where the pivot ends.
int TQuickSort::PartitionVisual(char* a, int l, int r)
{
    // Both scans step before they compare, so i starts left of the range and j on the pivot. For 3
    // 1 5 2 the first exchange gives 1 3 5 2, then the scans cross with i = 1 and the pivot goes
    // there: 1 2 5 3.
    const char v = a[r];
    int i = l - 1;
    int j = r;
    ShowValue(Variable::v, v);
    PlainDelay();
    for (;;) {
        DrawBar(r, Colors[CheckedElement]);
        i = ScanRightVisual(a, i, v);
        StepPoint();
        j = ScanLeftVisual(a, j, v);
        if (i >= j)
            break;
        ExchangeVisual(a, i, j, j);
    }
    PlainDelay();
    // The scans have met or crossed, so a[i] is no smaller than the pivot and may go to the right
    // end.
    ExchangeVisual(a, i, r, j);
    return i;
}

int TQuickSort::ScanRightVisual(const char* a, int i, char v)
{
    DrawMarker(i + 1, Colors[CheckedElement]);
    // In a range that starts at 0 the first scan begins with i = -1, where there is no element to
    // show.
    if (i >= 0)
        ShowValue(Variable::a_pp_i, a[i]);
    PlainDelay();
    // Needs no bound: the pivot at the right end stops it.
    while (a[++i] < v) {
        ShowValue(Variable::a_pp_i, a[i]);
        DrawMarker(i, Colors[CheckedElement]);
        PlainDelay();
    }
    DrawLongMarker(i, Colors[ActiveElement]);
    return i;
}

int TQuickSort::ScanLeftVisual(const char* a, int j, char v)
{
    DrawMarker(j - 1, Colors[CheckedElement]);
    ShowValue(Variable::a_mm_i, a[j]);
    PlainDelay();
    // The bound matters for ranges that start at 0. Further right, the element before the range is
    // an earlier pivot, no larger than v, and stops the scan.
    while (j > 0 && a[--j] > v) {
        ShowValue(Variable::a_mm_i, a[j]);
        DrawMarker(j, Colors[CheckedElement]);
        PlainDelay();
    }
    DrawLongMarker(j, Colors[ActiveElement]);
    return j;
}

// Exchanges a[i] with a[other], then shows the listing's a[i] and a[j].
void TQuickSort::ExchangeVisual(char* a, int i, int other, int j)
{
    DrawBar(i, Colors[SwitchElement]);
    DrawBar(other, Colors[SwitchElement]);
    StepPoint();
    PlainDelay();
    std::swap(a[i], a[other]);
    ShowValue(Variable::a_i, a[i]);
    ShowValue(Variable::a_j, a[j]);
    DrawArray();
}

void TQuickSort::QuickTimed(char* a, int l, int r)
{
    if (r <= l || Terminated())
        return;
    const char v = a[r];
    int i = l - 1;
    int j = r;
    for (;;) {
        // Both scans stop at an element equal to the pivot, which splits a run of equal ones evenly.
        while (a[++i] < v) {}
        while (j > 0 && a[--j] > v) {}
        if (i >= j)
            break;
        std::swap(a[i], a[j]);
    }
    std::swap(a[i], a[r]);
    QuickTimed(a, l, i - 1);
    QuickTimed(a, i + 1, r);
}
