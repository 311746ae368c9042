// SPDX-License-Identifier: MIT
#pragma once
#include <QFontMetricsF>
#include <QHash>
#include <QStyledItemDelegate>
#include <vector>

class QAbstractItemView;

namespace kw {

// Sums the advances of a text's characters, each measured once in one font. For the texts of a
// list this is an upper bound of the shaped width in practice (kerning and joining only narrow
// a run), and far cheaper than shaping every row.
class CAdvanceCache {
public:
    explicit CAdvanceCache(const QFont& font);
    qreal Width(QStringView text);
    // The width of the text as it is drawn, shaped.
    qreal Shaped(const QString& text) const { return m_Metrics.horizontalAdvance(text); }

private:
    qreal Advance(char32_t codePoint);

    QFontMetricsF m_Metrics;
    std::vector<float> m_Bmp;  // by code unit; negative until measured
    QHash<char32_t, qreal> m_Astral;
};

// The column width of a list in list mode: room for the widest row's text in the list's font,
// with a little padding, kept up to date as rows arrive. Every row is one uniform item of that
// width; a row's text is shaped exactly only when its summed advances could make it the widest.
class CListColumnWidth final : public QStyledItemDelegate {
public:
    explicit CListColumnWidth(QAbstractItemView& view);

    // Takes in rows first to last of the view's model.
    void RowsArrived(int first, int last);
    // Forgets every row (the model was reset) and takes in those there are.
    void Restart();
    // The list's font changed: its characters are measured again, then Restart.
    void FontChanged();

    // Width of the widest row's text, in pixels of the list's font.
    qreal WidestText() const { return m_Widest; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractItemView& m_View;
    CAdvanceCache m_Advances;
    qreal m_Widest = 0;
    QString m_WidestText;
    qreal m_WidestBeyondShaped = 0;  // how far m_Widest exceeds the shaped width of that text
};

}  // namespace kw
