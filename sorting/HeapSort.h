#pragma once

#include "sorting/Tsort.h"

// Heap sort: makes a[1..n] a heap, in which the children of k are 2k and 2k + 1, then takes off its root
// again and again. Index 0 takes no part: it holds a smallest element before the routines start.
class THeapSort : public TSort {
public:
    THeapSort(char mode, TSortArray& array, bool stepMode, TThreadPriority priority)
        : TSort(SortKind::Heap, mode, array, stepMode, priority)
    {
    }

    void DoSort() override;

private:
    void HeapVisual(char* a, int n);
    void DownHeapVisual(char* a, int n, int k, bool showSteps);
    void HeapTimed(char* a, int n);
};
