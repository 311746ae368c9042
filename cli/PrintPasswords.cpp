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

}  // namespace

int PrintPasswords(IPasswordSource& source, int quantity)
{
    // A reader that goes away shows as EPIPE on the next write.
    std::signal(SIGPIPE, SIG_IGN);
    CLineWriter out(STDOUT_FILENO);
    // Room for the whole run from the start.
    CPasswordSet used(static_cast<std::size_t>(std::max(quantity, 0)), source.TypicalLength());
    std::uint32_t collisions = 0;
    bool tooManyCollisions = false;
    CSystemRandom random;
    // A few passwords are drawn ahead of the uniqueness test so that its lookups in memory
    // overlap; they are tested and printed in the order drawn, and the draws do not depend on
    // the test, so the run is the one that drawing each in turn would make.
    constexpr int kAhead = 8;
    std::array<std::u16string, kAhead> ahead;
    int drawn = 0;
    int next = 0;
    for (int k = 0; k < quantity && out.State() == CLineWriter::EState::Open;) {
        if (next == drawn) {
            drawn = 0;
            next = 0;
            while (drawn < std::min(kAhead, quantity - k)) {
                std::u16string& pwd = ahead[static_cast<std::size_t>(drawn)];
                if (!source.Draw(random, pwd))
                    continue;
                used.Prefetch(pwd);
                ++drawn;
            }
        }
        const std::u16string& pwd = ahead[static_cast<std::size_t>(next++)];
        if (used.Insert(pwd)) {
            out.Line(pwd);
            ++k;
        } else if (++collisions >= static_cast<std::uint32_t>(quantity)) {
            tooManyCollisions = true;
            break;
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
