// SPDX-License-Identifier: MIT
#pragma once
// The program's resources as data: dialog templates, string table, accelerator table.

#include "platform/ui/Accelerators.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Resources.h"

#include <span>

namespace kw::res {

extern const TDialogTemplate kKeyWrDialog;  // template 102

std::span<const TStringResource> StringTable();
std::span<const TAccelerator> MainAccelerators();  // table 128

// Registers the string table and the compiled-in images with the platform.
void RegisterResources();

}  // namespace kw::res
