// SPDX-License-Identifier: MIT
#include "res/ResourceIds.h"
#include "res/Resources.h"

// Resources compiled into a static library must be initialised from the global namespace.
static void InitCompiledResources()
{
    Q_INIT_RESOURCE(keywright);
}

namespace kw::res {
namespace {

constexpr TStringResource kStrings[] = {
    {IDS_ABOUTBOX, u"&About Keywright..."},
    {IDS_SELECT_PASSWORD, u"You should select a password first."},
    {IDS_CORRECT_TEXT, u"Yeah, right! Once again?"},
    {IDS_CORRECT_CAPTION, u"Correct"},
    {IDS_INVALID_TEXT, u"Invalid password! Please try again."},
    {IDS_INVALID_CAPTION, u"Invalid password."},
    {IDS_WARNING, u"Warning"},
    // File errors; %1 is the file's path.
    {61857, u"An unknown error occurred while accessing %1."},
    {61858, u"%1 was not found."},
    {61859, u"%1 contains an incorrect path."},
    {61860, u"Could not open %1 because there are too many open files."},
    {61861, u"Access to %1 was denied."},
    {61862, u"An incorrect file handle was associated with %1."},
    {61864, u"Could not create %1 because the directory is full."},
    {61866, u"Encountered a hardware I/O error while accessing %1."},
    {61867, u"Encountered a sharing violation while accessing %1."},
    {61868, u"Encountered a locking violation while accessing %1."},
    {61869, u"Disk full while accessing %1."},
};

constexpr TAccelerator kAccelerators[] = {
    {Qt::Key_C, Qt::ControlModifier, ID_COPY_COMMAND},
    {Qt::Key_Insert, Qt::ControlModifier, ID_COPY_COMMAND},
};

}  // namespace

std::span<const TStringResource> StringTable()
{
    return kStrings;
}
std::span<const TAccelerator> MainAccelerators()
{
    return kAccelerators;
}

void RegisterResources()
{
    InitCompiledResources();
    RegisterStringTable(StringTable());
}

}  // namespace kw::res
