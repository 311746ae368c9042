// SPDX-License-Identifier: MIT
#pragma once
#include <QAbstractListModel>
#include <QLatin1StringView>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

class CImageList;

// A row's text as it is stored: Latin-1, a byte a character, or UTF-16.
struct TRowText {
    QLatin1StringView Latin1;  // the text, unless Wide
    QStringView Utf16;         // the text, with Wide
    bool Wide = false;

    qsizetype size() const { return Wide ? Utf16.size() : Latin1.size(); }
    QString ToString() const { return Wide ? Utf16.toString() : QString(Latin1); }
};

// The rows of the password list. Their texts stand one after another in large blocks that are
// filled and never moved, a byte a character where every character of a row is Latin-1 (as the
// characters of the built-in classes are), two bytes where one is not. Rows that follow one
// another with the same length and width form a run that knows where its first row starts,
// so a million rows of 16 letters cost 16 MB and nothing per row, and new rows never copy the
// rows already there.
class CPasswordRows final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CPasswordRows(const CImageList& images, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Stores a row that the list shows from the next Publish on: a press adds its passwords one
    // by one as they are made, and they join the list in one insertion.
    void Add(std::u16string_view password);
    void Publish();
    // Add for each, then Publish. Every row shows image 0.
    void Append(const std::vector<std::u16string>& passwords);
    void Clear();
    // Valid until rows are next added or cleared.
    TRowText Text(int row) const;

private:
    struct TRun {
        int First = 0;            // the run's first row
        bool Wide = false;        // UTF-16, else Latin-1
        std::uint32_t Block = 0;  // in m_Narrow or m_Wide
        std::size_t Offset = 0;   // of the first row, in characters of the block
        std::size_t Length = 0;   // of every row of the run, in UTF-16 units
    };
    // The run that holds the next row of that length and width, started where needed.
    TRun& RunFor(bool wide, std::size_t length);

    const CImageList& m_Images;
    std::vector<std::string> m_Narrow;   // each reserved once, never filled beyond
    std::vector<std::u16string> m_Wide;  // likewise
    std::vector<TRun> m_Runs;
    int m_Stored = 0;  // rows added
    int m_Shown = 0;   // rows published
};

}  // namespace kw
