// SPDX-License-Identifier: MIT
#include "generator/Password.h"

#include "generator/RandomSource.h"
#include "generator/SystemRandom.h"
#include "generator/UniformIndex.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace kw {

namespace {

// Keyboard order, not alphabetical: the order decides which character an index selects.
constexpr std::u16string_view kUpperCase = u"QWERTYUIOPASDFGHJKLZXCVBNM";
constexpr std::u16string_view kLowerCase = u"qwertyuiopasdfghjklzxcvbnm";
constexpr std::u16string_view kNumerals = u"0123456789";
constexpr std::u16string_view kSpecial = u"~!@#$%^&*()-,.=+<>";
constexpr std::u16string_view kLowerVowels = u"eyuioa";
constexpr std::u16string_view kUpperVowels = u"EYUIOA";
constexpr std::u16string_view kDubious = u"!1Il0Oo^,. ";

constexpr int kMaxFirstCharacterDraws = 255;
// Covers every length the dialog offers; a longer password just grows as it goes.
constexpr int kReserveUpTo = 128;

// One drawable pool entry: a single UTF-16 unit (a lone surrogate included), or a whole
// character beyond U+FFFF, so that a surrogate pair is drawn, counted and kept as one.
using PoolEntry = char32_t;
using Pool = std::u32string;

constexpr bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUnits(Pool& pool, std::u16string_view units)
{
    pool.append(units.begin(), units.end());
}

// C0 and C1 controls (line breaks and tabs among them) would break a password across lines of
// a file or the clipboard, so they never enter the pool, whatever a settings file holds.
constexpr bool IsControl(char16_t unit)
{
    return unit <= 0x1F || (unit >= 0x7F && unit <= 0x9F);
}

void AppendOwnSymbols(Pool& pool, std::u16string_view symbols)
{
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const char16_t unit = symbols[i];
        if (IsControl(unit))
            continue;
        if (IsHighSurrogate(unit) && i + 1 < symbols.size() && IsLowSurrogate(symbols[i + 1])) {
            pool.push_back(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (symbols[i + 1] - 0xDC00));
            ++i;
        } else {
            pool.push_back(unit);
        }
    }
}

// The vowel and dubious lists hold only BMP units, so an entry beyond U+FFFF is in neither.
bool IsIn(std::u16string_view list, PoolEntry entry)
{
    return entry <= 0xFFFF && list.find(static_cast<char16_t>(entry)) != std::u16string_view::npos;
}

bool IsVowel(PoolEntry entry)
{
    return IsIn(kLowerVowels, entry) || IsIn(kUpperVowels, entry);
}

void AppendEntry(std::u16string& password, PoolEntry entry)
{
    if (entry > 0xFFFF) {
        const char32_t offset = entry - 0x10000;
        password.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
        password.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    } else {
        password.push_back(static_cast<char16_t>(entry));
    }
}

// position: characters accepted so far; the two flags describe the last two of them.
bool PassesPronounceableRule(int level, int position, bool candidateIsVowel, bool previousIsVowel,
                             bool secondPreviousIsVowel)
{
    switch (level) {
    case 1:  // never three non-vowels in a row
        return position < 2 || candidateIsVowel || previousIsVowel || secondPreviousIsVowel;
    case 2:  // strict alternation from the first character on
        return position < 1 || candidateIsVowel != previousIsVowel;
    default:
        return true;
    }
}

}  // namespace

std::u16string CPassword::Generate(int LengthValue, int UpperCaseChecked, int LowerCaseChecked,
                                   int NumeralsChecked, int DubiousChecked, int SpecialChecked,
                                   int OtherChecked, std::u16string OtherStringsValue,
                                   int PrononceChecked, int PrononceValue) const
{
    CSystemRandom random;
    return Generate(LengthValue, UpperCaseChecked, LowerCaseChecked, NumeralsChecked,
                    DubiousChecked, SpecialChecked, OtherChecked, std::move(OtherStringsValue),
                    PrononceChecked, PrononceValue, random);
}

std::u16string CPassword::Generate(int LengthValue, int UpperCaseChecked, int LowerCaseChecked,
                                   int NumeralsChecked, int DubiousChecked, int SpecialChecked,
                                   int OtherChecked, std::u16string OtherStringsValue,
                                   int PrononceChecked, int PrononceValue,
                                   IRandomSource& Random) const
{
    if (LengthValue == 0 || !(UpperCaseChecked || LowerCaseChecked || NumeralsChecked ||
                              DubiousChecked || SpecialChecked || OtherChecked))
        return {};

    Pool pool;
    if (UpperCaseChecked)
        AppendUnits(pool, kUpperCase);
    if (LowerCaseChecked)
        AppendUnits(pool, kLowerCase);
    if (NumeralsChecked)
        AppendUnits(pool, kNumerals);
    if (SpecialChecked)
        AppendUnits(pool, kSpecial);
    if (OtherChecked) {
        std::erase(OtherStringsValue, u' ');
        std::erase(OtherStringsValue, u',');
        AppendOwnSymbols(pool, OtherStringsValue);
    }

    if (pool.empty())
        return u"ERROR";

    std::u16string password;
    int position = 0;
    int draws = 0;
    if (LengthValue < 0)
        return password;
    password.reserve(static_cast<std::size_t>(std::min(LengthValue, kReserveUpTo)));

    const bool rulesInForce =
        PrononceChecked && PrononceValue != 0 && (UpperCaseChecked || LowerCaseChecked);
    const int level = rulesInForce ? PrononceValue : 0;
    const CUniformIndex drawIndex(pool.size());
    bool previousIsVowel = false;
    bool secondPreviousIsVowel = false;

    while (position < LengthValue) {
        if (++draws > kMaxFirstCharacterDraws && password.empty())
            return u"ERROR: WRONG OPTIONS";

        const PoolEntry candidate = pool[drawIndex.Draw(Random)];
        if (DubiousChecked && IsIn(kDubious, candidate))
            continue;
        const bool candidateIsVowel = level != 0 && IsVowel(candidate);
        if (!PassesPronounceableRule(level, position, candidateIsVowel, previousIsVowel,
                                     secondPreviousIsVowel))
            continue;

        AppendEntry(password, candidate);
        ++position;
        draws = 0;
        secondPreviousIsVowel = previousIsVowel;
        previousIsVowel = candidateIsVowel;
    }
    return password;
}

}  // namespace kw
