// SPDX-License-Identifier: MIT
#include "platform/core/KnownSitesFile.h"

#include "platform/core/StoredFile.h"
#include "platform/core/Translation.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace kw {
namespace {

// Turns JSON lists of sites' password rules into entries of a CKnownSites and locates those lists
// on disk. LoadKnownSites passes one collection through ReadKnownSitesFile twice, the shipped list
// first and the user's second, so that the user's entries come last. Trouble never stops a load:
// it is gathered as translated lines that begin with the file's path, next to whatever sites could
// be added.
QString Problem(const QString& path, const QString& cause)
{
    //: %1 the file of known sites' rules, %2 what is wrong with it
    return Translate("KnownSites", "%1: %2").arg(QDir::toNativeSeparators(path), cause);
}

}  // namespace

QStringList ReadKnownSitesFile(const QString& path, CKnownSites& sites)
{
    const TStoredFile file = ReadStoredFile(path);
    switch (file.FileState) {
    case TStoredFile::State::Missing:
        return {Problem(path, Translate("KnownSites", "no such file"))};
    case TStoredFile::State::NotRegular:
        return {Problem(path, Translate("KnownSites", "not a regular file"))};
    case TStoredFile::State::Unreadable:
        return {Problem(path, Translate("KnownSites", "cannot be read"))};
    case TStoredFile::State::Regular:
        break;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.Bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        //: %1 the parser's reason, in English; %2 the byte where it stopped, from 1
        return {Problem(path, Translate("KnownSites", "not valid JSON: %1 (at byte %2)")
                                  .arg(error.errorString())
                                  .arg(error.offset + 1))};
    }
    // An array at the top level is valid JSON and gets past the parser, so it is turned away here.
    if (!document.isObject())
        return {Problem(path, Translate("KnownSites", "not an object of sites by domain"))};
    QStringList problems;
    const QJsonObject all = document.object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const std::optional<std::string> domain =
            CKnownSites::NormalizeDomain(it.key().toStdString());
        // A value that is not an object becomes an empty one; its rules are then undefined and the
        // test below passes the entry over.
        const QJsonObject entry = it.value().toObject();
        const QJsonValue rules = entry.value(QStringLiteral("password-rules"));
        const QJsonValue exact = entry.value(QStringLiteral("exact-domain-match-only"));
        // The flag may be absent, but when present it must be a real boolean: 1 or "true" rejects
        // the whole entry.
        if (!domain || !rules.isString() || !(exact.isUndefined() || exact.isBool())) {
            //: %1 the entry's domain as written; password-rules stays in English
            problems << Problem(path,
                                Translate("KnownSites", "the entry '%1' is not a domain with "
                                                        "its \"password-rules\" text; passed over")
                                    .arg(it.key()));
            continue;
        }
        // An absent flag is undefined here, which toBool() reads as false.
        sites.Add(*domain, TKnownSite{rules.toString().toStdU32String(), exact.toBool()});
    }
    return problems;
}

TKnownSitesLoad LoadKnownSites(const QString& shippedPath, const QString& userPath)
{
    TKnownSitesLoad load;
    load.Problems = ReadKnownSitesFile(shippedPath, load.Sites);
    // Only a missing file is passed over in silence; a folder or an unreadable file in its place
    // goes on to be reported.
    if (ReadStoredFile(userPath).FileState != TStoredFile::State::Missing)
        load.Problems += ReadKnownSitesFile(userPath, load.Sites);
    return load;
}

QString ShippedKnownSitesPath()
{
    // Without an application object: the command line reads the list before making one.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString fromProgram =
        QFileInfo(program).absolutePath() + QStringLiteral("/" KW_SITE_RULES_FROM_PROGRAM);
    // The list found from the program's own place comes first, so a copy run from a build tree
    // uses its own list even when another is installed.
    if (QFileInfo::exists(fromProgram))
        return QDir::cleanPath(fromProgram);
    return QStringLiteral(KW_SITE_RULES_INSTALLED);
}

QString UserKnownSitesPath(const QString& settingsFileName)
{
    // absolutePath() drops the file name: for /a/b/app.conf the result is
    // /a/b/password-rules.json.
    return QFileInfo(settingsFileName).absolutePath() + QStringLiteral("/password-rules.json");
}

}  // namespace kw
