#pragma once

#include "sorting/Tsort.h"

// Insertion sort: each element in turn moves down into the sorted elements before it.
class TInsertionSort : public TSort {
public:
    TInsertionSort(char mode, TSortArray& array, bool stepMode, TThreadPriority priority)
        : TSort(SortKind::Insertion, mode, array, stepMode, priority)
    {
    }

    void DoSort() override;

private:
    void InsertionVisual();
    void InsertionTimed();
};
