#pragma once

#include <cstddef>

// The bytes the program holds on the heap now, under AddressSanitizer or not.
#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
inline std::size_t allocatedBytes() { return __sanitizer_get_current_allocated_bytes(); }
#else
#include <malloc.h>
inline std::size_t allocatedBytes() { return mallinfo2().uordblks; }
#endif

// What the heap grew by since a reading of allocatedBytes(), as a signed
// count: other threads may free more than the code measured takes meanwhile,
// and a heap that shrank has grown by less than 0 bytes.
inline std::ptrdiff_t allocatedSince(std::size_t start) {
    return std::ptrdiff_t(allocatedBytes()) - std::ptrdiff_t(start);
}
