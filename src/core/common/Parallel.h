#pragma once

#include <cstddef>
#include <functional>

namespace tessaron {

// Calls each(i) for every i below count, spread over `threads` threads (the
// calling thread among them), and returns once all calls are done. `each`
// is called from several threads at once and must not throw.
void forEachOnThreads(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& each);

// The same on one thread per core (threadsFor) for work that may throw: every
// call runs, and once all are done the exception of the lowest index that
// threw is thrown again.
void forEachOnCores(std::size_t count, const std::function<void(std::size_t)>& each);

// The threads worth starting for count pieces of independent work: one per
// core, never more than the pieces.
unsigned threadsFor(std::size_t count);

}  // namespace tessaron
