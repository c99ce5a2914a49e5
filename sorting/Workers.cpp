/*
 * Turns a SortKind into a worker by using its value as the index into a table of factory
 * functions.
 */
#include "sorting/Workers.h"

#include "sorting/BubbleSort.h"
#include "sorting/HeapSort.h"
#include "sorting/InsertionSort.h"
#include "sorting/MergeSort.h"
#include "sorting/QuickSort.h"
#include "sorting/SelectionSort.h"
#include "sorting/ShellSort.h"

namespace {

template <class Worker>
std::unique_ptr<TSort> Make(char mode, TSortArray& array, bool stepMode, TThreadPriority priority)
{
    return std::make_unique<Worker>(mode, array, stepMode, priority);
}

// In the order of SortKind.
constexpr std::array Makers{Make<TBubbleSort>, Make<TSelectionSort>, Make<TInsertionSort>, Make<TMergeSort>,
                            Make<THeapSort>,   Make<TShellSort>,     Make<TQuickSort>};
// Catches a table whose length differs from AlgorithmCount, but not two entries in the wrong
// order.
static_assert(Makers.size() == AlgorithmCount);

} // namespace

std::unique_ptr<TSort> MakeWorker(SortKind kind, char mode, TSortArray& array, bool stepMode,
                                  TThreadPriority priority)
{
    // Heap has the value 4 and gets the fifth entry. A value outside the table makes at() throw
    // std::out_of_range.
    return Makers.at(static_cast<int>(kind))(mode, array, stepMode, priority);
}
