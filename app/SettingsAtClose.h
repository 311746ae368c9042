// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

class CAppProfile;
class CSettings;

// Stores the settings when the window has closed. A failed save is tried once more at once (a
// passing fault, such as a full disk freed meanwhile); if it fails again the user is told which
// file could not be written and why, and may try again or close without storing them. A damaged
// store (no regular file in the file's place) is left as it is without a word. True when the
// settings were stored.
bool SaveSettingsAtClose(CSettings& settings, CAppProfile& profile);

}  // namespace kw
