// SPDX-License-Identifier: MIT
// The dialogs at the screen resolution CTest gives this run (KW_TEST_DPI: 96, 120, 144, 192;
// scaled as a desktop does, and unscaled with fonts in pixels): controls inside the client
// area with their whole texts, and icons drawn from their own rendering at the size needed.
#include "tests/app/MainDialogFixture.h"
#include "tests/support/LayoutChecks.h"

#include "platform/ui/ListCtrl.h"
#include "platform/ui/Resources.h"
#include "res/ResourceIds.h"

#include <QScreen>
#include <cmath>
#include <functional>

namespace kw::test {
namespace {

// The dialogs of the program, each created (not run) on the settings loaded.
struct TDialogCase {
    const char* name;
    std::function<std::unique_ptr<CDialog>()> create;
};

class ScaleTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        m_Dpi = qEnvironmentVariableIntValue("KW_TEST_DPI");
        ASSERT_GT(m_Dpi, 0) << "run through CTest, which sets KW_TEST_DPI";
        // The run must really be at the resolution asked for.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const bool scaled = qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") != "0";
        if (scaled)
            ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), m_Dpi / 96.0);
        else
            ASSERT_DOUBLE_EQ(screen->logicalDotsPerInch(), m_Dpi);
    }
    int m_Dpi = 0;
};

const TDialogCase kDialogs[] = {
    {"main",
     []() -> std::unique_ptr<CDialog> {
         auto dialog = std::make_unique<CKeyWrDlg>();
         return dialog->Create() ? std::move(dialog) : nullptr;
     }},
};

TEST_F(ScaleTest, ControlsStayInsideWithTheirWholeTexts)
{
    LoadSettings();
    for (const TDialogCase& c : kDialogs) {
        std::unique_ptr<CDialog> dialog = c.create();
        ASSERT_NE(dialog, nullptr) << c.name;
        dialog->Window()->show();
        const QStringList faults = LayoutFaults(*dialog->Window());
        EXPECT_TRUE(faults.isEmpty()) << c.name << " at " << m_Dpi << " dpi:\n"
                                      << faults.join(u'\n').toStdString();
    }
}

// The list's row icon at the size the screen needs is one of the icon's own renderings, not
// a larger one scaled down.
TEST_F(ScaleTest, ListIconComesFromItsOwnSize)
{
    auto dialog = Open();
    auto* list = dialog->control<CListCtrl>(IDC_PASSWORD_LIST);
    const qreal ratio = list->devicePixelRatioF();
    const int needed = static_cast<int>(std::lround(list->iconSize().width() * ratio));
    const QPixmap drawn = LoadIconResource(IDR_MAINFRAME).pixmap(list->iconSize(), ratio);
    ASSERT_EQ(drawn.width(), needed);
    const QImage own(QStringLiteral(":/res/icon-128-%1.png").arg(needed));
    ASSERT_FALSE(own.isNull()) << "no rendering at " << needed << " px";
    EXPECT_EQ(drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              own.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace
}  // namespace kw::test
