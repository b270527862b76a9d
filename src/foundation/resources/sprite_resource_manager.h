#pragma once

#include <array>
#include <map>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "foundation/lib/prelude.h"
#include "foundation/resources/icon_sprite_type.h"
#include "shell/economy/currency.h"

namespace Purrlane {

class DataManager;
class IGEventManager;

struct SpriteToAtlasStorage {
    std::string AtlasName;
    std::string SpriteName;
};

/// The tables that name the picture of each icon and currency.
class SpriteResourceManager {
public:
    /// The event currency's picture while no event runs.
    static constexpr const char* RestingEventSprite = "EventItem_Catnip";

    /// Without an event manager (the content check) the event currency shows its resting picture.
    explicit SpriteResourceManager(Ref<DataManager> dataManager, Ref<IGEventManager> igEventManager = {});

    std::string GetCurrencySpriteName(Currency currency) const;
    std::string GetSpriteForCurrentlyActiveEvent() const;
    static std::string GetShelfSpriteName(IconSpriteType icon);

    /// By a path that ends in "<Atlas>/<name>"; null when there is none.
    static SpritePtr LoadSprite(std::string_view path);
    SpritePtr GetPreviewSpriteForFurnitureID(std::string_view furnitureID) const;
    static SpritePtr GetSpriteForGoalHelpSpriteName(const std::string& name);
    static SpritePtr LoadSpriteFromBundle(const std::string& bundleName, const std::string& spriteName);
    /// Shows nothing.
    static SpritePtr EmptySprite();

    const std::map<Currency, std::array<IconSpriteType, 6>> CurrencyToTieredShopSpriteType;
    const std::map<IconSpriteType, SpriteToAtlasStorage> SpriteToAtlas;

private:
    Ref<DataManager> _dataManager;
    Ref<IGEventManager> _igEventManager;
};

}  // namespace Purrlane
