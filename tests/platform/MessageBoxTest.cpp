// SPDX-License-Identifier: MIT
// The desktop shell's message boxes: Escape and the close request answer a box that has OK or
// Cancel, and do nothing to a box that asks Yes or No.
#include "platform/ui/MessageBox.h"
#include "platform/ui/Shell.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(DesktopShell, YesNoBoxHasNoEscapeAnswerOthersKeepIt)
{
    struct TCase {
        unsigned flags;
        bool closesOnEscape;
        int answer;  // to Escape, or to the button pressed when Escape does nothing
    };
    const TCase cases[] = {
        {MB_OK | MB_ICONWARNING, true, IDOK},
        {MB_OKCANCEL, true, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, false, IDNO},
    };
    for (const TCase& c : cases) {
        bool openAfterEscape = false;
        bool openAfterClose = false;
        bool closeButton = true;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            closeButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::qWait(20);
            openAfterEscape = box->isVisible();
            if (!openAfterEscape)
                return;
            box->close();  // what the window manager's close asks for
            QTest::qWait(20);
            openAfterClose = box->isVisible();
            if (openAfterClose)
                box->button(QMessageBox::No)->click();
        });
        EXPECT_EQ(Shell().MessageBox(nullptr, "Text", "Caption", c.flags), c.answer) << c.flags;
        EXPECT_EQ(openAfterEscape, !c.closesOnEscape) << c.flags;
        EXPECT_EQ(openAfterClose, !c.closesOnEscape) << c.flags;
        EXPECT_EQ(closeButton, c.closesOnEscape) << c.flags;
    }
}

// Where the lines of the text end when it is laid out as a box's label at that width.
std::vector<qsizetype> LineEnds(const QString& shown, const QFont& font, int width)
{
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<qsizetype> ends;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ends.push_back(line.textStart() + line.textLength());
    }
    layout.endLayout();
    ends.pop_back();  // the text's own end
    return ends;
}

// A path in a box's text breaks only after one of its inner "/": never right after its leading
// "/", at a hyphen or a dot of a name, whatever the box's width; the text around it wraps as
// before. The box shows the text so joined.
TEST(DesktopShell, PathsInABoxBreakOnlyAtTheirInnerSlashes)
{
    const QString path = QStringLiteral("/tmp/keywright-wl.r4n91H/work/my-passwords.txt");
    const QString text =
        QStringLiteral("Saving stopped there: %1 holds the rows before it.").arg(path);
    const QString shown = KeepPathsWhole(text);
    EXPECT_EQ(QString(shown).remove(QChar(0x2060)), text);
    const QFont font = QApplication::font("QMessageBox");
    const qsizetype start = shown.indexOf(u'/');
    const qsizetype end = shown.indexOf(u' ', start);
    int pathBreaks = 0;
    for (int width = 40; width <= 700; width += 3) {
        for (const qsizetype at : LineEnds(shown, font, width)) {
            if (at <= start || at > end)
                continue;  // outside the path
            // Inside it a line may end only just after an inner "/" (a space ends the path).
            EXPECT_TRUE(at == end || (shown[at - 1] == u'/' && at - 1 != start))
                << "width " << width << ": "
                << QString(shown.left(at)).remove(QChar(0x2060)).toStdString() << " |";
            pathBreaks += at < end;
        }
    }
    EXPECT_GT(pathBreaks, 0) << "no width broke the path at all";

    // Other paths: after an opening quote, a surrogate pair and a combining mark kept whole,
    // and a lone slash or a slash inside a word left as it is.
    EXPECT_EQ(KeepPathsWhole(QStringLiteral("\u201C/a/\U0001F600e\u0301\u201D")),
              QStringLiteral("\u201C/\u2060a\u2060/\U0001F600\u2060e\u0301\u2060\u201D"));
    EXPECT_EQ(KeepPathsWhole(QStringLiteral("1 / 2 and/or")), QStringLiteral("1 / 2 and/or"));

    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        EXPECT_EQ(box->text(), shown);
        box->button(QMessageBox::Ok)->click();
    });
    Shell().MessageBox(nullptr, text, "Caption", MB_OK | MB_ICONWARNING);
}

}  // namespace
}  // namespace kw
