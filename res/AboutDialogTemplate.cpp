// SPDX-License-Identifier: MIT
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include "platform/ui/Shell.h"

namespace kw::res {
namespace {

constexpr TControlTemplate kControls[] = {
    {-1, ControlKind::Icon, u"Keywright icon", 11, 17, 20, 20, kNoStyle, IDR_MAINFRAME},
    {-1, ControlKind::Label, u"Keywright version 2.1", 40, 7, 136, 8, kNoStyle},
    {IDOK, ControlKind::DefPushButton, u"OK", 178, 7, 50, 14, kTabStop},
    {IDC_LINK, ControlKind::Label, kMakerSite, 57, 39, 101, 8, kNotify},
};

// The link's text is a bare address; its name says whose site it is.
constexpr TAccessibleText kAccessibleTexts[] = {
    {IDC_LINK, u"Link: the Brindlewick web site", u"Opens brindlewick.example in your web browser"},
};

}  // namespace

const TDialogTemplate kAboutDialog{
    IDD_ABOUTBOX,
    u"About Keywright",
    235,
    55,
    u"MS Sans Serif",
    8,
    /*minimizeBox=*/false,
    /*systemMenu=*/true,
    kControls,
    kAccessibleTexts,
    "AboutDialog",
};

}  // namespace kw::res
