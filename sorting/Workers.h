#pragma once

#include "sorting/Tsort.h"

// Constructs the algorithm's worker, which takes the array over. TThread::Start sets it going.
std::unique_ptr<TSort> MakeWorker(SortKind kind, char mode, TSortArray& array, bool stepMode,
                                  TThreadPriority priority);
