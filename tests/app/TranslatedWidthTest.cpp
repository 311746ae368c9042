// SPDX-License-Identifier: MIT
// Each dialog in German and French is no wider than in English: the template's width, which
// the dialog keeps where every English text fits, is not stretched by a longer translation.
#include "app/KeyWrDlg.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/TestPasswordDlg.h"
#include "platform/ui/TextRoom.h"
#include "tests/support/TempConfigHome.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>

namespace kw::test {
namespace {

struct TDialogRow {
    const char* name;
    std::function<std::unique_ptr<CDialog>()> make;
};

const TDialogRow kDialogs[] = {
    {"main", [] { return std::make_unique<CKeyWrDlg>(); }},
    {"test", [] { return std::make_unique<CTestPasswordDlg>(); }},
    {"about", [] { return std::make_unique<CAboutDlg>(); }},
};

int OpenedWidth(const TDialogRow& row)
{
    const std::unique_ptr<CDialog> dialog = row.make();
    EXPECT_TRUE(dialog->Create());
    return dialog->Window()->width();
}

// The controls with the least room to spare for their texts, as a share of their widths, in the
// dialog as opened, for the message: those that made it wider.
std::string Tightest(const TDialogRow& row)
{
    const std::unique_ptr<CDialog> dialog = row.make();
    dialog->Create();
    std::multimap<int, std::string> spare;
    constexpr int kFar = 100000;
    for (QWidget* control : dialog->Window()->findChildren<QWidget*>()) {
        const int room = kFar - TextShortfall(*control, kFar);
        if (room == kFar || control->width() <= 0)
            continue;  // without a text of its own
        QString name = control->property("text").toString();
        if (name.isEmpty())
            name = control->property("title").toString();
        spare.emplace(100 * room / control->width(), '"' + name.toStdString() + '"');
    }
    std::string names;
    for (auto it = spare.begin(); it != spare.end() && std::distance(spare.begin(), it) < 6; ++it)
        names += " " + it->second + " (" + std::to_string(it->first) + "% spare)";
    return names;
}

class TranslatedWidth : public testing::TestWithParam<const char*> {
protected:
    CTempConfigHome home;
};

TEST_P(TranslatedWidth, EachDialogIsNoWiderThanInEnglish)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/keywright_%1.qm").arg(GetParam())));
    for (const TDialogRow& row : kDialogs) {
        const int english = OpenedWidth(row);
        QCoreApplication::installTranslator(&translator);
        const int translated = OpenedWidth(row);
        EXPECT_LE(translated, english) << row.name << " dialog; tightest:" << Tightest(row);
        QCoreApplication::removeTranslator(&translator);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWidth, testing::Values("de", "fr"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param);
                         });

}  // namespace
}  // namespace kw::test
