#pragma once

// The global allocator of a benchmark program, replaced by one that counts every allocation, so a benchmark
// can report the heap allocations its work makes (or show that its steady state makes none). Include it in
// exactly one file of a program: the replacements below are the program's own definitions.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Bench {

inline std::atomic<long long> allocations{0};

} // namespace Bench

void* operator new(std::size_t size)
{
    Bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

// The counting allocator hands out malloc'ed memory, so its deletes free it; GCC cannot see the pairing once
// the calls are inlined into the standard containers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

#pragma GCC diagnostic pop
