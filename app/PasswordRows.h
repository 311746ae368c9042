// SPDX-License-Identifier: MIT
#pragma once
#include <QAbstractListModel>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

class CImageList;

// The rows of the password list. Their texts stand one after another in large blocks that are
// filled and never moved, so a million rows cost their characters and one number each rather
// than a string apiece, and new rows never copy the rows already there.
class CPasswordRows final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CPasswordRows(const CImageList& images, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Every row shows image 0.
    void Append(const std::vector<std::u16string>& passwords);
    void Clear();
    // Valid until rows are next added or cleared.
    std::u16string_view Text(int row) const;

private:
    const CImageList& m_Images;
    std::vector<std::u16string> m_Blocks;  // each reserved once, never filled beyond
    std::vector<std::uint64_t> m_Starts;   // each row's block (high half) and offset in it
};

}  // namespace kw
