#pragma once

#include "platform/threads/Thread.h"
#include "tests/Support.h"

#include <gtest/gtest.h>

#include <mutex>

// Lets the test's own thread play the GUI thread. It carries out a call only when it has been woken for one,
// so a lost wake-up shows.
class TGuiThreadTest : public testing::Test {
protected:
    TGuiThreadTest()
    {
        TThread::StartSynchronizing([this] {
            const std::lock_guard lock(Mutex);
            ++WakeUps;
            Woken.notify_one();
        });
    }

    ~TGuiThreadTest() override
    {
        RunUntil([] { return WorkerThreadIds().empty(); });
        TThread::StopSynchronizing();
    }

    void RunUntil(const std::function<bool()>& condition)
    {
        const auto serve = [this] {
            if (TakeWakeUp())
                TThread::CheckSynchronize();
        };
        ServeUntil(serve, condition);
    }

    // Returns once a worker has queued a call, without carrying it out.
    void AwaitQueuedCall()
    {
        ServeUntil([] {}, [this] { return TakeWakeUp(); });
    }

private:
    bool TakeWakeUp()
    {
        std::unique_lock lock(Mutex);
        if (!Woken.wait_for(lock, std::chrono::microseconds(200), [this] { return WakeUps > 0; }))
            return false;
        --WakeUps;
        return true;
    }

    std::mutex Mutex;
    std::condition_variable Woken;
    int WakeUps = 0;
};
