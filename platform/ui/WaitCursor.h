// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

// The wait cursor for the lifetime of the object, restored on every way out of a scope. It
// reaches the screen at once, though the work that follows holds the event loop.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

}  // namespace kw
