#pragma once

#include "platform/threads/Thread.h"
#include "sorting/Shared.h"

// One run of one algorithm on an array that it takes over: drawn step by step, or plain and timed.
// The GUI thread constructs it and works the step flags; everything else runs on the worker's thread.
class TSort : public TThread {
public:
    ~TSort() override;

    // Runs the algorithm in the worker's mode.
    virtual void DoSort() = 0;

    bool InStepMode() const { return StepMode; }
    void ToggleStepMode() { StepMode = !StepMode; }
    void ToggleStepDone() { StepDone = !StepDone; }

protected:
    // With the step flag the worker is created held.
    TSort(SortKind kind, char mode, TSortArray& array, bool stepMode, TThreadPriority priority);

    // Has the GUI thread call a member of SortView.
    template <class Member, class... Arguments>
    void Tell(Member member, Arguments... arguments)
    {
        Synchronize([&] { (SortView->*member)(arguments...); });
    }

    void DrawMarker(int k, TColor color);
    void DrawLongMarker(int k, TColor color);
    void DrawBar(int k, TColor color) { DrawBar(k, color, Array[k]); }
    void DrawBar(int k, TColor color, char value);
    void EraseMarker(int k);
    void EraseBar(int k);
    void DrawArray();
    void ShowValue(Variable variable, char value) { Tell(&TSortView::ShowValue, variable, value); }

    void PlainDelay();
    void LongDelay();
    virtual void DelayLoop(int d);
    void StepPoint();

    // For the visual routines that number their elements from 1 and so leave index 0 out.
    void MoveSmallestToFront();

    void ReportTimeOf(const std::function<void()>& routine);
    void StepGauge(int index);

    const char Mode;
    const TSortArray Array;
    // The colour of the last single line.
    TColor DrawColor = 0;

private:
    void Execute() override;
    void DrawLine(int k, int fromY, int toY, TColor color);

    const SortKind Kind;
    const int ProgressStep = ArraySize / 100;
    std::atomic<bool> StepMode;
    std::atomic<bool> StepDone = true;
};
