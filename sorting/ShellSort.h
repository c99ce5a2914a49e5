#pragma once

#include "sorting/Tsort.h"

// Shell sort: insertion sort among elements h apart, for the gaps ..., 40, 13, 4, 1.
// Index 0 takes no part: it holds a smallest element before the routines start.
class TShellSort : public TSort {
public:
    TShellSort(char mode, TSortArray& array, bool stepMode, TThreadPriority priority)
        : TSort(SortKind::Shell, mode, array, stepMode, priority)
    {
    }

    void DoSort() override;

private:
    void ShellVisual();
    void InsertVisual(int i, int h);
    void ShellTimed();
};
