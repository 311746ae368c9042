// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

// The password rules of one known site, as its entry in the list of known sites gives them.
struct TKnownSite {
    std::u32string Rules;
    // Only the domain itself, not its subdomains, has these rules.
    bool ExactDomainOnly = false;
};

// The sites whose password rules are known, by domain. A later list added over an earlier one
// replaces the sites they share, so the user's own list overrides the shipped one.
class CKnownSites {
public:
    struct TFound {
        std::string Domain;  // the known site's domain, which may be a parent of the one asked
        const TKnownSite* Site = nullptr;
    };

    // domain: as NormalizeDomain gives it; an earlier site of the same domain is replaced.
    void Add(std::string domain, TKnownSite site);

    // The site of the domain (normalised first), else of its nearest parent domain that holds
    // its subdomains: "secure.example.com" finds "example.com".
    std::optional<TFound> Find(std::string_view domain) const;

    // Every site, in domain order.
    const std::map<std::string, TKnownSite>& All() const { return m_Sites; }
    bool Empty() const { return m_Sites.empty(); }

    // The host name of a domain or address as a user types or pastes it ("https://Secure.
    // Example.com:443/login" gives "secure.example.com"): ASCII lower case, without scheme,
    // user, port, path or final dot. Nothing when what is left is not a host name (labels of
    // letters, digits and '-', separated by single dots).
    static std::optional<std::string> NormalizeDomain(std::string_view text);

private:
    std::map<std::string, TKnownSite> m_Sites;
};

}  // namespace kw
