// SPDX-License-Identifier: MIT
#include "platform/ui/MessageBox.h"

#include "platform/ui/ModalLoop.h"
#include "platform/ui/Shell.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace kw {
namespace {

// Shows a modal message box built from a set of flags and turns the button chosen into a result
// code. RunMessageBox makes a CMessageBox, whose constructor takes icon and buttons from separate
// parts of the flags and passes the text through KeepPathsWhole; ExecModal then waits for the
// answer. The button part also decides whether the box can be left without one.
constexpr QChar kWordJoiner(0x2060);

// The index must lie within the text. In "see /usr" the slash starts a path; in "and/or" it
// follows a letter and does not, nor does a slash standing alone.
bool StartsPath(const QString& text, qsizetype at)
{
    if (text[at] != u'/' || at + 1 >= text.size() || text[at + 1].isSpace())
        return false;
    return at == 0 || text[at - 1].isSpace() ||
           QStringView(u"\"'(\u201C\u00AB[").contains(text[at - 1]);
}

QMessageBox::Icon IconOf(unsigned flags)
{
    // The icon is compared as one value under the mask, not bit by bit; an unknown value shows no
    // icon.
    switch (flags & 0xF0u) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(unsigned flags)
{
    switch (flags & 0xFu) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// A box that asks Yes or No wants one of the two: Escape and the window manager's close do
// nothing, where Qt would take them for No, and its title bar offers no close button. Boxes
// with OK or Cancel keep Escape and the close box.
class CMessageBox final : public QMessageBox {
public:
    CMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags)
        : QMessageBox(IconOf(flags), caption, KeepPathsWhole(text), ButtonsOf(flags), owner)
        , m_MustAnswer((flags & 0xFu) == MB_YESNO)
    {
        // Qt honours a missing close button hint only together with CustomizeWindowHint. The flags
        // are changed here, before the box is shown, because setWindowFlags hides a visible
        // window.
        if (m_MustAnswer)
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_MustAnswer && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (m_MustAnswer) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    const bool m_MustAnswer;
};

}  // namespace

QString KeepPathsWhole(const QString& text)
{
    QString shown;
    // Each character brings at most one joiner, so twice the length always suffices.
    shown.reserve(text.size() * 2);
    for (qsizetype at = 0; at < text.size();) {
        if (!StartsPath(text, at)) {
            shown += text[at++];
            continue;
        }
        const qsizetype start = at;
        for (; at < text.size() && !text[at].isSpace(); ++at) {
            shown += text[at];
            const bool last = at + 1 == text.size() || text[at + 1].isSpace();
            // Never inside a surrogate pair, nor before a combining mark.
            const bool whole = text[at].isHighSurrogate() || (!last && text[at + 1].isMark());
            // For "/usr/lib" joiners follow the first slash, u, s, r, l and i. None follows the
            // second slash, where the line may break, nor the final b, which ends the path.
            if (!last && !whole && (text[at] != u'/' || at == start))
                shown += kWordJoiner;
        }
    }
    return shown;
}

int RunMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags)
{
    CMessageBox box(owner, text, caption, flags);
    switch (ExecModal(box)) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

}  // namespace kw
