// SPDX-License-Identifier: MIT
#pragma once

#include "generator/KnownSites.h"
#include "generator/RulesDraw.h"

#include <QString>

#include <memory>

namespace kw {

// What the window's site field and length options come to: the rules in plain words and the
// draw of passwords that meet them, or why there is none, with its place in the rules.
struct TSitePasswordPlan {
    QString SiteDomain;   // the known site whose rules apply; empty for rules typed in
    QString Description;  // the rules in plain words; empty when they do not parse
    QString Problem;      // why no password can be drawn; empty when Draw is set
    std::shared_ptr<const CRulesDraw> Draw;
    int Shortest = 0, Longest = 0;  // the lengths the rules allow, once they parse
};

// Whether text is a rules text ("minlength: 8; ...") rather than a site's domain or address.
bool LooksLikeRules(const QString& text);

// text: a site's domain or address, looked up in sites, or a rules text. length: 0 for the rules'
// own default; bits: above 0 for the shortest length whose guessing floor reaches it (in place of
// length).
TSitePasswordPlan PlanSitePassword(const QString& text, const CKnownSites& sites, int length,
                                   int bits);

}  // namespace kw
