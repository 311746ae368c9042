// SPDX-License-Identifier: MIT
#pragma once
#include <QGuiApplication>

namespace kw {

// Whether the program runs as a native Wayland client, where the compositor rather than the
// program owns the activation, and Qt sends window-system requests only from the event loop.
inline bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace kw
