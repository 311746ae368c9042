// SPDX-License-Identifier: MIT
#include "generator/PasswordSet.h"

#include "generator/SystemRandom.h"

#include <bit>

namespace kw {
namespace {

// SipHash-2-4 with its 128-bit output, as its authors define it, over the text's UTF-16 units
// as little-endian bytes.
class CSipHash {
public:
    // The extra 0xee on v1 is what sets the 128-bit variant apart from the 64-bit one, together
    // with the 0xee and 0xdd used in Of.
    explicit CSipHash(const std::array<std::uint64_t, 2>& key)
        : v0(0x736f6d6570736575 ^ key[0])
        , v1(0x646f72616e646f6d ^ key[1] ^ 0xee)
        , v2(0x6c7967656e657261 ^ key[0])
        , v3(0x7465646279746573 ^ key[1])
    {}

    // Hashing uses up the state the constructor set, so one object serves one text; Hash builds a
    // new one for each call.
    std::array<std::uint64_t, 2> Of(std::u16string_view text)
    {
        const std::size_t bytes = 2 * text.size();
        std::size_t i = 0;
        for (; i + 4 <= text.size(); i += 4)
            Compress(Word(text.substr(i, 4)));
        // The zero to three units left over fill at most the low 48 bits, so the length byte on
        // top cannot overlap them. The shift keeps only the low eight bits of the count. Five
        // units are 10 bytes: one full word, then one unit with 10 in the top byte.
        Compress(Word(text.substr(i)) | (static_cast<std::uint64_t>(bytes) << 56));
        v2 ^= 0xee;
        Rounds(4);
        const std::uint64_t first = v0 ^ v1 ^ v2 ^ v3;
        v1 ^= 0xdd;
        Rounds(4);
        return {first, v0 ^ v1 ^ v2 ^ v3};
    }

private:
    // Takes at most four units: a fifth would need a shift by 64, which is undefined.
    static std::uint64_t Word(std::u16string_view units)
    {
        std::uint64_t word = 0;
        for (std::size_t k = 0; k < units.size(); ++k)
            word |= static_cast<std::uint64_t>(units[k]) << (16 * k);
        return word;
    }

    void Compress(std::uint64_t m)
    {
        v3 ^= m;
        Rounds(2);
        v0 ^= m;
    }

    void Rounds(int count)
    {
        for (int r = 0; r < count; ++r) {
            v0 += v1;
            v1 = std::rotl(v1, 13);
            v1 ^= v0;
            v0 = std::rotl(v0, 32);
            v2 += v3;
            v3 = std::rotl(v3, 16);
            v3 ^= v2;
            v0 += v3;
            v3 = std::rotl(v3, 21);
            v3 ^= v0;
            v2 += v1;
            v1 = std::rotl(v1, 17);
            v1 ^= v2;
            v2 = std::rotl(v2, 32);
        }
    }

    std::uint64_t v0, v1, v2, v3;
};

std::array<std::uint64_t, 2> FreshKey()
{
    CSystemRandom random;
    std::array<std::uint64_t, 2> key{};
    for (std::uint64_t& half : key) {
        for (int k = 0; k < 8; ++k)
            half = (half << 8) | random.NextByte();
    }
    return key;
}

}  // namespace

CPasswordSet::CPasswordSet(std::size_t expected) : m_Key(FreshKey()), m_Index(expected)
{
    m_Other.reserve(expected);
}

CPasswordSet::THash CPasswordSet::Hash(std::u16string_view text) const
{
    return CSipHash(m_Key).Of(text);
}

bool CPasswordSet::Insert(const THash& hash)
{
    // A password's number is its place in m_Other, so the index and m_Other must grow together.
    // The index is offered this number first, and m_Other takes its entry only when the same
    // number comes back; a repeat yields an older one and adds nothing.
    const auto number = static_cast<std::uint32_t>(m_Other.size());
    if (m_Index.FindOrAdd(hash[0], number,
                          [&](std::uint32_t n) { return m_Other[n] == hash[1]; }) != number)
        return false;
    m_Other.push_back(hash[1]);
    return true;
}

bool CPasswordSet::Contains(std::u16string_view text) const
{
    const THash hash = Hash(text);
    return m_Index.Find(hash[0], [&](std::uint32_t n) { return m_Other[n] == hash[1]; }) !=
           CHashIndex::kNone;
}

}  // namespace kw
