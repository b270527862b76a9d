/*
 * Resolves a stored path to its sprite on first use and keeps it; a lookup that finds nothing is
 * tried again on the next call.
 */
#include "foundation/resources/sprite_storage.h"

#include <filesystem>

#include "engine/core/log.h"

namespace Purrlane {

SpritePtr SpriteStorage::Sprite() {
    if (_sprite || Path.empty()) return _sprite;
    const std::filesystem::path path = Path;
    const bool isInAtlas = StorageType == SpriteStorageType::SpriteAtlas;
    // For "UI/Icons/Heart" the atlas is "Icons" and the sprite "Heart", as GetOrCacheAtlas drops
    // all but the last part.
    if (const auto atlas = GetOrCacheAtlas(isInAtlas ? Path : path.parent_path().string())) {
        _sprite = atlas->Find(isInAtlas ? SpriteName : path.filename().string());
    }
    if (!_sprite && isInAtlas) Log::Info("Unable to load SpriteAtlas: {0}", Path);
    return _sprite;
}

std::shared_ptr<const SpriteAtlas> SpriteStorage::GetOrCacheAtlas(std::string_view path) {
    return SpriteAtlas::Load(std::filesystem::path(path).filename().string());
}

}  // namespace Purrlane
