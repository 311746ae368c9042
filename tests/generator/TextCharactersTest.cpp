// SPDX-License-Identifier: MIT
// Which characters the rules' `unicode` class keeps, from tables in miniature: what a mark,
// normalisation form C, or composition with the character before would change is left out.
#include "generator/TextCharacters.h"
#include "tests/generator/StandInUnicode.h"

#include <gtest/gtest.h>

#include <ios>

namespace kw {
namespace {

TEST(TextCharacters, KeepTheVisibleCharactersNormalisationLeavesAlone)
{
    const CCharSet text = StandInUnicode();
    // ASCII but the space, 62 Latin-1 letters, 19 initial consonants, 11172 syllables and the
    // 20992 ideographs.
    EXPECT_EQ(text.Size(), 94u + 62 + 19 + 11172 + 20992);
    for (const char32_t kept : {0x21, 0x7E, 0xE9, 0x1100, 0xAC00, 0xAC01, 0xD7A3, 0x4E2D})
        EXPECT_TRUE(text.Contains(kept)) << std::hex << static_cast<unsigned>(kept);
    // Spaces, a soft hyphen, a mark, the vowels and finals that join the syllable before them,
    // a singleton that normalises to another character, and the unassigned.
    for (const char32_t left : {0x20, 0xA0, 0x3000, 0xAD, 0x301, 0x1161, 0x11A8, 0x212B, 0x378})
        EXPECT_FALSE(text.Contains(left)) << std::hex << static_cast<unsigned>(left);
}

TEST(TextCharacters, LeaveOutWhatDecomposesIntoACharacterThatJoinsTheOneBefore)
{
    // A stand-in letter whose decomposition begins with a medial vowel.
    const CCharSet text = TextCharacters([](char32_t c) {
        TCodePointFacts facts = StandInFacts(c);
        if (c == 0x4E00)
            facts.Decomposition = {0x1161, 0x301};
        return facts;
    });
    EXPECT_FALSE(text.Contains(0x4E00));
    EXPECT_TRUE(text.Contains(0x4E01));
}

}  // namespace
}  // namespace kw
