// SPDX-License-Identifier: MIT
// The settings file read in memory against QSettings on the same bytes, written as QSettings
// writes it, and changed line by line: every byte outside the entries changed stays as it was.
#include "tests/settings/QtPrint.h"
#include "tests/settings/TestFiles.h"

#include "platform/core/IniDocument.h"
#include "platform/core/IniText.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <charconv>
#include <random>

namespace kw {
namespace {

// Serves both as the default handed to GetProfileInt and as the expected result where QSettings
// holds no integer. It must not occur as a value in the test files, or a refused read would look
// like a successful one.
constexpr int kNoInt = -987654;

// Compares CIniDocument, which takes its bytes straight from memory, with QSettings, which needs a
// real file. Each comparison therefore starts by writing the same bytes to a new file in m_Folder.
class IniDocumentTest : public ::testing::Test {
protected:
    // A file name of its own each time: QSettings keeps every file it has read in this process.
    QString NewFile(const QByteArray& bytes)
    {
        // The counter goes up before it is used, so the names run f1.ini, f2.ini and on. Reusing a
        // name could make QSettings answer from an earlier file's content.
        const QString file = m_Folder.Path(QStringLiteral("f%1.ini").arg(++m_Files));
        WriteBytes(file, bytes);
        return file;
    }

    // Every entry QSettings reads from bytes reads the same here, as text or as an integer,
    // and every group lists the same keys.
    void ExpectReadAsQSettingsDoes(const QByteArray& bytes)
    {
        SCOPED_TRACE(bytes.toStdString());
        const QSettings settings(NewFile(bytes), QSettings::IniFormat);
        CIniDocument document(bytes);
        // childGroups names groups only, so the empty name is added to cover the entries that
        // belong to no group.
        QStringList groups = settings.childGroups();
        groups << QString();
        for (const QString& group : groups) {
            if (group.contains(u'/'))
                continue;
            QStringList ours = document.Keys(group);
            QStringList theirs;
            for (const QString& key : settings.allKeys()) {
                // The last slash parts group from key: "S/a" gives "S" and "a". For "top" there is
                // no slash and the index is -1. The max turns that into 0, because left(-1) would
                // return the whole string instead of an empty group, while mid(0) still gives
                // "top".
                const qsizetype slash = key.lastIndexOf(u'/');
                if (key.left(std::max<qsizetype>(slash, 0)) == group)
                    theirs << key.mid(slash + 1);
            }
            // Both lists are sorted because only their content has to agree, not their order. For
            // entries outside a group the lists are not compared, but each key QSettings reports
            // is still checked below.
            if (!group.isEmpty()) {
                ours.sort();
                theirs.sort();
                EXPECT_EQ(ours, theirs) << "group " << group.toStdString();
            }
            for (const QString& key : theirs) {
                if (key.isEmpty())
                    continue;  // QSettings cannot name an entry without a key
                SCOPED_TRACE(key.toStdString());
                // A key outside a group is asked for by its bare name, without a leading slash.
                const QVariant value = settings.value(group.isEmpty() ? key : group + u'/' + key);
                // QSettings turns unquoted commas into a list and some '@' forms into other types.
                // For those only the presence of the entry and the integer read are checked, not
                // the text.
                const bool text = value.typeId() == QMetaType::QString;
                EXPECT_TRUE(document.HoldsProfileString(group, key));
                if (text) {
                    EXPECT_EQ(document.GetProfileString(group, key, "?"), value.toString());
                }
                int number = kNoInt;
                // Characters outside Latin-1 do not survive as digits here, so full-width digits
                // cannot count as a number.
                const QByteArray latin = value.toString().toLatin1();
                const auto [end, error] =
                    std::from_chars(latin.constData(), latin.constData() + latin.size(), number);
                // from_chars stops at the first character it cannot use, so "12abc" yields 12 with
                // the end short of the last character, and that counts as no integer. It also
                // refuses "+7", blanks in front, empty text and values beyond int.
                if (!text || error != std::errc() || end != latin.constData() + latin.size())
                    number = kNoInt;
                EXPECT_EQ(document.GetProfileInt(group, key, kNoInt), number);
            }
        }
    }

    TestFolder m_Folder;
    int m_Files = 0;
};

}  // namespace

TEST_F(IniDocumentTest, ReadsHandWrittenFilesAsQSettingsDoes)
{
    // Roughly one theme to a row: numbers, quotes and escapes, comments, values over several
    // lines, '@' forms, percent-coded keys, a byte order mark with mixed line ends, repeated
    // groups, broken lines, and escapes cut short.
    const QByteArray files[] = {
        "[S]\na=1\nb= 2 \nc=\"3\"\nd=-7\ne=+7\nf=007\ng=1,2\nh=@@1\ni=@String(12)\n",
        "[S]\nt=a,b, c\nu=\"a,b\"\nv=  x y  \nw=\" x \"\nx=a\\tb\\x41\\101\\0z\ny=\\\"q\\\"\n",
        "[S]\nk=x ; comment\n; k=hidden\n# not a comment=1\nm=\"a;b\" ; c\nn=a=b=c\n",
        "[S]\nq=\"line one\nline two\"\nr=one\\\ntwo\ns=\\x1F600\\x10000z\nu=\"\xC3\\n\xA4\"\n",
        "[S]\na=@ByteArray(x)\nb=@Invalid()\nc=@Rect(1 2 3 4)\nd=@Rect(1 2)\ne=@Size(1 2)\n"
        "f=@Point(1 2 3)\ng=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\f)\nh=@Variant(\\0\\0\\0\\n\\0\\0\\0"
        "\\x4\\0\\x34\\0\\x32)\ni=@String(a\\0b)\nj=@other(1)\n",
        "[S]\nkey%20%E9=1\nk\xC3\xA9y=2\nsub\\key=3\n%55=4\n%U0041=5\n%zz=6\n",
        "\xEF\xBB\xBF[S]\r\na=1\r\nb=x\\\r\ny\r\n\r\n[T]\ra=2\r",
        "top=1\n[General]\nalso=2\n[%General]\ng=3\n[S]\na=1\n[S]\na=2\nb=3\n[s]\nc=4\n",
        "garbage\n[S\na=1\n[S] trailing\nb=2\n  [ T ]  \n c = 3 \n[U]\n=5\n\t d\t=\t4\t\n",
        "[S]\na=\\\nb=x\\\nc=\"open\nd=1\n",
        "[S]\na=\\q\\?\\'\nb=tail\\ \nc=\\x\nd=\"\"\ne=\"\" x\nf=x \"\" \ng=\\0\n",
    };
    for (const QByteArray& bytes : files)
        ExpectReadAsQSettingsDoes(bytes);

    // Random lines of the characters that the format gives a meaning, with a fixed seed.
    const char alphabet[] = "ab1 =;,\"\\\n\t[]%@()xU0\xC3\xA4";
    std::mt19937 random(20261218);
    // sizeof counts the closing null as well, so the last usable index is sizeof - 2: 22
    // characters give 0 to 21.
    std::uniform_int_distribution<int> pick(0, sizeof alphabet - 2);
    std::uniform_int_distribution<int> length(0, 14);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = "[S]\n";
        for (int line = 0; line < 4; ++line) {
            // The keys k0 to k3 are fixed and only the values are random. A drawn line break can
            // still end a value early and start a further key, group or comment.
            bytes += "k" + QByteArray::number(line) + '=';
            for (int n = length(random); n > 0; --n)
                bytes += alphabet[pick(random)];
            bytes += '\n';
        }
        ExpectReadAsQSettingsDoes(bytes);
    }
}

// A text value is written byte for byte as QSettings writes it, so either reads it back.
TEST_F(IniDocumentTest, WritesTextAsQSettingsDoes)
{
    const QString texts[] = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral("a,b, c"),
        QStringLiteral(" lead"),
        QStringLiteral("trail "),
        QStringLiteral("x;y=z"),
        QStringLiteral("\"q\" \\ \t\n\r\a\b\f\v"),
        QString::fromUtf16(u"\x01"
                           u"1\x1f"
                           u"a\x7f"),
        QString::fromUtf16(u"a\0b\0"
                           u"7",
                           5),
        QStringLiteral("@at"),
        QStringLiteral("@@"),
        QStringLiteral("@ByteArray(x)"),
        QStringLiteral("@Invalid()"),
        QStringLiteral("ÄöÜß€ 日本語 😀𝄞"),
        QString(QChar(0xD800)),
        QStringLiteral("[Other]"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString file = NewFile(QByteArray());
        {
            // QSettings writes its changes out at the latest when it is destroyed, so the block
            // has to close before the file is read back.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Settings/K"), text);
        }
        CIniDocument document;
        document.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("K"), text);
        EXPECT_EQ(document.Bytes(), ReadBytes(file));
        // A lone surrogate has no UTF-8 form and cannot come back as it was, so for that text only
        // the written bytes are compared.
        if (text.isValidUtf16()) {
            const QSettings reader(NewFile(document.Bytes()), QSettings::IniFormat);
            EXPECT_EQ(reader.value(QStringLiteral("Settings/K")).toString(), text);
        }
    }
}

// A write changes the lines of its own entry alone; an entry new to its group goes after the
// group's last entry, a group new to the file at its end.
TEST_F(IniDocumentTest, AWriteChangesItsOwnLinesAndNothingElse)
{
    const QByteArray file = "; Keywright, set up by hand\n"
                            "[Settings]\n"
                            "OtherStringsValue=a,b   ; my own symbols\n"
                            "LengthValue = 12\n"
                            "\n"
                            "[Presets]\n"
                            "bank=[\"--length\",\"12\"]\n"
                            "old=[\"--length\",\"8\"]\n"
                            "old=[\"--length\",\"9\"]\n"
                            "\n"
                            "# kept as it is\n"
                            "[Other]\n"
                            "list=x, y\n";
    const QString settings = QStringLiteral("Settings");
    const QString presets = QStringLiteral("Presets");
    // Each Expected is the original file with one replacement, made on a copy because
    // QByteArray::replace works in place. The first row also shows that a new value gets its
    // quotes escaped, while the unescaped quotes in the old lines stay as they are.
    const struct {
        const char* Name;
        std::function<void(CIniDocument&)> Edit;
        QByteArray Expected;
    } rows[] = {
        {"a preset added",
         [&](CIniDocument& d) { d.WriteProfileString(presets, "site", "[\"-x\"]"); },
         QByteArray(file).replace("old=[\"--length\",\"9\"]\n",
                                  "old=[\"--length\",\"9\"]\nsite=[\\\"-x\\\"]\n")},
        {"a preset changed: its last entry, the one read",
         [&](CIniDocument& d) { d.WriteProfileString(presets, "old", "v"); },
         QByteArray(file).replace("old=[\"--length\",\"9\"]", "old=v")},
        {"a preset removed, every entry of its name",
         [&](CIniDocument& d) { d.RemoveEntry(presets, "old"); },
         QByteArray(file).replace("old=[\"--length\",\"8\"]\nold=[\"--length\",\"9\"]\n", "")},
        {"a window value changed keeps its key and comment as written",
         [&](CIniDocument& d) {
             // Two edits in one row: the number keeps the blanks around its '=', and the text
             // gains quotes because its comma would otherwise make it a list for QSettings. The
             // three blanks before the comment stay.
             d.WriteProfileInt(settings, "LengthValue", 20);
             d.WriteProfileString(settings, "OtherStringsValue", "a,b");
         },
         QByteArray(file)
             .replace("LengthValue = 12", "LengthValue = 20")
             .replace("OtherStringsValue=a,b   ;", "OtherStringsValue=\"a,b\"   ;")},
        {"a window value added",
         [&](CIniDocument& d) { d.WriteProfileInt(settings, "ShowPassword", 1); },
         QByteArray(file).replace("LengthValue = 12\n", "LengthValue = 12\nShowPassword=1\n")},
        {"a group added", [&](CIniDocument& d) { d.WriteProfileInt("New", "A", 1); },
         file + "\n[New]\nA=1\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Every row parses the original bytes again, so no edit builds on the one before.
        CIniDocument document(file);
        row.Edit(document);
        EXPECT_EQ(document.Bytes(), row.Expected);
    }

    // Line ends as the file has them, and a last line without one.
    CIniDocument crlf("[Settings]\r\nA=1\r\n[Presets]\r\nx=1");
    // The last line has no line end, so it must be given one first, or the new entry would run on
    // as "x=1y=2". Both line ends are CR LF, like the rest of the file.
    crlf.WriteProfileString(presets, "y", "2");
    // This entry goes into the middle of the file, after A=1 and before [Presets], and must leave
    // the entry just added at the end in place.
    crlf.WriteProfileInt(settings, "B", 3);
    EXPECT_EQ(crlf.Bytes(), "[Settings]\r\nA=1\r\nB=3\r\n[Presets]\r\nx=1\r\ny=2\r\n");
}

}  // namespace kw
