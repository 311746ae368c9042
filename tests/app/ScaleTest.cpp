// SPDX-License-Identifier: MIT
// The main dialog on a screen of the resolution CTest gives this run (KW_TEST_DPI: 96, 120,
// 144, 192; as the program scales, and with Qt's scaling off): icons are drawn from their own
// rendering at the size needed. The layout at each scale is DialogLayoutTest's.
#include "tests/app/MainDialogFixture.h"

#include "platform/ui/ListCtrl.h"
#include "platform/ui/Resources.h"
#include "res/ResourceIds.h"

#include <QScreen>
#include <cmath>

namespace kw::test {
namespace {

class ScaleTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        const int dpi = qEnvironmentVariableIntValue("KW_TEST_DPI");
        ASSERT_GT(dpi, 0) << "run through CTest, which sets KW_TEST_DPI";
        // The run must really be at the resolution asked for, in logical dots per inch, device
        // pixels per logical one, or both.
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_DOUBLE_EQ(screen->logicalDotsPerInch() * screen->devicePixelRatio(), dpi);
    }
};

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
