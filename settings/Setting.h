// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kw {

// One entry of a settings table: a stored value's name bound to a member of the settings object,
// with the default taken when nothing can be read. The targets are not owned.
struct TSetting {
    enum class Kind { Integer, Text };

    QString KeyName;
    QString* TextTarget = nullptr;  // text entries only
    int* IntTarget = nullptr;       // integer entries only
    QString TextDefault;
    int IntDefault = 0;
    Kind ValueKind = Kind::Integer;
};

}  // namespace kw
