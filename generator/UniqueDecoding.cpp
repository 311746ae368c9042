// SPDX-License-Identifier: MIT
#include "generator/UniqueDecoding.h"

#include "generator/PasswordSet.h"

#include <algorithm>
#include <string_view>

namespace kw {

EDecoding CheckUniqueDecoding(const std::vector<std::u16string>& codewords, std::size_t workLimit)
{
    std::vector<std::u16string_view> sorted(codewords.begin(), codewords.end());
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return EDecoding::Ambiguous;
    std::size_t units = 0;
    for (const std::u16string_view codeword : sorted)
        units += codeword.size();
    CPasswordSet isCodeword(sorted.size(), units / std::max<std::size_t>(sorted.size(), 1));
    for (const std::u16string_view codeword : sorted)
        isCodeword.Insert(codeword);

    std::size_t work = 0;
    CPasswordSet seen;
    std::vector<std::u16string> pending;
    auto dangling = [&](std::u16string_view suffix) {
        ++work;
        if (seen.Insert(suffix))
            pending.emplace_back(suffix);
    };
    // The codewords that start with `prefix` stand together in sorted order, from its lower bound.
    auto extensions = [&](std::u16string_view prefix, auto&& each) {
        auto it = std::lower_bound(sorted.begin(), sorted.end(), prefix);
        for (; it != sorted.end() && it->substr(0, prefix.size()) == prefix; ++it) {
            if (it->size() > prefix.size())
                each(it->substr(prefix.size()));
            if (work > workLimit)
                return;
        }
    };

    for (std::size_t i = 0; i < sorted.size() && work <= workLimit; ++i) {
        for (std::size_t j = i + 1;
             j < sorted.size() && sorted[j].starts_with(sorted[i]) && work <= workLimit; ++j)
            dangling(sorted[j].substr(sorted[i].size()));
    }
    while (!pending.empty() && work <= workLimit) {
        const std::u16string suffix = std::move(pending.back());
        pending.pop_back();
        if (isCodeword.Contains(suffix))
            return EDecoding::Ambiguous;
        // A codeword that is a proper prefix of the suffix leaves the rest dangling...
        for (std::size_t length = 1; length < suffix.size(); ++length) {
            ++work;
            const std::u16string_view head(suffix.data(), length);
            if (isCodeword.Contains(head))
                dangling(std::u16string_view(suffix).substr(length));
        }
        // ...and so does the suffix as a proper prefix of a codeword.
        extensions(suffix, dangling);
    }
    return work > workLimit ? EDecoding::NotDecided : EDecoding::Unique;
}

}  // namespace kw
