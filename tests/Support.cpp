/*
 * Gives tests a wait with a deadline, a list of live worker threads read from /proc, and a cap on
 * the address space. The cap is a limit of the whole process, so it holds for all threads until
 * the TMemoryLimit is destroyed, and nested ones must end in reverse order.
 */
#include "tests/Support.h"

#include "platform/threads/System.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

// Under a sanitizer, too, an allocation that fails must return and not end the process.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" const char* __tsan_default_options()
{
    return "allocator_may_return_null=1:halt_on_error=1";
}

void ServeUntil(const std::function<void()>& serve, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the condition waited for never came";
            // abort() need not flush stdout, and the failure just noted could be lost.
            std::fflush(stdout);
            std::abort();
        }
        serve();
    }
}

std::vector<int> WorkerThreadIds()
{
    const std::filesystem::path tasks = "/proc/self/task";
    for (;;) {
        // A thread that ends while the list is read cuts the list short; the link count gives that away.
        std::uintmax_t unlisted = std::filesystem::hard_link_count(tasks) - 2;
        // The directory's link count is 2 plus one for each thread. With three threads, unlisted
        // starts at 3 and must come down to exactly 0; otherwise the list is read afresh.
        std::vector<int> ids;
        for (const auto& task : std::filesystem::directory_iterator(tasks)) {
            std::string name;
            if (std::getline(std::ifstream(task.path() / "comm"), name))
                --unlisted;
            if (name == WorkerThreadName)
                ids.push_back(std::stoi(task.path().filename()));
        }
        if (unlisted == 0)
            return ids;
    }
}

std::string Sorted(std::string text)
{
    std::ranges::sort(text);
    return text;
}

namespace {

// Returns the former limit.
std::size_t LimitAddressSpace(std::size_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    // Only the soft limit changes. The hard one stays, as an ordinary process could not raise it
    // again.
    const std::size_t former = std::exchange(limit.rlim_cur, bytes);
    EXPECT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    return former;
}

std::size_t AddressSpaceInUse()
{
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * getpagesize();
}

} // namespace

TMemoryLimit::TMemoryLimit(std::size_t spareBytes)
    : FormerLimit(LimitAddressSpace(AddressSpaceInUse() + spareBytes))
{
}

TMemoryLimit::~TMemoryLimit()
{
    LimitAddressSpace(FormerLimit);
}
