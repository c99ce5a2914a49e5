#pragma once

#include "sorting/RecursiveSort.h"

// Quick sort: partitions a range around its last element, then sorts the two sides.
class TQuickSort : public TRecursiveSort {
public:
    TQuickSort(char mode, TSortArray& array, bool stepMode, TThreadPriority priority)
        : TRecursiveSort(SortKind::Quick, mode, array, stepMode, priority)
    {
    }

    void DoSort() override;

private:
    void QuickVisual(char* a, int l, int r);
    int PartitionVisual(char* a, int l, int r);
    int ScanRightVisual(const char* a, int i, char v);
    int ScanLeftVisual(const char* a, int j, char v);
    void ExchangeVisual(char* a, int i, int other, int j);
    void QuickTimed(char* a, int l, int r);
};
