#pragma once

#include "RandomSource.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The operating system's generator (getrandom), read in batches so that one password costs one
// system call. Fails hard: there is no weaker fallback.
class CSystemRandom final : public IRandomSource
{
public:
    // batchSize: bytes fetched per system call, at most kMaxBatch.
    explicit CSystemRandom(std::size_t batchSize);
    ~CSystemRandom() override;

    CSystemRandom(const CSystemRandom&) = delete;
    CSystemRandom& operator=(const CSystemRandom&) = delete;

    std::uint8_t NextByte() override;

    // getrandom never shortens or interrupts requests up to this size.
    static constexpr std::size_t kMaxBatch = 256;

private:
    void Refill();

    std::array<std::uint8_t, kMaxBatch> m_Bytes{};
    std::size_t m_BatchSize;
    std::size_t m_Next;
};
