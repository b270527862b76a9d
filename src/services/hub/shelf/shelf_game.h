#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/factory.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/shelf_item_type.h"
#include "foundation/lib/prelude.h"
#include "platform/accounts/platform_settings_data.h"

namespace Purrlane {

class DataManager;
class ItemManager;
class LocalizationManager;
class ManualContentFitter;
class PlatformSettingsManager;
class QuillmoorGameShelfController;
class ResourceManager;
struct ItemInfoInstance;
struct QuillmoorShelfData;

/// One entry of the shelf: another game of ours, a social network or the café letter, shown by its icon. A tag on
/// it tells of a gift for the first visit, or of an event or a sale running in that game. A tap opens its info panel.
class ShelfGame : public Component {
public:
    class Factory;
    static constexpr const char* SALE_LOCALIZATION_KEY = "SHELF_SALE_LABEL";
    static constexpr const char* EVENT_LOCALIZATION_KEY = "SHELF_NEW_EVENT_LABEL";
    static constexpr float SelectedScale = 1.2f;
    static constexpr float ScaleSeconds = 0.5f;

    void Actions(ActionList& actions) override;

    void SetGameIcon(SpritePtr icon);
    /// The gift variant: the item's icon and its amount.
    void SetTagGift(const ItemInfoInstance& item);
    /// The text variant.
    void SetTagText(const std::string& text);
    void SetTagActive(bool active);
    /// Grows the entry while its info panel is open, and shrinks it back after.
    void SetOutlineActive(bool active);
    bool IsSocialNetwork() const;
    /// Worth a place on a full shelf: it carries a tag, or it is the game we most want players to see.
    bool IsSignificantContentActive() const;
    /// Asks the shelf's controller to open this entry.
    void ShowGame();

    ShelfItemType Type() const { return _type; }
    const std::shared_ptr<QuillmoorShelfData>& Data() const { return _data; }
    bool IsTagActive() const { return _tag && _tag->IsActive(); }
    bool IsGiftTagShown() const { return IsTagActive() && _currencyAndText && _currencyAndText->IsActive(); }
    /// The text of the text variant, or empty when that is not shown.
    std::string TagText() const;

protected:
    void Awake() override;

private:
    friend class Factory;

    Ref<Image> _image;
    Ref<Node> _tag;
    Ref<Node> _textOnly;
    Ref<Text> _tagText;
    Ref<Node> _currencyAndText;
    Ref<ManualContentFitter> _giftLayout;
    Ref<Image> _giftImage;
    Ref<Text> _amountText;
    ShelfItemType _type{};
    std::shared_ptr<QuillmoorShelfData> _data;
    Tween _scale;

    Inject<QuillmoorGameShelfController> _shelfController;
    Inject<ResourceManager> _resourceManager;
};

/// Makes an entry for one row of the shelf's table and decides its tag, once: the calendars are not asked again.
class ShelfGame::Factory : public Engine::Factory<ShelfGame> {
public:
    using Engine::Factory<ShelfGame>::Factory;
    Ref<ShelfGame> Create(ShelfItemType type, bool isIncentivised);

    /// The game whose platform calendar tells of that entry's events and sales; this game's own for the rest.
    static QuillmoorGame GameCodeOf(ShelfItemType type);

private:
    Inject<DataManager> _dataManager;
    Inject<ItemManager> _itemManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<PlatformSettingsManager> _platformSettingsManager;
    Inject<ResourceManager> _resourceManager;
};

}  // namespace Purrlane
