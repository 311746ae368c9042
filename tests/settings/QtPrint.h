#pragma once

#include <QString>
#include <QVariant>

#include <ostream>

// Readable Qt values in failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
