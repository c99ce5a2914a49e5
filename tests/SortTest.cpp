/*
 * Runs sorts on a worker thread and checks what they leave behind: the log, read through Trace(),
 * and the letters in Result. One suite repeats its tests for seven algorithms; two smaller ones
 * provoke a hold or a failure with TSort subclasses or a memory limit. Workers started held must
 * be resumed before RunToEnd, which otherwise could not finish.
 */
#include "tests/Recorder.h"

#include <gmock/gmock.h>

#include <random>

#include <sys/mman.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Like the arrays that are timed, it has its smallest element in front.
std::string RandomText(int length)
{
    // The length is the seed, so a given length gives the same text each time. 'b' plus 0 to 22 is
    // 'b' to 'x', which keeps 'A' the one smallest element. The length must be at least 1.
    std::minstd_rand engine(length);
    std::string text(length, 'A');
    std::generate(text.begin() + 1, text.end(), [&] { return 'b' + engine() % 23; });
    return text;
}

const std::vector<std::string> Inputs{
    "",       "q",           "ab",          "ba",          "dcba",
    "gggggg", "abcdefghijk", "kjihgfedcba", "Z9a0zZ9a0z ", "\xe5x\xff~\x80 a\xe5"};

class EveryAlgorithm : public TRecorderTest, public testing::WithParamInterface<SortKind> {};

TEST_P(EveryAlgorithm, SortsVisually)
{
    for (const std::string& text : Inputs) {
        Start(GetParam(), VisualMode, text);
        RunToEnd();
        EXPECT_THAT(Trace(), testing::EndsWith("slot after=" + Sorted(text) + " done"));
    }
}

TEST_P(EveryAlgorithm, SortsTimed)
{
    std::vector<std::string> texts{"", RandomText(1500)};
    // Where char is signed, '\x80' is -128, the lowest value there is, so no input can hold a
    // smaller element.
    for (const std::string& text : Inputs)
        texts.push_back('\x80' + text);
    for (const std::string& text : texts) {
        Start(GetParam(), TimedMode, text);
        RunToEnd();
        EXPECT_EQ(Result, Sorted(text));
    }
}

TEST_P(EveryAlgorithm, ReportsItsTimeAndNothingElse)
{
    Start(GetParam(), TimedMode, RandomText(5000));
    RunToEnd();
    std::string expected = "start ";
    // This relies on the enum's order: kinds up to Insertion log 99 gauge steps, the later ones
    // none.
    for (int step = 0; step < 99 && GetParam() <= SortKind::Insertion; ++step)
        expected += "gauge ";
    if (GetParam() == SortKind::Merge)
        expected = "memory=4 start memory=0 ";
    EXPECT_EQ(Trace(), expected + "time slot done");
}

TEST_P(EveryAlgorithm, KeepsEveryElementWhereverItIsStopped)
{
    const std::string text = "fbgadbe";
    Start(GetParam(), VisualMode, text);
    RunToEnd();
    const std::size_t changes = Log.size();
    for (std::size_t stopAt = 0; stopAt < changes; ++stopAt) {
        Start(GetParam(), VisualMode, text);
        RunUntil([&] { return Log.size() >= stopAt; });
        if (Worker)
            Worker->Terminate();
        RunToEnd();
        // A stopped sort may leave a half-done order, but no letter may be lost or doubled.
        ASSERT_EQ(Sorted(Result), Sorted(text)) << Trace();
        if (stopAt == 0) {
            EXPECT_NE(Result, Sorted(text)) << "the stop was not heeded";
        }
    }
}

TEST_P(EveryAlgorithm, StillReportsItsTimeWhenStopped)
{
    const std::string text = RandomText(5000);
    // Started held, the worker is terminated before it has sorted anything; Resume then lets it
    // run to its end.
    Start(GetParam(), TimedMode, text, true);
    Worker->Terminate();
    Worker->Resume();
    RunToEnd();
    EXPECT_EQ(Result, text);
    EXPECT_THAT(Trace(), testing::EndsWith("time slot done"));
}

TEST_P(EveryAlgorithm, EndsNormallyAfterAMemoryFault)
{
    const std::uintptr_t pageSize = getpagesize();
    // Three pages contain a whole one wherever the array begins. With 4096-byte pages and an
    // address 16 past a boundary, the offset is 4080; on a boundary it is 4096, and the page still
    // ends inside.
    Start(GetParam(), TimedMode, RandomText(3 * getpagesize()), true);
    char* const page = Elements + (pageSize - reinterpret_cast<std::uintptr_t>(Elements) % pageSize);
    ASSERT_EQ(mprotect(page, pageSize, PROT_NONE), 0);
    OnException = [&] { mprotect(page, pageSize, PROT_READ | PROT_WRITE); };
    Worker->Resume();
    RunToEnd();
    EXPECT_THAT(std::vector(Log.end() - 4, Log.end()),
                ElementsAre(StartsWith("error:Access violation"),
                            "box:Don't mess up my program ..... :) [Accessviolation]!", "slot", "done"));
    EXPECT_THAT(Log, testing::Not(testing::Contains("time")));
    EXPECT_EQ(Memory, 0);
}

std::string NameOf(const testing::TestParamInfo<SortKind>& info)
{
    // Names go by position, so their order must match the list in testing::Values.
    return std::array{"Bubble", "Selection", "Insertion", "Merge", "Heap", "Shell", "Quick"}.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(, EveryAlgorithm,
                         testing::Values(SortKind::Bubble, SortKind::Selection, SortKind::Insertion,
                                         SortKind::Merge, SortKind::Heap, SortKind::Shell, SortKind::Quick),
                         NameOf);

using Delays = TRecorderTest;

TEST_F(Delays, AHeldWorkerDoesNotGetThroughOne)
{
    struct TWaitingSort : TSort {
        explicit TWaitingSort(TSortArray& array) : TSort(SortKind::Heap, TimedMode, array, false, tpNormal) {}
        void DoSort() override
        {
            Suspend();
            PlainDelay();
            Tell(&::TSortView::ShowStatus, Suspended() ? "held" : "released");
        }
    };
    TSortArray array = ArrayOf("ba");
    Elements = array.get();
    Worker = TThread::Start(std::make_unique<TWaitingSort>(array));
    // A Resume that came before the hold would not be saved up, so the test waits for it.
    RunUntil([this] { return Worker->Suspended(); });
    Worker->Resume();
    RunToEnd();
    EXPECT_EQ(Trace(), "released slot done");
}

using Failures = TRecorderTest;

TEST_F(Failures, MergeSortEndsWhenItsSecondArrayCannotBeHad)
{
    Start(SortKind::Merge, TimedMode, "Acb", true);
    // The small array exists by now. The request for the second one sees 1 GiB, against 256 MiB of
    // spare address space.
    ArraySize = 1 << 30;
    const TMemoryLimit limit(256 << 20);
    Worker->Resume();
    RunToEnd();
    EXPECT_EQ(Trace(), "box:ERROR: Not enough memory to create 2nd. array for Mergesort! "
                       "Terminating thread ... slot done");
    EXPECT_EQ(Result, "Acb");
}

TEST_F(Failures, AnyOtherExceptionIsShownAndTheWorkerEnds)
{
    struct TFailingSort : TSort {
        explicit TFailingSort(TSortArray& array) : TSort(SortKind::Heap, VisualMode, array, false, tpNormal)
        {
        }
        void DoSort() override { throw std::logic_error("broken"); }
    };
    TSortArray array = ArrayOf("ba");
    Elements = array.get();
    Worker = TThread::Start(std::make_unique<TFailingSort>(array));
    RunToEnd();
    EXPECT_EQ(Trace(), "[ba] error:broken slot done");
}

} // namespace
