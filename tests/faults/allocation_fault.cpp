// The allocations that AllocationFault strikes. Apart from the rest of the platform, since
// ThreadSanitizer brings an operator new of its own.

#include <cstdlib>
#include <new>

#include "tests/faults/allocation_fault.h"

void* operator new(std::size_t size) {
    void* memory = AllocationFault.Strikes() ? nullptr : std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
