#pragma once

#include "sorting/RecursiveSort.h"

// Merge sort: sorts the two halves, then merges them through a second array of the same size.
class TMergeSort : public TRecursiveSort {
public:
    TMergeSort(char mode, TSortArray& array, bool stepMode, TThreadPriority priority)
        : TRecursiveSort(SortKind::Merge, mode, array, stepMode, priority)
    {
    }

    void DoSort() override;

private:
    void WithBufferCounted(const std::function<void()>& routine);
    void MergeVisual(char* a, int l, int r);
    void MergeHalvesVisual(char* a, int l, int m, int r);
    void MergeTimed(char* a, int l, int r);

    std::unique_ptr<char[]> Buffer;
};
