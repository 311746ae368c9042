// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/FileError.h"

#include <QString>

namespace kw {

// The sentence that tells the user why a file could not be used, naming the file.
QString FileErrorText(const TFileError& error);

}  // namespace kw
