// SPDX-License-Identifier: MIT
// The rules' `unicode` class from Qt's Unicode tables: only characters a line of text can hold,
// and every password of them the same text after normalisation form C, checked with Qt's own
// normaliser over every pair that could compose and over long runs of all of them.
#include "platform/core/UnicodeTables.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <ios>
#include <random>
#include <set>
#include <vector>

namespace kw {
namespace {

std::vector<char32_t> Members()
{
    std::vector<char32_t> members;
    const CCharSet unicode = QtUnicodeMembers();
    for (const auto& [first, last] : unicode.Ranges()) {
        for (char32_t c = first; c <= last; ++c)
            members.push_back(c);
    }
    return members;
}

bool StableUnderNfc(const std::u32string& text)
{
    const QString string = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    return string.normalized(QString::NormalizationForm_C) == string;
}

TEST(UnicodeClass, HoldsOnlyAssignedVisibleCharactersOfTheBasicPlane)
{
    const std::vector<char32_t> members = Members();
    ASSERT_GT(members.size(), 40000u);
    for (const char32_t c : members) {
        ASSERT_LE(c, 0xFFFFu);
        const QChar::Category category = QChar::category(c);
        ASSERT_TRUE(QChar::isPrint(c) && !QChar::isMark(c) && !QChar::isSpace(c) &&
                    category != QChar::Other_Format && category != QChar::Other_NotAssigned &&
                    QChar::combiningClass(c) == 0)
            << std::hex << static_cast<unsigned>(c);
    }
    const CCharSet unicode = QtUnicodeMembers();
    // The unassigned, a combining mark, the soft hyphen, a variation selector, an interlinear
    // annotation mark, spaces, the Hangul vowels and finals that join a syllable before them,
    // a singleton, a Hangul filler, and what breaks a line or reorders text.
    for (const char32_t left :
         {0x0378, 0x0301, 0x00AD, 0xFE0F, 0xFFF9, 0x0020, 0x00A0, 0x2003, 0x3000, 0x1161, 0x11A8,
          0x212B, 0x3164, 0x000A, 0x0085, 0x2028, 0x202E, 0x200B, 0xFEFF, 0xD800, 0xE000, 0xFFFE})
        EXPECT_FALSE(unicode.Contains(left)) << std::hex << static_cast<unsigned>(left);
    for (const char32_t kept : {0x0021, 0x007E, 0x00E9, 0x20AC, 0x4E2D, 0x1100, 0xAC00, 0xD7A3})
        EXPECT_TRUE(unicode.Contains(kept)) << std::hex << static_cast<unsigned>(kept);
}

TEST(UnicodeClass, EveryPasswordIsUnchangedByNormalisationFormC)
{
    const std::vector<char32_t> members = Members();
    const CCharSet unicode = QtUnicodeMembers();
    // The members that begin a canonical composition, the only ones another may join: the
    // first part of a decomposition, and what its first parts compose to (a Hangul syllable
    // without a final, which a final joins), each followed by every member, in one text.
    std::set<char32_t> starts;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (QChar::decompositionTag(c) != QChar::Canonical)
            continue;
        const QString parts = QChar::decomposition(c);
        for (qsizetype k = 1; k < parts.size(); ++k) {
            const QList<uint> start =
                parts.first(k).normalized(QString::NormalizationForm_C).toUcs4();
            if (start.size() == 1 && unicode.Contains(start.front()))
                starts.insert(start.front());
        }
    }
    ASSERT_TRUE(starts.count(U'e') && starts.count(0x1100) && starts.count(0xAC00));
    for (const char32_t start : starts) {
        std::u32string text;
        for (const char32_t c : members) {
            text += start;
            text += c;
        }
        ASSERT_TRUE(StableUnderNfc(text)) << "after " << std::hex << static_cast<unsigned>(start);
    }
    // And every member beside many others, in shuffled runs of all of them.
    std::mt19937 shuffle(20261218);
    std::u32string all(members.begin(), members.end());
    for (int round = 0; round < 20; ++round) {
        std::shuffle(all.begin(), all.end(), shuffle);
        ASSERT_TRUE(StableUnderNfc(all)) << "round " << round;
    }
}

}  // namespace
}  // namespace kw
