// SPDX-License-Identifier: MIT
#pragma once
#include <QAbstractListModel>
#include <string>
#include <vector>

namespace kw {

class CImageList;

// The rows of the password list. A row refers to its password where the run's uniqueness set
// keeps it, so a million rows cost a pointer each rather than a second copy of every string.
class CPasswordRows final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CPasswordRows(const CImageList& images, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The strings must outlive their rows; every row shows image 0.
    void Append(const std::vector<const std::u16string*>& passwords);
    void Clear();
    const std::u16string& Text(int row) const { return *m_Rows[static_cast<std::size_t>(row)]; }

private:
    const CImageList& m_Images;
    std::vector<const std::u16string*> m_Rows;
};

}  // namespace kw
