// SPDX-License-Identifier: MIT
#include "generator/KnownSites.h"

#include <algorithm>
#include <utility>

namespace kw {
namespace {

// Keeps sites by domain and finds the one that governs an address as typed. Find reduces the text
// to a bare host with NormalizeDomain, then asks the map for that name and for one parent after
// another, dropping a label each time, so the nearest match wins. Add stores its key as it stands,
// so a key that is not already normalised may never be found.
bool IsHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void CKnownSites::Add(std::string domain, TKnownSite site)
{
    m_Sites.insert_or_assign(std::move(domain), std::move(site));
}

std::optional<CKnownSites::TFound> CKnownSites::Find(std::string_view domain) const
{
    const std::optional<std::string> host = NormalizeDomain(domain);
    if (!host)
        return std::nullopt;
    std::string_view name = *host;
    // True for the first name alone: a site marked ExactDomainOnly answers for itself, but is
    // passed over when reached from a subdomain, and the search goes on to its parent.
    for (bool asked = true;; asked = false) {
        const auto it = m_Sites.find(std::string(name));
        // The pointer leads into the map, so a later Add of the same domain changes what the
        // caller sees through it.
        if (it != m_Sites.end() && (asked || !it->second.ExactDomainOnly))
            return TFound{it->first, &it->second};
        const auto dot = name.find('.');
        if (dot == std::string_view::npos)
            return std::nullopt;
        name.remove_prefix(dot + 1);
    }
}

std::optional<std::string> CKnownSites::NormalizeDomain(std::string_view text)
{
    text = Trimmed(text);
    if (const auto scheme = text.find("://"); scheme != std::string_view::npos)
        text.remove_prefix(scheme + 3);
    // The path goes before '@' is sought, since "example.com/@name" has one that ends no user
    // part; the user goes before the port, since "user:pw@host" has a colon of its own.
    text = text.substr(0, text.find_first_of("/?#"));
    if (const auto at = text.rfind('@'); at != std::string_view::npos)
        text.remove_prefix(at + 1);
    if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view port = text.substr(colon + 1);
        // An empty port passes, so "example.com:" gives "example.com"; a second colon fails here.
        if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        text = text.substr(0, colon);
    }
    if (!text.empty() && text.back() == '.')
        text.remove_suffix(1);
    std::string host(text);
    std::transform(host.begin(), host.end(), host.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    const bool wellFormed = !host.empty() &&
                            std::all_of(host.begin(), host.end(), IsHostCharacter) &&
                            host.front() != '.' && host.find("..") == std::string::npos;
    if (!wellFormed)
        return std::nullopt;
    return host;
}

}  // namespace kw
