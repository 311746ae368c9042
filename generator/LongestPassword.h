// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

// The longest password the draws are built and tested for, which the command line offers: some
// sites take passwords of 100 to 225 characters. The window keeps its own, shorter range.
inline constexpr int kLongestPassword = 1024;

}  // namespace kw
