// SPDX-License-Identifier: MIT
#pragma once

#include "generator/CharSet.h"
#include "generator/TextCharacters.h"

namespace kw {

// One code point as Qt's Unicode tables describe it.
TCodePointFacts QtCodePointFacts(char32_t c);

// The members of the rules' `unicode` class from Qt's tables, worked out on first use.
CCharSet QtUnicodeMembers();

}  // namespace kw
