// SPDX-License-Identifier: MIT
#pragma once
// Every text of the tables that a user reads, with where it stands: what the translators'
// sources are made from, and what the translation tests check against.

#include "platform/ui/DialogTemplate.h"

#include <QString>
#include <vector>

namespace kw::res {

struct TTranslatableText {
    const char* context;  // the table's or dialog's
    QString source;       // the English, as the table holds it
    QString comment;      // for the translator: where the text stands, with its numeric ID
    int id = 0;           // the string, control or command ID; 0 for none
    // The dialog control the text labels (0 for none) and its kind.
    int control = 0;
    ControlKind kind = ControlKind::Label;
};

// The string table, the dialogs (caption, control texts, accessible names) and the list menu,
// in table order.
std::vector<TTranslatableText> TranslatableTexts();

// The texts of one dialog, in template order.
std::vector<TTranslatableText> DialogTexts(const TDialogTemplate& dialog);

}  // namespace kw::res
