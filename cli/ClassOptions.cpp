// SPDX-License-Identifier: MIT
#include "cli/ClassOptions.h"

#include "cli/Command.h"
#include "cli/CommandLineText.h"
#include "generator/LongestPassword.h"
#include "generator/Utf16.h"

#include <algorithm>

namespace kw {
namespace {

bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return IsControlUnit(c.unicode()); });
}

}  // namespace

CClassOptions::CClassOptions()
    : m_Length(QStringLiteral("length"),
               //: --help: --length; %1 the largest
               CommandLine::tr("Characters per password, 1 to %1.").arg(kLongestPassword),
               QStringLiteral("L"))
    , m_Classes(QStringLiteral("classes"),
                //: --help: --classes; the letters stay
                CommandLine::tr("Character classes, any of u (upper case), l "
                                "(lower case), n (numerals), s (special symbols)."),
                QStringLiteral("ulns"))
    , m_Own(QStringLiteral("own"),
            //: --help: --own
            CommandLine::tr("Own symbols to draw from as well (spaces and commas "
                            "are left out); empty for none."),
            //: --help: what --own takes
            CommandLine::tr("SYMBOLS"))
    , m_Dubious(QStringLiteral("exclude-dubious"),
                //: --help: --exclude-dubious
                CommandLine::tr("Leave out easily confused symbols (!1Il0Oo^,.)."))
    , m_Pronounce(QStringLiteral("pronounce"),
                  //: --help: --pronounce
                  CommandLine::tr("Pronounceable: 0 off, 1 never three non-vowels in a row, 2 "
                                  "vowels and non-vowels in turn."),
                  QStringLiteral("0|1|2"))
    , m_EveryClass(QStringLiteral("every-class"),
                   //: --help: --every-class
                   CommandLine::tr("Every class chosen (upper case, lower case, numerals, special "
                                   "symbols, own symbols) appears at least once in each password; "
                                   "the passwords are as likely as without the option among those "
                                   "that hold them all."))
{}

std::vector<const QCommandLineOption*> CClassOptions::Options() const
{
    return {&m_Length, &m_Classes, &m_Own, &m_Dubious, &m_Pronounce, &m_EveryClass};
}

std::optional<int> CClassOptions::Apply(const QCommandLineParser& parser, TCommand& command)
{
    TPasswordOptions& o = command.Options;
    if (parser.isSet(m_Length)) {
        const QString text = parser.value(m_Length);
        const std::optional<int> length = WholeNumber(text, 1, kLongestPassword);
        if (!length)
            return NotANumber(QStringLiteral("--length"), text, kLongestPassword);
        o.LengthValue = *length;
    }
    if (parser.isSet(m_Classes)) {
        const QString text = parser.value(m_Classes);
        if (!std::all_of(text.begin(), text.end(),
                         [](QChar c) { return QStringLiteral("ulns").contains(c); }))
            return Unusable(
                //: error: %1 the value given
                CommandLine::tr("--classes takes letters from u, l, n and s, not '%1'").arg(text));
        o.UpperCaseChecked = text.contains(u'u');
        o.LowerCaseChecked = text.contains(u'l');
        o.NumeralsChecked = text.contains(u'n');
        o.SpecialChecked = text.contains(u's');
    }
    if (parser.isSet(m_Own)) {
        const QString text = parser.value(m_Own);
        if (HasControlCharacter(text)) {
            //: error
            return Unusable(CommandLine::tr("--own cannot hold control characters"));
        }
        o.OtherChecked = text.isEmpty() ? 0 : 1;
        o.OtherStringsValue = text.toStdU16String();
    }
    if (parser.isSet(m_Dubious))
        o.DubiousChecked = 1;
    if (parser.isSet(m_Pronounce)) {
        const QString text = parser.value(m_Pronounce);
        const std::optional<int> level = WholeNumber(text, 0, 2);
        if (!level || text.size() != 1) {
            //: error: %1 the value given
            return Unusable(CommandLine::tr("--pronounce takes 0, 1 or 2, not '%1'").arg(text));
        }
        o.PrononceChecked = *level != 0;
        o.PrononceValue = *level;
    }
    o.EveryClass = parser.isSet(m_EveryClass);
    return std::nullopt;
}

}  // namespace kw
