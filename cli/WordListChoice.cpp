// SPDX-License-Identifier: MIT
#include "cli/WordListChoice.h"

#include "cli/CommandLineText.h"
#include "cli/ExitCode.h"
#include "generator/WordList.h"

#include "generator/Utf16.h"

#include <QChar>
#include <QFile>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cerrno>
#include <cstring>

namespace kw {
namespace {

// Settles which word list a passphrase uses and reads it, turning a failure into a message and an
// exit code. ChooseWordList matches its argument against kNamedLists or takes it as a path, and
// ReadChosenWordList passes that path to ReadWordList with NormalizeNfc as the normaliser.
// FromView and ToStd carry text between Qt and the standard library, UTF-16 on both sides.
struct TNamedList {
    const char16_t* Name;
    // Compared without the territory, so a user with de_AT gets the German list.
    QLocale::Language Language;
    const char16_t* Path;
    // Shown to the user when the file at Path is missing.
    const char16_t* Package;
};

// Where Debian's packages put them. diceware's lists start each line with its dice number.
constexpr std::array<TNamedList, 3> kNamedLists{{
    {u"en", QLocale::English,
     u"/usr/lib/python3/dist-packages/diceware/wordlists/wordlist_en_eff.txt", u"diceware"},
    {u"de", QLocale::German, u"/usr/lib/python3/dist-packages/diceware/wordlists/wordlist_de.txt",
     u"diceware"},
    {u"fr", QLocale::French, u"/usr/share/dict/french", u"wfrench"},
}};

TWordListChoice Named(const TNamedList& list)
{
    return {QString::fromUtf16(list.Name), QString::fromUtf16(list.Path),
            QString::fromUtf16(list.Package)};
}

QString FromView(std::u16string_view text)
{
    // Copies the text, so the result may outlive the view; the cast relies on QChar being one
    // UTF-16 unit.
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

std::u16string ToStd(const QString& text)
{
    // Passing the size keeps any null character inside the text from ending the copy.
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

// For a list that cannot be opened or read as a file; one refused for its size or contents goes
// through Unusable.
int Unreadable(const QString& message)
{
    PrintError(message);
    return kExitUnreadable;
}

}  // namespace

// Words is assigned only on success, which returns nullopt; after a failure the caller's words are
// as they were.
std::optional<int> ReadChosenWordList(const TWordListChoice& choice, TWords& words)
{
    TWordList list = ReadWordList(QFile::encodeName(choice.Path).toStdString(), NormalizeNfc);
    // Messages call a named list by its short name and a user's file by its path.
    const QString shown = choice.Name.isEmpty() ? choice.Path : choice.Name;
    const QString reason = QString::fromLocal8Bit(std::strerror(list.Errno));
    switch (list.Error) {
    case TWordList::EError::None:
        words = std::move(list.Words);
        return std::nullopt;
    case TWordList::EError::CannotOpen:
        // Only a named list whose file is absent earns the package hint. One that exists but may
        // not be opened, or a missing file of the user's, falls through to the system's reason.
        if (!choice.Name.isEmpty() && list.Errno == ENOENT) {
            //: error: %1 the list's name, %2 the Debian package, %3 the file
            return Unreadable(CommandLine::tr("the word list '%1' is not installed: install the "
                                              "Debian package %2 (%3 is missing)")
                                  .arg(choice.Name, choice.Package, choice.Path));
        }
        [[fallthrough]];
    case TWordList::EError::CannotRead:
        //: error: %1 the list, %2 the system's reason
        return Unreadable(CommandLine::tr("cannot read the word list %1: %2").arg(shown, reason));
    case TWordList::EError::NotARegularFile:
        //: error: %1 the list
        return Unreadable(CommandLine::tr("the word list %1 is not a regular file").arg(shown));
    case TWordList::EError::TooLarge:
        //: error: %1 the list, %2 the largest size in MiB
        return Unusable(CommandLine::tr("the word list %1 is larger than %2 MiB")
                            .arg(shown)
                            .arg(kMaximumWordListBytes / (1024 * 1024)));
    case TWordList::EError::NotUtf8:
        //: error: %1 the list, %2 the line
        return Unusable(CommandLine::tr("the word list %1 is not UTF-8 text (line %2)")
                            .arg(shown)
                            .arg(list.Line));
    case TWordList::EError::ControlCharacter:
        //: error: %1 the list, %2 the line
        return Unusable(CommandLine::tr("the word list %1 holds a control character in line %2")
                            .arg(shown)
                            .arg(list.Line));
    // The words have not been moved out on this path, so the message below can still count them.
    // Ten bits a word takes 2^10 = 1024 equally likely words.
    case TWordList::EError::TooFewWords:
        break;
    }
    //: error: %1 the list, %2 its distinct words, %3 the fewest allowed
    return Unusable(CommandLine::tr("the word list %1 has %2 distinct words; at least %3 are "
                                    "needed, since fewer give under 10 bits a word")
                        .arg(shown)
                        .arg(list.Words.Size())
                        .arg(kMinimumDistinctWords));
}

QString DefaultWordListName()
{
    // The user's order decides, not the table's: with Spanish, French, English the answer is "fr",
    // although "en" stands first in the table.
    for (const QString& tag : QLocale::system().uiLanguages()) {
        const QLocale::Language language = QLocale(tag).language();
        for (const TNamedList& list : kNamedLists) {
            if (list.Language == language)
                return QString::fromUtf16(list.Name);
        }
    }
    return QStringLiteral("en");
}

QString WordListNames()
{
    QStringList names;
    for (const TNamedList& list : kNamedLists)
        names << QString::fromUtf16(list.Name);
    return names.join(u", ");
}

TWordListChoice ChooseWordList(const QString& argument)
{
    // The default name is always one from the table, so an empty argument never ends up as a path.
    const QString name = argument.isEmpty() ? DefaultWordListName() : argument;
    for (const TNamedList& list : kNamedLists) {
        // The match is exact: "EN" and "./en" are both taken as paths.
        if (name == QString::fromUtf16(list.Name))
            return Named(list);
    }
    // The empty name is what tells ReadChosenWordList that this is a user's file.
    return {QString(), argument, QString()};
}

std::u16string NormalizeNfc(std::u16string_view word)
{
    // An e followed by U+0301 becomes the single U+00E9, so both spellings of a word compare
    // equal.
    return ToStd(FromView(word).normalized(QString::NormalizationForm_C));
}

std::u16string CapitalizeFirstLetter(std::u16string_view word)
{
    // Counts UTF-16 units and passes over whatever precedes the first letter: "'tis" skips the
    // apostrophe and becomes "'Tis".
    for (std::size_t at = 0; at < word.size();) {
        char32_t point = word[at];
        std::size_t units = 1;
        // The bounds test comes before the next unit is read. An unpaired surrogate stays a point
        // of its own, is no letter, and is skipped as one unit.
        if (IsHighSurrogate(word[at]) && at + 1 < word.size() && IsLowSurrogate(word[at + 1])) {
            point = CombineSurrogates(word[at], word[at + 1]);
            units = 2;
        }
        if (!QChar::isLetter(point)) {
            at += units;
            continue;
        }
        // Title case differs from upper case for digraphs: U+01C6 gives U+01C5, not U+01C4.
        const char32_t title = QChar::toTitleCase(point);
        // The search ends at the first letter even if it has no other case; later letters are left
        // alone.
        if (title == point)
            return std::u16string(word);
        std::u16string out(word.substr(0, at));
        out += ToStd(QString::fromUcs4(&title, 1));
        // Resumes after the old letter's units, one or two, so no half of a pair is left behind.
        out += word.substr(at + units);
        return out;
    }
    return std::u16string(word);
}

}  // namespace kw
