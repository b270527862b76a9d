#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/rig/rig.h"
#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class CatInventoryUIController;
class CatManager;
class DataManager;
class InventoryManager;
class LocalizationManager;
class ResourceManager;
class WorldManager;
struct CatInfoData;
struct CatInstance;

/// The table row of a saved cat.
std::shared_ptr<CatInfoData> CatRowOf(const CatInstance& cat, const DataManager& data);

/// One cat of the album: locked behind closed curtains with the level that opens them, a silhouette waiting behind
/// open curtains for its adoption, or the adopted cat alive on its card with its personality, level and a bar of
/// what its next level still needs. Shown "directly", it is the picture of a cat on offer elsewhere.
class CatInventoryCard : public Component {
public:
    class Factory : public Engine::Factory<CatInventoryCard> {
    public:
        using Engine::Factory<CatInventoryCard>::Factory;
        /// A card of the row with no record yet.
        Ref<CatInventoryCard> Create(std::shared_ptr<CatInfoData> row, Ref<Node> parent = {});
        Ref<CatInventoryCard> Create(std::shared_ptr<CatInstance> cat, std::shared_ptr<CatInfoData> row,
                                     Ref<Node> parent = {});
    };

    /// The poses a live portrait starts in.
    static constexpr std::array<const char*, 7> PortraitAnimations{
        "Idle", "Sit_Bottom", "Sit_Knead", "Sit_Lick_Hand", "Sit_Roast", "Knead", "Sit_Idle"};
    static constexpr float LowGlowAlpha = 0.4f;
    static constexpr float HighGlowAlpha = 0.9f;
    /// Alpha a second.
    static constexpr float GlowSpeed = 0.4f;
    static constexpr float DirectShowMinPause = 5;
    static constexpr float DirectShowMaxPause = 10;
    /// Below this player level the adoption's pointer shows.
    static constexpr int PointerHintLevelCutoff = 4;

    void RefreshCard(std::shared_ptr<CatInfoData> row, std::shared_ptr<CatInstance> cat);
    void DirectShowCard(std::shared_ptr<CatInfoData> row);

    /// The name of the pose its portrait plays, for the detail panel to start from.
    std::string PortraitAnimation() const;
    bool HoldsCat() const { return ItemInstance != nullptr; }

    std::shared_ptr<CatInstance> ItemInstance;
    std::shared_ptr<CatInfoData> CatInfoData;

private:
    void Awake() override;
    void SetUpCard();
    void SetUpLocked();
    void SetUpOwned();
    void SetUpPortrait(int level);
    void PlayRandomPose();
    void SetRequirementBar();
    void StartGuidance();
    Routine Guidance();
    Routine Glow(Ref<Image> glow);
    Routine RedrawPoses();
    void SetCurtain(bool visible, const char* animation = nullptr);
    void SetPortraitTint(Color tint);

    Ref<Node> RequirementsPanel;
    Ref<Image> BackgroundOutline;
    Ref<Node> RequirementsContents;
    Ref<Node> ReqBGArtHolder;
    Ref<Image> StaticPreviewSprite;
    Ref<Rig> Curtain;
    Ref<Node> AdoptText;
    Ref<Node> BadgeHolder;
    Ref<Node> _button;
    Ref<Node> TraitAndLevelHolder;
    Ref<Node> TraitBG;
    Ref<Image> Traits;
    Ref<Node> LevelBG;
    Ref<Text> LevelText;
    Ref<Text> NameText;
    Ref<Node> LockedHolder;
    Ref<Text> UnlockedAtText;
    /// Cuts the live portrait to its window.
    Ref<Node> PortraitImage;
    Ref<Rig> SkeletonView;
    Ref<Node> SoftGuidance;
    Ref<Image> PromotionGuidance;
    Ref<Image> AdoptionGuidance;
    Ref<Node> MatchHolder;
    Ref<Image> Match1;
    Ref<Image> Match2;
    Ref<Image> Match3;

    RoutineHandle _guidanceRoutine;
    RoutineHandle _promotionGuidanceRoutine;
    RoutineHandle _adoptionGuidanceRoutine;
    RoutineHandle _poseRoutine;

    Inject<DataManager> _dataManager;
    Inject<CatManager> _catManager;
    Inject<ResourceManager> _resourceManager;
    Inject<WorldManager> _worldManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<LocalizationManager> _localizationManager;
};

}  // namespace Purrlane
