// SPDX-License-Identifier: MIT
#pragma once
// The escapes of an INI file as QSettings writes and reads them, so that a file written by one
// reads the same through the other: keys with '%' and '\', values with C escapes, quotes for
// commas and outer blanks, '@' forms for other types, unquoted commas for lists.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kw::ini {

// A key or section name as the file holds it.
QByteArray EscapedKey(const QString& key);
// The key or section name that the file's bytes stand for.
QString UnescapedKey(QByteArrayView bytes);

// A text value as the file holds it.
QByteArray EscapedText(const QString& text);

// What the bytes after an entry's '=' stand for: one text, or a list of texts (nullopt), which
// is what unquoted commas make of them.
std::optional<QString> UnescapedValue(QByteArrayView bytes);

// The text that a value read as one text stands for, when QSettings takes it for text at all;
// nullopt for the '@' forms of other types (byte arrays, serialised values, rectangles, ...).
std::optional<QString> AsText(const QString& value);

}  // namespace kw::ini
