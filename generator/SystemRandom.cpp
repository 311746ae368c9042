// SPDX-License-Identifier: MIT
#include "generator/SystemRandom.h"

#include <pthread.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kw {

namespace {

// Enough for a couple of hundred typical passwords per system call.
constexpr std::size_t kBatchBytes = 4096;
// getrandom gives up to 32 MiB at once; a batch that takes this many calls never comes.
constexpr int kMaxRandomCalls = 1000;

// Trivially destructible on purpose: bytes still unread when a thread ends never became part of
// a password, and every byte that was read is already zero.
struct RandomBuffer {
    std::array<std::uint8_t, kBatchBytes> bytes{};
    std::size_t next = kBatchBytes;  // nothing unread
};

thread_local RandomBuffer t_Buffer;

void Discard(RandomBuffer& buffer)
{
    std::fill(buffer.bytes.begin(), buffer.bytes.end(), std::uint8_t{0});
    buffer.next = kBatchBytes;
}

// Runs in a forked child, on the one thread it has: the parent may still hand out these bytes.
void DiscardInheritedBytes()
{
    Discard(t_Buffer);
}

[[noreturn]] void StopOnFailure(int error)
{
    std::fprintf(stderr,
                 "Keywright: the system random source failed (getrandom: %s); "
                 "stopping rather than making weak passwords.\n",
                 std::strerror(error));
    std::abort();
}

void Refill(RandomBuffer& buffer)
{
    static const int forkHandler = pthread_atfork(nullptr, nullptr, &DiscardInheritedBytes);
    if (forkHandler != 0)
        StopOnFailure(forkHandler);

    // A signal may cut a call short; a source that keeps giving nothing has failed.
    std::size_t filled = 0;
    for (int call = 0; filled < kBatchBytes; ++call) {
        if (call == kMaxRandomCalls)
            StopOnFailure(EIO);
        const ssize_t got = getrandom(buffer.bytes.data() + filled, kBatchBytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            StopOnFailure(errno);
        }
        filled += static_cast<std::size_t>(got);
    }
    buffer.next = 0;
}

}  // namespace

std::uint8_t CSystemRandom::NextByte()
{
    RandomBuffer& buffer = t_Buffer;
    if (buffer.next == kBatchBytes)
        Refill(buffer);
    const std::uint8_t byte = buffer.bytes[buffer.next];
    buffer.bytes[buffer.next++] = 0;
    return byte;
}

}  // namespace kw
