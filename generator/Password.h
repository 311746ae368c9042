// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kw {

class IRandomSource;

// Makes one password from one set of options. Keeps nothing between calls; options that cannot
// make a password give "", "ERROR" or "ERROR: WRONG OPTIONS" in place of one.
class CPassword {
public:
    virtual ~CPassword() = default;

    // Draws from the operating system's random source.
    std::u16string Generate(int LengthValue, int UpperCaseChecked, int LowerCaseChecked,
                            int NumeralsChecked, int DubiousChecked, int SpecialChecked,
                            int OtherChecked, std::u16string OtherStringsValue, int PrononceChecked,
                            int PrononceValue) const;

    // Same, drawing from Random.
    std::u16string Generate(int LengthValue, int UpperCaseChecked, int LowerCaseChecked,
                            int NumeralsChecked, int DubiousChecked, int SpecialChecked,
                            int OtherChecked, std::u16string OtherStringsValue, int PrononceChecked,
                            int PrononceValue, IRandomSource& Random) const;
};

}  // namespace kw
