#include "AllocationLimit.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gLimit{0};  // 0: no limit

void* allocate(std::size_t n) {
    const std::size_t limit = gLimit.load(std::memory_order_relaxed);
    if (limit != 0 && n > limit) return nullptr;
    return std::malloc(n != 0 ? n : 1);
}

}  // namespace

namespace tessaron::testing {
AllocationLimit::AllocationLimit(std::size_t bytes) { gLimit = bytes; }
AllocationLimit::~AllocationLimit() { gLimit = 0; }
}  // namespace tessaron::testing

// Each new takes its memory from malloc and each delete gives it back to
// free, so that the sanitizers see matching pairs.
void* operator new(std::size_t n) {
    if (void* p = allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
