#pragma once

#include "sorting/Tsort.h"

// Bubble sort: each pass carries the largest remaining element to the end by exchanging neighbours.
class TBubbleSort : public TSort {
public:
    TBubbleSort(char mode, TSortArray& array, bool stepMode, TThreadPriority priority)
        : TSort(SortKind::Bubble, mode, array, stepMode, priority)
    {
    }

    void DoSort() override;

private:
    void BubbleVisual();
    void BubbleTimed();
};
