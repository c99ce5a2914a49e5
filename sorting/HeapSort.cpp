/*
 * Sorts elements 1 to n with a heap whose largest value is at index 1. Either way first builds the
 * heap from the last parent back to the root, then repeatedly swaps the root to the end and sifts
 * the new root down in the shortened heap. The visual way draws between these steps.
 */
#include "sorting/HeapSort.h"

namespace {

void DownHeap(char* a, int n, int k)
{
    const char v = a[k];
    while (k <= n / 2) {
        int j = 2 * k;
        // With n = 4 and k = 2 the only child is 4; the test on n keeps a[5] out of the
        // comparison.
        if (j < n && a[j] < a[j + 1])
            ++j;
        if (v >= a[j])
            break;
        a[k] = a[j];
        k = j;
    }
    a[k] = v;
}

} // namespace

void THeapSort::DoSort()
{
    if (Mode == VisualMode) {
        // The heap starts at index 1, so the smallest element must stand at index 0 beforehand.
        MoveSmallestToFront();
        HeapVisual(Array.get(), ArraySize - 1);
    } else {
        ReportTimeOf([this] { HeapTimed(Array.get(), ArraySize - 1); });
    }
}

void THeapSort::HeapVisual(char* a, int n)
{
    Tell(&TSortView::ShowStatus, "> Building Heap ...");
    for (int k = n / 2; k >= 1 && !Terminated(); --k) {
        DrawBar(k, Colors[ActiveElement]);
        DownHeapVisual(a, n, k, true);
        PlainDelay();
        DrawArray();
    }
    Tell(&TSortView::ShowStatus, "> Sorting Heap ...");
    while (n > 1 && !Terminated()) {
        DrawBar(1, Colors[SwitchElement]);
        std::swap(a[1], a[n]);
        DrawBar(n, Colors[SwitchElement]);
        StepPoint();
        DownHeapVisual(a, --n, 1, false);
        PlainDelay();
        DrawArray();
    }
}

void THeapSort::DownHeapVisual(char* a, int n, int k, bool showSteps)
{
    const char v = a[k];
    ShowValue(Variable::v, v);
    while (k <= n / 2 && !Terminated()) {
        int j = 2 * k;
        if (showSteps) {
            DrawBar(j, Colors[ActiveElement]);
            PlainDelay();
            StepPoint();
        }
        ShowValue(Variable::a_j, a[j]);
        if (j < n && a[j] < a[j + 1])
            ++j;
        if (v >= a[j])
            break;
        a[k] = a[j];
        k = j;
    }
    // Also reached when Terminated() ends the loop, so v is put back and no element is lost.
    a[k] = v;
}

void THeapSort::HeapTimed(char* a, int n)
{
    for (int k = n / 2; k >= 1 && !Terminated(); --k)
        DownHeap(a, n, k);
    while (n > 1 && !Terminated()) {
        // 5 3 4 becomes 4 3 5, and --n then keeps the 5 out of the heap.
        std::swap(a[1], a[n]);
        DownHeap(a, --n, 1);
    }
}
