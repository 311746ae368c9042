// SPDX-License-Identifier: MIT
#include "app/PasswordRows.h"

#include "platform/ui/ListCtrl.h"

#include <algorithm>
#include <iterator>

namespace kw {
namespace {

// Serves the password list as a flat Qt model over compactly stored text. Add lets RunFor pick the
// block and run, then appends the characters there; m_Stored counts these rows at once, while
// m_Shown, which views see through rowCount, catches up only in Publish. Text goes the other way,
// from row number to run to block position. RunFor records the block's present end as the row's
// start, so the characters must be appended right after it and in exactly the length given.
constexpr std::size_t kBlockCharacters = std::size_t{1} << 21;  // 2 MiB of Latin-1

// Whether the last block has room for length more characters.
template <typename TBlock>
bool HasRoom(const std::vector<TBlock>& blocks, std::size_t length)
{
    return !blocks.empty() && blocks.back().size() + length <= blocks.back().capacity();
}

// The capacity is counted in characters of the block's type, so a wide block asks for half as many
// as a narrow one. A row longer than that gets a block large enough to hold it whole.
template <typename TBlock>
void AddBlock(std::vector<TBlock>& blocks, std::size_t length)
{
    blocks.emplace_back().reserve(
        std::max(kBlockCharacters / sizeof(typename TBlock::value_type), length));
}

}  // namespace

CPasswordRows::CPasswordRows(const CImageList& images, QObject* parent)
    : QAbstractListModel(parent)
    , m_Images(images)
{}

int CPasswordRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Shown;
}

QVariant CPasswordRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row()).ToString();
    case Qt::DecorationRole:
        return m_Images.Image(0);
    default:
        return {};
    }
}

CPasswordRows::TRun& CPasswordRows::RunFor(bool wide, std::size_t length)
{
    const bool room = wide ? HasRoom(m_Wide, length) : HasRoom(m_Narrow, length);
    if (!room) {
        if (wide)
            AddBlock(m_Wide, length);
        else
            AddBlock(m_Narrow, length);
    }
    const std::size_t block = (wide ? m_Wide.size() : m_Narrow.size()) - 1;
    // Only the last run ends where its block ends.
    if (room && !m_Runs.empty()) {
        TRun& last = m_Runs.back();
        if (last.Wide == wide && last.Length == length && last.Block == block)
            return last;
    }
    // After "abcd" and "efgh" in a new block, "ijk" starts a run with First 2, Offset 8 and Length
    // 3.
    const std::size_t offset = wide ? m_Wide.back().size() : m_Narrow.back().size();
    return m_Runs.emplace_back(
        TRun{m_Stored, wide, static_cast<std::uint32_t>(block), offset, length});
}

void CPasswordRows::Add(std::u16string_view password)
{
    // One unit above 0xFF makes the whole row wide. An empty password counts as narrow and still
    // takes a row number.
    const bool wide =
        std::any_of(password.begin(), password.end(), [](char16_t unit) { return unit > 0xFF; });
    RunFor(wide, password.size());
    if (wide) {
        m_Wide.back() += password;
    } else {
        std::string& block = m_Narrow.back();
        for (const char16_t unit : password)
            block.push_back(static_cast<char>(unit));
    }
    ++m_Stored;
}

void CPasswordRows::Publish()
{
    // With nothing new, the last row passed below would come before the first.
    if (m_Shown == m_Stored)
        return;
    beginInsertRows(QModelIndex(), m_Shown, m_Stored - 1);
    m_Shown = m_Stored;
    endInsertRows();
}

void CPasswordRows::Append(const std::vector<std::u16string>& passwords)
{
    for (const std::u16string& password : passwords)
        Add(password);
    Publish();
}

// row must lie in 0 to m_Stored - 1: with no runs there is nothing for std::prev to step back to.
TRowText CPasswordRows::Text(int row) const
{
    // The last run that starts at or before the row.
    const auto run = std::prev(std::upper_bound(m_Runs.begin(), m_Runs.end(), row,
                                                [](int r, const TRun& f) { return r < f.First; }));
    // In a run with First 10, Offset 160 and Length 16, row 12 starts at 160 + 2 * 16 = 192.
    const std::size_t at = run->Offset + static_cast<std::size_t>(row - run->First) * run->Length;
    const auto length = static_cast<qsizetype>(run->Length);
    if (run->Wide)
        return {{}, QStringView(m_Wide[run->Block].data() + at, length), true};
    return {QLatin1StringView(m_Narrow[run->Block].data() + at, length), {}, false};
}

void CPasswordRows::Clear()
{
    // Rows added but not yet published are dropped without a model reset, as no view was told of
    // them.
    const bool shown = m_Shown > 0;
    if (shown)
        beginResetModel();
    m_Narrow = {};
    m_Wide = {};
    m_Runs = {};
    m_Stored = 0;
    m_Shown = 0;
    if (shown)
        endResetModel();
}

}  // namespace kw
