// SPDX-License-Identifier: MIT
#include "platform/core/ConfigEnvironment.h"

#include <QDir>

namespace kw {

// Copies both values at the call; later changes to the environment go unnoticed.
TConfigEnvironment TConfigEnvironment::OfProcess()
{
    return {qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()};
}

}  // namespace kw
