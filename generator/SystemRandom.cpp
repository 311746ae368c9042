#include "SystemRandom.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

CSystemRandom::CSystemRandom(std::size_t batchSize)
    : m_BatchSize(std::clamp<std::size_t>(batchSize, 1, kMaxBatch)), m_Next(m_BatchSize)
{
}

CSystemRandom::~CSystemRandom()
{
    std::fill(m_Bytes.begin(), m_Bytes.end(), std::uint8_t{0});
}

std::uint8_t CSystemRandom::NextByte()
{
    if (m_Next == m_BatchSize)
        Refill();
    const std::uint8_t byte = m_Bytes[m_Next];
    m_Bytes[m_Next++] = 0;
    return byte;
}

void CSystemRandom::Refill()
{
    std::size_t filled = 0;
    while (filled < m_BatchSize) {
        const ssize_t got = getrandom(m_Bytes.data() + filled, m_BatchSize - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            std::fprintf(stderr, "Keywright: the system random source failed (getrandom: %s); "
                                 "stopping rather than making weak passwords.\n",
                         std::strerror(errno));
            std::abort();
        }
        filled += static_cast<std::size_t>(got);
    }
    m_Next = 0;
}
