#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "shell/app/audio_event.h"
#include "shell/economy/item_info_instance.h"

namespace Engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Purrlane {

class AudioManager;
class DataManager;
class HUDUIController;
class MenuManager;
class PurchasedShopPack;
class ResourceManager;

/// One thing out of a bought pack: it appears where the pack was, rests a moment and flies on a curve to the place
/// where the player will find it, a counter of the HUD or a button of the menu bar, and is gone.
class PurchaseItem : public Component {
public:
    /// Makes items from the template "PurchaseItem", named "PurchaseItem", and knows where each kind goes home.
    class Factory : public Engine::Factory<PurchaseItem> {
    public:
        using Engine::Factory<PurchaseItem>::Factory;

        /// Beside the pack, in its place and size, at the given scale.
        Ref<PurchaseItem> Create(std::shared_ptr<ItemInfoInstance> contents, const PurchasedShopPack& pack, Vec2 scale,
                                 SpritePtr defaultSprite);
        /// The world position that a content line flies to, looked up now: the café's menu bar and the lounge's
        /// have different buttons, and the HUD may have been rebuilt since the pack was bought. None when nothing
        /// of the HUD is there to receive it.
        std::optional<Vec2> FindDestination(const ItemInfoInstance& contents) const;

    private:
        Ref<Node> DestinationNode(const ItemInfoInstance& contents) const;

        Inject<HUDUIController> _hudUIController{IfBound};
        Inject<MenuManager> _menuManager{IfBound};
    };

    void Fields(Archive& archive) override;

    /// Appear, rest, fly.
    void AnimateInToStorage(std::function<void()> onComplete);
    /// Rest, fly.
    void AnimateToStorage(std::function<void()> onComplete);

    const std::shared_ptr<ItemInfoInstance>& Contents() const { return _contents; }
    /// Where it flies, as last looked up.
    Vec2 Destination() const { return _destination; }

    float AnimateInTime = 0.33f;
    float PauseDuration = 1;
    float AnimateToTargetTime = 0.5f;
    AudioEvent ScaleInSFX = AudioEvent::CollectItem;
    AudioEvent ToStorageSFX = AudioEvent::NONE;

private:
    void Awake() override;
    void SetPicture();
    Routine DoAnimateInToStorage(std::function<void()> onComplete);
    Routine DoAnimateToStorage(std::function<void()> onComplete);

    std::shared_ptr<ItemInfoInstance> _contents;
    Vec2 _destination{};
    SpritePtr _defaultSprite;
    Ref<Image> _itemImage;
    Ref<Text> _quantity;
    Ref<Node> _quantityBadge;
    Ref<Engine::ParticleSystem> _cloudPuffParticleSystem;

    Inject<ResourceManager> _resourceManager;
    Inject<AudioManager> _audioManager;
    Inject<DataManager> _dataManager;
    Inject<Factory> _factory;
};

}  // namespace Purrlane
