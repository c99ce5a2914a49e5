#include "platform/threads/Thread.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct TCallQueue {
    std::mutex Mutex;
    std::vector<TThread*> Callers; // oldest first
    std::function<void()> WakeUp;  // empty while synchronising is off
};

// Never destroyed: a worker may still be running while the program exits.
TCallQueue& Queue()
{
    static auto* const queue = new TCallQueue;
    return *queue;
}

thread_local bool OnWorkerThread = false;

} // namespace

void TThread::Spawn()
{
    std::thread([this] { Run(); }).detach();
}

void TThread::Run()
{
    OnWorkerThread = true;
    {
        const std::lock_guard lock(Queue().Mutex);
        ThreadId = RegisterWorkerThread();
        SetThreadPriority(ThreadId, Priority);
    }
    WaitWhileHeld();
    Execute();
    if (OnTerminate)
        Synchronize(OnTerminate);
    delete this;
}

void TThread::SetPriority(TThreadPriority priority)
{
    const std::lock_guard lock(Queue().Mutex);
    Priority = priority;
    if (ThreadId != 0)
        SetThreadPriority(ThreadId, Priority);
}

void TThread::Suspend()
{
    const std::lock_guard lock(Queue().Mutex);
    ++Holds;
}

void TThread::Resume()
{
    const std::lock_guard lock(Queue().Mutex);
    if (Holds == 0 || --Holds > 0)
        return;
    Changed.notify_one();
    if (PendingCall && Queue().WakeUp)
        Queue().WakeUp();
}

bool TThread::Suspended() const
{
    // The lock orders this with a SuspendIf that has made its test but not yet its hold.
    const std::lock_guard lock(Queue().Mutex);
    return Holds > 0;
}

void TThread::WaitWhileHeld()
{
    SuspendIf([] { return false; });
}

void TThread::SuspendIf(const std::function<bool()>& condition)
{
    const auto released = [this] { return Holds == 0; };
    std::unique_lock lock(Queue().Mutex);
    Changed.wait(lock, released);
    if (condition()) {
        ++Holds;
        Changed.wait(lock, released);
    }
}

void TThread::Synchronize(const std::function<void()>& call)
{
    if (!OnWorkerThread) {
        call();
        return;
    }
    std::unique_lock lock(Queue().Mutex);
    if (!Queue().WakeUp)
        return;
    // Waking first leaves nothing queued if either step runs out of memory.
    Queue().WakeUp();
    Queue().Callers.push_back(this);
    PendingCall = &call;
    Changed.wait(lock, [this] { return !PendingCall; });
}

void TThread::StartSynchronizing(std::function<void()> wakeUp)
{
    const std::lock_guard lock(Queue().Mutex);
    Queue().WakeUp = std::move(wakeUp);
}

void TThread::CheckSynchronize()
{
    std::unique_lock lock(Queue().Mutex);
    std::vector<TThread*>& callers = Queue().Callers;
    const auto due = std::ranges::find_if(callers, [](const TThread* caller) { return caller->Holds == 0; });
    if (due == callers.end())
        return;
    TThread* const caller = *due;
    callers.erase(due);

    // The call runs unlocked: it may show a box, under which the other workers' calls go on.
    lock.unlock();
    std::exception_ptr failure;
    try {
        (*caller->PendingCall)();
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    caller->FinishCall();
    if (failure)
        std::rethrow_exception(failure);
}

void TThread::StopSynchronizing()
{
    const std::lock_guard lock(Queue().Mutex);
    Queue().WakeUp = nullptr;
    for (TThread* caller : Queue().Callers)
        caller->FinishCall();
    Queue().Callers.clear();
}

void TThread::FinishCall()
{
    PendingCall = nullptr;
    Changed.notify_one();
}
