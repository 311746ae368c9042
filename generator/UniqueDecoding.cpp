// SPDX-License-Identifier: MIT
#include "generator/UniqueDecoding.h"

#include "generator/HashIndex.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace kw {
namespace {

// A polynomial hash that a prefix extends one unit at a time; equal hashes are always checked
// against the texts, so a collision costs work, never a wrong answer.
constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15;

std::uint64_t Extend(std::uint64_t hash, char16_t unit)
{
    return hash * kBase + unit + 1;
}

std::uint64_t RollingHash(std::u16string_view text)
{
    std::uint64_t hash = 0;
    for (const char16_t unit : text)
        hash = Extend(hash, unit);
    return hash;
}

class CSardinasPatterson {
public:
    CSardinasPatterson(std::vector<std::u16string_view> codewords, std::size_t workLimit)
        : m_Sorted(std::move(codewords))
        , m_WorkLimit(workLimit)
    {}

    EDecoding Run()
    {
        std::size_t units = 0;
        for (const std::u16string_view codeword : m_Sorted)
            units += codeword.size();
        std::sort(m_Sorted.begin(), m_Sorted.end());
        if (std::adjacent_find(m_Sorted.begin(), m_Sorted.end()) != m_Sorted.end())
            return EDecoding::Ambiguous;
        // A codeword that is a prefix of others is one of its next neighbour in sorted order.
        bool prefixFree = true;
        for (std::size_t i = 0; i + 1 < m_Sorted.size() && prefixFree; ++i)
            prefixFree = !m_Sorted[i + 1].starts_with(m_Sorted[i]);
        if (prefixFree)
            return EDecoding::Unique;

        if (!Charge(units))
            return EDecoding::NotDecided;
        m_Codewords = CHashIndex(m_Sorted.size());
        for (std::uint32_t n = 0; n < m_Sorted.size(); ++n) {
            m_Codewords.FindOrAdd(RollingHash(m_Sorted[n]), n, [](std::uint32_t) { return false; });
            m_Lengths.push_back(m_Sorted[n].size());
        }
        std::sort(m_Lengths.begin(), m_Lengths.end());
        m_Lengths.erase(std::unique(m_Lengths.begin(), m_Lengths.end()), m_Lengths.end());

        // The codewords that one is a proper prefix of follow it in sorted order.
        for (std::size_t i = 0; i < m_Sorted.size(); ++i) {
            const std::u16string_view prefix = m_Sorted[i];
            for (std::size_t j = i + 1; j < m_Sorted.size(); ++j) {
                if (!Charge(prefix.size()))
                    return EDecoding::NotDecided;
                if (!m_Sorted[j].starts_with(prefix))
                    break;
                if (!Dangling(m_Sorted[j].substr(prefix.size())))
                    return EDecoding::NotDecided;
            }
        }
        while (!m_Pending.empty()) {
            const std::u16string_view suffix = m_Suffixes[m_Pending.back()];
            const std::uint64_t hash = m_SuffixHashes[m_Pending.back()];
            m_Pending.pop_back();
            if (IsCodeword(hash, suffix))
                return EDecoding::Ambiguous;
            if (!Prefixes(suffix) || !Extensions(suffix))
                return EDecoding::NotDecided;
        }
        return EDecoding::Unique;
    }

private:
    bool Charge(std::size_t steps)
    {
        m_Work += steps;
        return m_Work <= m_WorkLimit;
    }

    bool IsCodeword(std::uint64_t hash, std::u16string_view text)
    {
        return m_Codewords.Find(hash, [&](std::uint32_t n) {
            Charge(text.size());
            return m_Sorted[n] == text;
        }) != CHashIndex::kNone;
    }

    // Records a dangling suffix, once for each text.
    bool Dangling(std::u16string_view suffix)
    {
        if (!Charge(suffix.size()))
            return false;
        const auto number = static_cast<std::uint32_t>(m_Suffixes.size());
        const std::uint64_t hash = RollingHash(suffix);
        if (m_Seen.FindOrAdd(hash, number, [&](std::uint32_t n) {
                Charge(suffix.size());
                return m_Suffixes[n] == suffix;
            }) == number) {
            m_Suffixes.push_back(suffix);
            m_SuffixHashes.push_back(hash);
            m_Pending.push_back(number);
        }
        return m_Work <= m_WorkLimit;
    }

    // The codewords that are proper prefixes of suffix leave the rest dangling: one hash along
    // suffix, looked up where a codeword's length ends.
    bool Prefixes(std::u16string_view suffix)
    {
        std::uint64_t hash = 0;
        std::size_t done = 0;
        for (const std::size_t length : m_Lengths) {
            if (length >= suffix.size())
                break;
            if (!Charge(length - done))
                return false;
            for (; done < length; ++done)
                hash = Extend(hash, suffix[done]);
            if (IsCodeword(hash, suffix.substr(0, length)) && !Dangling(suffix.substr(length)))
                return false;
        }
        return m_Work <= m_WorkLimit;
    }

    // And so do the codewords that prefix is a proper prefix of: they stand together in sorted
    // order, from its lower bound.
    bool Extensions(std::u16string_view prefix)
    {
        // Each comparison of the search reads up to the first unit that differs.
        auto it = std::lower_bound(
            m_Sorted.begin(), m_Sorted.end(), prefix,
            [&](std::u16string_view codeword, std::u16string_view text) {
                const auto [a, b] =
                    std::mismatch(codeword.begin(), codeword.end(), text.begin(), text.end());
                Charge(static_cast<std::size_t>(a - codeword.begin()) + 1);
                return std::lexicographical_compare(a, codeword.end(), b, text.end());
            });
        if (m_Work > m_WorkLimit)
            return false;
        for (; it != m_Sorted.end() && it->starts_with(prefix); ++it) {
            if (!Charge(prefix.size()))
                return false;
            if (it->size() > prefix.size() && !Dangling(it->substr(prefix.size())))
                return false;
        }
        return true;
    }

    std::vector<std::u16string_view> m_Sorted;
    std::size_t m_WorkLimit;
    std::size_t m_Work = 0;
    CHashIndex m_Codewords;              // the sorted codewords by their rolling hash
    std::vector<std::size_t> m_Lengths;  // their distinct lengths, ascending
    CHashIndex m_Seen;                   // the dangling suffixes met, by their rolling hash
    std::vector<std::u16string_view> m_Suffixes;
    std::vector<std::uint64_t> m_SuffixHashes;
    std::vector<std::uint32_t> m_Pending;
};

}  // namespace

EDecoding CheckUniqueDecoding(std::vector<std::u16string_view> codewords, std::size_t workLimit)
{
    return CSardinasPatterson(std::move(codewords), workLimit).Run();
}

EDecoding CheckUniqueDecoding(const std::vector<std::u16string>& codewords, std::size_t workLimit)
{
    return CheckUniqueDecoding(std::vector<std::u16string_view>(codewords.begin(), codewords.end()),
                               workLimit);
}

bool SeparatorOnlyAtEnds(const std::vector<std::u16string_view>& words,
                         std::u16string_view separator)
{
    const std::size_t m = separator.size();
    // The matcher's failure function: border[q], the longest proper border of separator's
    // first q units.
    std::vector<std::size_t> border(m + 1, 0);
    for (std::size_t q = 1, k = 0; q < m; ++q) {
        while (k > 0 && separator[q] != separator[k])
            k = border[k];
        if (separator[q] == separator[k])
            ++k;
        border[q + 1] = k;
    }
    // A word that ends with separator's first t units (0 < t < m) starts an occurrence in the
    // word and separator exactly when separator has period t, that is m - t is one of its
    // borders. stepsOff[q]: some t in the chain q, border[q], ... has that period.
    std::vector<bool> isBorder(m + 1, false);
    for (std::size_t b = m; b > 0; b = border[b])
        isBorder[border[b]] = true;
    std::vector<bool> startsOccurrence(m + 1, false);
    for (std::size_t q = 1; q < m; ++q)
        startsOccurrence[q] = isBorder[m - q] || startsOccurrence[border[q]];

    for (const std::u16string_view word : words) {
        std::size_t q = 0;
        for (const char16_t unit : word) {
            while (q > 0 && unit != separator[q])
                q = border[q];
            if (unit == separator[q])
                ++q;
            if (q == m)
                return false;  // inside the word
        }
        if (startsOccurrence[q])
            return false;  // across the word's end into the separator
    }
    return true;
}

}  // namespace kw
