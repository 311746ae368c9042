// SPDX-License-Identifier: MIT
#include "tests/settings/QtPrint.h"

namespace kw {

// Strings are quoted and variants carry their type name, so int 1 and "1" print differently.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << value.typeName() << ' ';
    PrintTo(value.toString(), out);
}

}  // namespace kw
