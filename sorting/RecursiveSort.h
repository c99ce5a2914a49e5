#pragma once

#include "sorting/Tsort.h"

// A sort whose visual routine shows its recursion: a light that blinks at each call, the number of calls
// so far and the current depth.
class TRecursiveSort : public TSort {
protected:
    using TSort::TSort;

    // The light stays lit for the given delay.
    void EnterCall(void (TSort::*delay)());
    void LeaveCall();

private:
    int CallCount = 0;
    int StackDepth = 0;
};
