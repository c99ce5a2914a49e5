/*
 * Turns what sort workers do on screen into short words that a test can compare. Start hands an
 * array to a new worker, RunUntil or RunToEnd carries out its queued calls in the test's thread,
 * and the view and canvas overrides write to Log, which Trace joins into one line. Workers find
 * the recorder through the globals SortView and SortCanvas, so one recorder can be in use at a
 * time.
 */
#pragma once

#include "sorting/Workers.h"
#include "tests/GuiThread.h"

#include <cstring>
#include <map>

// Runs real workers against a view that writes down all they do, one word for each change:
//   m2:1  marker at column 2 in colour 1    L2:1  long marker     -m2  marker erased
//   b2c:4 bar at column 2, as high as 'c'   -b2   bar erased      [abc] the whole array redrawn
class TRecorderTest : public TGuiThreadTest, TSortView, TSortCanvas {
protected:
    TRecorderTest()
    {
        SortView = this;
        SortCanvas = this;
        Delay = 0;
    }

    static TSortArray ArrayOf(const std::string& text)
    {
        ArraySize = static_cast<int>(text.size());
        // make_unique fills the array with zeros, so the extra byte ends it and Elements can be
        // read as a C string.
        auto array = std::make_unique<char[]>(text.size() + 1);
        std::memcpy(array.get(), text.data(), text.size());
        return array;
    }

    void Start(SortKind kind, char mode, const std::string& text, bool stepMode = false)
    {
        TSortArray array = ArrayOf(text);
        // Taken before MakeWorker gets the array, and not owning: it holds only while the array
        // lives.
        Elements = array.get();
        Log.clear();
        Worker = TThread::Start(MakeWorker(kind, mode, array, stepMode, tpNormal));
    }

    void RunToEnd()
    {
        RunUntil([this] { return !Active; });
    }

    std::string Trace() const
    {
        std::string trace;
        for (const std::string& word : Log)
            trace += (trace.empty() ? "" : " ") + word;
        return trace;
    }

    void Note(const std::string& word)
    {
        Redrawing = false;
        Log.push_back(word);
    }

    std::vector<std::string> Log;
    TSort* Worker = nullptr; // the thread slot
    char* Elements = nullptr;
    std::string Result; // the array when the slot was emptied
    int Memory = 0;
    bool Active = false;
    std::function<void()> OnException = [] {};

private:
    void ShowActive(SortKind, bool active) override { Active = active; }
    void ShowMessage(std::string_view text) override { Note("box:" + std::string(text)); }
    void ThreadDone() override { Note("done"); }
    void ShowRecursionLight(bool lit) override { Note(lit ? "on" : "off"); }
    void ShowStatus(std::string_view text) override { Note(std::string(text)); }
    void ShowResult(std::string_view elements) override { Note("after=" + std::string(elements)); }
    void StartTiming(SortKind) override { Note("start"); }
    void StepGauge(SortKind) override { Note("gauge"); }
    void ShowTime(SortKind, FILETIME) override { Note("time"); }

    void AddMemory(int amount) override
    {
        Memory += amount;
        Note("memory=" + std::to_string(Memory));
    }

    void ShowException(std::string_view text) override
    {
        Note("error:" + std::string(text));
        OnException();
    }

    void EmptySlot(SortKind, char) override
    {
        Worker = nullptr;
        Result = Elements;
        Note("slot");
    }

    void ShowValue(Variable variable, char value) override
    {
        // Indexed by the enum's value, so names and enum must keep the same order.
        constexpr std::array Names{"j=", "j-1=", "min=", "v=", "i=", "j-h=", "++i=", "--i="};
        Note(Names.at(static_cast<int>(variable)) + std::string(1, value));
    }

    void ShowCounter(Counter counter, int value) override
    {
        constexpr std::array Names{"calls=", "depth=", "h="};
        Note(Names.at(static_cast<int>(counter)) + std::to_string(value));
    }

    void Repaint() override
    {
        // Note switches Redrawing off, so the flag can only be set after it.
        Note("[]");
        Redrawing = true;
    }

    void Polyline(const std::array<TPoint, 2>& points, TColor color) override
    {
        const auto [from, to] = points;
        ASSERT_EQ(from.X, to.X);
        ASSERT_EQ(from.X % 5, 0);
        // Columns are 5 pixels apart from x = 20, so x = 30 is column 2.
        const std::string column = std::to_string((from.X - 20) / 5);
        // A bar's top is at 145 minus the character code: 'c' is 99 and ends at y = 46.
        const char value = static_cast<char>(145 - to.Y);
        const auto role = std::find(Colors.begin(), Colors.end(), color) - Colors.begin();
        const std::string pen = color == clGray ? "" : ":" + std::to_string(role);

        static const std::map<std::pair<int, int>, std::string> shapes{
            {{131, 128}, "m"}, {{135, 128}, "L"}, {{132, 127}, "-m"}, {{115, 5}, "-b"}};
        // Fixed shapes are looked up first, since a bar erased up to y = 5 would otherwise read as
        // a value of 140.
        if (const auto shape = shapes.find({from.Y, to.Y}); shape != shapes.end())
            return Note(shape->second + column + pen);
        ASSERT_EQ(from.Y, 115);
        // While the redraw is the last word, its length less 2 is the next column: "[ab]" has
        // length 4 and takes column 2. A bar out of order or in another colour ends the redraw and
        // becomes a word of its own.
        if (Redrawing && role == PlainBar && column == std::to_string(Log.back().size() - 2))
            Log.back().insert(Log.back().end() - 1, value);
        else
            Note("b" + column + value + pen);
    }

    bool Redrawing = false;
};
