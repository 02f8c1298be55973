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
