// SPDX-License-Identifier: MIT
#include "platform/core/RulesProblemText.h"

#include <QCoreApplication>

namespace kw {

QString RulesProblemCause(const TRulesProblem& p, const TRulesLengths* lengths)
{
    using K = TRulesProblem::EKind;
    const QString word = QString::fromStdU32String(p.Word);
    QString cause;
    switch (p.Kind) {
    case K::ExpectedName:
        //: --rules: what is wrong in the rules text
        cause = QCoreApplication::translate("CommandLine", "a property name is missing");
        break;
    case K::ExpectedColon:
        //: --rules: %1 the property's name
        cause = QCoreApplication::translate("CommandLine", "':' is missing after '%1'").arg(word);
        break;
    case K::ExpectedClass:
        //: --rules: where a class such as upper or [abc] should stand
        cause = QCoreApplication::translate("CommandLine", "a class is missing");
        break;
    case K::UnknownClass:
        //: --rules: %1 the name given; the names stay in English
        cause = QCoreApplication::translate("CommandLine",
                                            "unknown class '%1' (upper, lower, digit, special, "
                                            "ascii-printable, unicode or a set in [ ])")
                    .arg(word);
        break;
    case K::UnclosedSet:
        //: --rules
        cause = QCoreApplication::translate("CommandLine", "'[' is not closed by ']'");
        break;
    case K::DashNotFirst:
        //: --rules
        cause = QCoreApplication::translate("CommandLine", "'-' may stand only first in a set");
        break;
    case K::EmptySet:
        //: --rules
        cause = QCoreApplication::translate(
            "CommandLine", "the set holds no ASCII printable character (']' may stand "
                           "only last)");
        break;
    case K::ExpectedNumber:
        //: --rules: %1 what stands where a number should
        cause = QCoreApplication::translate("CommandLine", "a whole number is missing, not '%1'")
                    .arg(word);
        break;
    case K::NumberTooLarge:
        //: --rules: %1 the number
        cause = QCoreApplication::translate("CommandLine", "the number %1 is too large").arg(word);
        break;
    case K::ZeroConsecutive:
        //: --rules
        cause = QCoreApplication::translate("CommandLine", "max-consecutive must be at least 1");
        break;
    case K::ZeroMaxLength:
        //: --rules
        cause = QCoreApplication::translate("CommandLine", "maxlength must be at least 1");
        break;
    case K::ExpectedSeparator:
        //: --rules: %1 the character found
        cause = QCoreApplication::translate("CommandLine", "';' is missing before '%1'").arg(word);
        break;
    case K::MinAboveMax:
        //: --rules: no password can meet them; %1 the maxlength
        cause = QCoreApplication::translate("CommandLine", "minlength is above maxlength %1")
                    .arg(p.Number);
        break;
    case K::TooLong:
        //: --rules: %1 the longest password the program makes
        cause = QCoreApplication::translate("CommandLine",
                                            "minlength is above %1, the longest password")
                    .arg(p.Number);
        break;
    case K::ExcludedClass:
        //: --rules: %1 the class as written
        cause = QCoreApplication::translate("CommandLine", "--exclude leaves no character of '%1'")
                    .arg(word);
        break;
    case K::TooFewCharacters:
        //: --rules: %n the fewest characters that hold every required group
        cause = QCoreApplication::translate(
            "CommandLine", "the required groups need at least %n characters", nullptr, p.Number);
        break;
    case K::NoRunPossible:
        //: --rules
        cause = QCoreApplication::translate(
            "CommandLine", "with one character to draw from, max-consecutive allows no "
                           "password of the length asked for");
        break;
    case K::TooManyGroups:
        //: --rules
        cause = QCoreApplication::translate(
            "CommandLine", "too many overlapping required groups to count exactly");
        break;
    case K::LengthOutside:
        if (lengths) {
            //: --rules: %1 the length asked for, %2 to %3 the lengths the rules allow
            cause = QCoreApplication::translate(
                        "CommandLine", "the length %1 is outside what the rules allow, %2 to %3")
                        .arg(p.Number)
                        .arg(lengths->Shortest)
                        .arg(lengths->Longest);
        } else {
            //: --rules: %1 the length asked for
            cause = QCoreApplication::translate("CommandLine",
                                                "the length %1 is outside what the rules allow")
                        .arg(p.Number);
        }
        break;
    }
    return cause;
}

}  // namespace kw
