// SPDX-License-Identifier: MIT
// What a screen reader hears in the test and About dialogs: every control named, the boxes by
// their labels, the banner and the link by where they lead.
#include "dialogs/AboutDlg.h"
#include "dialogs/TestPasswordDlg.h"
#include "res/ResourceIds.h"
#include "tests/support/AccessibleName.h"
#include "tests/support/ScriptedShell.h"
#include "tests/support/SpokenWidgets.h"

#include <QAccessible>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace kw::test {
namespace {

struct TNamesRow {
    const char* dialog;
    std::unique_ptr<CDialog> (*make)();
    std::vector<std::pair<int, QString>> names;  // by control ID
    int link;                                    // the control that leads to the web site
};

const TNamesRow kRows[] = {
    {"test dialog",
     [] { return std::unique_ptr<CDialog>(new CTestPasswordDlg); },
     {{IDC_NEW_PASSWORD, "New password:"},
      {IDC_RETYPE_PASSWORD, "Just test it:"},
      {IDC_SHOW_PASSWORD, "Show password"},
      {IDC_BANNER, "Banner: the Brindlewick web site"}},
     IDC_BANNER},
    {"About dialog",
     [] { return std::unique_ptr<CDialog>(new CAboutDlg); },
     {{IDOK, "OK"}, {IDC_LINK, "Link: the Brindlewick web site"}},
     IDC_LINK},
};

TEST(DialogAccessibleNames, EveryControlIsNamedAndTheLinksSayWhereTheyLead)
{
    CScriptedShell shell;
    for (const TNamesRow& row : kRows) {
        SCOPED_TRACE(row.dialog);
        const std::unique_ptr<CDialog> dialog = row.make();
        ASSERT_TRUE(dialog->Create());
        for (QWidget* w : SpokenWidgets(dialog->Window())) {
            const auto* label = qobject_cast<QLabel*>(w);
            EXPECT_FALSE(AccessibleName(w).trimmed().isEmpty())
                << w->metaObject()->className() << " "
                << (label ? label->text().toStdString() : std::string());
        }
        for (const auto& [id, name] : row.names)
            EXPECT_EQ(AccessibleName(dialog->GetDlgItem(id)), name) << id;
        QAccessibleInterface* link =
            QAccessible::queryAccessibleInterface(dialog->GetDlgItem(row.link));
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->text(QAccessible::Description).contains("brindlewick.example"));
        dialog->DestroyWindow();
    }
}

}  // namespace
}  // namespace kw::test
