// SPDX-License-Identifier: MIT
#include "res/ResourceIds.h"
#include "res/Resources.h"

// Resources compiled into a static library must be initialised from the global namespace.
static void InitCompiledResources()
{
    // The macro declares the generated initialiser where it is used, so inside kw::res it would
    // refer to a function of that namespace, which does not exist. The call also gives the linker
    // a reason to keep the object that holds the images.
    Q_INIT_RESOURCE(keywright);
}

namespace kw::res {
namespace {

// Shared by the file errors. TranslatableTexts appends it to the translator's comment, which then
// reads, for an ID of 7, "string 7: %1 is the file's path".
constexpr const char* kPathNote = "%1 is the file's path";

// A row is an ID, the English text and, where the text has placeholders, a note that explains
// them. A new placeholder needs a new note, and code that fills in the text must supply its
// arguments in the numbered order.
constexpr TStringResource kStrings[] = {
    {IDS_ABOUTBOX, u"&About Keywright..."},
    {IDS_SELECT_PASSWORD, u"You should select a password first."},
    {IDS_CORRECT_TEXT, u"Yeah, right! Once again?"},
    {IDS_CORRECT_CAPTION, u"Correct"},
    {IDS_INVALID_TEXT, u"Invalid password! Please try again."},
    {IDS_INVALID_CAPTION, u"Invalid password."},
    {IDS_WARNING, u"Warning"},
    {IDS_SAVE_NOT_LATIN1,
     u"Row %1 holds the character \u201C%2\u201D (U+%3), which a text file of one byte per "
     u"character cannot hold. Saving stopped there: %4 holds the rows before it.",
     "%1 the row counted from 1, %2 the character, %3 its code in hexadecimal, %4 the file's "
     "path"},
    {IDS_SETTINGS_NOT_STORED,
     u"Keywright could not store your options.\n\n%1\n\nChoose OK to try again, or Cancel to "
     u"close without storing them.",
     "%1 a sentence that names the settings file and the cause"},
    // File errors.
    {IDS_FILE_GENERIC, u"An unknown error occurred while accessing %1.", kPathNote},
    {IDS_FILE_NOT_FOUND, u"%1 was not found.", kPathNote},
    {IDS_FILE_BAD_PATH, u"%1 contains an incorrect path.", kPathNote},
    {IDS_FILE_TOO_MANY_OPEN, u"Could not open %1 because there are too many open files.",
     kPathNote},
    {IDS_FILE_ACCESS_DENIED, u"Access to %1 was denied.", kPathNote},
    {IDS_FILE_INVALID_HANDLE, u"An incorrect file handle was associated with %1.", kPathNote},
    {IDS_FILE_DIRECTORY_FULL, u"Could not create %1 because the directory is full.", kPathNote},
    {IDS_FILE_HARDWARE, u"Encountered a hardware I/O error while accessing %1.", kPathNote},
    {IDS_FILE_SHARING, u"Encountered a sharing violation while accessing %1.", kPathNote},
    {IDS_FILE_LOCKING, u"Encountered a locking violation while accessing %1.", kPathNote},
    {IDS_FILE_DISK_FULL, u"Disk full while accessing %1.", kPathNote},
};

// Two key combinations lead to the same command, so Ctrl+C and Ctrl+Insert copy alike.
constexpr TAccelerator kAccelerators[] = {
    {Qt::Key_C, Qt::ControlModifier, ID_COPY_COMMAND},
    {Qt::Key_Insert, Qt::ControlModifier, ID_COPY_COMMAND},
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and
// callers need not copy the rows.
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
    // The images live in the Qt resource system and the strings in the platform's table, so each
    // needs its own registration.
    InitCompiledResources();
    RegisterStringTable(StringTable());
}

}  // namespace kw::res
