// SPDX-License-Identifier: MIT
#include "generator/SiteRules.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace kw {
namespace {

// Reads the text of a site's password rules into TSiteRules in one forward pass. ParseSiteRules
// clears the result and runs a CParser, whose Parse loops over the properties; Property then hands
// the value to Classes or Number, and Classes hands a bracketed set to Set. These methods share
// one cursor, m_Pos, and each leaves it just past what it accepted. The first error is recorded by
// Fail, and the false it returns passes straight up and ends the parse. Limits are not compared
// with one another here, so a minimum above the maximum still parses.
constexpr std::u32string_view kSpecial = U"-~!@#$%^&*_+=`|(){}[:;\"'<>,.? ]";
// Longer numbers are refused rather than read modulo something.
constexpr std::size_t kMaxDigits = 9;

bool IsAsciiPrintable(char32_t c)
{
    return c >= 0x20 && c <= 0x7E;
}

bool IsNameCharacter(char32_t c)
{
    // The hyphen has to count as part of a name, or "max-consecutive" and "ascii-printable" would
    // break off at it.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           c == U'-' || c == U'_';
}

std::u32string Lower(std::u32string_view text)
{
    std::u32string lower(text);
    for (char32_t& c : lower) {
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
    }
    return lower;
}

class CParser {
public:
    CParser(std::u32string_view text, const TUnicodeMembers& unicode, TSiteRules& rules,
            TRulesProblem& problem)
        : m_Text(text)
        , m_Unicode(unicode)
        , m_Rules(rules)
        , m_Problem(problem)
    {}

    bool Parse()
    {
        for (;;) {
            SkipSpaces();
            if (AtEnd())
                return true;
            if (Peek() == U';') {
                ++m_Pos;
                continue;
            }
            if (!Property())
                return false;
            SkipSpaces();
            // A value must be followed by ';' or the end: in "minlength: 8 maxlength: 12" the
            // parse stops at the second 'm'.
            if (!AtEnd() && Peek() != U';')
                return Fail(TRulesProblem::EKind::ExpectedSeparator, std::u32string(1, Peek()));
        }
    }

private:
    bool AtEnd() const { return m_Pos >= m_Text.size(); }
    // There is no bounds check, so callers must have ruled out AtEnd first. Property and Classes
    // may peek after an empty name because Name then moved nothing and they had checked before it.
    char32_t Peek() const { return m_Text[m_Pos]; }

    void SkipSpaces()
    {
        while (!AtEnd() &&
               (Peek() == U' ' || Peek() == U'\t' || Peek() == U'\n' || Peek() == U'\r'))
            ++m_Pos;
    }

    // The result is false in every case, so that a caller can report and leave in one return
    // statement. Without a given position the problem is placed at the cursor.
    bool Fail(TRulesProblem::EKind kind, std::u32string word = {}, std::size_t at = SIZE_MAX)
    {
        m_Problem = {kind, at == SIZE_MAX ? m_Pos : at, std::move(word), 0};
        return false;
    }

    std::u32string_view Name()
    {
        const std::size_t start = m_Pos;
        while (!AtEnd() && IsNameCharacter(Peek()))
            ++m_Pos;
        return m_Text.substr(start, m_Pos - start);
    }

    bool Property()
    {
        const std::size_t start = m_Pos;
        const std::u32string name = Lower(Name());
        if (name.empty())
            return Fail(TRulesProblem::EKind::ExpectedName, std::u32string(1, Peek()));
        SkipSpaces();
        if (AtEnd() || Peek() != U':')
            return Fail(TRulesProblem::EKind::ExpectedColon, name);
        ++m_Pos;
        if (name == U"required" || name == U"allowed") {
            TRulesGroup group;
            group.Offset = start;
            // The group joins the rules only once its whole list has parsed.
            if (!Classes(group))
                return false;
            (name == U"required" ? m_Rules.Required : m_Rules.Allowed).push_back(std::move(group));
            return true;
        }
        if (name == U"minlength" || name == U"maxlength" || name == U"max-consecutive") {
            int value = 0;
            if (!Number(value))
                return false;
            // An unset minimum counts as 0, so the first value is taken. After "minlength: 8", a
            // later 6 fails this test and matches none of the branches below, so it is ignored; a
            // later 8 moves the offset to the later property.
            if (name == U"minlength" && value >= m_Rules.MinLength.value_or(0)) {
                m_Rules.MinLength = value;
                m_Rules.MinLengthOffset = start;
            } else if (name == U"maxlength" && value == 0) {
                return Fail(TRulesProblem::EKind::ZeroMaxLength, {}, start);
            } else if (name == U"maxlength" && value <= m_Rules.MaxLength.value_or(value)) {
                // An unset maximum is compared as the value itself, so the first one passes. With
                // 20, then 12, then 16, the result is 12.
                m_Rules.MaxLength = value;
                m_Rules.MaxLengthOffset = start;
            } else if (name == U"max-consecutive") {
                if (value == 0)
                    return Fail(TRulesProblem::EKind::ZeroConsecutive, {}, start);
                if (value <= m_Rules.MaxConsecutive.value_or(value)) {
                    m_Rules.MaxConsecutive = value;
                    m_Rules.MaxConsecutiveOffset = start;
                }
            }
            return true;
        }
        // A property this reader does not know is passed over, as browsers do.
        m_Rules.Unknown.push_back({name, start});
        // The value is not parsed, so the first ';' ends it, even one inside brackets. The name
        // still needed its colon to get this far.
        while (!AtEnd() && Peek() != U';')
            ++m_Pos;
        return true;
    }

    bool Classes(TRulesGroup& group)
    {
        for (;;) {
            SkipSpaces();
            TRulesClass cls;
            cls.Offset = m_Pos;
            // This also runs after each comma, so a list that ends in one, such as "upper,", is
            // refused.
            if (AtEnd() || Peek() == U';' || Peek() == U',')
                return Fail(TRulesProblem::EKind::ExpectedClass,
                            AtEnd() ? std::u32string() : std::u32string(1, Peek()));
            if (Peek() == U'[') {
                if (!Set(cls.Members))
                    return false;
            } else {
                const std::u32string name = Lower(Name());
                if (name.empty())
                    return Fail(TRulesProblem::EKind::ExpectedClass, std::u32string(1, Peek()));
                cls.Members = name == U"unicode" ? Unicode() : NamedClass(name);
                // An empty set is the sign of an unknown name. That covers "unicode" too when the
                // caller supplied no function for it.
                if (cls.Members.Empty())
                    return Fail(TRulesProblem::EKind::UnknownClass, name, cls.Offset);
            }
            // Cut before the spaces that follow are skipped, so the text keeps the user's own
            // capitals but no trailing blanks.
            cls.Text = m_Text.substr(cls.Offset, m_Pos - cls.Offset);
            group.Classes.push_back(std::move(cls));
            SkipSpaces();
            if (AtEnd() || Peek() != U',')
                return true;
            ++m_Pos;
        }
    }

    bool Set(CCharSet& members)
    {
        // The position of '[' is kept because an unclosed or empty set is reported there, not
        // where reading stopped.
        const std::size_t open = m_Pos++;
        for (bool first = true;; first = false) {
            if (AtEnd())
                return Fail(TRulesProblem::EKind::UnclosedSet, {}, open);
            const char32_t c = Peek();
            if (c == U']') {
                // "]]" closes the set with ']' as its last member.
                if (m_Pos + 1 < m_Text.size() && m_Text[m_Pos + 1] == U']') {
                    members.Add(U']');
                    ++m_Pos;
                }
                ++m_Pos;
                break;
            }
            // There are no ranges: "[a-z]" fails at its '-' instead of standing for 26 letters.
            if (c == U'-' && !first)
                return Fail(TRulesProblem::EKind::DashNotFirst);
            // Spaces are not skipped inside brackets, so a space there is a member.
            if (IsAsciiPrintable(c))
                members.Add(c);
            ++m_Pos;
        }
        // Reached by "[]" and by a set whose characters were all passed over.
        if (members.Empty())
            return Fail(TRulesProblem::EKind::EmptySet, {}, open);
        return true;
    }

    bool Number(int& value)
    {
        SkipSpaces();
        const std::size_t start = m_Pos;
        while (!AtEnd() && Peek() >= U'0' && Peek() <= U'9')
            ++m_Pos;
        if (m_Pos == start) {
            // With no digit to read, everything up to the next ';' is reported, so "minlength: -5"
            // gives the word "-5".
            std::size_t end = m_Pos;
            while (end < m_Text.size() && m_Text[end] != U';')
                ++end;
            return Fail(TRulesProblem::EKind::ExpectedNumber,
                        std::u32string(m_Text.substr(start, end - start)), start);
        }
        const std::u32string_view digits = m_Text.substr(start, m_Pos - start);
        // The digits are counted, not the value, so leading zeros count too: "0000000008" is
        // refused. Nine digits reach 999999999 at most, which fits a 32-bit int, so the sum below
        // cannot overflow.
        if (digits.size() > kMaxDigits)
            return Fail(TRulesProblem::EKind::NumberTooLarge, std::u32string(digits), start);
        value = 0;
        for (const char32_t d : digits)
            value = value * 10 + static_cast<int>(d - U'0');
        return true;
    }

    // Asked for once, and only when the rules name the class.
    const CCharSet& Unicode()
    {
        // The optional remembers even an empty answer, so a second "unicode" in the same text does
        // not call the function again.
        if (!m_UnicodeMembers)
            m_UnicodeMembers = m_Unicode ? m_Unicode() : CCharSet();
        return *m_UnicodeMembers;
    }

    std::u32string_view m_Text;
    const TUnicodeMembers& m_Unicode;
    std::optional<CCharSet> m_UnicodeMembers;
    TSiteRules& m_Rules;
    TRulesProblem& m_Problem;
    std::size_t m_Pos = 0;
};

}  // namespace

CCharSet TRulesGroup::Members() const
{
    CCharSet members;
    for (const TRulesClass& c : Classes)
        members.Unite(c.Members);
    return members;
}

CCharSet NamedClass(std::u32string_view name)
{
    CCharSet set;
    if (name == U"upper")
        set.AddRange(U'A', U'Z');
    else if (name == U"lower")
        set.AddRange(U'a', U'z');
    else if (name == U"digit")
        set.AddRange(U'0', U'9');
    else if (name == U"special")
        set = CCharSet::Of(kSpecial);
    else if (name == U"ascii-printable")
        set.AddRange(0x20, 0x7E);
    return set;
}

bool ParseSiteRules(std::u32string_view text, const TUnicodeMembers& unicode, TSiteRules& rules,
                    TRulesProblem& problem)
{
    // Needed because Property weighs each limit against the one already stored, so a limit left
    // from an earlier text could win. After a failure, rules holds what was read before it; after
    // success, problem is left as it was.
    rules = {};
    return CParser(text, unicode, rules, problem).Parse();
}

}  // namespace kw
