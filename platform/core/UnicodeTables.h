// SPDX-License-Identifier: MIT
#pragma once

#include "generator/CharSet.h"

namespace kw {

// The members of the rules' `unicode` class (TextCharacters) from Qt's Unicode tables, worked
// out on first use.
CCharSet QtUnicodeMembers();

}  // namespace kw
