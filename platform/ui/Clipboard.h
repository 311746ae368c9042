// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

namespace kw {

// Replaces what the desktop clipboard holds with this text: the clipboard selection (not the
// primary one), plain text, marked as a secret for clipboard managers. Every copy of the
// program comes here.
void SetClipboardText(const QString& text);

}  // namespace kw
