// What the workers share with the GUI thread. The GUI thread writes it, the workers read it.
#pragma once

#include "platform/threads/System.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

enum class SortKind { Bubble, Selection, Insertion, Merge, Heap, Shell, Quick };
inline constexpr int AlgorithmCount = 7;

// Any mode but the visual one is timed.
inline constexpr char VisualMode = 'V';
inline constexpr char TimedMode = 'T';

// ArraySize elements and a terminating zero.
using TSortArray = std::unique_ptr<char[]>;

// 0x00BBGGRR
using TColor = std::uint32_t;

constexpr TColor Rgb(TColor red, TColor green, TColor blue)
{
    return red | green << 8 | blue << 16;
}

inline constexpr TColor clAqua = Rgb(0, 255, 255);
inline constexpr TColor clGray = Rgb(128, 128, 128);
inline constexpr TColor clLime = Rgb(0, 255, 0);
inline constexpr TColor clNavy = Rgb(0, 0, 128);
inline constexpr TColor clRed = Rgb(255, 0, 0);
inline constexpr TColor clWhite = Rgb(255, 255, 255);

// The entries of Colors.
enum ColorRole {
    PlainBar,
    ActiveElement,
    CheckedElement,
    LowestElement,
    SwitchElement,
    NormalBackground,
    ReusedBackground,
    ColorRoleCount
};

struct TPoint {
    int X = 0;
    int Y = 0;
};

// The surface that the bars stand on. Called in the GUI thread only.
class TSortCanvas {
public:
    virtual void Repaint() = 0;
    // A vertical line, as wide as a bar, from the first point up to but not including the second.
    virtual void Polyline(const std::array<TPoint, 2>& points, TColor color) = 0;

protected:
    ~TSortCanvas() = default;
};

// The variables of the listings whose values a visual sort shows.
enum class Variable { a_j, a_j_1, a_min, v, a_i, a_j_h, a_pp_i, a_mm_i };
enum class Counter { NRecursiveCalls, StackLevel, HShell };

// Every other change that a worker makes to the windows. Called in the GUI thread only.
class TSortView {
public:
    virtual void ShowActive(SortKind kind, bool active) = 0;
    virtual void AddMemory(int amount) = 0;
    virtual void ShowMessage(std::string_view text) = 0;
    virtual void ShowException(std::string_view text) = 0;
    virtual void EmptySlot(SortKind kind, char mode) = 0;
    virtual void ThreadDone() = 0;

    virtual void ShowValue(Variable variable, char value) = 0;
    virtual void ShowCounter(Counter counter, int value) = 0;
    virtual void ShowRecursionLight(bool lit) = 0;
    virtual void ShowStatus(std::string_view text) = 0;
    virtual void ShowResult(std::string_view elements) = 0;

    // Clears the algorithm's time, and puts its gauge, if it has one, at 1.
    virtual void StartTiming(SortKind kind) = 0;
    virtual void StepGauge(SortKind kind) = 0;
    virtual void ShowTime(SortKind kind, FILETIME userTime) = 0;

protected:
    ~TSortView() = default;
};

// The length of every worker's array; it changes only while none is sorting.
inline std::atomic<int> ArraySize = 0;
inline std::atomic<int> Delay = 0;
inline std::array<std::atomic<TColor>, ColorRoleCount> Colors{
    clNavy, clLime, clRed, clAqua, clWhite, clWhite, Rgb(115, 220, 85)};
inline TSortCanvas* SortCanvas = nullptr;
inline TSortView* SortView = nullptr;

// What an array adds to the memory figure: bytes in visual mode, whole kilobytes in timed mode.
constexpr int MemoryOf(int length, char mode)
{
    return mode == VisualMode ? length : length / 1024;
}
