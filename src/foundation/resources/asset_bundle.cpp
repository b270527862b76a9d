#include "foundation/resources/asset_bundle.h"

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Quillmoor {
namespace {

struct LoadedBundles : Object {
    std::vector<std::weak_ptr<AssetBundle>> All;
};

std::uint32_t Crc32(std::string_view bytes) {
    constexpr std::uint32_t polynomial = 0xEDB88320;
    std::uint32_t crc = ~0u;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? polynomial : 0);
    }
    return ~crc;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, std::uint32_t crc) {
    auto bundle = std::make_shared<AssetBundle>();
    try {
        const bool isAtlas = std::filesystem::is_directory(path);
        const auto index = Files::Read(isAtlas ? path / IndexFile : path);
        if (!index || (crc != 0 && crc != Crc32(*index))) return nullptr;
        if (isAtlas) {
            bundle->AddAtlas(path);
        } else {
            bundle->AddManifest(Json::Parse(*index));
        }
    } catch (const std::exception& error) {
        Log::Warning("The bundle {0} is damaged: {1}", path.string(), error.what());
        return nullptr;
    }
    auto& all = Runtime::Get<LoadedBundles>().All;
    std::erase_if(all, [](const auto& other) { return other.expired(); });
    all.push_back(bundle);
    return bundle;
}

void AssetBundle::AddManifest(const Json& json) {
    AssetBundleManifest manifest;
    for (const Json& entry : json["bundles"].AsArray())
        manifest.Hashes[entry["name"].AsString()] = entry["hash"].AsString();
    Contents["AssetBundleManifest"] = std::make_shared<const AssetBundleManifest>(std::move(manifest));
}

void AssetBundle::AddAtlas(const std::filesystem::path& folder) {
    if (folder.parent_path() == Assets::PathOf("bundles")) _sharedAtlas = folder.filename();
    const auto atlas = _sharedAtlas.empty() ? SpriteAtlas::Read(std::filesystem::absolute(folder / ""))
                                            : SpriteAtlas::Load(_sharedAtlas);
    if (!atlas) throw FileError("it holds no atlas");
    for (const SpritePtr& sprite : atlas->Sprites) Contents[sprite->Name] = sprite;
    Contents[atlas->Name] = atlas;
}

void AssetBundle::Unload() {
    if (!_sharedAtlas.empty()) SpriteAtlas::Unload(std::exchange(_sharedAtlas, {}));
    Contents.clear();
}

void AssetBundle::UnloadAll() {
    for (const auto& entry : std::exchange(Runtime::Get<LoadedBundles>().All, {})) {
        if (const auto bundle = entry.lock()) bundle->Unload();
    }
}

}  // namespace Quillmoor
