// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

// One drawable pool entry: a single UTF-16 unit (a lone surrogate included), or a whole
// character beyond U+FFFF, so that a surrogate pair is drawn, counted and kept as one.
using PoolEntry = char32_t;
using Pool = std::u32string;

// The draws allowed for the first character before Generate gives up on the options.
inline constexpr int kMaxFirstCharacterDraws = 255;

// What Generate gives in place of a password when there is no character to draw from, and when
// it gave up on the first character. Neither can be a password: a space is never drawn.
inline constexpr std::u16string_view kEmptyPoolText = u"ERROR";
inline constexpr std::u16string_view kGaveUpText = u"ERROR: WRONG OPTIONS";

// The character classes that a password can be asked to hold each of, as bits of a mask.
enum EClassBit : std::uint8_t {
    kUpperClass = 1,
    kLowerClass = 2,
    kNumeralClass = 4,
    kSpecialClass = 8,
    kOwnClass = 16,
};
inline constexpr int kClassCount = 5;

// What one set of Generate options comes to before any draw: nothing to make, no character to
// draw from, or a pool to draw the password from under the given rules. CPassword::Generate
// samples from it and the strength figures are worked out from it, so the two cannot disagree.
struct TPasswordPlan {
    enum class EOutcome {
        Nothing,    // the empty string
        EmptyPool,  // kEmptyPoolText
        Draw,
    };

    EOutcome Outcome = EOutcome::Nothing;
    int Length = 0;  // characters to draw, >= 1 when Outcome is Draw
    Pool Entries;    // in source order, duplicates kept
    bool ExcludeDubious = false;
    int Level = 0;  // pronounceable level in force: 1 or 2, or 0 when no rule applies
    // The classes chosen: the own symbols only when at least one of them entered the pool.
    std::uint8_t ClassesOn = 0;
    std::size_t OwnStart = 0;  // the own symbols' first entry; the built-in classes come before
};

// The same ten options as CPassword::Generate, in the same order.
TPasswordPlan PlanPassword(int LengthValue, int UpperCaseChecked, int LowerCaseChecked,
                           int NumeralsChecked, int DubiousChecked, int SpecialChecked,
                           int OtherChecked, std::u16string OtherStringsValue, int PrononceChecked,
                           int PrononceValue);

// The classes of the built-in texts (upper case, lower case, numerals, special symbols) that hold
// entry, whether or not they are chosen.
std::uint8_t BuiltInClassesOf(PoolEntry entry);

bool IsVowel(PoolEntry entry);
bool IsDubious(PoolEntry entry);

// position: characters accepted so far; the two flags describe the last two of them.
bool PassesPronounceableRule(int level, int position, bool candidateIsVowel, bool previousIsVowel,
                             bool secondPreviousIsVowel);

}  // namespace kw
