#pragma once

#include <optional>

#include "engine/core/container.h"
#include "foundation/data/manifest_item_data.h"

namespace Purrlane {

class EncryptionManager;

/// The downloaded data files and their manifest, kept enciphered in the data folder. A failure is logged as plain
/// information and gives nothing.
class DLCFileStore : public Object {
public:
    using Manifest = std::vector<ManifestItemData>;

    /// The name includes the ending.
    bool SaveDLCToFile(const std::string& assetName, std::string_view text) const;
    /// These add ".json" to the name.
    std::optional<std::string> LoadRawFromFile(const std::string& assetName) const;
    std::optional<std::string> LoadAndDecryptRawFromFile(const std::string& assetName) const;
    std::optional<std::string> Decrypt(const std::string& assetName, std::string_view stored) const;

    /// Nothing when the text is no manifest, or a row names a file that a download must not write.
    std::optional<Manifest> ReadManifest(std::string_view stored) const;
    /// Reads the stored manifest into `DLCManifestItems`.
    bool LoadDLCManifest();
    bool ManifestContains(std::string_view blobName) const;

    Manifest DLCManifestItems;

private:
    Inject<EncryptionManager> _encryptionManager;
};

}  // namespace Purrlane
