// SPDX-License-Identifier: MIT
#pragma once

#include "cli/OptionRoom.h"

namespace kw {

// --length, --classes, --own, --exclude-dubious, --pronounce and --every-class: each one given
// replaces the stored value it names.
class CClassOptions final : public COptionRoom {
public:
    std::optional<int> Apply(const TGivenArguments& given, TCommand& command) override;
};

}  // namespace kw
