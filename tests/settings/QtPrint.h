// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariant>

#include <ostream>

namespace kw {

// Readable Qt values in failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);

}  // namespace kw
