/*
 * Carries a worker through its run: the constructor takes the array over and announces the worker,
 * Execute runs DoSort and turns exceptions into messages, and the destructor withdraws the
 * announcement. The visual routines are built on the drawing, delay and step helpers here. Drawing
 * goes through Synchronize, because the canvas and the view belong to the GUI thread.
 */
#include "sorting/Tsort.h"

#include <algorithm>
#include <optional>

namespace {

// Pixels of the paint box; y grows downward.
constexpr int FirstColumn = 20;
constexpr int ColumnPitch = 5;
constexpr int Baseline = 115;
constexpr int ZeroLevel = 145;
constexpr int BarCeiling = 5;
constexpr int MarkerTop = 128;
constexpr int MarkerBottom = 131;
constexpr int LongMarkerBottom = 135;

constexpr int LongDelayExtra = 20;

std::array<TPoint, 2> ColumnLine(int k, int fromY, int toY)
{
    const int x = ColumnPitch * k + FirstColumn;
    return {{{x, fromY}, {x, toY}}};
}

} // namespace

// The array is moved out of the caller's pointer, which is null afterwards.
TSort::TSort(SortKind kind, char mode, TSortArray& array, bool stepMode, TThreadPriority priority)
    : TThread(stepMode), Mode(mode), Array(std::move(array)), Kind(kind), StepMode(stepMode)
{
    SetPriority(priority);
    OnTerminate = [] { SortView->ThreadDone(); };
    if (Mode == VisualMode)
        DrawArray();
    Tell(&TSortView::ShowActive, Kind, true);
}

TSort::~TSort()
{
    Tell(&TSortView::ShowActive, Kind, false);
}

void TSort::Execute()
{
    std::optional<std::string_view> result;
    try {
        TrapMemoryFaults([&] {
            DoSort();
            // The view ends at the array's terminating zero and points into Array, so it may be
            // used as long as the worker lives. A sort that throws leaves result empty.
            if (Mode == VisualMode)
                result = Array.get();
        });
    } catch (const EAccessViolation& fault) {
        Tell(&TSortView::ShowException, fault.what());
        Tell(&TSortView::ShowMessage, "Don't mess up my program ..... :) [Accessviolation]!");
    } catch (const std::exception& error) {
        Tell(&TSortView::ShowException, error.what());
    } catch (...) {
        Tell(&TSortView::ShowException, "The sort failed with an unknown error.");
    }
    Tell(&TSortView::EmptySlot, Kind, Mode);
    if (result)
        Tell(&TSortView::ShowResult, *result);
}

void TSort::DrawLine(int k, int fromY, int toY, TColor color)
{
    // Outlasts the call, because SelectionVisual reads it for its next marker.
    DrawColor = color;
    const std::array points = ColumnLine(k, fromY, toY);
    Synchronize([&] { SortCanvas->Polyline(points, DrawColor); });
}

void TSort::DrawMarker(int k, TColor color)
{
    DrawLine(k, MarkerBottom, MarkerTop, color);
}

void TSort::DrawLongMarker(int k, TColor color)
{
    DrawLine(k, LongMarkerBottom, MarkerTop, color);
}

void TSort::DrawBar(int k, TColor color, char value)
{
    // The character code is the height: 'A' (65) reaches up to y = 80 and 'z' (122) to y = 23.
    DrawLine(k, Baseline, ZeroLevel - value, color);
}

void TSort::EraseMarker(int k)
{
    DrawLine(k, MarkerBottom + 1, MarkerTop - 1, clGray);
}

void TSort::EraseBar(int k)
{
    DrawLine(k, Baseline, BarCeiling, clGray);
}

void TSort::DrawArray()
{
    Synchronize([this] {
        SortCanvas->Repaint();
        for (int i = 0; i < ArraySize; ++i)
            SortCanvas->Polyline(ColumnLine(i, Baseline, ZeroLevel - Array[i]), Colors[PlainBar]);
    });
}

void TSort::PlainDelay()
{
    DelayLoop(Delay);
}

void TSort::LongDelay()
{
    DelayLoop(Delay + LongDelayExtra);
}

void TSort::DelayLoop(int d)
{
    // The work grows with the square of d: 231 polls for d = 1. Even d = 0 polls once, so a worker
    // without delay can still be held.
    for (int outer = 0; outer <= 10 * d; ++outer)
        for (int inner = 0; inner <= 20 * d; ++inner)
            PollHold();
}

void TSort::StepPoint()
{
    // The exchange reads the flag and sets it in one atomic step, so one toggle to false yields
    // one hold. Outside step mode the flag is left alone.
    SuspendIf([this] { return StepMode && !StepDone.exchange(true); });
}

void TSort::MoveSmallestToFront()
{
    char* const front = Array.get();
    // For an empty array min_element returns front, and nothing is exchanged.
    char* const smallest = std::min_element(front, front + ArraySize);
    if (smallest != front) {
        std::swap(*front, *smallest);
        DrawArray();
    }
}

void TSort::ReportTimeOf(const std::function<void()>& routine)
{
    Tell(&TSortView::StartTiming, Kind);
    // If the routine throws, no time is shown.
    routine();
    Tell(&TSortView::ShowTime, Kind, GetThreadTimes());
}

void TSort::StepGauge(int index)
{
    // Below 100 elements ProgressStep is 0, and the first test prevents a division by zero. For
    // 5000 elements it is 50, and indexes 1 to 4999 give 99 steps.
    if (ProgressStep > 0 && index % ProgressStep == 0)
        Tell(&TSortView::StepGauge, Kind);
}
