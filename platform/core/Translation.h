// SPDX-License-Identifier: MIT
#pragma once
// The user's language: our texts are written in English and looked up at the point of display
// in the translation that fits the session's locale, English when none does.

#include <QString>

namespace kw {

// The text in the user's language; the source itself when no translation has it. A null or
// empty source stays as it is.
QString Translate(const char* context, const char16_t* source);
QString Translate(const char* context, const QString& source);
QString Translate(const char* context, const char* source);  // UTF-8, as a translator reads it

// Whether the language of QLocale::system() has a translation of ours; no application object
// needed.
bool TranslationFits();

// Installs, once per application object, our translation and Qt's own (qtbase) for the
// language of QLocale::system(); a language without a translation installs nothing.
void InstallTranslations();

}  // namespace kw
