// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kw {

// One entry of a settings table: a stored value's name bound to a member of the settings object,
// with the default taken when nothing can be read. The targets are not owned.
struct TSetting {
    static constexpr int Integer = 0;
    static constexpr int Text = 1;

    QString KeyName;
    QString* TextTarget = nullptr;  // text entries only
    int* IntTarget = nullptr;       // integer entries only
    QString TextDefault;
    int IntDefault = 0;
    int Kind = Integer;  // Integer or Text; entries of any other kind are skipped
};

}  // namespace kw
