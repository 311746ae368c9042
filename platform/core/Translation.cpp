// SPDX-License-Identifier: MIT
#include "platform/core/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kw {

// Looks up texts through QCoreApplication and installs the translators that answer. The Translate
// overloads differ in the source's encoding and return early on an empty one. InstallTranslations
// must run once an application object exists; texts looked up earlier do not see its translators.
QString Translate(const char* context, const char16_t* source)
{
    if (!source || !*source)
        return QString();
    return Translate(context, QString::fromUtf16(source));
}

QString Translate(const char* context, const QString& source)
{
    if (source.isEmpty())
        return source;
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

QString Translate(const char* context, const char* source)
{
    if (!source || !*source)
        return QString();
    return QCoreApplication::translate(context, source);
}

namespace {

// Ours are built in (see translations/); Qt's come with Qt.
bool Load(QTranslator& translator, const QString& name, const QString& folder)
{
    // Looks for names such as keywright_de, following the system locale's languages.
    return translator.load(QLocale::system(), name, QStringLiteral("_"), folder);
}

bool LoadOwn(QTranslator& translator)
{
    return Load(translator, QStringLiteral("keywright"), QStringLiteral(":/i18n"));
}

void InstallFound(QCoreApplication& application, const QString& name, const QString& folder)
{
    // Owned by the application, since an installed translator must outlive this call.
    auto* translator = new QTranslator(&application);
    if (Load(*translator, name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

bool TranslationFits()
{
    // Loaded only as a test and dropped on return, never installed.
    QTranslator translator;
    return LoadOwn(translator);
}

void InstallTranslations()
{
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application || application->property("kwTranslations").toBool())
        return;
    // Set before loading, so a language without a translation is not searched for again.
    application->setProperty("kwTranslations", true);
    InstallFound(*application, QStringLiteral("keywright"), QStringLiteral(":/i18n"));
    // Qt asks the translator installed last first, so qtbase is consulted before ours.
    InstallFound(*application, QStringLiteral("qtbase"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace kw
