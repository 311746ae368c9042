// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"

#include "cli/ExitCode.h"
#include "cli/LineWriter.h"
#include "cli/StartChoice.h"

#include "generator/EveryClassDraw.h"
#include "generator/PasswordRules.h"
#include "generator/PasswordSet.h"
#include "generator/PlannedDraw.h"
#include "generator/Strength.h"
#include "generator/SystemRandom.h"
#include "generator/Utf16.h"
#include "platform/core/AppProfile.h"
#include "platform/core/Translation.h"
#include "settings/KeyWrSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace kw {
namespace {

// The command line's texts in the user's language (see RunCommandLine); English without an
// application object.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The parser's help has no place for these.
//: --help: after the options; keep the columns
const char* const kExitCodesHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "\n"
    "Exit codes:\n"
    "  0                    Done.\n"
    "  1                    Too many collisions: the passwords made so far are printed.\n"
    "  2                    An option or value that cannot be used, or options that can\n"
    "                       make no password.\n"
    "  3                    The output could not be written.\n"
    "  4                    No display to open the window on.\n"
    "  5                    The window's library could not be loaded (a broken\n"
    "                       installation).\n");

//: error after --generate
const char* const kTooManyCollisions = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Too many collisions. Please adjust password settings: a) increase password length or "
    "password structure; b) decrease number of generated passwords.");

// The ten arguments of CPassword::Generate.
struct TPasswordOptions {
    int LengthValue = 0;
    int UpperCaseChecked = 0;
    int LowerCaseChecked = 0;
    int NumeralsChecked = 0;
    int DubiousChecked = 0;
    int SpecialChecked = 0;
    int OtherChecked = 0;
    std::u16string OtherStringsValue;
    int PrononceChecked = 0;
    int PrononceValue = 0;
    // Not one of Generate's: each password holds every chosen class at least once.
    bool EveryClass = false;
};

// A check box shows a stored value of 1 or 2 as ticked and anything else as clear.
int Ticked(int stored)
{
    return stored == 1 || stored == 2 ? 1 : 0;
}

// The stored options as the main dialog's Generate command would use them: check boxes as the
// boxes show them, the level as the slider holds it, the length within the Length box's bound.
TPasswordOptions StoredOptions(const CKeyWrSettings& s)
{
    return {std::min(s.LengthValue, kMaxLength),
            Ticked(s.UpperCaseChecked),
            Ticked(s.LowerCaseChecked),
            Ticked(s.NumeralsChecked),
            Ticked(s.DubiousChecked),
            Ticked(s.SpecialChecked),
            Ticked(s.OtherChecked),
            s.OtherStringsValue.toStdU16String(),
            Ticked(s.PrononceChecked),
            std::clamp(s.PrononceValue, 0, 2),
            false};
}

void PrintError(const QString& message)
{
    std::fputs(("KeyWr: " + message + u'\n').toUtf8().constData(), stderr);
}

// An output that could not be written is an error, as for the passwords.
int WriteFailed(int error, const char* what)
{
    PrintError(
        //: an output that could not be written: %1 what (help, version, strength, passwords), %2
        //: the system's reason
        CommandLine::tr("cannot write the %1: %2")
            .arg(CommandLine::tr(what), QString::fromLocal8Bit(std::strerror(error))));
    return kExitWriteFailed;
}

int PrintOut(const QString& text, const char* what)
{
    const QByteArray bytes = text.toUtf8();
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
        return WriteFailed(errno, what);
    return kExitDone;
}

// A whole decimal number from low to high, or nothing: no sign, no blanks, no other characters.
std::optional<int> WholeNumber(const QString& text, int low, int high)
{
    if (text.isEmpty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int value = text.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// A dash and digits only.
bool IsNegative(const QString& text)
{
    return text.size() > 1 && text.startsWith(u'-') &&
           std::all_of(text.begin() + 1, text.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return IsControlUnit(c.unicode()); });
}

// The arguments as text; nothing when one of them is not UTF-8.
std::optional<QStringList> Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString argument =
            utf8(QByteArrayView(argv[i], static_cast<qsizetype>(std::strlen(argv[i]))));
        if (utf8.hasError())
            return std::nullopt;
        arguments << argument;
    }
    return arguments;
}

struct TCommand {
    bool Strength = false;
    int Quantity = 0;
    TPasswordOptions Options;
};

class CArguments {
public:
    CArguments()
    {
        //: --help: the description, lines of at most 90 characters
        m_Parser.setApplicationDescription(CommandLine::tr(
            "Keywright makes random passwords. Without arguments it opens its window, as it does\n"
            "with nothing but Qt's window options (-platform, -display, -style, -stylesheet,\n"
            "-geometry, -qwindowgeometry, -reverse, -session and the others Qt reads, with one\n"
            "dash or two), which cannot be combined with the options below.\n"
            "\n"
            "With --generate or --strength it uses the options stored by the window, which the\n"
            "options below change for this run only; the settings file is never written."));
        m_Parser.addPositionalArgument(QStringLiteral("N"),
                                       //: --help: the count N; %1 the largest
                                       CommandLine::tr("With --generate: how many passwords, 1 to "
                                                       "%1 (default: the stored quantity).")
                                           .arg(kMaxQuantity),
                                       QStringLiteral("[N]"));
        m_Parser.addOptions({m_Help, m_Version, m_Generate, m_Strength, m_Length, m_Classes, m_Own,
                             m_Dubious, m_Pronounce, m_EveryClass});
    }

    // Fills command, or prints what is wrong and returns the exit code; also handles --help
    // and --version.
    std::optional<int> Read(const QStringList& arguments, TCommand& command)
    {
        QStringList arranged;
        if (const std::optional<int> exit = Arrange(arguments, arranged))
            return exit;
        if (!m_Parser.parse(arranged))
            return Unusable(m_Parser.errorText());
        if (m_Parser.isSet(m_Help)) {
            // Without an application object the parser cannot know the program's name.
            return PrintOut(m_Parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                        QStringLiteral("KeyWr")) +
                                CommandLine::tr(kExitCodesHelp),
                            //: what could not be written
                            QT_TRANSLATE_NOOP("CommandLine", "help"));
        }
        if (m_Parser.isSet(m_Version)) {
            //: what could not be written
            return PrintOut(QStringLiteral("Keywright " KW_VERSION "\n"),
                            QT_TRANSLATE_NOOP("CommandLine", "version"));
        }

        const bool generate = m_Parser.isSet(m_Generate);
        command.Strength = m_Parser.isSet(m_Strength);
        if (generate && command.Strength) {
            //: error
            return Unusable(CommandLine::tr("--generate and --strength cannot be combined"));
        }
        if (!generate && !command.Strength) {
            //: error
            return Unusable(
                CommandLine::tr("nothing to do: give --generate or --strength (see --help)"));
        }
        const QStringList positional = m_Parser.positionalArguments();
        if (positional.size() > (generate ? 1 : 0)) {
            //: error: %1 the argument
            return Unusable(CommandLine::tr("unexpected argument '%1'").arg(positional.back()));
        }

        // The profile the window reads at start-up, read the same way; nothing is written to it.
        CAppProfile profile;
        profile.SetRegistryKey(QString::fromUtf16(kRegistryKey));
        CKeyWrSettings stored;
        stored.Load(profile);
        command.Options = StoredOptions(stored);
        command.Quantity = std::min(stored.PasswordsQuantity, kMaxQuantity);
        if (!positional.isEmpty()) {
            const std::optional<int> quantity = WholeNumber(positional[0], 1, kMaxQuantity);
            if (!quantity)
                return NotANumber(QStringLiteral("--generate"), positional[0], kMaxQuantity);
            command.Quantity = *quantity;
        }
        return Override(command.Options);
    }

private:
    // The arguments as the parser takes them: the options first, then "--" and every other
    // argument in the order given. The parser reads any argument with a dash as an option, so a
    // count like "-5" reaches the range check only after "--"; the count of "--generate=N" is
    // another argument as well, since the parser has no form for an optional value.
    std::optional<int> Arrange(const QStringList& given, QStringList& arranged) const
    {
        QStringList options{given.value(0)};
        QStringList others;
        for (qsizetype i = 1; i < given.size(); ++i) {
            const QString& argument = given[i];
            if (argument == u"--") {
                others << given.mid(i + 1);
                break;
            }
            if (argument.startsWith(u"--generate=")) {
                options << QStringLiteral("--generate");
                others << argument.mid(11);
            } else if (!argument.startsWith(u'-') || argument == u"-" || IsNegative(argument)) {
                others << argument;
            } else if (const int span = WindowOptionSpan(argument.toStdString())) {
                if (i + span > given.size())
                    return Unusable(CommandLine::tr("Missing value after '%1'.").arg(argument));
                //: error: %1 the option
                return Unusable(CommandLine::tr("%1 is an option of the window; it cannot be "
                                                "combined with the command line's options")
                                    .arg(argument));
            } else if (TakesNextArgument(argument)) {
                // Said here, since the parser would take the "--" below for the value.
                if (i + 1 == given.size()) {
                    //: error: %1 the option
                    return Unusable(CommandLine::tr("Missing value after '%1'.").arg(argument));
                }
                options << argument << given[++i];
            } else {
                options << argument;
            }
        }
        arranged = options << QStringLiteral("--") << others;
        return std::nullopt;
    }

    bool TakesNextArgument(const QString& argument) const
    {
        return std::any_of(m_ValueOptions.begin(), m_ValueOptions.end(),
                           [&argument](const QCommandLineOption* option) {
                               return argument ==
                                      QStringLiteral("--") + option->names().constFirst();
                           });
    }

    // Each option given replaces the stored value it names.
    std::optional<int> Override(TPasswordOptions& o)
    {
        if (m_Parser.isSet(m_Length)) {
            const QString text = m_Parser.value(m_Length);
            const std::optional<int> length = WholeNumber(text, 1, kMaxLength);
            if (!length)
                return NotANumber(QStringLiteral("--length"), text, kMaxLength);
            o.LengthValue = *length;
        }
        if (m_Parser.isSet(m_Classes)) {
            const QString text = m_Parser.value(m_Classes);
            if (!std::all_of(text.begin(), text.end(),
                             [](QChar c) { return QStringLiteral("ulns").contains(c); }))
                return Unusable(
                    //: error: %1 the value given
                    CommandLine::tr("--classes takes letters from u, l, n and s, not '%1'")
                        .arg(text));
            o.UpperCaseChecked = text.contains(u'u');
            o.LowerCaseChecked = text.contains(u'l');
            o.NumeralsChecked = text.contains(u'n');
            o.SpecialChecked = text.contains(u's');
        }
        if (m_Parser.isSet(m_Own)) {
            const QString text = m_Parser.value(m_Own);
            if (HasControlCharacter(text)) {
                //: error
                return Unusable(CommandLine::tr("--own cannot hold control characters"));
            }
            o.OtherChecked = text.isEmpty() ? 0 : 1;
            o.OtherStringsValue = text.toStdU16String();
        }
        if (m_Parser.isSet(m_Dubious))
            o.DubiousChecked = 1;
        if (m_Parser.isSet(m_Pronounce)) {
            const QString text = m_Parser.value(m_Pronounce);
            const std::optional<int> level = WholeNumber(text, 0, 2);
            if (!level || text.size() != 1) {
                //: error: %1 the value given
                return Unusable(CommandLine::tr("--pronounce takes 0, 1 or 2, not '%1'").arg(text));
            }
            o.PrononceChecked = *level != 0;
            o.PrononceValue = *level;
        }
        o.EveryClass = m_Parser.isSet(m_EveryClass);
        return std::nullopt;
    }

    static int Unusable(const QString& message)
    {
        PrintError(message);
        return kExitUnusable;
    }

    static int NotANumber(const QString& option, const QString& text, int high)
    {
        return Unusable(
            //: error: %1 the option, %2 the largest number, %3 the value given
            CommandLine::tr("%1 takes a whole number from 1 to %2, not '%3'")
                .arg(option)
                .arg(high)
                .arg(text));
    }

    QCommandLineParser m_Parser;
    QCommandLineOption m_Help{{QStringLiteral("h"), QStringLiteral("help")},
                              //: --help: --help
                              CommandLine::tr("Show this help and exit.")};
    //: --help: --version
    QCommandLineOption m_Version{QStringLiteral("version"),
                                 CommandLine::tr("Show the version and exit.")};
    QCommandLineOption m_Generate{
        QStringLiteral("generate"),
        //: --help: --generate
        CommandLine::tr("Print N passwords, one per line, each different from the others.")};
    QCommandLineOption m_Strength{
        QStringLiteral("strength"),
        //: --help: --strength
        CommandLine::tr("Print the entropy of one password and its guessing floor (the bits of "
                        "its most likely value).")};
    QCommandLineOption m_Length{
        QStringLiteral("length"),
        //: --help: --length; %1 the largest
        CommandLine::tr("Characters per password, 1 to %1.").arg(kMaxLength), QStringLiteral("L")};
    QCommandLineOption m_Classes{
        QStringLiteral("classes"),
        //: --help: --classes; the letters stay
        CommandLine::tr("Character classes, any of u (upper case), l "
                        "(lower case), n (numerals), s (special symbols)."),
        QStringLiteral("ulns")};
    QCommandLineOption m_Own{QStringLiteral("own"),
                             //: --help: --own
                             CommandLine::tr("Own symbols to draw from as well (spaces and commas "
                                             "are left out); empty for none."),
                             //: --help: what --own takes
                             CommandLine::tr("SYMBOLS")};
    QCommandLineOption m_Dubious{
        QStringLiteral("exclude-dubious"),
        //: --help: --exclude-dubious
        CommandLine::tr("Leave out easily confused symbols (!1Il0Oo^,.).")};
    QCommandLineOption m_Pronounce{
        QStringLiteral("pronounce"),
        //: --help: --pronounce
        CommandLine::tr("Pronounceable: 0 off, 1 never three non-vowels in a row, 2 vowels and "
                        "non-vowels in turn."),
        QStringLiteral("0|1|2")};
    QCommandLineOption m_EveryClass{
        QStringLiteral("every-class"),
        //: --help: --every-class
        CommandLine::tr(
            "Every class chosen (upper case, lower case, numerals, special symbols, own "
            "symbols) appears at least once in each password; the passwords are as "
            "likely as without the option among those that hold them all.")};
    const std::array<const QCommandLineOption*, 4> m_ValueOptions{&m_Length, &m_Classes, &m_Own,
                                                                  &m_Pronounce};
};

TPasswordPlan PlanOf(const TPasswordOptions& o)
{
    return PlanPassword(o.LengthValue, o.UpperCaseChecked, o.LowerCaseChecked, o.NumeralsChecked,
                        o.DubiousChecked, o.SpecialChecked, o.OtherChecked, o.OtherStringsValue,
                        o.PrononceChecked, o.PrononceValue);
}

// Why no password of plan can hold every chosen class, or nothing when some can.
std::optional<QString> EveryClassCause(const TPasswordPlan& plan)
{
    const int classes = std::popcount(plan.ClassesOn);
    if (plan.Length < classes) {
        //: why no password can be made: %n the classes asked for, %1 the length
        return CommandLine::tr("--every-class asks for %n classes, more than the length of %1",
                               nullptr, classes)
            .arg(plan.Length);
    }
    if ((plan.ClassesOn & kOwnClass) &&
        std::all_of(plan.Entries.begin() + static_cast<std::ptrdiff_t>(plan.OwnStart),
                    plan.Entries.end(), IsDubious) &&
        plan.ExcludeDubious) {
        //: why no password can be made
        return CommandLine::tr("--every-class asks for an own symbol, and every own symbol is "
                               "easily confused and left out");
    }
    if (EveryClassChance(plan) == 0) {
        //: why no password can be made
        return CommandLine::tr("with these options no password can hold every class that "
                               "--every-class asks for (see --pronounce and --length)");
    }
    return std::nullopt;
}

// Why the options can make no password, or nothing when they can: the run is refused rather
// than print the generator's error text as if it were a password, or nothing at all.
std::optional<QString> NoPasswordCause(const TCommand& command)
{
    const TPasswordOptions& o = command.Options;
    // Only a stored value can be out of range; the options given are checked as they are read.
    if (o.LengthValue <= 0) {
        //: why no password can be made: %1 the stored length
        return CommandLine::tr("the stored length is %1 (give --length)").arg(o.LengthValue);
    }
    const TPasswordPlan plan = PlanOf(o);
    if (plan.Outcome != TPasswordPlan::EOutcome::Draw) {
        if (o.OtherChecked && !o.OtherStringsValue.empty()) {
            //: why no password can be made
            return CommandLine::tr("the own symbols are all left out (spaces, commas and control "
                                   "characters are never drawn) and no character class is chosen");
        }
        //: why no password can be made
        return CommandLine::tr(
            "no character class is chosen and there are no own symbols (see --classes and --own)");
    }
    if (plan.ExcludeDubious && std::all_of(plan.Entries.begin(), plan.Entries.end(), IsDubious)) {
        //: why no password can be made
        return CommandLine::tr("every symbol to draw from is easily confused, and easily confused "
                               "symbols are left out");
    }
    if (!command.Strength && command.Quantity <= 0) {
        //: why no password can be made: %1 the stored quantity
        return CommandLine::tr("the stored quantity is %1 (give the count after --generate)")
            .arg(command.Quantity);
    }
    if (o.EveryClass)
        return EveryClassCause(plan);
    return std::nullopt;
}

// The main dialog's Generate command, printing instead of listing: every password of the run
// distinct, and the run given up once its collisions reach the quantity.
int PrintPasswords(const TCommand& command)
{
    // A reader that goes away shows as EPIPE on the next write.
    std::signal(SIGPIPE, SIG_IGN);
    CLineWriter out(STDOUT_FILENO);
    // Room for the whole run from the start; own symbols with surrogate pairs may need more.
    CPasswordSet used(static_cast<std::size_t>(std::max(command.Quantity, 0)),
                      static_cast<std::size_t>(std::max(command.Options.LengthValue, 0)));
    std::uint32_t collisions = 0;
    bool tooManyCollisions = false;
    // The options are planned once for the run, not once for each password as the dialog's
    // Generate does: the same draws, without building the pool again for each.
    std::optional<CPlannedDraw> plain;
    std::optional<CEveryClassDraw> everyClass;
    if (command.Options.EveryClass)
        everyClass.emplace(PlanOf(command.Options));
    else
        plain.emplace(PlanOf(command.Options));
    CSystemRandom random;
    // A few passwords are drawn ahead of the uniqueness test so that its lookups in memory
    // overlap; they are tested and printed in the order drawn, and the draws do not depend on
    // the test, so the run is the one that drawing each in turn would make.
    constexpr int kAhead = 8;
    std::array<std::u16string, kAhead> ahead;
    int drawn = 0;
    int next = 0;
    for (int k = 0; k < command.Quantity && out.State() == CLineWriter::EState::Open;) {
        if (next == drawn) {
            drawn = 0;
            next = 0;
            while (drawn < std::min(kAhead, command.Quantity - k)) {
                std::u16string& pwd = ahead[static_cast<std::size_t>(drawn)];
                if (everyClass) {
                    everyClass->Draw(random, pwd);
                } else if (!plain->Draw(random, pwd)) {
                    // All the draws for the first character hit excluded symbols, which happens
                    // now and then when almost every symbol is an excluded one: not a password,
                    // the next attempt draws afresh.
                    continue;
                }
                used.Prefetch(pwd);
                ++drawn;
            }
        }
        const std::u16string& pwd = ahead[static_cast<std::size_t>(next++)];
        if (used.Insert(pwd)) {
            out.Line(pwd);
            ++k;
        } else if (++collisions >= static_cast<std::uint32_t>(command.Quantity)) {
            tooManyCollisions = true;
            break;
        }
    }
    out.Flush();

    switch (out.State()) {
    case CLineWriter::EState::ReaderGone:
        return kExitDone;
    case CLineWriter::EState::Failed:
        //: what could not be written
        return WriteFailed(out.Error(), QT_TRANSLATE_NOOP("CommandLine", "passwords"));
    case CLineWriter::EState::Open:
        break;
    }
    if (tooManyCollisions) {
        PrintError(CommandLine::tr(kTooManyCollisions));
        return kExitCollisions;
    }
    return kExitDone;
}

int PrintStrength(const TPasswordOptions& o)
{
    const TStrength strength =
        MeasureStrength(o.LengthValue, o.UpperCaseChecked, o.LowerCaseChecked, o.NumeralsChecked,
                        o.DubiousChecked, o.SpecialChecked, o.OtherChecked, o.OtherStringsValue,
                        o.PrononceChecked, o.PrononceValue, o.EveryClass);
    //: what could not be written
    return PrintOut(QString::fromStdString(DescribeStrength(strength)) + u'\n',
                    QT_TRANSLATE_NOOP("CommandLine", "strength"));
}

}  // namespace

int RunCommandLine(int argc, char* argv[])
{
    // Translations are installed on an application object, made only when the user's language
    // has one: an English run goes without it, as quick as ever. It is given none of our
    // arguments, only the name the help shows, as it does without the object.
    static char programName[] = "KeyWr";
    char* applicationArgv[] = {programName, nullptr};
    int applicationArgc = 1;
    std::optional<QCoreApplication> application;
    if (TranslationFits()) {
        application.emplace(applicationArgc, applicationArgv);
        InstallTranslations();
    }
    const std::optional<QStringList> arguments = Arguments(argc, argv);
    if (!arguments) {
        //: error
        PrintError(CommandLine::tr("the arguments must be UTF-8"));
        return kExitUnusable;
    }
    TCommand command;
    CArguments reader;
    if (const std::optional<int> exit = reader.Read(*arguments, command))
        return *exit;
    if (const std::optional<QString> cause = NoPasswordCause(command)) {
        //: error: the reason follows
        PrintError(CommandLine::tr("no password can be made: ") + *cause);
        return kExitUnusable;
    }
    return command.Strength ? PrintStrength(command.Options) : PrintPasswords(command);
}

}  // namespace kw
