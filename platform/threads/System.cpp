#include "platform/threads/System.h"

#include <array>
#include <csetjmp>
#include <csignal>
#include <mutex>
#include <sstream>
#include <vector>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Where a fault on this thread lands, for as long as the object lives. It brings a stack for the signal
// handler, because the fault may be that the thread's own has run out.
class TFaultTrap {
public:
    TFaultTrap()
    {
        const stack_t stack{.ss_sp = Stack.data(), .ss_flags = 0, .ss_size = Stack.size()};
        sigaltstack(&stack, &OuterStack);
        Innermost = this;
    }
    TFaultTrap(const TFaultTrap&) = delete;
    ~TFaultTrap()
    {
        Innermost = Outer;
        sigaltstack(&OuterStack, nullptr);
    }

    static inline thread_local TFaultTrap* Innermost = nullptr;
    sigjmp_buf Landing{};
    const void* volatile Address = nullptr;

private:
    static constexpr int StackSize = 64 * 1024;

    TFaultTrap* Outer = Innermost;
    std::vector<char> Stack = std::vector<char>(StackSize);
    stack_t OuterStack{};
};

std::array<struct sigaction, NSIG> FormerActions;

void OnFault(int signal, siginfo_t* info, void* /*context*/)
{
    const bool sentByProcess = info->si_code <= 0;
    if (TFaultTrap* trap = TFaultTrap::Innermost; trap && !sentByProcess) {
        trap->Address = info->si_addr;
        siglongjmp(trap->Landing, 1);
    }
    // Not ours: on return the instruction faults again, now under the former action.
    sigaction(signal, &FormerActions[signal], nullptr);
    if (sentByProcess)
        raise(signal);
}

void InstallFaultHandler()
{
    struct sigaction action {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGBUS})
        sigaction(signal, &action, &FormerActions[signal]);
}

FILETIME SpanOf(const timeval& time)
{
    return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
}

std::string FaultText(const void* address)
{
    std::ostringstream text;
    text << "Access violation at address " << address << '.';
    return text.str();
}

} // namespace

EAccessViolation::EAccessViolation(const void* address) : std::runtime_error(FaultText(address)) {}

int RegisterWorkerThread()
{
    pthread_setname_np(pthread_self(), WorkerThreadName);
    return gettid();
}

void SetThreadPriority(int threadId, TThreadPriority priority)
{
    // Normal is the niceness that the program was started with.
    constexpr std::array NiceOffsets{19, 10, 5, 0, -5, -10, -15};
    setpriority(PRIO_PROCESS, threadId, getpriority(PRIO_PROCESS, getpid()) + NiceOffsets.at(priority));
}

FILETIME GetThreadTimes()
{
    // The usage figures lag by up to a scheduler tick; reading the thread's clock brings them up to date.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);

    // Their sum is exact, but it is split by where each tick found the thread: one tick that chances on a
    // system call would book the whole of a short sort to the kernel. So that one tick is not believed.
    timespec tick{};
    clock_getres(CLOCK_MONOTONIC_COARSE, &tick);
    const auto doubt = std::chrono::duration_cast<FILETIME>(std::chrono::nanoseconds(tick.tv_nsec));
    return SpanOf(usage.ru_utime) + std::min(SpanOf(usage.ru_stime), doubt);
}

void TrapMemoryFaults(const std::function<void()>& body)
{
    static std::once_flag installed;
    std::call_once(installed, InstallFaultHandler);

    TFaultTrap trap;
    if (sigsetjmp(trap.Landing, 1) != 0)
        throw EAccessViolation(trap.Address);
    body();
}

void ReturnLargeBlocksWhenFreed()
{
    // Left alone, the allocator raises this threshold to the largest block freed so far and keeps the next.
    constexpr int LargeBlock = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}
