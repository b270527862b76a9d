#pragma once

#include <any>
#include <filesystem>

#include "engine/render/sprite.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

template <class T>
using AssetPtr = std::shared_ptr<const T>;

/// The bundles of a build: their names and content hashes.
struct AssetBundleManifest {
    OrderedMap<std::string, std::string> Hashes;
};

/// Named assets that load together. A folder of the bake holds a `SpriteAtlas` and each of its `Sprite`s; a single
/// file holds an `AssetBundleManifest`.
class AssetBundle {
public:
    static constexpr const char* IndexFile = "index.json";

    /// Null when it is missing or damaged, or when a `crc` other than 0 is not that of its index.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, std::uint32_t crc);
    static void UnloadAll();
    /// Null when the asset is no `T`.
    template <class T>
    static AssetPtr<T> As(const std::any& asset) {
        const auto* typed = std::any_cast<AssetPtr<T>>(&asset);
        return typed ? *typed : nullptr;
    }

    /// Empties the bundle. Assets that are in use live on until their last user lets go.
    void Unload();

    /// Each an `AssetPtr`.
    OrderedMap<std::string, std::any> Contents;

private:
    void AddManifest(const Json& json);
    void AddAtlas(const std::filesystem::path& folder);

    /// Set when the atlas is the one that scenes use too.
    std::string _sharedAtlas;
};

}  // namespace Quillmoor
