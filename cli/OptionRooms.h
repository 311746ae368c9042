// SPDX-License-Identifier: MIT
#pragma once

#include "cli/OptionRoom.h"

#include <memory>
#include <vector>

namespace kw {

// Every room of options, in the order that they apply and that --help lists them.
std::vector<std::unique_ptr<COptionRoom>> MakeOptionRooms();

}  // namespace kw
