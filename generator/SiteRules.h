// SPDX-License-Identifier: MIT
#pragma once

#include "generator/CharSet.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// A site's password rules as sign-up forms state them for browsers and password managers:
// properties separated by ';', each a case-insensitive name, ':' and a value; a property of
// another name is passed over.
//   minlength: N; maxlength: N      the length (the largest minlength, the smallest maxlength)
//   max-consecutive: N              no run of more than N identical characters (the smallest)
//   required: CLASS, CLASS, ...     at least one character of these; each property one group
//   allowed: CLASS, CLASS, ...      further characters a password may hold
// A CLASS is a name or a set in square brackets of ASCII printable characters, where '-' may
// stand only first and ']' only last ("[-_.]]" holds -, _, . and ]); other characters in a set
// are passed over. Without required and allowed, every ASCII printable character is allowed.
//   upper            A to Z
//   lower            a to z
//   digit            0 to 9
//   special          -~!@#$%^&*_+=`|(){}[:;"'<>,.? and ] and the space
//   ascii-printable  U+0020 to U+007E
//   unicode          the characters of the Basic Multilingual Plane that can stand in a line of
//                    text one after another (TextCharacters): assigned letters, numbers,
//                    punctuation and symbols, without combining marks, format characters, spaces
//                    (the ASCII space too), controls, or anything normalisation form C would
//                    change, so that a password is the same text however it is normalised. The
//                    planes beyond hold mostly unassigned code points, which a site may refuse.

// What is wrong with a rules text, or with what it asks for: where it stands in the text (a
// count of characters from its start) and the word or number concerned.
struct TRulesProblem {
    enum class EKind {
        ExpectedName,       // a property without a name
        ExpectedColon,      // Word: the property's name
        ExpectedClass,      // nothing, or something else, where a class should stand
        UnknownClass,       // Word: the name given
        UnclosedSet,        // '[' without its ']'
        DashNotFirst,       // '-' in a set, not first
        EmptySet,           // a set without an ASCII printable character
        ExpectedNumber,     // Word: what stands there
        NumberTooLarge,     // Word: the number
        ZeroConsecutive,    // max-consecutive: 0
        ZeroMaxLength,      // maxlength: 0
        ExpectedSeparator,  // Word: the character after a value
        MinAboveMax,        // Number: the maxlength in force
        TooLong,            // Number: the longest length there can be
        ExcludedClass,      // Word: the class as written, every member of it excluded
        TooFewCharacters,   // Number: the shortest length the required groups need
        NoRunPossible,      // one character to draw from, and runs of it limited
        TooManyGroups,      // too many overlapping required groups to count exactly
        LengthOutside,      // Number: the length asked for, outside the rules' range
    };
    EKind Kind = EKind::ExpectedName;
    std::size_t Offset = 0;
    std::u32string Word;
    int Number = 0;
};

// One class as written in the rules.
struct TRulesClass {
    CCharSet Members;
    std::size_t Offset = 0;
    std::u32string Text;
};

// The classes of one required or allowed property.
struct TRulesGroup {
    std::vector<TRulesClass> Classes;
    std::size_t Offset = 0;  // where the property's name stands
    CCharSet Members() const;
};

// A property of a name this reader does not know, passed over: a misspelt name changes nothing,
// so the caller may say so.
struct TRulesUnknownProperty {
    std::u32string Name;  // in lower case
    std::size_t Offset = 0;
};

struct TSiteRules {
    std::optional<int> MinLength;
    std::size_t MinLengthOffset = 0;
    std::optional<int> MaxLength;
    std::size_t MaxLengthOffset = 0;
    std::optional<int> MaxConsecutive;
    std::size_t MaxConsecutiveOffset = 0;
    std::vector<TRulesGroup> Required;
    std::vector<TRulesGroup> Allowed;  // every allowed property
    std::vector<TRulesUnknownProperty> Unknown;
};

// The members of `unicode`, asked for only when the rules name it: the caller builds them from its
// own Unicode tables with TextCharacters. Without it, `unicode` is an unknown class.
using TUnicodeMembers = std::function<CCharSet()>;

// Parses text; on failure problem says why and where.
bool ParseSiteRules(std::u32string_view text, const TUnicodeMembers& unicode, TSiteRules& rules,
                    TRulesProblem& problem);

// The built-in classes by name (lower case) but `unicode`, empty for an unknown name.
CCharSet NamedClass(std::u32string_view name);

}  // namespace kw
