// SPDX-License-Identifier: MIT
// The password list's commands: Copy and its shortcuts, the context menu, the test from the
// list, Clear, and the hint in the empty list.
#include "tests/app/ListFixture.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace kw::test {
namespace {

// Drives the password list with clicks, keys and direct notifications, then checks the clipboard,
// the boxes and menus recorded by the shell, and the password shown by the test dialog. The
// fixture first puts "untouched" on the clipboard, so a copy that must not happen is seen by that
// text still being there. Rows are added and selected before each trigger. Where a trigger opens
// the modal test dialog, its script has to exist beforehand, because the script reads and cancels
// the dialog while the trigger is still running.
const QString kHint = QStringLiteral("Configure options above and click Generate...");

// Rows are selected in the order given but must be copied by row number: selecting 7, 2, 5 yields
// pw2, pw5, pw7. The line break stands between rows only, so a single row is copied without one.
TEST_F(ListTest, CopyJoinsTheSelectedRowsInRowOrderByCrLf)
{
    struct TCase {
        const char* name;
        std::vector<std::u16string> rows;
        std::initializer_list<int> selectionOrder;
        QString expected;
    };
    const TCase cases[] = {
        {"three rows selected out of order",
         {u"pw0", u"pw1", u"pw2", u"pw3", u"pw4", u"pw5", u"pw6", u"pw7", u"pw8"},
         {7, 2, 5},
         "pw2\r\npw5\r\npw7"},
        {"one row", {u"alpha", u"bravo"}, {1}, "bravo"},
        {"beyond Latin-1 and a surrogate pair",
         {u"\u20ACuro\u0141\u00F3d\u017A", u"a\U0001F600b", u"\u00FF"},
         {2, 1, 0},
         QString::fromUtf16(u"\u20ACuro\u0141\u00F3d\u017A\r\na\U0001F600b\r\n\u00FF")},
        {"the generator's error texts",
         {u"ERROR", u"ERROR: WRONG OPTIONS"},
         {1, 0},
         "ERROR\r\nERROR: WRONG OPTIONS"},
    };
    for (const TCase& c : cases) {
        // Each case starts from an empty list, so that its row numbers count from zero.
        dialog->OnClear();
        AddRows(c.rows);
        Select(c.selectionOrder);
        dialog->control<QPushButton>(IDC_COPY)->click();
        EXPECT_EQ(Clipboard(), c.expected) << c.name;
        const QMimeData* placed = QApplication::clipboard()->mimeData();
        // The whole list of formats is compared, so an extra one, such as rich text, would fail as
        // well.
        EXPECT_EQ(placed->formats(), (QStringList{"text/plain", "x-kde-passwordManagerHint"}))
            << c.name << ": the text and the hint that keeps it out of clipboard history";
        EXPECT_EQ(placed->data("x-kde-passwordManagerHint"), "secret") << c.name;
    }
    EXPECT_TRUE(shell.messageBoxes.isEmpty());
}

TEST_F(ListTest, CopyWithNothingSelectedWarnsAndLeavesTheClipboard)
{
    AddNumberedRows(3);
    dialog->control<QPushButton>(IDC_COPY)->click();
    ASSERT_EQ(shell.messageBoxes.size(), 1);
    EXPECT_EQ(shell.messageBoxes[0].text, "You should select a password first.");
    EXPECT_EQ(shell.messageBoxes[0].caption, "Warning");
    EXPECT_EQ(shell.messageBoxes[0].flags, 0x30u);
    EXPECT_TRUE(shell.messageBoxes[0].hadOwner);
    // The fixture's text is still there, so the refused copy neither replaced nor emptied the
    // clipboard.
    EXPECT_EQ(Clipboard(), "untouched");
}

// Counts the presses of one key that reach a widget itself.
class CKeySpy final : public QObject {
public:
    // Qt drops an event filter when the filter object is destroyed, so a spy on the stack watches
    // its widget just for its own scope.
    CKeySpy(QWidget* widget, int key) : m_Key(key) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested first because the cast to QKeyEvent is valid only for key events.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == m_Key)
            ++presses;
        // Returning false lets the event go on to the widget, so that spying does not change what
        // the key does.
        return false;
    }
    int presses = 0;

private:
    int m_Key;
};

TEST_F(ListTest, ShortcutsCopyOnlyFromTheFocusedListWithASelection)
{
    AddNumberedRows(4);
    QLineEdit* symbols = dialog->control<QLineEdit>(IDC_OTHER_SYMBOLS);
    // The box is disabled under the default options, and a disabled widget cannot take the focus
    // that one of the cases needs.
    symbols->setEnabled(true);
    symbols->setText("abc");
    struct TCase {
        const char* name;
        int focus;
        std::initializer_list<int> selected;
        QString expected;
    };
    const TCase cases[] = {
        {"list focused, rows selected", IDC_PASSWORD_LIST, {3, 1}, "pw1\r\npw3"},
        {"list focused, nothing selected", IDC_PASSWORD_LIST, {}, "untouched"},
        {"edit box focused with its text selected", IDC_OTHER_SYMBOLS, {0, 2}, "untouched"},
        {"edit box focused, nothing selected", IDC_QUANTITY, {}, "untouched"},
    };
    for (const TCase& c : cases) {
        for (const Qt::Key key : {Qt::Key_C, Qt::Key_Insert}) {
            // Reset in every round; otherwise a copy made by the round before could pass for one
            // made by this key.
            QApplication::clipboard()->setText("untouched");
            Select(c.selected);
            QWidget* target = dialog->GetDlgItem(c.focus);
            target->setFocus();
            // With its text selected, an edit box would copy on Ctrl+C by itself. The clipboard
            // would then show a key that slipped through to the control.
            if (auto* edit = qobject_cast<QLineEdit*>(target))
                edit->selectAll();
            CKeySpy spy(target, key);
            QTest::keyClick(target, key, Qt::ControlModifier);
            EXPECT_EQ(Clipboard(), c.expected) << c.name << ", key " << key;
            EXPECT_EQ(spy.presses, 0) << c.name << ": the control must not get the key";
        }
    }
    EXPECT_TRUE(shell.messageBoxes.isEmpty()) << "the shortcuts never warn";
}

TEST_F(ListTest, ContextMenuOffersCopyInBoldAndTestAtThePointerOrNearTheCorner)
{
    AddNumberedRows(5);
    Select({1});
    // A menu opened from the keyboard has no pointer position, so it is expected at a fixed offset
    // of 5 and 15 pixels from the window's origin.
    const QPoint corner = dialog->Window()->mapToGlobal(QPoint(0, 0)) + QPoint(5, 15);
    const QPoint pointer = list->viewport()->mapToGlobal(QPoint(40, 10));
    QCursor::setPos(pointer);

    QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(40, 10), pointer);
    QApplication::sendEvent(list->viewport(), &mouse);
    // The Menu key, Shift+F10 and a keyboard context event each add one popup to the one from the
    // mouse, which makes four. The last event carries a position of its own, and the corner must
    // be used all the same.
    QTest::keyClick(list, Qt::Key_Menu);
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(2, 2),
                               list->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(list, &keyboard);

    ASSERT_EQ(shell.popups.size(), 4);
    // The separator is recorded as command 0 with an empty text.
    const QList<std::pair<int, QString>> items{{32771, "&Copy"}, {0, ""}, {32772, "&Test"}};
    const QPoint positions[] = {pointer, corner, corner, corner};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shell.popups[i].items, items) << i;
        EXPECT_EQ(shell.popups[i].defaultCommand, 32771) << i;
        EXPECT_EQ(shell.popups[i].position, positions[i]) << i;
        EXPECT_TRUE(shell.popups[i].hadOwner) << i;
    }
    EXPECT_TRUE(mouse.isAccepted()) << "the dialog's own window menu must not open over the list";
    EXPECT_EQ(Clipboard(), "untouched") << "dismissing does nothing";
    // The direct notification opens the fifth popup and returns 1. The two attempts further down,
    // with nothing selected, must leave the count at 5.
    EXPECT_EQ(dialog->SendNotify({IDC_PASSWORD_LIST, Notify::RightClick, pointer}), 1);

    // Nothing selected: no menu, and the result slot is left alone.
    Select({});
    QApplication::sendEvent(list->viewport(), &mouse);
    EXPECT_EQ(dialog->SendNotify({IDC_PASSWORD_LIST, Notify::RightClick, pointer}), 0);
    EXPECT_EQ(shell.popups.size(), 5);
}

TEST_F(ListTest, ContextMenuCopyCopiesAndTestTestsTheFirstSelectedRow)
{
    AddNumberedRows(10);
    Select({8, 3});
    // Answers the next popup as if its Copy item had been chosen.
    shell.popupAnswers = {32771};
    EXPECT_EQ(dialog->SendNotify({IDC_PASSWORD_LIST, Notify::RightClick, kKeyboardPosition}), 1);
    EXPECT_EQ(Clipboard(), "pw3\r\npw8");

    QString shown;
    // The script writes into shown through a reference, so shown is declared first and outlives
    // it.
    CModalScript script{ReadAndCancel(shown)};
    shell.popupAnswers = {32772};
    dialog->SendNotify({IDC_PASSWORD_LIST, Notify::RightClick, kKeyboardPosition});
    // Zero steps left proves that the dialog did open and was cancelled.
    EXPECT_EQ(script.Remaining(), 0u);
    // Row 8 was selected first, but the first selected row is the topmost one, row 3.
    EXPECT_EQ(shown, "pw3");
}

TEST_F(ListTest, TestButtonDoubleClickAndEnterTestTheFirstSelectedRow)
{
    AddNumberedRows(10);
    struct TCase {
        const char* name;
        std::function<void()> trigger;
    };
    // The direct notifications differ in their result although both open the test dialog: a double
    // click returns 1 and Enter returns 0.
    const TCase cases[] = {
        {"Test button", [&] { dialog->control<QPushButton>(IDC_TEST)->click(); }},
        {"double click notification",
         [&] {
             EXPECT_EQ(dialog->SendNotify({IDC_PASSWORD_LIST, Notify::DoubleClick, {}}), 1);
         }},
        {"Enter in the list",
         [&] {
             list->setFocus();
             QTest::keyClick(list, Qt::Key_Return);
         }},
        {"Enter notification",
         [&] {
             EXPECT_EQ(dialog->SendNotify({IDC_PASSWORD_LIST, Notify::Return, {}}), 0);
         }},
    };
    for (const TCase& c : cases) {
        Select({8, 3});
        QString shown;
        CModalScript script{ReadAndCancel(shown)};
        c.trigger();
        EXPECT_EQ(script.Remaining(), 0u) << c.name;
        EXPECT_EQ(shown, "pw3") << c.name;
    }
    EXPECT_TRUE(shell.messageBoxes.isEmpty());
}

// A double click as the window system delivers it: click, press, double click, release.
void DoubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

TEST_F(ListTest, RealDoubleClickTestsTheRowUnderItAndOnTheFreeAreaDoesNothing)
{
    AddNumberedRows(3);
    list->setFocus();
    // No row is selected beforehand, so the double click itself has to select row 1 for its text
    // to be tested.
    const QRect row1 = list->visualRect(list->model()->index(1, 0));
    {
        QString shown;
        CModalScript script{ReadAndCancel(shown)};
        DoubleClick(list->viewport(), row1.center());
        EXPECT_EQ(shown, "pw1");
    }
    {
        // An empty script expects no dialog, and Driven() would count one that opened anyway.
        CModalScript none{};
        // Three short rows leave the lower right of the list empty; the point lies 5 pixels in
        // from that corner.
        const QPoint free = list->viewport()->rect().bottomRight() - QPoint(5, 5);
        DoubleClick(list->viewport(), free);
        // Row 1 was still selected from the double click above, so clicking the free area must
        // also clear the selection.
        EXPECT_EQ(list->GetSelectedCount(), 0);
        EXPECT_EQ(none.Driven(), 0);
    }
    EXPECT_TRUE(shell.messageBoxes.isEmpty());
}

TEST_F(ListTest, EnterWithNothingSelectedWarnsAndDoubleClickDoesNothing)
{
    AddNumberedRows(3);
    CModalScript none{};
    // With a row selected the same notification returns 1; here it returns 0 and stays silent,
    // while Enter warns.
    EXPECT_EQ(dialog->SendNotify({IDC_PASSWORD_LIST, Notify::DoubleClick, {}}), 0);
    EXPECT_TRUE(shell.messageBoxes.isEmpty());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(shell.messageBoxes.size(), 1);
    EXPECT_EQ(shell.messageBoxes[0].text, "You should select a password first.");
    EXPECT_EQ(none.Driven(), 0);
}

// The bounding box of the dark pixels of an image within a rectangle.
QRect Ink(const QImage& image, const QRect& within)
{
    // A null rectangle adds nothing to a union, so the first dark pixel sets the box. An image
    // without dark pixels leaves it empty.
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST_F(ListTest, EmptyListShowsTheHintUntilRowsArriveAndAgainAfterClear)
{
    const QFontMetrics metrics(list->font());
    const int advance = metrics.horizontalAdvance(kHint);
    // The text starts 55 pixels from the left and 12 from the top. The one extra pixel of width
    // allows for a glyph that touches the end of its advance.
    const QRect textArea(55, 12, advance + 1, metrics.height());
    // Images are compared pixel by pixel, so both sides are first brought to the same format.
    auto grab = [&] {
        return list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    auto expectHint = [&](const char* when) {
        const QImage shot = grab();
        // A failed ASSERT leaves only this lambda. It guards the checks below against a viewport
        // too narrow for the text.
        ASSERT_GE(shot.width(), 55 + advance) << when;
        const QImage bitmap = dialog->HintBitmap().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shot.copy(15, 0, 32, 32), bitmap) << when;
        // The bitmap covers x 15 to 46, so the search for text starts at 48 to keep the bitmap's
        // dark pixels out.
        const QRect ink = Ink(shot, shot.rect().adjusted(48, 0, 0, 0));
        EXPECT_TRUE(textArea.contains(ink)) << when;
        // Together with textArea this pins the left edge of the text to 55 to 57 and its right
        // edge to within 3 pixels of the full advance.
        EXPECT_LE(ink.left(), 57) << when;
        EXPECT_GE(ink.right(), 55 + advance - 3) << when << ": the text in the list's font";
        EXPECT_GE(ink.top(), 12) << when;
        // Smoothed glyph edges are grey, so only fully black pixels count. More than 20 of them
        // rule out a greyed text.
        int black = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                black += (shot.pixel(x, y) & 0xFFFFFFu) == 0;
        EXPECT_GT(black, 20) << when << ": the text in the window-text colour";
    };
    expectHint("at start");

    AddNumberedRows(3);
    const QImage withRows = grab();
    EXPECT_NE(withRows.copy(15, 0, 32, 32),
              dialog->HintBitmap().convertToFormat(QImage::Format_RGB32));
    // This strip lies to the right of the short rows, so dark pixels in it could only be a
    // remainder of the hint.
    const QRect farText(200, 12, 55 + advance - 200, metrics.height());
    EXPECT_TRUE(Ink(withRows, farText).isEmpty()) << "the rows take the hint's place";

    Select({0, 2});
    const std::size_t used = dialog->m_UsedPasswords.Size();
    // A planted value other than zero shows whether Clear resets the counter.
    dialog->m_Collisions = 4;
    dialog->control<QPushButton>(IDC_CLEAR)->click();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetSelectedCount(), 0);
    EXPECT_EQ(dialog->m_UsedPasswords.Size(), used) << "Clear keeps the run's passwords";
    EXPECT_EQ(dialog->m_Collisions, 4u);
    expectHint("after Clear");

    dialog->control<QPushButton>(IDC_CLEAR)->click();  // an empty list: harmless
    expectHint("after a second Clear");
    EXPECT_TRUE(shell.messageBoxes.isEmpty());
}

}  // namespace
}  // namespace kw::test
