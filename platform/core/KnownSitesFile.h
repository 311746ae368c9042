// SPDX-License-Identifier: MIT
#pragma once
// The lists of known sites' password rules: the one shipped with the program and the user's own
// of the same format in the settings folder, which adds sites or overrides shipped ones.
//   { "example.com": { "password-rules": "minlength: 8; ...", "exact-domain-match-only": true } }

#include "generator/KnownSites.h"

#include <QString>
#include <QStringList>

namespace kw {

// Adds the sites of the file at path to sites. Each problem found is a line in the user's
// language naming the file: a file that cannot be read or is not such a list adds nothing; an
// entry of the wrong shape is passed over, the others added.
QStringList ReadKnownSitesFile(const QString& path, CKnownSites& sites);

struct TKnownSitesLoad {
    CKnownSites Sites;
    QStringList Problems;  // the user's file's; a missing user file is none
};

// The shipped list, then the user's file over it when there is one.
TKnownSitesLoad LoadKnownSites(const QString& shippedPath, const QString& userPath);

// The shipped list: beside the program's own folder (share/keywright/site-rules/ of a build tree
// or an installation), else where this build installs it.
QString ShippedKnownSitesPath();
// The user's own list, in the folder of the settings file given.
QString UserKnownSitesPath(const QString& settingsFileName);

}  // namespace kw
