// SPDX-License-Identifier: MIT
#pragma once

#include "generator/Password.h"
#include "generator/RandomSource.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kw {

// The ten Generate arguments by name, so a table row says which options it sets.
struct PasswordOptions {
    // Every switch starts at off, so a row turns on only what it names. Designated initialisers
    // must follow the order of these fields.
    int length = 16;
    int upper = 0;
    int lower = 0;
    int numerals = 0;
    int dubious = 0;
    int special = 0;
    int other = 0;
    std::u16string own = {};
    int prononce = 0;
    int level = 0;
};

// Each call makes a new CPassword, so no state in the object carries over between calls.
inline std::u16string Generate(const PasswordOptions& o)
{
    return CPassword().Generate(o.length, o.upper, o.lower, o.numerals, o.dubious, o.special,
                                o.other, o.own, o.prononce, o.level);
}

// With the source passed in, a test can script the bytes and count how many were taken.
inline std::u16string Generate(const PasswordOptions& o, IRandomSource& random)
{
    return CPassword().Generate(o.length, o.upper, o.lower, o.numerals, o.dubious, o.special,
                                o.other, o.own, o.prononce, o.level, random);
}

inline constexpr std::u16string_view kUpperLetters = u"QWERTYUIOPASDFGHJKLZXCVBNM";
inline constexpr std::u16string_view kLowerLetters = u"qwertyuiopasdfghjklzxcvbnm";
inline constexpr std::u16string_view kDigits = u"0123456789";
inline constexpr std::u16string_view kSymbols = u"~!@#$%^&*()-,.=+<>";

inline bool IsVowelUnit(char16_t c)
{
    // "y" counts as a vowel in both cases; numerals and symbols do not.
    return std::u16string_view(u"eyuioaEYUIOA").find(c) != std::u16string_view::npos;
}

// Names a parameterised row after its `name` field.
struct RowName {
    // Works for any row type with a name field. GoogleTest wants these names unique within a suite
    // and made of letters, digits and underscores.
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

}  // namespace kw
