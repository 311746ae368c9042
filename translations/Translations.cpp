// SPDX-License-Identifier: MIT
// The library's only content is its resources; an archive needs one object of its own.
namespace kw {
extern const int kTranslationsBuiltIn;
const int kTranslationsBuiltIn = 1;
}  // namespace kw
