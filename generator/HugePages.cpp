// SPDX-License-Identifier: MIT
#include "generator/HugePages.h"

#include <sys/mman.h>

#include <cstdlib>

namespace kw {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t Rounded(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* AllocateLarge(std::size_t bytes)
{
    if (bytes < kHugePage)
        return ::operator new(bytes);
    void* block = std::aligned_alloc(kHugePage, Rounded(bytes));
    if (!block)
        throw std::bad_alloc();
    // Only advice: without huge pages the block works the same.
    ::madvise(block, Rounded(bytes), MADV_HUGEPAGE);
    return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept
{
    if (bytes < kHugePage)
        ::operator delete(block);
    else
        std::free(block);
}

}  // namespace kw
