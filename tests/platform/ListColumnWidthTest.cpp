// SPDX-License-Identifier: MIT
// The list's column follows its widest row: rows of different widths, arriving in several
// batches as presses of Generate bring them, each show their whole text.
#include "platform/ui/ListColumnWidth.h"
#include "platform/ui/ListCtrl.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QPixmap>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace kw {
namespace {

// Rows that arrive in batches, each with its text, as the password list's rows do.
class CRows final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DecorationRole) {
            QPixmap icon(16, 16);
            icon.fill(Qt::blue);
            return icon;
        }
        return role == Qt::DisplayRole ? QVariant(m_Rows.value(index.row())) : QVariant();
    }
    void Append(const QStringList& rows)
    {
        const int first = static_cast<int>(m_Rows.size());
        beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
        m_Rows += rows;
        endInsertRows();
    }
    void Clear()
    {
        beginResetModel();
        m_Rows.clear();
        endResetModel();
    }

private:
    QStringList m_Rows;
};

// Exposes the view's own item option, so the test can ask the style what a row needs.
class CTestList final : public CListCtrl {
public:
    using CListCtrl::CListCtrl;
    QStyleOptionViewItem ItemOption() const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
    }
};

class ListColumnWidthTest : public testing::Test {
protected:
    void SetUp() override
    {
        list.setModel(&model);
        list.resize(400, 150);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    void Append(const QStringList& rows)
    {
        model.Append(rows);
        list.doItemsLayout();
    }

    // Every row's whole text fits the rectangle the list gives it: the style's size for that
    // row alone, and the text's own width in the list's font beside the icon.
    void ExpectEveryRowWhole()
    {
        const QFontMetricsF metrics(list.font());
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            const QString text = index.data().toString();
            const QRect item = list.visualRect(index);
            QStyleOptionViewItem option = list.ItemOption();
            option.text = text;
            option.features |=
                QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
            const QSize needed =
                list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &list);
            EXPECT_LE(needed.width(), item.width())
                << "row " << row << " '" << text.toStdString() << "' is cut";
            EXPECT_LT(metrics.horizontalAdvance(text) + list.iconSize().width(), item.width())
                << "row " << row;
        }
    }

    CRows model;
    CTestList list{nullptr};
};

TEST_F(ListColumnWidthTest, RowsOfEveryWidthShowWhole)
{
    // Same length, very different widths in a proportional font.
    Append({"iiii", "WWWW"});
    ExpectEveryRowWhole();
    // A longer press after a short one.
    Append({"abcd", "0123456789ABCDEF"});
    ExpectEveryRowWhole();
    // Own symbols beyond Latin: emoji (pairs of surrogates), wide CJK, combining marks.
    Append({QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82"
                              "\xF0\x9F\x98\x83\xF0\x9F\x98\x84"),
            QString::fromUtf8("\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97"),
            QString::fromUtf8("e\xCC\x81o\xCC\x88u\xCC\x8A\xCC\x81")});
    ExpectEveryRowWhole();
}

TEST_F(ListColumnWidthTest, TheColumnNarrowsWhenTheRowsAreGoneAndFollowsTheFont)
{
    Append({"WWWWWWWWWWWWWWWW"});
    const qreal wide = list.ColumnWidth().WidestText();
    EXPECT_GE(wide, QFontMetricsF(list.font()).horizontalAdvance("WWWWWWWWWWWWWWWW"));
    model.Clear();
    EXPECT_EQ(list.ColumnWidth().WidestText(), 0);
    Append({"ab"});
    EXPECT_LT(list.ColumnWidth().WidestText(), wide / 4);

    QFont larger = list.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    list.setFont(larger);
    Append({"ab"});
    ExpectEveryRowWhole();
}

TEST(AdvanceCache, SumsTheCharactersAdvancesAndCoversTheShapedWidth)
{
    const QFont font = QApplication::font();
    CAdvanceCache cache(font);
    const QFontMetricsF metrics(font);
    const QString texts[] = {
        "iiii", "WAVE-To.Va", QString::fromUtf8("\xF0\x9F\x98\x80x\xF0\x9F\x98\x80"),
        QString::fromUtf8("\xCC\x81"
                          "abc"),  // a mark with nothing to sit on
    };
    for (const QString& text : texts) {
        const qreal summed = cache.Width(text);
        EXPECT_GE(summed + 0.01, metrics.horizontalAdvance(text)) << text.toStdString();
        EXPECT_EQ(cache.Width(text), summed) << "measured once, the same again";
    }
    EXPECT_DOUBLE_EQ(cache.Width(QStringLiteral("ab")),
                     metrics.horizontalAdvance(QStringLiteral("a")) +
                         metrics.horizontalAdvance(QStringLiteral("b")));
}

}  // namespace
}  // namespace kw
