// SPDX-License-Identifier: MIT
#include "cli/OptionRooms.h"

#include "cli/ClassOptions.h"
#include "cli/PhraseOptions.h"
#include "cli/SiteRulesOptions.h"

namespace kw {

// Builds new room objects on each call, owned by the caller; the order of the push_back calls is
// the order of the rooms.
std::vector<std::unique_ptr<COptionRoom>> MakeOptionRooms()
{
    std::vector<std::unique_ptr<COptionRoom>> rooms;
    rooms.push_back(std::make_unique<CClassOptions>());
    rooms.push_back(std::make_unique<CSiteRulesOptions>());
    rooms.push_back(std::make_unique<CPhraseOptions>());
    return rooms;
}

}  // namespace kw
