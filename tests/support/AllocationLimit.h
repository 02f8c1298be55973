#pragma once

#include <cstddef>

// Memory that runs out on demand: while an AllocationLimit lives, every
// operator new of more than its bytes throws std::bad_alloc, as on a machine
// without that much memory left. A test executable that uses it compiles
// AllocationLimit.cpp, which replaces the global operator new and delete.
namespace tessaron::testing {

class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bytes);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};

}  // namespace tessaron::testing
