// SPDX-License-Identifier: MIT
#pragma once
// The program's resources as data: dialog templates, string table, menu, accelerator table.

#include "platform/ui/Accelerators.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Resources.h"

#include <span>

namespace kw::res {

extern const TDialogTemplate kKeyWrDialog;         // template 102
extern const TDialogTemplate kTestPasswordDialog;  // template 131
extern const TMenuTemplate kListMenu;              // menu 132

std::span<const TStringResource> StringTable();
std::span<const TAccelerator> MainAccelerators();  // table 128

// Registers the string table and the compiled-in images with the platform.
void RegisterResources();

}  // namespace kw::res
