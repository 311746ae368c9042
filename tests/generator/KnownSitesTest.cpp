// SPDX-License-Identifier: MIT
// The known sites by domain: what a typed or pasted address comes to, which site a subdomain
// finds, and a later list over an earlier one.
#include "generator/KnownSites.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kw {
namespace {

// An address is cut down to its host: the scheme, user and password, port, path, surrounding
// blanks and a closing dot go, and capitals become lower case. What does not leave a plain ASCII
// host comes back as nullopt, not as an empty string.
TEST(KnownSites, NormalizesWhatAUserTypesOrPastes)
{
    // The ü row is written as two literals because a hex escape swallows each hex digit after it,
    // and the "c" of "cher" is one.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"example.com", "example.com"},
        {"  Example.COM \n", "example.com"},
        {"https://Secure.Example.com:443/login?next=/#top", "secure.example.com"},
        {"user:pw@shop.example.com/cart", "shop.example.com"},
        {"example.com.", "example.com"},
        {"xn--bcher-kva.example", "xn--bcher-kva.example"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"https://", std::nullopt},
        {"exa mple.com", std::nullopt},
        {"example..com", std::nullopt},
        {".example.com", std::nullopt},
        {"b\xC3\xBC"
         "cher.example",
         std::nullopt},  // an internationalised name, not yet ASCII
        {"minlength: 8; required: digit", std::nullopt},
        {"example.com:https", std::nullopt},
    };
    // The quotes make blanks and the empty text visible in a failure message.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CKnownSites::NormalizeDomain(text), expected) << '"' << text << '"';
}

TEST(KnownSites, ASubdomainFindsItsNearestKnownParent)
{
    // Two nested domains are listed, so login.bank.example.com has two known parents and has to
    // get the longer one.
    CKnownSites sites;
    sites.Add("example.com", {U"minlength: 8", false});
    sites.Add("bank.example.com", {U"minlength: 12", false});
    sites.Add("exact.org", {U"minlength: 6", true});
    // A null second entry means no site is found. "notexample.com" ends in the letters of a known
    // domain, but the match has to begin at a label.
    const std::pair<const char*, const char*> cases[] = {
        {"example.com", "example.com"},
        {"secure.example.com", "example.com"},
        {"a.b.c.example.com", "example.com"},
        {"login.bank.example.com", "bank.example.com"},
        {"https://BANK.example.com/", "bank.example.com"},
        {"exact.org", "exact.org"},
        {"www.exact.org", nullptr},  // exact-domain-match-only
        {"other.com", nullptr},
        {"com", nullptr},
        {"notexample.com", nullptr},
        {"not a domain", nullptr},
    };
    for (const auto& [asked, found] : cases) {
        const auto site = sites.Find(asked);
        if (!found) {
            // The streamed text is evaluated only on failure, when site holds a value, so the
            // dereference never meets an empty result.
            EXPECT_FALSE(site) << asked << " found " << site->Domain;
            continue;
        }
        ASSERT_TRUE(site) << asked;
        EXPECT_EQ(site->Domain, found) << asked;
        // Find gives the address of the entry kept in sites, so the pointer is good only while
        // that entry stays there.
        EXPECT_EQ(site->Site, &sites.All().at(found));
    }
}

TEST(KnownSites, ALaterListReplacesTheSitesItShares)
{
    CKnownSites sites;
    sites.Add("a.com", {U"minlength: 8", false});
    sites.Add("b.com", {U"minlength: 9", true});
    sites.Add("b.com", {U"minlength: 10", false});
    sites.Add("c.com", {U"minlength: 11", false});
    ASSERT_EQ(sites.All().size(), 3u);
    EXPECT_EQ(sites.All().at("a.com").Rules, U"minlength: 8");
    EXPECT_EQ(sites.All().at("b.com").Rules, U"minlength: 10");
    // The flag has to be replaced along with the rules: had the earlier true survived, x.b.com
    // below would find nothing.
    EXPECT_FALSE(sites.All().at("b.com").ExactDomainOnly);
    EXPECT_EQ(sites.Find("x.b.com")->Domain, "b.com");
}

}  // namespace
}  // namespace kw
