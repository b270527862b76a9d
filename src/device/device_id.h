#pragma once

#include <string>

namespace Purrlane {

/// Tells this installation from all others: random, made on first use and kept in the data folder. The server lists a
/// device's accounts to whoever names it, so it is a secret.
std::string DeviceUniqueIdentifier();

}  // namespace Purrlane
