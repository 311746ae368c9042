// SPDX-License-Identifier: MIT
#pragma once

#include "generator/BigCount.h"
#include "generator/Strength.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

namespace kw {

class IRandomSource;

// What a run draws its passwords from: the character classes, or another way of making them
// that an option room chooses. The run only asks it these questions.
class IPasswordSource {
public:
    virtual ~IPasswordSource() = default;

    // Why it can make no password, in the user's language, or nothing when it can. Asked once,
    // before Strength or Draw.
    virtual std::optional<QString> NoPasswordCause() const = 0;

    // The exact figures of one password.
    virtual TStrength Strength() const = 0;

    // Replaces text with a freshly drawn password; false when this attempt made none and the
    // run should draw again.
    virtual bool Draw(IRandomSource& random, std::u16string& text) = 0;

    // How many different passwords Draw can give, exactly: a run asks for at most that many,
    // and its redraws of repeats are bounded by it.
    virtual CBigCount Count() const = 0;
};

}  // namespace kw
