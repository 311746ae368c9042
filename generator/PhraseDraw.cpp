// SPDX-License-Identifier: MIT
#include "generator/PhraseDraw.h"

#include "generator/HashIndex.h"
#include "generator/PasswordRules.h"
#include "generator/RandomSource.h"
#include "generator/UniqueDecoding.h"
#include "generator/Utf16.h"

#include <array>
#include <cmath>
#include <utility>

namespace kw {

// Builds phrases of randomly drawn words and works out how many bits they are worth. Construction
// does the checking: Plan lays the capitalised forms after the listed words in one buffer, refuses
// options whose phrases would be too long or could read two ways, and picks the numerals and
// symbols free for use. Only when it finds no problem does MeasureForms weigh each distinct form
// by the draws that print it. Draw, Count and Strength then work from these results and change
// nothing in the object.
CPhraseDraw::CPhraseDraw(TWords words, TPhraseOptions options, const TCapitalizer& capitalize)
    : m_Options(std::move(options))
    , m_WordCount(words.Size())
    , m_Forms(std::move(words.Text))
    , m_Starts(std::move(words.Starts))
{
    m_Problem = Plan(capitalize);
    if (m_Problem == EProblem::None)
        MeasureForms();
}

// The view points into m_Forms, so it holds only until that buffer changes. m_Starts has one entry
// more than there are forms, which gives the last form its end.
std::u16string_view CPhraseDraw::Form(std::size_t index) const
{
    return std::u16string_view(m_Forms).substr(m_Starts[index],
                                               m_Starts[index + 1] - m_Starts[index]);
}

namespace {

// The forms a draw can print: the words as listed, the capitalised ones, or both.
std::pair<std::size_t, std::size_t> PrintedForms(ECapitalize capitalize, std::size_t words)
{
    // The result is a half-open range of form numbers. Form n + words is the capitalised twin of
    // form n, so for 10 words First gives 10 to 20 and Random 0 to 20.
    switch (capitalize) {
    case ECapitalize::None:
        return {0, words};
    case ECapitalize::First:
        return {words, 2 * words};
    case ECapitalize::Random:
        break;
    }
    return {0, 2 * words};
}

}  // namespace

CPhraseDraw::EProblem CPhraseDraw::Plan(const TCapitalizer& capitalize)
{
    if (m_Options.Words < kMinimumPhraseWords || m_Options.Words > kMaximumPhraseWords)
        return EProblem::WordCount;
    if (m_WordCount == 0)
        return EProblem::NoWords;
    for (const char16_t unit : m_Options.Separator) {
        if (BreaksLine(unit))
            return EProblem::SeparatorControl;
    }

    if (m_Options.Capitalize != ECapitalize::None) {
        m_Forms.reserve(2 * m_Forms.size());
        m_Starts.reserve(2 * m_WordCount + 1);
        // Each capitalised form is made before it is appended, so the word it comes from is
        // read before the buffer can move.
        for (std::size_t index = 0; index < m_WordCount; ++index) {
            m_Forms += capitalize(Form(index));
            m_Starts.push_back(static_cast<std::uint32_t>(m_Forms.size()));
        }
    }
    std::size_t longest = 0;
    for (std::size_t index = 0; index < m_Starts.size() - 1; ++index)
        longest = std::max<std::size_t>(longest, m_Starts[index + 1] - m_Starts[index]);
    const auto words = static_cast<std::size_t>(m_Options.Words);
    // The bound takes the longest form of all, printed or not, and the two units of EveryClass
    // whether it is set or not. A longest form of 10, six words and a separator of one give 60 + 5
    // + 2 = 67.
    if (longest * words + m_Options.Separator.size() * (words - 1) + 2 > kMaximumPhraseUnits)
        return EProblem::TooLong;
    m_WordIndex = CUniformIndex(m_WordCount);
    m_PlaceIndex = CUniformIndex(static_cast<std::size_t>(m_Options.Words));

    const auto [first, last] = PrintedForms(m_Options.Capitalize, m_WordCount);
    const std::u16string_view printed =
        std::u16string_view(m_Forms).substr(m_Starts[first], m_Starts[last] - m_Starts[first]);
    std::array<bool, 128> held{};
    for (const std::u16string_view text : {printed, std::u16string_view(m_Options.Separator)}) {
        for (const char16_t unit : text) {
            if (unit < held.size())
                held[unit] = true;
        }
    }
    if (m_Options.EveryClass) {
        // A unit qualifies only if no printed form and not the separator holds it, so an inserted
        // one can be told from the rest of the text. Count and Strength rely on this when they
        // take each placement for a different phrase.
        for (char16_t unit = u'!'; unit <= u'~'; ++unit) {
            if (held[unit])
                continue;
            const std::uint8_t classes = BuiltInClassesOf(unit);
            if ((classes & kNumeralClass) != 0)
                m_Numerals.push_back(unit);
            else if ((classes & kSpecialClass) != 0)
                m_Symbols.push_back(unit);
        }
        if (m_Numerals.empty())
            return EProblem::NoNumeralLeft;
        if (m_Symbols.empty())
            return EProblem::NoSymbolLeft;
        m_NumeralIndex = CUniformIndex(m_Numerals.size());
        m_SymbolIndex = CUniformIndex(m_Symbols.size());
    }

    if (m_Options.Words == 1)
        return EProblem::None;
    // A separator of one character that no word holds splits every phrase one way only.
    const std::u16string& separator = m_Options.Separator;
    if (separator.size() == 1 && !IsHighSurrogate(separator[0]) && !IsLowSurrogate(separator[0]) &&
        printed.find(separator[0]) == printed.npos)
        return EProblem::None;
    std::vector<std::u16string_view> forms;
    // Capitalising can make forms coincide. Each text is kept once, because the question is
    // whether different forms can join into the same text.
    CHashIndex distinct(last - first);
    for (std::size_t index = first; index < last; ++index) {
        const std::u16string_view form = Form(index);
        const auto number = static_cast<std::uint32_t>(forms.size());
        if (distinct.FindOrAdd(HashOfText(form), number,
                               [&](std::uint32_t n) { return forms[n] == form; }) == number)
            forms.push_back(form);
    }
    if (!separator.empty() && SeparatorOnlyAtEnds(forms, separator))
        return EProblem::None;
    // Otherwise the words are joined to the separator for the test, in one buffer of at most
    // 16 MiB: a separator that long words hold is refused as not settled rather than fill memory.
    constexpr std::size_t kMostJoinedUnits = std::size_t{1} << 23;
    std::u16string joined;
    if (!separator.empty()) {
        const std::size_t units = printed.size() + forms.size() * separator.size();
        if (units > kMostJoinedUnits)
            return EProblem::NotDecided;
        joined.reserve(units);
        std::vector<std::size_t> ends;
        for (const std::u16string_view form : forms) {
            joined.append(form).append(separator);
            ends.push_back(joined.size());
        }
        // Each form's view is moved from m_Forms to its joined copy. Forms ab and c with the
        // separator - give ab-c- and the ends 3 and 5, hence the views ab- and c-.
        for (std::size_t k = 0, start = 0; k < forms.size(); start = ends[k++])
            forms[k] = std::u16string_view(joined).substr(start, ends[k] - start);
    }
    // An empty separator leaves the bare forms to be tested: a then bc prints the same abc as ab
    // then c, so a list with all four is ambiguous.
    switch (CheckUniqueDecoding(std::move(forms))) {
    case EDecoding::Unique:
        return EProblem::None;
    case EDecoding::Ambiguous:
        return EProblem::ReadsTwoWays;
    case EDecoding::NotDecided:
        break;
    }
    return EProblem::NotDecided;
}

void CPhraseDraw::MeasureForms()
{
    const auto [first, last] = PrintedForms(m_Options.Capitalize, m_WordCount);
    // Each printed form p = c / total, c the draws that print it. The listed words are
    // distinct: as listed, every form is printed by one draw.
    if (m_Options.Capitalize == ECapitalize::None) {
        // This shortcut rests on the constructor's demand for distinct words: a repeated word
        // would make both figures too high.
        m_DistinctForms = m_WordCount;
        m_WordEntropy = m_WordFloor = std::log2(static_cast<double>(m_WordCount));
        return;
    }
    // Numbered by their first index; draws[n] counts the draws that print form n.
    CHashIndex met(last - first);
    std::vector<std::uint32_t> firstIndex;
    std::vector<std::uint64_t> draws;
    for (std::size_t index = first; index < last; ++index) {
        const std::u16string_view form = Form(index);
        const auto number = static_cast<std::uint32_t>(draws.size());
        const std::uint32_t found = met.FindOrAdd(
            HashOfText(form), number, [&](std::uint32_t n) { return Form(firstIndex[n]) == form; });
        if (found == number) {
            firstIndex.push_back(static_cast<std::uint32_t>(index));
            draws.push_back(1);
        } else {
            ++draws[found];
        }
    }
    m_DistinctForms = draws.size();
    const double total = static_cast<double>(last - first);
    double sumClogC = 0;
    std::uint64_t most = 1;
    for (const std::uint64_t count : draws) {
        if (count > 1)
            sumClogC += static_cast<double>(count) * std::log2(static_cast<double>(count));
        most = std::max(most, count);
    }
    // This is the entropy of the weights c / total, rearranged. For the words apple and Apple with
    // random capitals, total is 4, apple is printed by one draw and Apple by three: the entropy is
    // 2 - 3 * log2(3) / 4, about 0.81 bits, and the floor 2 - log2(3), about 0.42.
    m_WordEntropy = std::log2(total) - sumClogC / total;
    m_WordFloor = std::log2(total) - std::log2(static_cast<double>(most));
}

CBigCount CPhraseDraw::Count() const
{
    // A refused plan starts from zero, and the products below keep it there.
    CBigCount count(m_Problem == EProblem::None ? 1 : 0);
    for (int k = 0; k < m_Options.Words; ++k)
        count = count.Times(m_DistinctForms);
    if (m_Options.EveryClass) {
        const auto words = static_cast<std::uint64_t>(m_Options.Words);
        // The numeral and the symbol each choose their word independently, so six words give 36
        // placements, those after the same word included.
        count = count.Times(words * words).Times(m_Numerals.size()).Times(m_Symbols.size());
    }
    return count;
}

TStrength CPhraseDraw::Strength() const
{
    TStrength strength;
    if (m_Problem != EProblem::None)
        return strength;
    const double words = m_Options.Words;
    // Where the numeral and the symbol go and which they are: all told apart in the text.
    const double placement =
        m_Options.EveryClass
            ? 2 * std::log2(words) + std::log2(m_Numerals.size()) + std::log2(m_Symbols.size())
            : 0;
    strength.Kind = TStrength::EKind::Bits;
    // The placement is uniform, so it adds the same to both figures. Six words, 10 numerals and 32
    // symbols give about 5.17 + 3.32 + 5 = 13.49 bits.
    strength.EntropyBits = words * m_WordEntropy + placement;
    strength.GuessingFloorBits = words * m_WordFloor + placement;
    return strength;
}

void CPhraseDraw::Draw(IRandomSource& random, std::u16string& phrase) const
{
    phrase.clear();
    // The loop's word numbers stop short of this value, so without EveryClass neither insertion
    // happens.
    constexpr std::size_t kNowhere = kMaximumPhraseWords;
    std::size_t numeralAfter = kNowhere;
    std::size_t symbolAfter = kNowhere;
    char16_t numeral = 0;
    char16_t symbol = 0;
    if (m_Options.EveryClass) {
        numeral = m_Numerals[m_NumeralIndex.Draw(random)];
        numeralAfter = m_PlaceIndex.Draw(random);
        symbol = m_Symbols[m_SymbolIndex.Draw(random)];
        symbolAfter = m_PlaceIndex.Draw(random);
    }
    const std::size_t capitalOffset = m_Options.Capitalize == ECapitalize::First ? m_WordCount : 0;
    unsigned coins = 0;
    int coinsLeft = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(m_Options.Words); ++k) {
        if (k != 0)
            phrase += m_Options.Separator;
        std::size_t index = m_WordIndex.Draw(random) + capitalOffset;
        if (m_Options.Capitalize == ECapitalize::Random) {
            // Each bit of a random byte is a fair coin of its own.
            if (coinsLeft == 0) {
                coins = random.NextByte();
                coinsLeft = 8;
            }
            // Adding the word count moves from the listed form to its capitalised twin.
            index += (coins & 1) != 0 ? m_WordCount : 0;
            coins >>= 1;
            --coinsLeft;
        }
        phrase += Form(index);
        // The numeral goes first when both follow the same word. Printing them in either order
        // would give texts that Count does not include.
        if (k == numeralAfter)
            phrase += numeral;
        if (k == symbolAfter)
            phrase += symbol;
    }
}

}  // namespace kw
