// SPDX-License-Identifier: MIT
#include "generator/PasswordRules.h"

#include "generator/Utf16.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

namespace kw {
namespace {

// Keyboard order, not alphabetical: the order decides which character an index selects.
constexpr std::u16string_view kUpperCase = u"QWERTYUIOPASDFGHJKLZXCVBNM";
constexpr std::u16string_view kLowerCase = u"qwertyuiopasdfghjklzxcvbnm";
constexpr std::u16string_view kNumerals = u"0123456789";
// Shares no character with the three texts above, so an entry belongs to at most one built-in
// class.
constexpr std::u16string_view kSpecial = u"~!@#$%^&*()-,.=+<>";
// 'y' counts as a vowel here, and so in the pronounceable rules.
constexpr std::u16string_view kLowerVowels = u"eyuioa";
constexpr std::u16string_view kUpperVowels = u"EYUIOA";
// Takes characters from all four built-in texts: '1' and '0', 'I' and 'O', 'l' and 'o', and '!',
// '^', ',' and '.' of the special symbols.
constexpr std::u16string_view kDubious = u"!1Il0Oo^,. ";

// Widens unit by unit, which is right only for text without surrogate pairs, such as the ASCII
// texts above.
void AppendUnits(Pool& pool, std::u16string_view units)
{
    pool.append(units.begin(), units.end());
}

// Controls never enter the pool, whatever a settings file holds.
void AppendOwnSymbols(Pool& pool, std::u16string_view symbols)
{
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const char16_t unit = symbols[i];
        if (IsControlUnit(unit))
            continue;
        // A surrogate without its partner, even at the end of the text, falls to the other branch
        // and is kept as an entry of its own. The units 'a', D83D, DE00 give two entries, 'a' and
        // U+1F600.
        if (IsHighSurrogate(unit) && i + 1 < symbols.size() && IsLowSurrogate(symbols[i + 1])) {
            pool.push_back(CombineSurrogates(unit, symbols[i + 1]));
            ++i;
        } else {
            pool.push_back(unit);
        }
    }
}

// Every vowel and every dubious symbol is ASCII, so one table answers both questions.
enum : std::uint8_t { kVowelMark = 1, kDubiousMark = 2 };

// Marks are or-ed in because a character can have both: 'o', 'O' and 'I' end with 3.
constexpr std::array<std::uint8_t, 128> kAsciiMarks = [] {
    std::array<std::uint8_t, 128> marks{};
    for (const std::u16string_view vowels : {kLowerVowels, kUpperVowels}) {
        for (const char16_t c : vowels)
            marks[c] |= kVowelMark;
    }
    for (const char16_t c : kDubious)
        marks[c] |= kDubiousMark;
    return marks;
}();

// The bits paired with the texts here must agree with those PlanPassword derives from its own
// list.
constexpr std::array<std::uint8_t, 128> kAsciiClasses = [] {
    std::array<std::uint8_t, 128> classes{};
    const std::pair<std::u16string_view, std::uint8_t> texts[] = {{kUpperCase, kUpperClass},
                                                                  {kLowerCase, kLowerClass},
                                                                  {kNumerals, kNumeralClass},
                                                                  {kSpecial, kSpecialClass}};
    for (const auto& [text, bit] : texts) {
        for (const char16_t c : text)
            classes[c] |= bit;
    }
    return classes;
}();

// The size check comes first because an entry can be far beyond the table; such an entry has no
// mark, so an accented letter counts as a non-vowel.
bool HasMark(PoolEntry entry, std::uint8_t mark)
{
    return entry < kAsciiMarks.size() && (kAsciiMarks[entry] & mark) != 0;
}

}  // namespace

TPasswordPlan PlanPassword(int LengthValue, int UpperCaseChecked, int LowerCaseChecked,
                           int NumeralsChecked, int DubiousChecked, int SpecialChecked,
                           int OtherChecked, std::u16string OtherStringsValue, int PrononceChecked,
                           int PrononceValue)
{
    TPasswordPlan plan;
    // The dubious exclusion counts as a choice here although it adds no characters.
    if (LengthValue == 0 || !(UpperCaseChecked || LowerCaseChecked || NumeralsChecked ||
                              DubiousChecked || SpecialChecked || OtherChecked))
        return plan;

    // Own symbols typed as "a, b" come to 'a' and 'b'. Done before the reserve, so that it counts
    // only what is left.
    if (OtherChecked) {
        std::erase(OtherStringsValue, u' ');
        std::erase(OtherStringsValue, u',');
    }
    // One allocation, however many own symbols there are.
    plan.Entries.reserve(
        (UpperCaseChecked ? kUpperCase.size() : 0) + (LowerCaseChecked ? kLowerCase.size() : 0) +
        (NumeralsChecked ? kNumerals.size() : 0) + (SpecialChecked ? kSpecial.size() : 0) +
        (OtherChecked ? OtherStringsValue.size() : 0));
    const std::pair<int, std::u16string_view> builtIn[] = {{UpperCaseChecked, kUpperCase},
                                                           {LowerCaseChecked, kLowerCase},
                                                           {NumeralsChecked, kNumerals},
                                                           {SpecialChecked, kSpecial}};
    for (std::size_t i = 0; i < std::size(builtIn); ++i) {
        if (builtIn[i].first) {
            AppendUnits(plan.Entries, builtIn[i].second);
            // The place in the list gives the bit: index 0 is kUpperClass (1), index 3 is
            // kSpecialClass (8). Reordering the list without the enum would mislabel the classes.
            plan.ClassesOn |= static_cast<std::uint8_t>(1u << i);
        }
    }
    // Must be read after the built-in texts and before the own symbols go in, as the size at this
    // moment is the boundary.
    plan.OwnStart = plan.Entries.size();
    if (OtherChecked)
        AppendOwnSymbols(plan.Entries, OtherStringsValue);
    // Goes by what was added, not by the option: own symbols of nothing but spaces, commas and
    // controls leave the class off.
    if (plan.Entries.size() > plan.OwnStart)
        plan.ClassesOn |= kOwnClass;

    // An empty pool is reported whatever the sign of the length.
    if (plan.Entries.empty()) {
        plan.Outcome = TPasswordPlan::EOutcome::EmptyPool;
        return plan;
    }
    // The outcome is still Nothing here although Entries and ClassesOn are filled, so callers must
    // look at Outcome first.
    if (LengthValue < 0)
        return plan;

    plan.Outcome = TPasswordPlan::EOutcome::Draw;
    plan.Length = LengthValue;
    plan.ExcludeDubious = DubiousChecked != 0;
    // Needs a built-in letter class: with numerals alone, level 2 would refuse every second
    // character for want of a vowel.
    const bool rulesInForce =
        PrononceChecked && PrononceValue != 0 && (UpperCaseChecked || LowerCaseChecked);
    // A value other than 1 or 2 means no rule, not the nearest level.
    plan.Level = rulesInForce && (PrononceValue == 1 || PrononceValue == 2) ? PrononceValue : 0;
    return plan;
}

std::uint8_t BuiltInClassesOf(PoolEntry entry)
{
    return entry < kAsciiClasses.size() ? kAsciiClasses[entry] : 0;
}

bool IsVowel(PoolEntry entry)
{
    return HasMark(entry, kVowelMark);
}

bool IsDubious(PoolEntry entry)
{
    return HasMark(entry, kDubiousMark);
}

bool PassesPronounceableRule(int level, int position, bool candidateIsVowel, bool previousIsVowel,
                             bool secondPreviousIsVowel)
{
    switch (level) {
    case 1:  // never three non-vowels in a row
        // After 's' and 't' only a vowel passes at position 2; numerals and symbols count as
        // non-vowels too. The position is tested first because the flags describe nothing until
        // two characters exist.
        return position < 2 || candidateIsVowel || previousIsVowel || secondPreviousIsVowel;
    case 2:  // strict alternation from the first character on
        // After 'b' only a vowel passes, after 'a' only a non-vowel; the character before those
        // plays no part.
        return position < 1 || candidateIsVowel != previousIsVowel;
    default:
        return true;
    }
}

}  // namespace kw
