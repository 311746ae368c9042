// SPDX-License-Identifier: MIT
#include "platform/core/RulesProblemText.h"

#include "platform/core/Translation.h"

namespace kw {
QString RulesProblemCause(const TRulesProblem& p)
{
    using K = TRulesProblem::EKind;
    const QString word = QString::fromStdU32String(p.Word);
    QString cause;
    switch (p.Kind) {
    case K::ExpectedName:
        //: --rules: what is wrong in the rules text
        cause = Translate("CommandLine", "a property name is missing");
        break;
    case K::ExpectedColon:
        //: --rules: %1 the property's name
        cause = Translate("CommandLine", "':' is missing after '%1'").arg(word);
        break;
    case K::ExpectedClass:
        //: --rules: where a class such as upper or [abc] should stand
        cause = Translate("CommandLine", "a class is missing");
        break;
    case K::UnknownClass:
        //: --rules: %1 the name given; the names stay in English
        cause = Translate("CommandLine", "unknown class '%1' (upper, lower, digit, special, "
                                         "ascii-printable, unicode or a set in [ ])")
                    .arg(word);
        break;
    case K::UnclosedSet:
        //: --rules
        cause = Translate("CommandLine", "'[' is not closed by ']'");
        break;
    case K::DashNotFirst:
        //: --rules
        cause = Translate("CommandLine", "'-' may stand only first in a set");
        break;
    case K::EmptySet:
        //: --rules
        cause =
            Translate("CommandLine", "the set holds no ASCII printable character (']' may stand "
                                     "only last)");
        break;
    case K::ExpectedNumber:
        //: --rules: %1 what stands where a number should
        cause = Translate("CommandLine", "a whole number is missing, not '%1'").arg(word);
        break;
    case K::NumberTooLarge:
        //: --rules: %1 the number
        cause = Translate("CommandLine", "the number %1 is too large").arg(word);
        break;
    case K::ZeroConsecutive:
        //: --rules
        cause = Translate("CommandLine", "max-consecutive must be at least 1");
        break;
    case K::ExpectedSeparator:
        //: --rules: %1 the character found
        cause = Translate("CommandLine", "';' is missing before '%1'").arg(word);
        break;
    case K::MinAboveMax:
        //: --rules: no password can meet them; %1 the maxlength
        cause = Translate("CommandLine", "minlength is above maxlength %1").arg(p.Number);
        break;
    case K::TooLong:
        //: --rules: %1 the longest password the program makes
        cause =
            Translate("CommandLine", "minlength is above %1, the longest password").arg(p.Number);
        break;
    case K::ExcludedClass:
        //: --rules: %1 the class as written
        cause = Translate("CommandLine", "--exclude leaves no character of '%1'").arg(word);
        break;
    case K::TooFewCharacters:
        //: --rules: %1 the fewest characters that hold every required group
        cause = Translate("CommandLine", "the required groups need at least %1 characters")
                    .arg(p.Number);
        break;
    case K::NoRunPossible:
        //: --rules
        cause =
            Translate("CommandLine", "with one character to draw from, max-consecutive allows no "
                                     "password of the length asked for");
        break;
    case K::TooManyGroups:
        //: --rules
        cause = Translate("CommandLine", "too many overlapping required groups to count exactly");
        break;
    case K::LengthOutside:
        //: --rules: %1 the length asked for
        cause =
            Translate("CommandLine", "the length %1 is outside what the rules allow").arg(p.Number);
        break;
    }
    return cause;
}

}  // namespace kw
