// SPDX-License-Identifier: MIT
// The list's rows: each read back exactly as it was added, whatever lengths and characters the
// rows before it had, across the blocks that hold them; rows join the list only when published.
#include "app/PasswordRows.h"
#include "platform/ui/ListCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kw::test {
namespace {

// Latin-1 (one byte a character), beyond it, a surrogate pair, and lengths that change from row
// to row and stay for a while: runs of every kind, begun and ended at random places.
std::vector<std::u16string> MixedRows(int count)
{
    const std::u16string pieces[] = {u"aB3$", u"\u00e4\u00ff", u"\u20ac", u"\U0001F511", u"x"};
    std::vector<std::u16string> rows;
    unsigned state = 12345;
    auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
    std::u16string row = u"start";
    for (int i = 0; i < count; ++i) {
        if (next() % 7 == 0) {
            row.clear();
            for (unsigned n = next() % 6 + 1; n > 0; --n)
                row += pieces[next() % std::size(pieces)];
        }
        // Another text, mostly of the length and width of the row before.
        row[0] = static_cast<char16_t>(u'a' + i % 26);
        rows.push_back(row);
    }
    return rows;
}

bool FitsLatin1(const std::u16string& text)
{
    for (const char16_t unit : text)
        if (unit > 0xFF)
            return false;
    return true;
}

TEST(PasswordRows, EachRowReadsBackAsAdded)
{
    CImageList images;
    CPasswordRows rows(images);
    // About 5 MB of text: several blocks of each width.
    const std::vector<std::u16string> added = MixedRows(400000);
    rows.Append({added.begin(), added.begin() + 1000});
    rows.Append({added.begin() + 1000, added.end()});
    ASSERT_EQ(rows.rowCount(), static_cast<int>(added.size()));
    for (int row = 0; row < rows.rowCount(); ++row) {
        const TRowText text = rows.Text(row);
        const std::u16string& expected = added[static_cast<std::size_t>(row)];
        ASSERT_EQ(text.ToString(), QString::fromStdU16String(expected)) << "row " << row;
        ASSERT_EQ(!text.Wide, FitsLatin1(expected)) << "row " << row;
    }
    EXPECT_EQ(rows.data(rows.index(7), Qt::DisplayRole).toString(),
              QString::fromStdU16String(added[7]));

    // Cleared, the rows start again from nothing.
    rows.Clear();
    EXPECT_EQ(rows.rowCount(), 0);
    rows.Append({u"\u00e9t\u00e9", u"\u20ac1"});
    EXPECT_EQ(rows.Text(0).ToString(), QStringLiteral("\u00e9t\u00e9"));
    EXPECT_FALSE(rows.Text(0).Wide);
    EXPECT_EQ(rows.Text(1).ToString(), QStringLiteral("\u20ac1"));
}

// A press adds its rows as it makes them; the list learns of them once, all together.
TEST(PasswordRows, RowsJoinTheListWhenPublished)
{
    CImageList images;
    CPasswordRows rows(images);
    std::vector<std::pair<int, int>> inserted;
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted,
                     [&inserted](const QModelIndex&, int first, int last) {
                         inserted.emplace_back(first, last);
                     });
    rows.Add(u"one");
    rows.Add(u"two");
    EXPECT_EQ(rows.rowCount(), 0);
    rows.Publish();
    rows.Publish();  // nothing new: no insertion
    rows.Add(u"three");
    rows.Publish();
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{0, 1}, {2, 2}}));
    EXPECT_EQ(rows.Text(2).ToString(), QStringLiteral("three"));
}

}  // namespace
}  // namespace kw::test
