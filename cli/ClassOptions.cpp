// SPDX-License-Identifier: MIT
#include "cli/ClassOptions.h"

#include "cli/Command.h"
#include "cli/CommandLineText.h"
#include "generator/Utf16.h"
#include "settings/KeyWrSettings.h"

#include <algorithm>

namespace kw {
namespace {

// Looks at single UTF-16 units; an empty text has none, so it passes.
bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return IsControlUnit(c.unicode()); });
}

}  // namespace

// Lays the given options over the values already in command.Options, one after another. The first
// unusable value ends the call with the int its error helper returns, and fields set before it
// stay changed; nullopt means all were taken.
std::optional<int> CClassOptions::Apply(const TGivenArguments& given, TCommand& command)
{
    TPasswordOptions& o = command.Options;
    if (given.IsSet(EOption::Length)) {
        const QString text = given.Value(EOption::Length);
        const std::optional<int> length = WholeNumber(text, 1, kMaxLength);
        if (!length)
            return NotANumber(OptionFlag(EOption::Length), text, kMaxLength);
        o.LengthValue = *length;
    }
    if (given.IsSet(EOption::Classes)) {
        const QString text = given.Value(EOption::Classes);
        // An empty value passes this test too, and then clears all four classes below.
        if (!std::all_of(text.begin(), text.end(),
                         [](QChar c) { return QStringLiteral("ulns").contains(c); }))
            return Unusable(
                //: error: %1 the value given
                CommandLine::tr("--classes takes letters from u, l, n and s, not '%1'").arg(text));
        // The letters replace the whole choice: "ln" ticks lower case and numerals and clears the
        // other two.
        o.UpperCaseChecked = text.contains(u'u');
        o.LowerCaseChecked = text.contains(u'l');
        o.NumeralsChecked = text.contains(u'n');
        o.SpecialChecked = text.contains(u's');
    }
    if (given.IsSet(EOption::Own)) {
        const QString text = given.Value(EOption::Own);
        if (HasControlCharacter(text)) {
            //: error
            return Unusable(CommandLine::tr("--own cannot hold control characters"));
        }
        // An empty --own switches a stored set of own symbols off.
        o.OtherChecked = text.isEmpty() ? 0 : 1;
        o.OtherStringsValue = text.toStdU16String();
    }
    // Can only switch the exclusion on; without the option the stored choice stands.
    if (given.IsSet(EOption::ExcludeDubious))
        o.DubiousChecked = 1;
    if (given.IsSet(EOption::Pronounce)) {
        const QString text = given.Value(EOption::Pronounce);
        const std::optional<int> level = WholeNumber(text, 0, 2);
        // The size test refuses "02" even where it reads as 2.
        if (!level || text.size() != 1) {
            //: error: %1 the value given
            return Unusable(CommandLine::tr("--pronounce takes 0, 1 or 2, not '%1'").arg(text));
        }
        o.PrononceChecked = *level != 0;
        o.PrononceValue = *level;
    }
    // Set either way, so leaving the option out means false.
    o.EveryClass = given.IsSet(EOption::EveryClass);
    return std::nullopt;
}

}  // namespace kw
