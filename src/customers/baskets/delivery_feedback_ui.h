#pragma once

#include <memory>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/icon_sprite_type.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class AudioManager;
class BackButtonManager;
class CollectibleManager;
class CurrencyFeedbackManager;
class DeliveryManager;
class ItemSelectionScrollViewManager;
class LocalizedText;
class ResourceManager;
struct DeliveryInfoData;

/// Plays the little show of a filled hearts bar in a scene of its own, and closes it again by itself.
class DeliveryFeedbackUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfFeedback = "DeliveryFeedbackUI";

    void ShowUI(Callback<> onFinishedLoadingCallback = {}) override;

protected:
    Routine LoadSceneAsyncAndAnimateIn(Callback<> onFinishedLoadingCallback) override;

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfFeedback;
    Inject<BackButtonManager> _backButtonManager;
};

/// How a basket of each grade looks on the card of the show.
struct DeliveryFeedbackLook {
    IconSpriteType Sprite;
    const char* Key;
    ColourEnum Colour;

    /// Grades 1 to 5; any other grade looks basic.
    static DeliveryFeedbackLook ForRarity(int rarity);
};

/// A heart grows out of the menu bar, bursts into the card of the basket just earned, and the card drops away to
/// the basket button, leaving the basket's experience behind as a pickup.
class DeliveryFeedbackUIBehaviour : public UIBehaviour {
public:
    static constexpr Vec2 HeartStart{-44, -670};
    static constexpr float CardStartScale = 0.6f;
    static constexpr Vec2 CardDropTo{0, -550};
    /// How far right of the heart's starting point, in world units, it comes to rest before it bursts.
    static constexpr float HeartRestOffset = 0.38f;

    Routine AnimateIn(Ref<UIMenuController> controller) override;

    /// Puts every part at its starting place and dresses the card for the basket's row, which may be none.
    void SetUp(std::shared_ptr<DeliveryInfoData> row);
    /// The whole show; its last step releases the experience of the row taken at set-up.
    Routine PlayFeedback();

    Ref<Node> Heart() const { return _heart; }
    Ref<Node> BasketCard() const { return _basketCard; }
    Ref<Text> RarityText() const { return _rarityText; }
    /// The experience that the show releases at its end; 0 without a row.
    int XPToRelease() const { return _xpToRelease; }

private:
    void Awake() override;
    void FindParts();
    void ReleaseXP();

    Ref<Node> _heart;
    Ref<Image> _heartImage;
    Ref<Node> _basketCard;
    Ref<Image> _basket;
    Ref<Text> _rarityText;
    Ref<LocalizedText> _rarityLabel;
    Ref<ParticleSystem> _dust;
    Ref<Text> _title;
    int _xpToRelease = 0;
    Sequence _sequence;

    Inject<CurrencyFeedbackManager> _currencyFeedbackManager;
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    Inject<AudioManager> _audioManager;
    Inject<DeliveryManager> _deliveryManager;
    Inject<ResourceManager> _resourceManager;
    Inject<CollectibleManager> _collectibleManager;
};

}  // namespace Purrlane
