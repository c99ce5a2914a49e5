// What each visual sort draws, shows and waits for, against traces worked out by hand.
// Beside the recorder's words: "." is a plain delay, "..." a long one and "|" a halt at a step point.
#include "sorting/BubbleSort.h"
#include "sorting/HeapSort.h"
#include "sorting/InsertionSort.h"
#include "sorting/MergeSort.h"
#include "sorting/QuickSort.h"
#include "sorting/SelectionSort.h"
#include "sorting/ShellSort.h"
#include "tests/Recorder.h"

namespace {

template <class Algorithm>
class TDelaysReported : public Algorithm {
public:
    TDelaysReported(TSortArray& array, std::function<void(int)> report)
        : Algorithm(VisualMode, array, true, tpNormal), Report(std::move(report))
    {
    }

private:
    void DelayLoop(int d) override
    {
        // Synchronize waits for the report, so each delay stands in the log at its true place
        // among the drawings.
        this->Synchronize([&] { Report(d); });
    }

    std::function<void(int)> Report;
};

class Traces : public TRecorderTest {
protected:
    // Steps through the sort, and stops it at the given halt.
    template <class Algorithm>
    std::string TraceOf(const std::string& text, int stopAtHalt = -1)
    {
        Delay = 7;
        Log.clear();
        TSortArray array = ArrayOf(text);
        Elements = array.get();
        // A Delay of 7 arrives as 7 for a plain delay and 27 for a long one; anything else becomes
        // a question mark and spoils the trace.
        const auto noteDelay = [this](int d) { Note(d == 7 ? "." : d == 27 ? "..." : "?"); };
        Worker = TThread::Start(std::make_unique<TDelaysReported<Algorithm>>(array, noteDelay));
        // Each pass notes one halt, frees the worker and waits until it is held again or gone.
        // Halts count from 0, and the default of -1 matches none, so the sort runs to its end.
        for (int halt = 0; Worker; ++halt) {
            Note("|");
            if (halt == stopAtHalt)
                Worker->Terminate();
            Worker->ToggleStepDone();
            Worker->Resume();
            RunUntil([this] { return !Worker || Worker->Suspended(); });
        }
        RunToEnd();
        return Trace();
    }
};

TEST_F(Traces, Bubble)
{
    // Position 1 is compared with 0 and swapped to give abb, then 2 with 1, where equal letters
    // stay. The second pass is one comparison shorter.
    EXPECT_EQ(TraceOf<TBubbleSort>("bab"),
              "[bab] | "
              "j=a j-1=b m1:1 m0:1 b1a:4 b0b:4 ... | -b1 -b0 b1b:0 b0a:0 . -m1 -m0 "
              "j=b j-1=b m2:1 m1:1 -m2 -m1 "
              "j=b j-1=a m1:1 m0:1 -m1 -m0 "
              "[abb] slot after=abb done");
}

TEST_F(Traces, Selection)
{
    // An equal letter does not replace the minimum: the a at 1 is kept and the a at 2 passed over.
    EXPECT_EQ(TraceOf<TSelectionSort>("baa"),
              "[baa] | "
              "min=b m0:1 j=a m1:1 . min=a L1:3 j=a m2:3 . m2:2 b1a:4 b0b:4 ... | [aba] "
              "min=b m1:1 j=a m2:1 . min=a L2:3 b2a:4 b1b:4 ... | [aab] "
              "[aab] slot after=aab done");
}

TEST_F(Traces, Insertion)
{
    EXPECT_EQ(TraceOf<TInsertionSort>("bba"),
              "[bba] | "
              "v=b m1:1 . j-1=b j=b b1b:4 b1b:4 ... | [bba] "
              "v=a m2:1 . j-1=b j=a j-1=b j=a m2:1 . m2:2 j-1=b j=b m1:1 . m1:2 b0b:4 b2a:4 ... | [abb] "
              "slot after=abb done");
}

TEST_F(Traces, Merge)
{
    const std::string start = "[ba] | memory=2 on . off calls=1 depth=1 "
                              "on . off calls=2 depth=2 depth=1 on . off calls=3 depth=2 depth=1 "
                              "m1:4 . m0:4 . [ba] b0a:1 . | ";
    const std::string end = " depth=0 memory=0 slot after=ab done";
    EXPECT_EQ(TraceOf<TMergeSort>("ba"), start + "[aa] b1b:1 . |" + end);
    // Without a stop the array passes through aa, with b held in the second array alone. Stopped
    // at halt 1, the merge must still write b back, hence ab.
    EXPECT_EQ(TraceOf<TMergeSort>("ba", 1), start + "[ab]" + end);
}

TEST_F(Traces, Heap)
{
    // The smallest letter goes to the front first, and the heap fills positions 1 to 3. There d
    // rises above b to give adcb; then d and c go to the back in turn.
    EXPECT_EQ(TraceOf<THeapSort>("bacd"), "[bacd] | [abcd] > Building Heap ... "
                                          "b1b:1 v=b b2c:1 . | j=c . [adcb] "
                                          "> Sorting Heap ... "
                                          "b1d:4 b3d:4 | v=b j=c . [acbd] "
                                          "b1c:4 b2c:4 | v=b . [abcd] "
                                          "slot after=abcd done");
}

TEST_F(Traces, Shell)
{
    EXPECT_EQ(TraceOf<TShellSort>("acb"),
              "[acb] | h=1 "
              "v=b m2:1 j=b j-h=c j=b j-h=c | . m1:2 . b1c:4 b2b:4 ... j=b | [abc] "
              "slot after=abc done");
}

TEST_F(Traces, ShellTakesItsFirstGapFromTheLength)
{
    // Each gap is three times the next smaller one plus 1. The lengths lie on both sides of the
    // borders: 4 first appears at 10, 13 at 37. The run is stopped at halt 0, but the gaps must
    // still go down to 1.
    for (const auto& [length, gaps] :
         std::map<int, std::string>{{9, "h=1"}, {10, "h=4h=1"}, {36, "h=4h=1"}, {37, "h=13h=4h=1"}}) {
        TraceOf<TShellSort>(std::string(length, 'a'), 0);
        std::string shown;
        for (const std::string& word : Log)
            shown += word.starts_with("h=") ? word : "";
        EXPECT_EQ(shown, gaps) << length;
    }
}

TEST_F(Traces, Quick)
{
    // The last letter, b, is the pivot. The scans stop at c in 0 and a in 1 and swap them; in the
    // next round they cross, and b goes to position 1.
    EXPECT_EQ(TraceOf<TQuickSort>("cab"),
              "[cab] | [cab] on ... off calls=1 depth=1 v=b . "
              "b2b:2 m0:2 . L0:1 | m1:2 --i=b . L1:1 b0c:4 b1a:4 | . i=a j=c [acb] "
              "b2b:2 m1:2 ++i=a . L1:1 | m0:2 --i=c . L0:1 . b1c:4 b2b:4 | . i=b j=a [abc] "
              "on ... off calls=2 depth=2 depth=1 [abc] on ... off calls=3 depth=2 depth=1 [abc] "
              "depth=0 slot after=abc done");
}

TEST_F(Traces, QuickScansStopAtTheEndsOfTheArray)
{
    const std::string start = " on ... off calls=1 depth=1 ";
    const std::string end = " [ab] on ... off calls=2 depth=2 depth=1 [ab] "
                            "on ... off calls=3 depth=2 depth=1 [ab] depth=0 slot after=ab done";
    // The pivot a is the smallest, so the scan from the right must stop at position 0.
    EXPECT_EQ(TraceOf<TQuickSort>("ba"),
              "[ba] | [ba]" + start +
                  "v=a . b1a:2 m0:2 . L0:1 | m0:2 --i=a . --i=b m0:2 . L0:1 . b0b:4 b1a:4 | . i=a j=a" + end);
    // Here the pivot is the largest, and the scan from the left ends at the pivot itself.
    EXPECT_EQ(TraceOf<TQuickSort>("ab"),
              "[ab] | [ab]" + start +
                  "v=b . b1b:2 m0:2 . ++i=a m0:2 . L1:1 | m0:2 --i=b . L0:1 . b1b:4 b1b:4 | . i=b j=a" + end);
}

} // namespace
