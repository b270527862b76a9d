#pragma once

#include "engine/render/sprite.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

enum class SpriteStorageType { Sprite, SpriteAtlas };

/// A sprite that is loaded when it is first needed.
class SpriteStorage {
public:
    /// The path ends in "<Atlas>/<name>".
    explicit SpriteStorage(std::string path) : Path(std::move(path)) {}
    SpriteStorage(std::string atlasPath, std::string spriteName)
        : StorageType(SpriteStorageType::SpriteAtlas), Path(std::move(atlasPath)), SpriteName(std::move(spriteName)) {}

    SpritePtr Sprite();
    static std::shared_ptr<const SpriteAtlas> GetOrCacheAtlas(std::string_view path);

    SpriteStorageType StorageType = SpriteStorageType::Sprite;
    std::string Path;
    std::string SpriteName;

private:
    SpritePtr _sprite;
};

}  // namespace Purrlane
