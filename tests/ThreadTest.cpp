/*
 * Checks the thread class itself, with workers whose body is a function the test passes in. A
 * worker's Synchronize queues a call and waits until the test's own thread carries it out in
 * CheckSynchronize; the end of a worker is reported the same way, through OnTerminate, which sets
 * Ended. Tests can therefore stop the flow at a queued call, look, and go on. The last tests cover
 * processor time and memory faults, without that fixture.
 */
#include "tests/GuiThread.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>

namespace {

// A worker whose body the test supplies.
class TScript : public TThread {
public:
    TScript(bool suspended, std::function<void(TScript&)> body, std::function<void()> onTerminate)
        : TThread(suspended), Body(std::move(body))
    {
        OnTerminate = std::move(onTerminate);
    }

    using TThread::PollHold;
    using TThread::SuspendIf;
    using TThread::Synchronize;

private:
    void Execute() override { Body(*this); }

    std::function<void(TScript&)> Body;
};

class Threads : public TGuiThreadTest {
protected:
    // The worker frees itself, so the returned pointer must not be used once Ended is true.
    TScript* Start(std::function<void(TScript&)> body, bool suspended = false)
    {
        Ended = false;
        return TThread::Start(
            std::make_unique<TScript>(suspended, std::move(body), [this] { Ended = true; }));
    }

    void RunToEnd()
    {
        RunUntil([this] { return Ended; });
    }

    // Asleep in the kernel, and so using no processor time.
    static bool WorkerSleeps()
    {
        const std::vector<int> ids = WorkerThreadIds();
        std::string id, name, state;
        // The third field of stat is the state. With no worker or more than one it stays empty,
        // and the answer is false.
        if (ids.size() == 1)
            std::ifstream("/proc/self/task/" + std::to_string(ids[0]) + "/stat") >> id >> name >> state;
        return state == "S";
    }

    bool Ended = false;
};

TEST_F(Threads, ASynchronisedCallRunsInTheGuiThreadWhileTheWorkerWaits)
{
    std::thread::id caller, callee, seenOnReturn;
    Start([&](TScript& self) {
        caller = std::this_thread::get_id();
        self.Synchronize([&] { callee = std::this_thread::get_id(); });
        seenOnReturn = callee;
    });
    RunToEnd();
    EXPECT_NE(caller, std::this_thread::get_id());
    EXPECT_EQ(seenOnReturn, std::this_thread::get_id());
}

TEST_F(Threads, AWorkerFreesItselfAfterOnTerminate)
{
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> watch = token;
    Start([kept = std::move(token)](TScript&) {});
    // The body does nothing, so the queued call is the one for OnTerminate. Until it has run, the
    // worker and the token in its body must live; afterwards the worker deletes itself in its own
    // time, hence the wait.
    AwaitQueuedCall();
    EXPECT_FALSE(watch.expired());
    TThread::CheckSynchronize();
    EXPECT_TRUE(Ended);
    RunUntil([&] { return watch.expired(); });
}

TEST_F(Threads, HoldsNestAndKeepBackACallThatIsQueuedAlready)
{
    bool called = false;
    TScript* worker = Start([&](TScript& self) { self.Synchronize([&] { called = true; }); });
    AwaitQueuedCall();
    worker->Resume(); // not held, so not to be saved up
    worker->Suspend();
    worker->Suspend();
    // Two holds need two releases: after the first Resume the worker is still suspended and the
    // call still kept back.
    for (int hold = 0; hold < 2; ++hold) {
        TThread::CheckSynchronize();
        EXPECT_FALSE(called);
        EXPECT_TRUE(worker->Suspended());
        worker->Resume();
    }
    RunToEnd();
    EXPECT_TRUE(called);
}

TEST_F(Threads, AHeldWorkerSleeps)
{
    std::atomic<int> polls = 0;
    const auto spin = [&](TScript& self) {
        for (; !self.Terminated(); ++polls)
            self.PollHold();
    };
    TScript* worker = Start(spin, true);
    RunUntil(WorkerSleeps);
    EXPECT_EQ(polls, 0);
    worker->Resume();
    RunUntil([&] { return polls > 0; });
    worker->Suspend();
    RunUntil(WorkerSleeps);
    worker->Terminate();
    worker->Resume();
    RunToEnd();
}

TEST_F(Threads, AReleaseRightAfterTheWorkersTestIsNotLost)
{
    // The release is sent as soon as the test has counted up, when the worker may not be asleep
    // yet, and the yield widens that gap. If one were lost, the count would stand still and
    // ServeUntil would give up.
    constexpr int Rounds = 500;
    std::atomic<int> tests = 0;
    TScript* worker = Start([&](TScript& self) {
        for (int round = 0; round < Rounds; ++round)
            self.SuspendIf([&] {
                ++tests;
                std::this_thread::yield();
                return true;
            });
    });
    for (int round = 1; round <= Rounds; ++round) {
        ServeUntil([] {}, [&] { return tests == round; });
        worker->Resume();
    }
    RunToEnd();
    EXPECT_EQ(tests, Rounds);
}

TEST_F(Threads, NoCallIsCarriedOutOnceSynchronisingHasStopped)
{
    int calls = 0;
    Start([&](TScript& self) {
        self.Synchronize([&] { ++calls; });
        self.Synchronize([&] { ++calls; });
    });
    AwaitQueuedCall();
    TThread::StopSynchronizing();
    // The worker still has to end, though neither its calls nor OnTerminate are carried out.
    ServeUntil(TThread::CheckSynchronize, [] { return WorkerThreadIds().empty(); });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Ended);
}

TEST_F(Threads, ACallThatThrowsStillLetsItsWorkerGoOn)
{
    Start([](TScript& self) { self.Synchronize([] { throw std::runtime_error("failed"); }); });
    AwaitQueuedCall();
    EXPECT_THROW(TThread::CheckSynchronize(), std::runtime_error);
    RunToEnd();
}

TEST_F(Threads, APriorityReachesItsOwnThreadOnly)
{
    const int normal = getpriority(PRIO_PROCESS, 0);
    auto script = std::make_unique<TScript>(
        false, [](TScript&) {}, [this] { Ended = true; });
    script->SetPriority(tpLower);
    TScript* worker = TThread::Start(std::move(script));
    // The queued OnTerminate call keeps the worker alive, so its thread can be looked up and
    // changed.
    AwaitQueuedCall();
    const int id = WorkerThreadIds().at(0);
    EXPECT_EQ(getpriority(PRIO_PROCESS, id), std::min(normal + 5, 19));
    worker->SetPriority(tpIdle);
    EXPECT_EQ(getpriority(PRIO_PROCESS, id), 19);
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), normal);
    TThread::CheckSynchronize();
}

// Keeps the calling thread busy in the kernel until it has used so much processor time.
void WorkInKernel(std::chrono::microseconds span)
{
    std::vector<char> block(1 << 15);
    // The clock counts from the thread's start, not from this call, so span is a total for the
    // thread.
    for (timespec used{};
         std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec) < span;) {
        syscall(SYS_getrandom, block.data(), block.size(), 0);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    }
}

TEST(ThreadTimes, AShortRunNeverReadsZero)
{
    for (int run = 0; run < 100; ++run) {
        std::jthread([] {
            WorkInKernel(std::chrono::microseconds(500));
            for (std::atomic<int> i = 0; i < 50'000; ++i) {}
            EXPECT_GT(GetThreadTimes().count(), 0);
        });
    }
}

TEST(ThreadTimes, LeaveOutTheKernelAndOtherThreads)
{
    constexpr std::chrono::milliseconds Span(200);
    // The 200 ms burnt here would show up in the new thread's reading if other threads were
    // counted. There, 200 ms of mostly kernel work must read as less than 180.
    while (GetThreadTimes() < Span)
        for (std::atomic<int> i = 0; i < 100'000; ++i) {}
    std::jthread([&] {
        WorkInKernel(Span);
        EXPECT_LT(GetThreadTimes(), Span * 9 / 10);
    });
}

TEST(MemoryFaults, AreTrappedInsideATrapAndFatalOutside)
{
    // The threadsafe style runs the death test in a freshly executed process, as a plain fork of a
    // program with threads could hang.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    void* const page = mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const auto touch = [page] { *static_cast<volatile char*>(page) = 1; };
    EXPECT_THROW(TrapMemoryFaults(touch), EAccessViolation);
    // The second trap shows that the first left the fault able to be caught again.
    EXPECT_THROW(TrapMemoryFaults(touch), EAccessViolation);
    const auto touchAfterATrap = [&] {
        TrapMemoryFaults([] {});
        touch();
    };
    EXPECT_DEATH(touchAfterATrap(), "");
    munmap(page, 1);
}

} // namespace
