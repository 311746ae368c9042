// SPDX-License-Identifier: MIT
#pragma once
// Which word list a passphrase is drawn from, and the Unicode services the generator's list
// reader and phrase draw are handed (normalisation and case need tables the generator lacks).

#include "generator/WordList.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

struct TWordListChoice {
    QString Name;     // "en", "de" or "fr"; empty for a file of the user's
    QString Path;     // where to read it
    QString Package;  // the Debian package that brings a named list
};

// A list by name (en, de, fr) or a file by path; "./en" names a file called "en". An empty
// argument is the list of the user's language.
TWordListChoice ChooseWordList(const QString& argument);

// The first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them for the
// translations) that has a list; English when none has.
QString DefaultWordListName();

// Reads the list chosen into words, or says on stderr why it cannot be used (naming the package
// that brings a named list that is missing) and gives the exit code.
std::optional<int> ReadChosenWordList(const TWordListChoice& choice, TWords& words);

// The names ChooseWordList knows, for --help.
QString WordListNames();

std::u16string NormalizeNfc(std::u16string_view word);
// The first letter in title case (simple case mapping); the word itself when it has no letter
// with another case.
std::u16string CapitalizeFirstLetter(std::u16string_view word);

}  // namespace kw
