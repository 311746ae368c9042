// SPDX-License-Identifier: MIT
#include "platform/ui/ListColumnWidth.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <cmath>

namespace kw {

// Finds one width that fits every row taken in, and gives it to the view as the size hint of each
// item. Rows pass through RowsArrived, which compares a cheap sum of cached advances with the
// widest so far and shapes only the texts that exceed it. The width grows as rows arrive and falls
// back only through Restart, which reads the whole model again; a new font also needs new advances
// first.
CAdvanceCache::CAdvanceCache(const QFont& font) : m_Metrics(font) {}

qreal CAdvanceCache::Advance(char32_t codePoint)
{
    if (codePoint <= 0xFFFF) {
        // The 65,536 floats are allocated at the first character measured, so an empty list does
        // without them.
        if (m_Bmp.empty())
            m_Bmp.assign(0x10000, -1.0f);
        float& cached = m_Bmp[codePoint];
        if (cached < 0) {
            // Measured as a text of its own, so that a lone combining mark gets the width it is
            // drawn with at the start of a row rather than none.
            cached = static_cast<float>(
                m_Metrics.horizontalAdvance(QString(QChar(static_cast<char16_t>(codePoint)))));
        }
        return cached;
    }
    const auto found = m_Astral.constFind(codePoint);
    if (found != m_Astral.cend())
        return *found;
    const char32_t units[] = {codePoint};
    const qreal advance = m_Metrics.horizontalAdvance(QString::fromUcs4(units, 1));
    m_Astral.insert(codePoint, advance);
    return advance;
}

qreal CAdvanceCache::Width(QStringView text)
{
    qreal width = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        // A surrogate without its partner is measured as a single unit below.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            width += Advance(QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else {
            width += Advance(unit);
        }
    }
    return width;
}

CListColumnWidth::CListColumnWidth(QAbstractItemView& view)
    : QStyledItemDelegate(&view)
    , m_View(view)
    , m_Advances(view.font())
{}

void CListColumnWidth::RowsArrived(int first, int last)
{
    const QAbstractItemModel* model = m_View.model();
    if (!model)
        return;
    const QModelIndex root = m_View.rootIndex();
    for (int row = first; row <= last; ++row) {
        const QString text = model->data(model->index(row, 0, root), Qt::DisplayRole).toString();
        const qreal summed = m_Advances.Width(text);
        // With 120 as the widest, a row summing to 118 is skipped; one summing to 130 but shaped
        // at 125 sets the widest to 130 and the excess to 5.
        if (summed <= m_Widest)
            continue;
        const qreal shaped = m_Advances.Shaped(text);
        m_Widest = std::max(summed, shaped);
        m_WidestText = text;
        m_WidestBeyondShaped = m_Widest - shaped;
    }
}

void CListColumnWidth::FontChanged()
{
    m_Advances = CAdvanceCache(m_View.font());
    Restart();
}

void CListColumnWidth::Restart()
{
    m_Widest = 0;
    m_WidestText.clear();
    m_WidestBeyondShaped = 0;
    // An empty model gives a last row of -1, and the loop takes in nothing.
    if (const QAbstractItemModel* model = m_View.model())
        RowsArrived(0, model->rowCount(m_View.rootIndex()) - 1);
}

QSize CListColumnWidth::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The style's item size for the widest text: icon, margins and the shaped text.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // Replaced after initStyleOption, which fills in the row's own text.
    item.text = m_WidestText;
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), widget);
    const int padding = QFontMetrics(item.font).averageCharWidth();
    // The style has measured the shaped text, so only the excess is added, rounded up.
    size.rwidth() += static_cast<int>(std::ceil(m_WidestBeyondShaped)) + padding;
    return size;
}

}  // namespace kw
