#include "core/common/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace tessaron {

void forEachOnThreads(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& each) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) each(i);
    };
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < std::min<std::size_t>(threads, count); ++t) pool.emplace_back(work);
    work();
}

void forEachOnCores(std::size_t count, const std::function<void(std::size_t)>& each) {
    std::vector<std::exception_ptr> failures(count);
    forEachOnThreads(count, threadsFor(count), [&](std::size_t i) {
        try {
            each(i);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    });
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
}

unsigned threadsFor(std::size_t count) {
    return unsigned(std::clamp<std::size_t>(count, 1, std::max(1u, std::thread::hardware_concurrency())));
}

}  // namespace tessaron
