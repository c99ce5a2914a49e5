// What the engine's tests and the windows' tests both need.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Calls serve until the condition holds. A condition that never comes ends the test program: workers that
// still run could not be left to the next test.
void ServeUntil(const std::function<void()>& serve, const std::function<bool()>& condition);

// The worker threads that exist, as the operating system lists them.
std::vector<int> WorkerThreadIds();

std::string Sorted(std::string text);

// While it lives, an allocation of more than the given size really fails.
class TMemoryLimit {
public:
    explicit TMemoryLimit(std::size_t spareBytes);
    TMemoryLimit(const TMemoryLimit&) = delete;
    ~TMemoryLimit();

private:
    std::size_t FormerLimit;
};
