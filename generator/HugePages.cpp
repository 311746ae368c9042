// SPDX-License-Identifier: MIT
#include "generator/HugePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace kw {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t Rounded(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

constexpr std::size_t kPopulated = std::size_t{64} << 10;

// Maps the whole 4 KiB pages of the block in one call, where one page fault each would cost
// more than the run's other work. Only advice: an older kernel says EINVAL and faults as before.
void Populate(void* data, std::size_t bytes) noexcept
{
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t kPage = 4096;
    const auto first = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto last = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kPage - 1);
    if (first < last)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace

void* AllocateLarge(std::size_t bytes)
{
    if (bytes < kHugePage) {
        void* block = ::operator new(bytes);
        if (bytes >= kPopulated)
            Populate(block, bytes);
        return block;
    }
    void* block = std::aligned_alloc(kHugePage, Rounded(bytes));
    if (!block)
        throw std::bad_alloc();
    AdviseHugePages(block, Rounded(bytes));
    return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept
{
    if (bytes < kHugePage)
        ::operator delete(block);
    else
        std::free(block);
}

void AdviseHugePages(void* data, std::size_t bytes) noexcept
{
    constexpr std::uintptr_t kPage = 4096;
    const auto first = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto last = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kPage - 1);
    if (first < last)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace kw
