// SPDX-License-Identifier: MIT
#include "cli/OptionTable.h"

#include "cli/CommandLineText.h"
#include "cli/WordListChoice.h"
#include "generator/LongestPassword.h"
#include "generator/PhraseDraw.h"
#include "settings/KeyWrSettings.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>

namespace kw {
namespace {

using enum EOption;

// The options that make passwords of characters, which words do not reach. --bits reaches both:
// of words it chooses the count.
constexpr TOptionSet kCharacterOptions =
    OptionSet(Length, Classes, Own, ExcludeDubious, Pronounce, Rules, Site, Exclude);
// What passphrases do not reach: a site's rules go with them, for phrases that the site accepts.
constexpr TOptionSet kNotWithWords = kCharacterOptions & ~OptionSet(Rules, Site);
// What a passphrase is made of; the last three go with --words only.
constexpr TOptionSet kWordOptions = OptionSet(Words, WordList, Separator, Capitalize);

// Rows stand in the order of EOption. The last two fields are NotBeside, the options refused
// beside this one, and Needs, those it cannot go without. A conflict need stand on one row only,
// and that row chooses the wording of the error: --length with --bits is listed under Bits. A null
// ValueName marks an option that takes no value; Generate has one because its count is read as a
// separate argument. The texts are only marked for translation here, as a constant table is built
// before any language is known; HelpOption translates them.
constexpr std::array kRows{
    TOptionRow{Help, u"help", EOptionKind::Run, nullptr,
               //: --help: --help
               QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit."), 0, 0},
    TOptionRow{Version, u"version", EOptionKind::Run, nullptr,
               //: --help: --version
               QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit."), 0, 0},
    TOptionRow{Generate, u"generate", EOptionKind::Run, nullptr,
               //: --help: --generate
               QT_TRANSLATE_NOOP("CommandLine", "Print N passwords, one per line, each different "
                                                "from the others."),
               0, 0},
    TOptionRow{Strength, u"strength", EOptionKind::Run, nullptr,
               //: --help: --strength
               QT_TRANSLATE_NOOP("CommandLine",
                                 "Print the entropy of one password and its guessing floor (the "
                                 "bits of its most likely value)."),
               0, 0},
    TOptionRow{Length, u"length", EOptionKind::Drawing, "L",
               //: --help: --length; %1 the largest
               QT_TRANSLATE_NOOP("CommandLine", "Characters per password, 1 to %1."), 0, 0},
    TOptionRow{Classes, u"classes", EOptionKind::Drawing, "ulns",
               //: --help: --classes; the letters stay
               QT_TRANSLATE_NOOP("CommandLine",
                                 "Character classes, any of u (upper case, A to Z), l (lower "
                                 "case, a to z), n (numerals, 0 to 9), s (special symbols, "
                                 "~!@#$%^&*()-,.=+<>)."),
               0, 0},
    TOptionRow{Own, u"own", EOptionKind::Drawing,
               //: --help: what --own takes
               QT_TRANSLATE_NOOP("CommandLine", "SYMBOLS"),
               //: --help: --own
               QT_TRANSLATE_NOOP("CommandLine", "Own symbols to draw from as well (spaces and "
                                                "commas are left out); empty for none."),
               0, 0},
    TOptionRow{ExcludeDubious, u"exclude-dubious", EOptionKind::Drawing, nullptr,
               //: --help: --exclude-dubious
               QT_TRANSLATE_NOOP("CommandLine", "Leave out easily confused symbols (!1Il0Oo^,.)."),
               0, 0},
    TOptionRow{Pronounce, u"pronounce", EOptionKind::Drawing, "0|1|2",
               //: --help: --pronounce
               QT_TRANSLATE_NOOP("CommandLine", "Pronounceable: 0 off, 1 never three non-vowels "
                                                "in a row, 2 vowels and non-vowels in turn."),
               0, 0},
    TOptionRow{EveryClass, u"every-class", EOptionKind::Drawing, nullptr,
               //: --help: --every-class
               QT_TRANSLATE_NOOP("CommandLine",
                                 "Every class chosen (upper case, lower case, numerals, special "
                                 "symbols, own symbols) appears at least once in each password; "
                                 "the passwords are as likely as without the option among those "
                                 "that hold them all."),
               0, 0},
    TOptionRow{Rules, u"rules", EOptionKind::Drawing,
               //: --help: what --rules takes
               QT_TRANSLATE_NOOP("CommandLine", "RULES"),
               //: --help: --rules; the names in the example stay in English
               QT_TRANSLATE_NOOP("CommandLine",
                                 "A site's password rules, as sign-up forms give them, for "
                                 "example \"minlength: 8; maxlength: 16; required: upper; "
                                 "required: digit; allowed: lower, [-_!]\"; in place of the "
                                 "classes, own symbols, dubious and pronounceable options. Every "
                                 "password that meets them is equally likely."),
               OptionSet(Classes, Own, ExcludeDubious, Pronounce, EveryClass), 0},
    TOptionRow{Site, u"site", EOptionKind::Drawing,
               //: --help: what --site takes
               QT_TRANSLATE_NOOP("CommandLine", "DOMAIN"),
               //: --help: --site
               QT_TRANSLATE_NOOP("CommandLine",
                                 "--rules with the known rules of the site DOMAIN (a subdomain "
                                 "finds its site; --sites lists them)."),
               OptionSet(Classes, Own, ExcludeDubious, Pronounce, EveryClass, Rules), 0},
    TOptionRow{Exclude, u"exclude", EOptionKind::Drawing,
               //: --help: what --exclude takes
               QT_TRANSLATE_NOOP("CommandLine", "CHARACTERS"),
               //: --help: --exclude
               QT_TRANSLATE_NOOP("CommandLine", "Characters never drawn, whatever class holds "
                                                "them."),
               0, 0},
    TOptionRow{Bits, u"bits", EOptionKind::Drawing, "B",
               //: --help: --bits
               QT_TRANSLATE_NOOP("CommandLine", "Use the shortest length whose guessing floor "
                                                "reaches B bits (in place of --length)."),
               OptionSet(Length), 0},
    TOptionRow{Words, u"words", EOptionKind::Drawing, "N",
               //: --help: --words; %1 the most
               QT_TRANSLATE_NOOP("CommandLine",
                                 "Passphrases of N words, 1 to %1, each drawn at random from a "
                                 "word list, in place of passwords of characters; without N, "
                                 "beside --bits, the fewest words that reach B bits. With "
                                 "--every-class, a numeral and a special symbol more, each after "
                                 "a word drawn at random. With --rules or --site, phrases the site "
                                 "accepts, each as likely as any other; options not given are "
                                 "chosen to meet the rules."),
               kNotWithWords, 0},
    TOptionRow{WordList, u"word-list", EOptionKind::Drawing,
               //: --help: what --word-list takes
               QT_TRANSLATE_NOOP("CommandLine", "NAME|FILE"),
               //: --help: --word-list; %1 the names
               QT_TRANSLATE_NOOP("CommandLine",
                                 "With --words: the list %1 (Debian's diceware and wfrench "
                                 "packages), or a file of one word a line (./NAME for a file of "
                                 "that name). Default: the list of your language, else English."),
               kNotWithWords, OptionBit(Words)},
    TOptionRow{Separator, u"separator", EOptionKind::Drawing,
               //: --help: what --separator takes
               QT_TRANSLATE_NOOP("CommandLine", "TEXT"),
               //: --help: --separator
               QT_TRANSLATE_NOOP("CommandLine", "With --words: the text between the words "
                                                "(default a space; empty for none)."),
               kNotWithWords, OptionBit(Words)},
    TOptionRow{Capitalize, u"capitalize", EOptionKind::Drawing, "none|first|random",
               //: --help: --capitalize; the three values stay
               QT_TRANSLATE_NOOP("CommandLine",
                                 "With --words: each word's first letter as listed (none), "
                                 "capitalised (first), or capitalised or not at random "
                                 "(random)."),
               kNotWithWords, OptionBit(Words)},
    TOptionRow{Preset, u"preset", EOptionKind::Preset,
               //: --help: what the preset options take
               QT_TRANSLATE_NOOP("CommandLine", "NAME"),
               //: --help: --preset
               QT_TRANSLATE_NOOP("CommandLine", "Use the options stored under NAME; options "
                                                "given beside it win."),
               0, 0},
    TOptionRow{SavePreset, u"save-preset", EOptionKind::Preset, "NAME",
               //: --help: --save-preset
               QT_TRANSLATE_NOOP("CommandLine",
                                 "Store the drawing options given (classes, length, own symbols, "
                                 "and the others below) under NAME, in the settings file."),
               0, 0},
    TOptionRow{DeletePreset, u"delete-preset", EOptionKind::Preset, "NAME",
               //: --help: --delete-preset
               QT_TRANSLATE_NOOP("CommandLine", "Delete the preset NAME."), 0, 0},
    TOptionRow{Presets, u"presets", EOptionKind::Preset, nullptr,
               //: --help: --presets
               QT_TRANSLATE_NOOP("CommandLine", "List the stored presets, one a line with its "
                                                "options."),
               0, 0},
    TOptionRow{Sites, u"sites", EOptionKind::Run, nullptr,
               //: --help: --sites
               QT_TRANSLATE_NOOP("CommandLine",
                                 "List the known sites and their rules: those shipped, and those "
                                 "of password-rules.json in the settings folder over them."),
               0, 0},
};

// Each row stands at its option's place, so that a row is found by its option.
constexpr bool RowsInOrder()
{
    // Compares each place with its option's number: Length is the fifth row, so its value must be
    // 4.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].Id) != i)
            return false;
    }
    // A set holds one bit per option, so there may be no more rows than bits: with a 32-bit set, a
    // 33rd row would stop the build here.
    return kRows.size() <= sizeof(TOptionSet) * 8;
}
// OptionRow indexes the table by the option, and RefusedTogether turns bit numbers back into
// options. A row out of place would give one option the name and conflicts of another, so it stops
// the build instead.
static_assert(RowsInOrder());
// An option in both sets would be refused beside itself: were Words among the character options,
// its own row would hold its bit, and --words alone would fail.
static_assert((kWordOptions & kCharacterOptions) == 0);

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and callers
// need not copy the rows.
std::span<const TOptionRow> OptionRows()
{
    return kRows;
}

// Looks the row up by index, without a search or a range check: option must be a value that has a
// row. The reference stays valid for the whole run.
const TOptionRow& OptionRow(EOption option)
{
    return kRows[static_cast<std::size_t>(option)];
}

// Finds a row by its name without the dashes. The match is exact: case counts and shortened names
// are not found. It gives nullptr for an unknown name, which ReadArguments reports as an option
// that is not ours.
const TOptionRow* FindOption(QStringView name)
{
    // This serves "--h": ReadArguments takes the letters of a single-dash "-h" itself and does not
    // ask here.
    if (name == u"h")
        return &OptionRow(Help);
    const auto found = std::find_if(kRows.begin(), kRows.end(),
                                    [&](const TOptionRow& row) { return name == row.Name; });
    // The pointer leads into the static table, so the caller must not free it.
    return found == kRows.end() ? nullptr : &*found;
}

// Gives the spelling that the errors show and that TGivenArguments::Arguments puts into a stored
// preset, so a changed name in the table also changes what presets are written with.
QString OptionFlag(EOption option)
{
    return QStringLiteral("--") + QString::fromUtf16(OptionRow(option).Name);
}

// Looks at both rows, as a conflict may be listed on either one, so the order of a and b does not
// matter. For Length and Bits, the row of Length lists nothing, but that of Bits holds Length, and
// the answer is true.
bool CannotStandBeside(EOption a, EOption b)
{
    return (OptionRow(a).NotBeside & OptionBit(b)) != 0 ||
           (OptionRow(b).NotBeside & OptionBit(a)) != 0;
}

// Reports the first problem only, or nullopt when there is none. Needs are checked before
// conflicts, so --separator with --length but without --words is told that it needs --words,
// rather than that it conflicts with --length.
std::optional<QString> RefusedTogether(TOptionSet given)
{
    for (const TOptionRow& row : kRows) {
        const TOptionSet missing = row.Needs & ~given;
        if ((given & OptionBit(row.Id)) != 0 && missing != 0) {
            // The lowest bit set is the number of the first missing option. For --capitalize
            // alone, the bit of Words is missing, the 15th row, so the count of trailing zeros is
            // 14 and the error names --words. The test above matters here: an empty set would give
            // the width of the type, which is no option.
            const auto needed = static_cast<EOption>(std::countr_zero(missing));
            //: error: %1 the option given, %2 the one it needs
            return CommandLine::tr("%1 needs %2").arg(OptionFlag(row.Id), OptionFlag(needed));
        }
    }
    // Each row is asked only for its own list; since every row is visited, a conflict listed on
    // either side is found. With several conflicts, the earliest row in the table decides the
    // message, whatever order the options were typed in.
    for (const TOptionRow& row : kRows) {
        TOptionSet beside = row.NotBeside & given;
        // Phrases under rules take --every-class as a phrase's numeral and symbol.
        if (row.Id == Rules && (given & OptionBit(Words)) != 0)
            beside &= ~OptionBit(EveryClass);
        // The row's own option must be given too: with --length alone, the row of Bits still finds
        // Length in its list, though nobody asked for --bits.
        if ((given & OptionBit(row.Id)) == 0 || beside == 0)
            continue;
        // Names one option even if several clash: --rules with --own and --classes names
        // --classes, whose bit is lower.
        const QString other = OptionFlag(static_cast<EOption>(std::countr_zero(beside)));
        switch (row.Id) {
        case Rules:
            //: error: %1 the option given beside --rules
            return CommandLine::tr("--rules takes the place of %1; only --length, --exclude and "
                                   "--bits go with it")
                .arg(other);
        // The row of Bits lists only Length, so %1 is --length here.
        case Bits:
            //: error: %1 the option given beside --bits
            return CommandLine::tr("--bits chooses the length: it cannot be combined with %1")
                .arg(other);
        // Reached by the rows of Site and Words. Word-list, separator and capitalize share the
        // list of Words and need it given, and its row comes first, so --words is the one named:
        // with --separator and --length 20, the error sets --words against --length.
        default:
            //: error: %1 and %2 two options
            return CommandLine::tr("%1 cannot be combined with %2").arg(OptionFlag(row.Id), other);
        }
    }
    return std::nullopt;
}

// Turns a row into Qt's form of an option for the help text. Call it after the translations are
// installed, as the texts are looked up at this moment.
QCommandLineOption HelpOption(const TOptionRow& row)
{
    // Names are kept in order, so "h" put in front comes before "help".
    QStringList names{QString::fromUtf16(row.Name)};
    if (row.Id == Help)
        names.prepend(QStringLiteral("h"));
    QString help = CommandLine::tr(row.Help);
    // The limits are filled in after the translation, so a translated text must keep its %1. Only
    // these three rows have that marker; a new row that uses one needs a branch here.
    if (row.Id == Length)
        help = help.arg(kLongestPassword);
    else if (row.Id == Words)
        help = help.arg(kMaximumPhraseWords);
    else if (row.Id == WordList)
        help = help.arg(WordListNames());
    // An empty value name tells Qt that the option is a switch. Value names such as "0|1|2" that
    // are not marked for translation pass through tr unchanged when no translation has them.
    return QCommandLineOption(names, help,
                              row.ValueName ? CommandLine::tr(row.ValueName) : QString());
}

}  // namespace kw
