#pragma once

#include "sorting/Tsort.h"

// Selection sort: each pass finds the smallest remaining element and exchanges it into place.
// The timed routine leaves index 0 out: a random array has its smallest element there.
class TSelectionSort : public TSort {
public:
    TSelectionSort(char mode, TSortArray& array, bool stepMode, TThreadPriority priority)
        : TSort(SortKind::Selection, mode, array, stepMode, priority)
    {
    }

    void DoSort() override;

private:
    void SelectionVisual();
    void SelectionTimed();
};
