// SPDX-License-Identifier: MIT
#include "app/PasswordRows.h"

#include "platform/ui/ListCtrl.h"

#include <algorithm>

namespace kw {
namespace {

constexpr std::size_t kBlockUnits = std::size_t{1} << 20;  // 2 MiB of text
constexpr std::uint64_t kOffsetMask = 0xFFFFFFFFu;

}  // namespace

CPasswordRows::CPasswordRows(const CImageList& images, QObject* parent)
    : QAbstractListModel(parent)
    , m_Images(images)
{}

int CPasswordRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_Starts.size());
}

QVariant CPasswordRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QStringView(Text(index.row())).toString();
    case Qt::DecorationRole:
        return m_Images.Image(0);
    default:
        return {};
    }
}

void CPasswordRows::Append(const std::vector<std::u16string>& passwords)
{
    if (passwords.empty())
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(passwords.size()) - 1);
    for (const std::u16string& password : passwords) {
        if (m_Blocks.empty() ||
            m_Blocks.back().size() + password.size() > m_Blocks.back().capacity()) {
            m_Blocks.emplace_back().reserve(std::max(kBlockUnits, password.size()));
        }
        std::u16string& block = m_Blocks.back();
        m_Starts.push_back((static_cast<std::uint64_t>(m_Blocks.size() - 1) << 32) | block.size());
        block += password;
    }
    endInsertRows();
}

std::u16string_view CPasswordRows::Text(int row) const
{
    const auto at = static_cast<std::size_t>(row);
    const std::uint64_t start = m_Starts[at];
    const std::u16string& block = m_Blocks[start >> 32];
    // A row ends where the next begins, or at the end of the block.
    std::size_t end = block.size();
    if (at + 1 < m_Starts.size() && (m_Starts[at + 1] >> 32) == (start >> 32))
        end = m_Starts[at + 1] & kOffsetMask;
    const std::size_t begin = start & kOffsetMask;
    return std::u16string_view(block).substr(begin, end - begin);
}

void CPasswordRows::Clear()
{
    if (rowCount() == 0)
        return;
    beginResetModel();
    m_Blocks = {};
    m_Starts = {};
    endResetModel();
}

}  // namespace kw
