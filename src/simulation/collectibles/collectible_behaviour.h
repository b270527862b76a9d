#pragma once

#include <memory>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

class AudioManager;
class CollectibleAI;
class CollectibleBehaviourFactory;
class FurnitureManager;
class HintsManager;
class ResourceManager;
class StatisticsManager;
class WorldManager;
struct CollectibleInstance;

/// The body of a pickup lying in the café: its icon, the amount beside or over it, a foreground that twinkles over a
/// waiting note, and the burst that a tap sets off. A tap hands it to its mind, which collects it.
class CollectibleBehaviour : public BehaviourBase {
public:
    using Factory = CollectibleBehaviourFactory;

    void OnTapStart(PointerEvent& event) override;
    void OnTapEnd(PointerEvent& event) override {}
    void HandleSnapshotModeEntered() override { SetRenderersActive(false); }
    void HandleSnapshotModeExited() override { SetRenderersActive(true); }
    void SetRenderersActive(bool active) override;

    /// Takes it out of the saved world and destroys it.
    void Kill();
    void SetSpriteIfIconNotLocked(SpritePtr sprite);
    void SetAmountTextActive(bool active);
    void SetAmountText(const std::string& text);
    void SetBonusText(const std::string& text);
    void PutAmountTextOverImage();
    /// The amount in white over the heart, for a customer's bonus hearts.
    void SetAmountTextForBonusHearts();
    void SetParticleSystemColor(Color colour);
    void FireTapEffect();
    void FireCreateFeedback() {}
    /// The first moment of collecting: the twinkle and the amount go, and the currency's sound plays.
    void FireCollectFeedback();

    Ref<CollectibleAI> Mind() const;
    Ref<SpriteRenderer> Icon() const { return _itemIcon; }
    Ref<SpriteRenderer> Foreground() const { return _itemIconFG; }
    Ref<TextMesh> AmountText() const { return _amountText; }
    Ref<TextMesh> AmountTextOnImage() const { return _amountTextOnImage; }

    std::shared_ptr<Purrlane::CollectibleInstance> CollectibleInstance;
    SpritePtr CollectibleSprite;
    bool IconLock = false;
    bool ShouldShowAmountText = true;

protected:
    friend class CollectibleBehaviourFactory;

    void Awake() override;
    void Start() override;

    Ref<CollectibleAI> _collectibleAI;
    Ref<SpriteRenderer> _itemIcon;
    Ref<SpriteRenderer> _itemIconFG;
    Ref<TextMesh> _amountText;
    Ref<TextMesh> _amountTextOnImage;
    Ref<TextMesh> _bonusText;
    Ref<ParticleSystem> _tappedParticleSystem;
    bool _showAmountTextOnImage = false;
    /// Made again from the save: its art is left as it stands.
    bool _instantResourceLoad = false;

    Inject<WorldManager> _worldManager;
    Inject<AudioManager> _audioManager;
    Inject<ResourceManager> _resourceManager;
    Inject<StatisticsManager> _statsManager;
    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<HintsManager> _hintsManager{IfBound};
};

}  // namespace Purrlane
