// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace kw {

// Copies text to the clipboard as SetClipboardText does and clears it again after a delay, and
// when the owner goes (Clear from its close), but only while the clipboard still holds that
// text: a copy made since, by this program or any other, stays. Clearing puts an empty text in
// its place rather than leaving the clipboard without an owner, since a clipboard manager puts
// its last entry back on a clipboard that has none.
class CClipboardClearer final : public QObject {
    Q_OBJECT
public:
    explicit CClipboardClearer(QObject* parent = nullptr);
    ~CClipboardClearer() override;

    // seconds: 0 clears only at Clear.
    void Copy(const QString& text, int seconds);
    // Clears now if the clipboard still holds the last text copied.
    void Clear();
    // Whether a clearing is due: a copy made and not yet cleared or replaced.
    bool Pending() const { return !m_Copied.isEmpty(); }
    int RemainingMilliseconds() const { return m_Timer.isActive() ? m_Timer.remainingTime() : -1; }

signals:
    void Cleared();

private:
    QString m_Copied;
    QTimer m_Timer;
};

}  // namespace kw
