// Everything that the program asks of the operating system directly.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

// A span of processor time in units of 100 nanoseconds.
using FILETIME = std::chrono::duration<std::uint64_t, std::ratio<1, 10'000'000>>;

class EAccessViolation : public std::runtime_error {
public:
    explicit EAccessViolation(const void* address);
};

// The name under which workers appear in the system's process list.
inline constexpr const char* WorkerThreadName = "vexlo-worker";

// Names the calling thread as a worker and returns its number for SetThreadPriority.
int RegisterWorkerThread();

// Raising a priority takes privilege; without it the thread goes on at the one it has.
void SetThreadPriority(int threadId, TThreadPriority priority);

// The user-mode time of the calling thread; zero if the system does not tell.
FILETIME GetThreadTimes();

// Runs body and turns a memory fault in it into EAccessViolation. The faulting frames are dropped, not
// unwound, so body must own nothing. A fault outside such a call stays fatal.
void TrapMemoryFaults(const std::function<void()>& body);

// From now on a large block goes back to the system as soon as it is freed.
void ReturnLargeBlocksWhenFreed();
