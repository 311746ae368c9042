// SPDX-License-Identifier: MIT
#include "cli/PrintPasswords.h"

#include "cli/CommandLineText.h"
#include "cli/ExitCode.h"
#include "cli/LineWriter.h"
#include "cli/PasswordSource.h"
#include "generator/PasswordSet.h"
#include "generator/SystemRandom.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csignal>
#include <cstdint>
#include <string>

namespace kw {
namespace {

//: error after --generate
const char* const kTooManyCollisions = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Too many collisions. Please adjust password settings: a) increase password length or "
    "password structure; b) decrease number of generated passwords.");

// The draws a run of quantity different passwords out of count may make before it gives up.
// Drawing again on a repeat is exactly a fair draw of distinct passwords; with m the smaller of
// count and twice the quantity, the bound is 64 draws a password plus m (ln m + 64). Where
// every password is equally likely, a draw is new with a chance of a half or more while the
// run has drawn under half of count, and collecting all of m takes more than m (ln m + c) draws
// with a chance below e^-c: a uniform source meets the bound with a chance far below e^-64.
// Only a source whose passwords are very unequally likely (pronounceable rules, an own symbol
// listed many times) can meet it, and then the run ends as too many collisions.
std::uint64_t MostDraws(std::uint64_t quantity, const CBigCount& count)
{
    const std::uint64_t m = std::min(count.ToUint64().value_or(UINT64_MAX), 2 * quantity);
    const auto lnM = static_cast<std::uint64_t>(std::bit_width(m));  // at least ln m
    return 64 * quantity + m * (lnM + 64);
}

}  // namespace

int PrintPasswords(IPasswordSource& source, int quantity)
{
    const auto wanted = static_cast<std::uint64_t>(std::max(quantity, 0));
    const CBigCount count = source.Count();
    if (count < CBigCount(wanted)) {
        //: error: %1 the passwords asked for, %2 how many different ones the options make
        return Unusable(CommandLine::tr("--generate %1 asks for more passwords than the %2 "
                                        "different ones these options can make")
                            .arg(quantity)
                            .arg(static_cast<qulonglong>(count.ToUint64().value_or(0))));
    }

    // A reader that goes away shows as EPIPE on the next write.
    std::signal(SIGPIPE, SIG_IGN);
    CLineWriter out(STDOUT_FILENO);
    // Only a hash of each password printed is kept: memory does not grow with their length.
    CPasswordSet used(wanted);
    std::uint64_t drawsLeft = MostDraws(wanted, count);
    bool tooManyCollisions = false;
    CSystemRandom random;
    // A few passwords are drawn ahead of the uniqueness test so that its lookups in memory
    // overlap; they are tested and printed in the order drawn, and the draws do not depend on
    // the test, so the run is the one that drawing each in turn would make.
    constexpr int kAhead = 8;
    std::array<std::u16string, kAhead> ahead;
    std::array<CPasswordSet::THash, kAhead> hashes;
    int drawn = 0;
    int next = 0;
    for (int k = 0; k < quantity && out.State() == CLineWriter::EState::Open;) {
        if (next == drawn) {
            drawn = 0;
            next = 0;
            while (drawn < std::min(kAhead, quantity - k) && drawsLeft > 0) {
                --drawsLeft;
                const auto slot = static_cast<std::size_t>(drawn);
                if (!source.Draw(random, ahead[slot]))
                    continue;
                hashes[slot] = used.Hash(ahead[slot]);
                used.Prefetch(hashes[slot]);
                ++drawn;
            }
            if (drawn == 0) {
                tooManyCollisions = true;
                break;
            }
        }
        const auto slot = static_cast<std::size_t>(next++);
        if (used.Insert(hashes[slot])) {
            out.Line(ahead[slot]);
            ++k;
        }
    }
    out.Flush();

    switch (out.State()) {
    case CLineWriter::EState::ReaderGone:
        return kExitDone;
    case CLineWriter::EState::Failed:
        //: what could not be written
        return WriteFailed(out.Error(), QT_TRANSLATE_NOOP("CommandLine", "passwords"));
    case CLineWriter::EState::Open:
        break;
    }
    if (tooManyCollisions) {
        PrintError(CommandLine::tr(kTooManyCollisions));
        return kExitCollisions;
    }
    return kExitDone;
}

int PrintStrength(const IPasswordSource& source, int chosenLength, int chosenWords)
{
    // English, as the figures are, for scripts to read.
    QString length = chosenLength > 0 ? QStringLiteral("Length %1: ").arg(chosenLength) : QString();
    if (chosenWords > 0)
        length = QStringLiteral("Words %1: ").arg(chosenWords);
    //: what could not be written
    return PrintOut(length + QString::fromStdString(DescribeStrength(source.Strength())) + u'\n',
                    QT_TRANSLATE_NOOP("CommandLine", "strength"));
}

}  // namespace kw
