// SPDX-License-Identifier: MIT
#include "res/ResourceIds.h"
#include "res/Resources.h"

namespace kw::res {
namespace {

// Describes the password list's popup menu as constant data; the row with a null text separates
// the two commands.
constexpr TMenuItem kListItems[] = {
    {ID_COPY_COMMAND, u"&Copy"},
    {0, nullptr},
    {ID_TEST_COMMAND, u"&Test"},
};

// The popup's own name is a placeholder beside the item texts.
constexpr TMenuPopup kPopups[] = {
    {u"_POPUP_", kListItems},
};

}  // namespace

const TMenuTemplate kListMenu{IDR_LIST_MENU, kPopups};

}  // namespace kw::res
