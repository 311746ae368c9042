// SPDX-License-Identifier: MIT
#include "app/RulesDescription.h"

#include "platform/core/Translation.h"

#include <QStringList>

namespace kw {
namespace {

// One class of a required group, as "one %1" completes it.
QString RequiredClass(const TRulesClass& c)
{
    const QString text = QString::fromStdU32String(c.Text).trimmed().toLower();
    if (text == u"upper")
        return Translate("RulesDescription", "upper case letter");
    if (text == u"lower")
        return Translate("RulesDescription", "lower case letter");
    if (text == u"digit")
        return Translate("RulesDescription", "digit");
    if (text == u"special")
        return Translate("RulesDescription", "special symbol");
    if (text == u"ascii-printable")
        return Translate("RulesDescription", "printable ASCII character");
    if (text == u"unicode")
        return Translate("RulesDescription", "character");
    //: %1 the characters of a set, as the rules list them
    return Translate("RulesDescription", "of %1")
        .arg(QString::fromStdU32String(c.Text).mid(1).chopped(1));
}

// One class of an allowed property, in the plural.
QString AllowedClass(const TRulesClass& c)
{
    const QString text = QString::fromStdU32String(c.Text).trimmed().toLower();
    if (text == u"upper")
        return Translate("RulesDescription", "upper case letters");
    if (text == u"lower")
        return Translate("RulesDescription", "lower case letters");
    if (text == u"digit")
        return Translate("RulesDescription", "digits");
    if (text == u"special")
        return Translate("RulesDescription", "special symbols");
    if (text == u"ascii-printable")
        return Translate("RulesDescription", "printable ASCII characters");
    if (text == u"unicode")
        return Translate("RulesDescription", "any character");
    return QString::fromStdU32String(c.Text).mid(1).chopped(1);
}

QString Lengths(const TRulesLengths& lengths)
{
    if (lengths.Shortest == lengths.Longest)
        //: %1 the only length the rules allow
        return Translate("RulesDescription", "exactly %1 characters").arg(lengths.Shortest);
    //: %1 the shortest length, %2 the longest
    return Translate("RulesDescription", "%1 to %2 characters")
        .arg(lengths.Shortest)
        .arg(lengths.Longest);
}

}  // namespace

QString DescribeRules(const TSiteRules& rules, const TRulesLengths& lengths)
{
    QStringList parts{Lengths(lengths)};
    QStringList groups;
    for (const TRulesGroup& group : rules.Required) {
        QStringList classes;
        for (const TRulesClass& c : group.Classes)
            classes << RequiredClass(c);
        //: joins the classes of one required group: "upper case letter or digit"
        groups << classes.join(Translate("RulesDescription", " or "));
    }
    if (!groups.isEmpty()) {
        //: joins the required groups: "one digit and one of !#$"
        const QString joined = groups.join(Translate("RulesDescription", " and one "));
        //: %1 the required groups, joined
        parts << Translate("RulesDescription", "at least one %1").arg(joined);
    }
    QStringList allowed;
    for (const TRulesGroup& group : rules.Allowed)
        for (const TRulesClass& c : group.Classes)
            allowed << AllowedClass(c);
    if (!allowed.isEmpty()) {
        const QString classes = allowed.join(u", ");
        if (rules.Required.empty())
            //: %1 the classes a password may hold, joined by commas
            parts << Translate("RulesDescription", "made of %1").arg(classes);
        else
            //: %1 the further classes a password may hold, joined by commas
            parts << Translate("RulesDescription", "may also hold %1").arg(classes);
    } else if (rules.Required.empty()) {
        parts << Translate("RulesDescription", "any printable ASCII character");
    }
    if (rules.MaxConsecutive) {
        //: %1 the longest run of one character the rules allow
        parts << Translate("RulesDescription", "no more than %1 identical characters in a row")
                     .arg(*rules.MaxConsecutive);
    }
    return parts.join(u"; ");
}

}  // namespace kw
