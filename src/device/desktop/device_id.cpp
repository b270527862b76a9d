/*
 * Reads the installation's identifier from the data folder, or makes a random one of 16 bytes,
 * written as 32 hex digits, when the file is absent or holds something else.
 */
#include "device/device_id.h"

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"

namespace Purrlane {

using namespace Engine;

std::string DeviceUniqueIdentifier() {
    constexpr std::size_t IdBytes = 16;
    const std::filesystem::path file = Host::Current().DataFolder / "device-id";
    std::string id = Files::Read(file).value_or("");
    if (id.size() == 2 * IdBytes && Crypto::FromHex(id)) return id;

    id = Crypto::ToHex(Crypto::RandomBytes(IdBytes));
    try {
        Files::Write(file, id, Files::Access::OwnerOnly);
    } catch (const FileError& error) {
        // The id is returned even when it was not kept.
        Log::Warning(error.what());
    }
    return id;
}

}  // namespace Purrlane
