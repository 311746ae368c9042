// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <new>

namespace kw {

// Blocks of 2 MiB or more on whole huge pages where the kernel offers them (madvise), others
// from the usual heap, those of 64 KiB or more mapped in at once (MADV_POPULATE_WRITE): on a
// virtual machine a page fault can cost tens of microseconds, more than a thousand passphrases. A
// run's uniqueness set touches its memory at random, and on 4 KiB pages a run of 100000 passwords
// spends much of its time in page faults and address translation.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes) noexcept;

// Asks for huge pages under the whole 4 KiB pages of [data, data + bytes), where the kernel
// offers them on request. Only advice: without it the memory works the same.
void AdviseHugePages(void* data, std::size_t bytes) noexcept;

template <typename T>
struct CHugePageAllocator {
    using value_type = T;

    CHugePageAllocator() = default;
    template <typename U>
    CHugePageAllocator(const CHugePageAllocator<U>&) noexcept
    {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { FreeLarge(block, n * sizeof(T)); }

    template <typename U>
    friend bool operator==(const CHugePageAllocator&, const CHugePageAllocator<U>&)
    {
        return true;
    }
};

}  // namespace kw
