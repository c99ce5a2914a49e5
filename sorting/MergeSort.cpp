/*
 * Halves the range recursively and merges the halves through Buffer, which DoSort allocates before
 * either routine runs. The visual and the timed path merge in the same way, one with drawing and
 * delays, the other between StartTiming and GetThreadTimes. The buffer counts in the memory figure
 * while the routine runs.
 */
#include "sorting/MergeSort.h"

#include <climits>

namespace {

constexpr int Midpoint(int l, int r)
{
    // The difference of two indexes fits an int where their sum may not.
    return l + (r - l) / 2;
}
static_assert(Midpoint(INT_MAX - 2, INT_MAX - 1) == INT_MAX - 2, "the largest array must not overflow");

// The right half lies reversed, so each half's largest element stops the other's scan.
char TakeSmaller(const char* b, int& i, int& j)
{
    return b[i] < b[j] ? b[i++] : b[j--];
}

} // namespace

void TMergeSort::DoSort()
{
    const int length = ArraySize;
    // With nothrow a shortage gives null, so it ends in a message and an unsorted array instead of
    // an exception.
    Buffer.reset(new (std::nothrow) char[length]);
    if (!Buffer) {
        Tell(&TSortView::ShowMessage,
             "ERROR: Not enough memory to create 2nd. array for Mergesort! Terminating thread ...");
        Terminate();
        return;
    }
    if (Mode == VisualMode) {
        WithBufferCounted([&] { MergeVisual(Array.get(), 0, length - 1); });
        return;
    }
    FILETIME userTime{};
    WithBufferCounted([&] {
        Tell(&TSortView::StartTiming, SortKind::Merge);
        MergeTimed(Array.get(), 0, length - 1);
        // Read before the buffer is taken off the figure, so that call stays out of the
        // measurement.
        userTime = GetThreadTimes();
    });
    Tell(&TSortView::ShowTime, SortKind::Merge, userTime);
}

void TMergeSort::WithBufferCounted(const std::function<void()>& routine)
{
    // Kept in a local, so that exactly the amount added is taken off again: 4 for 5000 timed
    // elements.
    const int amount = MemoryOf(ArraySize, Mode);
    Tell(&TSortView::AddMemory, amount);
    try {
        // Trapped here as well, or a fault would jump past the line that puts the figure right.
        TrapMemoryFaults(routine);
    } catch (...) {
        Tell(&TSortView::AddMemory, -amount);
        throw;
    }
    Tell(&TSortView::AddMemory, -amount);
}

void TMergeSort::MergeVisual(char* a, int l, int r)
{
    EnterCall(&TMergeSort::PlainDelay);
    if (r > l && !Terminated()) {
        const int m = Midpoint(l, r);
        MergeVisual(a, l, m);
        MergeVisual(a, m + 1, r);
        MergeHalvesVisual(a, l, m, r);
    }
    LeaveCall();
}

void TMergeSort::MergeHalvesVisual(char* a, int l, int m, int r)
{
    char* const b = Buffer.get();
    int i = m + 1;
    for (; i > l; --i) {
        b[i - 1] = a[i - 1];
        DrawMarker(i, Colors[SwitchElement]);
        PlainDelay();
    }
    // The loops leave i at l and j at r, where the merge starts. For 2 5 | 1 4 the buffer becomes
    // 2 5 4 1, and the merge takes 1, 2, 4, 5.
    int j = m;
    for (; j < r; ++j) {
        b[r - (j - m)] = a[j + 1];
        DrawMarker(j, Colors[SwitchElement]);
        PlainDelay();
    }
    int k = l;
    for (; k <= r && !Terminated(); ++k) {
        DrawArray();
        a[k] = TakeSmaller(b, i, j);
        DrawBar(k, Colors[ActiveElement]);
        PlainDelay();
        StepPoint();
    }
    // Stopped half way, some elements are left in the buffer only.
    if (k > l && k <= r) {
        // Finishes the merge undrawn, so no element is lost or doubled. With k still at l nothing
        // was overwritten yet.
        for (; k <= r; ++k)
            a[k] = TakeSmaller(b, i, j);
        DrawArray();
    }
}

void TMergeSort::MergeTimed(char* a, int l, int r)
{
    // A stop is noticed here and not during a merge, which would leave elements in the buffer.
    if (r <= l || Terminated())
        return;
    const int m = Midpoint(l, r);
    MergeTimed(a, l, m);
    MergeTimed(a, m + 1, r);

    char* const b = Buffer.get();
    int i = m + 1;
    for (; i > l; --i)
        b[i - 1] = a[i - 1];
    int j = m;
    for (; j < r; ++j)
        b[r - (j - m)] = a[j + 1];
    for (int k = l; k <= r; ++k)
        a[k] = TakeSmaller(b, i, j);
}
