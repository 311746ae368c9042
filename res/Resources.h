// SPDX-License-Identifier: MIT
#pragma once
// The program's resources as data: dialog templates, string table, menu, accelerator table.

#include "platform/ui/Accelerators.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Resources.h"

#include <span>

namespace kw::res {

extern const TDialogTemplate kAboutDialog;         // template 100
extern const TDialogTemplate kKeyWrDialog;         // template 102
extern const TDialogTemplate kTestPasswordDialog;  // template 131
extern const TDialogTemplate kGeneratorDialog;     // template 133
extern const TMenuTemplate kListMenu;              // menu 132

// The maker's web site, before the path of each page the program opens.
inline constexpr char16_t kMakerSite[] = u"https://brindlewick.example";

std::span<const TStringResource> StringTable();
std::span<const TAccelerator> MainAccelerators();  // table 128

// Registers the string table and the compiled-in images with the platform.
void RegisterResources();

}  // namespace kw::res
