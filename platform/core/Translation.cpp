// SPDX-License-Identifier: MIT
#include "platform/core/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kw {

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

bool LoadOwn(QTranslator& translator)
{
    // Ours are built in (see translations/), Qt's come with Qt.
    return translator.load(QLocale::system(), QStringLiteral("keywright"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"));
}

}  // namespace

bool TranslationFits()
{
    QTranslator translator;
    return LoadOwn(translator);
}

void InstallTranslations()
{
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application || application->property("kwTranslations").toBool())
        return;
    application->setProperty("kwTranslations", true);
    const QLocale locale = QLocale::system();
    auto* own = new QTranslator(application);
    if (LoadOwn(*own))
        QCoreApplication::installTranslator(own);
    else
        delete own;
    auto* qt = new QTranslator(application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

}  // namespace kw
