// SPDX-License-Identifier: MIT
// The Save command: every row of the list into a text file that the user names, which is then
// handed to the desktop to open.
#include "app/KeyWrDlg.h"

#include "app/PasswordRows.h"
#include "app/SaveErrors.h"
#include "res/ResourceIds.h"

#include "platform/core/Latin1.h"
#include "platform/core/TextFileWriter.h"
#include "platform/core/Translation.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WinApp.h"

#include <QCoreApplication>
#include <QDir>

#include <string>

namespace kw {
namespace {

// Names the whole character at index, a surrogate pair being one character.
void ReportNotLatin1(int row, std::u16string_view text, std::size_t index, const QString& path)
{
    char32_t code = text[index];
    if (QChar::isHighSurrogate(code) && index + 1 < text.size() &&
        QChar::isLowSurrogate(text[index + 1]))
        code = QChar::surrogateToUcs4(text[index], text[index + 1]);
    const QString format = LoadStringResource(IDS_SAVE_NOT_LATIN1);
    if (format.isEmpty()) {
        Report(format);
        return;
    }
    Report(
        format.arg(QString::number(row + 1), QString::fromUcs4(&code, 1),
                   QStringLiteral("%1").arg(static_cast<uint>(code), 4, 16, QChar(u'0')).toUpper(),
                   QDir::toNativeSeparators(path)));
}

}  // namespace

void CKeyWrDlg::OnSave()
{
    const QString chosen = AskTextFilePath(MainWindow());
    if (chosen.isEmpty())
        return;

    auto file = CTextFileWriter::Create(chosen);
    if (!file) {
        ReportFileError(file.error());
        return;
    }

    // Whole rows only: a row that cannot be written leaves the file ending at the row before.
    bool written = true;
    std::string line;
    for (int row = 0; row < m_Rows->rowCount(); ++row) {
        const TRowText text = m_Rows->Text(row);
        line.clear();
        if (!text.Wide) {
            line.append(text.Latin1.data(), static_cast<std::size_t>(text.size()));
        } else {
            const std::u16string_view wide(text.Utf16.utf16(),
                                           static_cast<std::size_t>(text.size()));
            if (const std::size_t stop = AppendLatin1(wide, line); stop < wide.size()) {
                ReportNotLatin1(row, wide, stop, file->FilePath());
                written = false;
                break;
            }
        }
        line += "\r\n";
        if (auto result = file->Write(line); !result) {
            ReportFileError(result.error());
            written = false;
            break;
        }
    }
    if (auto closed = file->Close(); !closed && written)
        ReportFileError(closed.error());

    Shell().ShellOpen(file->FilePath());
}

}  // namespace kw
