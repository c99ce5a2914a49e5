#pragma once

#include "platform/threads/System.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>

// A worker thread that can be held, asked to end, and have calls carried out in the GUI thread.
// It frees itself after OnTerminate. The GUI thread calls the public members, the worker the protected ones.
class TThread {
public:
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;
    virtual ~TThread() = default;

    // Starts a fully constructed worker, which owns itself from then on.
    template <class Worker>
    static Worker* Start(std::unique_ptr<Worker> worker)
    {
        worker->Spawn();
        return worker.release();
    }

    // Holds nest. A hold takes effect at the worker's next Synchronize, PollHold or SuspendIf, and keeps
    // back a synchronised call that is queued already. Releasing a worker that is not held does nothing.
    void Suspend();
    void Resume();
    bool Suspended() const;

    void Terminate() { TerminateAsked = true; }
    bool Terminated() const { return TerminateAsked.load(std::memory_order_relaxed); }

    void SetPriority(TThreadPriority priority);

    // From now on wakeUp is called, on any thread, once for each synchronised call that becomes due.
    // It must do no more than have the GUI thread run CheckSynchronize.
    static void StartSynchronizing(std::function<void()> wakeUp);
    // Carries out the oldest call that is due, if there is one.
    static void CheckSynchronize();
    // From now on no pending or later call is carried out: the workers go on as if it had been.
    static void StopSynchronizing();

protected:
    explicit TThread(bool createSuspended) : Holds(createSuspended ? 1 : 0) {}

    // The thread's body. It must let no exception out.
    virtual void Execute() = 0;

    // Returns when the GUI thread has carried out the call. In the GUI thread it is a plain call.
    void Synchronize(const std::function<void()>& call);

    // Waits while the worker is held.
    void PollHold()
    {
        // A read-modify-write costs some twenty times a plain load, and busy waits take their pace from it.
        if (Holds.fetch_add(0) > 0)
            WaitWhileHeld();
    }

    // Holds this worker if the condition is true. Test and hold are one step, so no release falls between.
    void SuspendIf(const std::function<bool()>& condition);

    // Runs in the GUI thread after Execute has returned.
    std::function<void()> OnTerminate;

private:
    void Spawn();
    void Run();
    void WaitWhileHeld();
    void FinishCall();

    std::atomic<bool> TerminateAsked = false;

    // The rest changes only under the mutex that all threads share.
    std::atomic<int> Holds;
    const std::function<void()>* PendingCall = nullptr;
    std::condition_variable Changed;
    TThreadPriority Priority = tpNormal;
    int ThreadId = 0;
};
