/*
 * Brackets a recursive call for the display: EnterCall blinks the light and raises both counters,
 * and a matching LeaveCall must follow to lower the depth again.
 */
#include "sorting/RecursiveSort.h"

void TRecursiveSort::EnterCall(void (TSort::*delay)())
{
    Tell(&TSortView::ShowRecursionLight, true);
    (this->*delay)();
    Tell(&TSortView::ShowRecursionLight, false);
    Tell(&TSortView::ShowCounter, Counter::NRecursiveCalls, ++CallCount);
    Tell(&TSortView::ShowCounter, Counter::StackLevel, ++StackDepth);
}

void TRecursiveSort::LeaveCall()
{
    Tell(&TSortView::ShowCounter, Counter::StackLevel, --StackDepth);
}
