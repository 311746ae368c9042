// SPDX-License-Identifier: MIT
#include "app/PasswordRows.h"

#include "platform/ui/ListCtrl.h"

namespace kw {

CPasswordRows::CPasswordRows(const CImageList& images, QObject* parent)
    : QAbstractListModel(parent)
    , m_Images(images)
{}

int CPasswordRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant CPasswordRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= m_Rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdU16String(Text(index.row()));
    case Qt::DecorationRole:
        return m_Images.Image(0);
    default:
        return {};
    }
}

void CPasswordRows::Append(const std::vector<const std::u16string*>& passwords)
{
    if (passwords.empty())
        return;
    const int first = static_cast<int>(m_Rows.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(passwords.size()) - 1);
    m_Rows.insert(m_Rows.end(), passwords.begin(), passwords.end());
    endInsertRows();
}

void CPasswordRows::Clear()
{
    if (m_Rows.empty())
        return;
    beginResetModel();
    m_Rows.clear();
    m_Rows.shrink_to_fit();
    endResetModel();
}

}  // namespace kw
