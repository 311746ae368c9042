// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

class IPasswordSource;

// The main dialog's Generate command, printing instead of listing: quantity passwords from
// source, every one distinct. Refused before drawing when source cannot make that many; the
// redraws of repeats are bounded by its count (see MostDraws), past which the run is given up.
// Gives the exit code.
int PrintPasswords(IPasswordSource& source, int quantity);

// The exact figures of one password of source, on one line; after the length or the count of
// words, when --bits chose it (not 0).
int PrintStrength(const IPasswordSource& source, int chosenLength, int chosenWords = 0);

}  // namespace kw
