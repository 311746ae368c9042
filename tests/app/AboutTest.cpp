// SPDX-License-Identifier: MIT
// About as the main dialog opens it: from its button and from the window menu, a fresh modal
// dialog each time, owned by the main dialog, and no setting touched.
#include "tests/app/MainDialogFixture.h"
#include "tests/support/ModalScript.h"

#include "res/ResourceIds.h"

#include <QPushButton>

namespace kw::test {
namespace {

TEST_F(MainDialogTest, AboutOpensAFreshModalDialogFromTheButtonAndTheWindowMenu)
{
    auto dialog = Open();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"button", [&] { dialog->control<QPushButton>(IDC_ABOUT)->click(); }},
        {"window menu", [&] { dialog->OnSysCommand(IDM_ABOUTBOX); }},
        {"button again", [&] { dialog->control<QPushButton>(IDC_ABOUT)->click(); }},
    };
    QList<CDialog*> seen;
    for (const auto& [name, open] : ways) {
        CModalScript script{[&](CDialog& about) {
            seen.push_back(&about);
            EXPECT_EQ(about.Window()->windowTitle(), "About Keywright") << name;
            EXPECT_EQ(about.Window()->parentWidget(), dialog->Window()) << name;
            EXPECT_EQ(about.Window()->windowModality(), Qt::ApplicationModal) << name;
            QTest::mouseClick(about.GetDlgItem(IDC_LINK), Qt::LeftButton);
            about.control<QPushButton>(IDOK)->click();
        }};
        open();
        EXPECT_EQ(script.Remaining(), 0u) << name;
        EXPECT_TRUE(dialog->Window()->isVisible()) << name;
    }
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(shell.opened.size(), 3);
    EXPECT_EQ(shell.opened.front(), "https://brindlewick.example/keywr.php?source=keywr126");
    EXPECT_EQ(theSettings.ReadBannerClicked(), 0) << "the link is not the banner";
}

}  // namespace
}  // namespace kw::test
