// SPDX-License-Identifier: MIT
#pragma once
#include <QApplication>

namespace kw {

// The wait cursor for the lifetime of the object, restored on every way out of a scope.
class CWaitCursor {
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

}  // namespace kw
