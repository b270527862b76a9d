#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"
#include "shop/album/cat_level_up_requirement.h"

namespace Purrlane {

class TutorialUIController;
class GoalManager;
class ShopManager;
class SoftGuidanceHint;
class AudioManager;
class BackButtonManager;
class CatLevelUpRequirement;
class CatManager;
class CatInfoRequirementTooltip;
class CollectableUIBehaviour;
class DataManager;
class HUDUIController;
class InputBlockerManager;
class InventoryManager;
class LocalizationManager;
class MenuManager;
class PersonalityTooltip;
class ResourceManager;
class StatisticsManager;
class TooltipController;
class WorldManager;
struct CatInstance;

/// Opens and closes a cat's details over the album. The scene is loaded afresh for every showing.
class CatInfoUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfPanel = "CatInfoUI";

    /// Shows the cat, its portrait starting in that pose, and for a cat just received the reward celebration. While
    /// the panel shows, only the cat is remembered.
    void ShowInfoPanel(std::shared_ptr<CatInstance> cat, std::string animationName, bool celebrate = false);
    void SetCatInUIBehaviour();
    /// The celebration of a cat just received as a reward, on the panel that shows it.
    void TriggerAlternateCatUpgradeFeedbackInUIBehaviour();
    void ResetContainer(std::shared_ptr<CatInstance> cat);
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfPanel;
    std::shared_ptr<CatInstance> _catInstance;
    std::string _animName = "Idle";
    Inject<TooltipController> _tooltipController;
    /// For the tutorial's analytic when a cat's details open.
    Inject<GoalManager> _goalManager{IfBound};
    Inject<BackButtonManager> _backButtonManager;
};

/// The bar of hearts that a cat has earned toward its next level.
class HeartMeter : public Component {
public:
    void SetupHeartMeterWithCatInstance(const CatInstance& cat);

private:
    void Awake() override;

    std::int64_t _currentHearts = 0;
    std::int64_t _heartsRequiredToNextLevel = 0;
    Ref<Image> _barFill;
    Ref<Image> _barBorder;
    Ref<Image> _barGlow;
    Ref<Text> _heartValue;
    Inject<CatManager> _catManager;
    Inject<DataManager> _dataManager;
};

/// A cat's details: its live portrait on a little stage, name, personality, level, breed, coat, rarity and story, and
/// for a cat below the top level what the next step costs and brings, with the buttons that pay for it. Arrows step
/// through the roster without leaving the panel.
class CatInfoContainer : public UIBehaviour {
public:
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float TintSeconds = 0.25f;
    static constexpr float CurtainsSeconds = 1.5f;
    static constexpr float FadeSeconds = 1;
    static constexpr float BlockerFadeSeconds = 0.2f;
    static constexpr int SoftGuidanceLevelCutoff = 4;
    static constexpr int TopUpLevel = 3;
    static constexpr const char* UnknownName = "? ? ?";

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void HideMenu() override;
    void CleanUpBeforeHideUI() override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;

    void OpenPanel(std::shared_ptr<CatInstance> cat, std::string animationName);
    using UIBehaviour::RefreshPanel;
    void RefreshPanel(std::shared_ptr<CatInstance> cat);
    void GoToNextCat() { ChangeCat(1); }
    void GoToPreviousCat() { ChangeCat(-1); }
    void CreateLevelUpRequirements();
    void RemoveLevelUpRequirements();
    void DisplayTopUpButtonIfShouldDisplayTopUpButton();
    void DisplayLevelUpButtonIfShouldDisplayLevelUpButton();
    /// The rings that lead a new player to the adoption.
    std::vector<Ref<SoftGuidanceHint>> LevelUpButtonHints() const;
    void SetPostUpgradeView(bool upgraded);
    void SetDisplayTopUpButton(bool visible) { _topUpButtonRoot->SetActive(visible); }
    void SetDisplayLevelUpButton(bool visible) { _levelUpButtonRoot->SetActive(visible); }
    /// The panel's part of a level-up's celebration; it ends one frame after the experience has reached the HUD.
    Routine RunCatUpgradeFeedback(Ref<CollectableUIBehaviour> xpCollectible);
    void TriggerAlternateCatUpgradeFeedback();
    void TrySendAnalyticInTutorial();

    /// The fish coins that the missing upgrade items of the next level cost.
    std::int64_t TopUpPrice() const;
    bool CanLevelUp() const { return _levelUpButtonRoot->IsActive() && !_levelUpButtonCover->GetNode().IsActive(); }
    const std::shared_ptr<CatInstance>& ShownCat() const { return _catInstance; }
    /// While the reward celebration holds the blocker over everything.
    bool HoldsAllBlocker() const { return _holdsAllBlocker; }
    /// The buttons' notes come one at a time: a new one takes the place of the one still rising, so that a refusal
    /// and the top-up's request never lie over each other.
    void ShowNote(Ref<Node> note);

    float OnScreenPosition = 0;
    float OffScreenPosition = -1400;

private:
    void Awake() override;
    void OnDestroy() override;
    void Setup();
    void FitCurtainsToPortrait();
    void ShowAdoptionView();
    void ShowOwnedView();
    void SetPortraitTint(Color tint);
    void PlayCurtains(const char* animation);
    void QueueCelebrationPoses();
    void ChangeCat(int step);
    Routine RunAlternateCatUpgradeFeedback();
    /// Lets go of the blocker over everything, if the reward celebration still holds it.
    void ReleaseAllBlocker(float fadeSeconds);
    void SetCoverActive(const Ref<Image>& cover, bool active);

    Ref<Node> _window;
    Ref<Node> _note;
    Ref<Node> _reqRoot;
    Ref<Node> _reqContentsRoot;
    Ref<Node> _portraitRoot;
    /// The curtains' scale in the scene, for a portrait of the height the scene was drawn with.
    Vec2 _curtainsScale{0};
    static constexpr float DrawnPortraitHeight = 250;
    Ref<Node> _traitAndLevelRoot;
    Ref<Node> _namePanel;
    Ref<Node> _topUpButtonRoot;
    Ref<Node> _levelUpButtonRoot;
    Ref<Node> _traitHolder;
    Ref<Node> _infoArea;
    Ref<Node> _catLevelStarRoot;
    Ref<Node> _scrollableContent;
    Ref<Node> _infoBG;
    Ref<Node> _levelUpBenefitsRoot;
    std::shared_ptr<CatInstance> _catInstance;
    Ref<Rig> _skeletonAnimation;
    Ref<ScrollRect> _infoScrollRect;
    Ref<Text> _nameText;
    Ref<Text> _levelText;
    Ref<Image> _trait;
    Ref<Text> _breed;
    Ref<Text> _coat;
    Ref<Text> _rarity;
    Ref<Node> _adoptDescription;
    Ref<Text> _longDescription;
    Ref<Text> _catPromotionText;
    Ref<Node> _materialsReqText;
    Ref<Rig> _curtains;
    Ref<Node> _xpRewardRoot;
    Ref<Node> _heartIncreaseRoot;
    Ref<Text> _xpRewardForLevelUp;
    Ref<Text> _heartIncreaseForLevelUp;
    Ref<Text> _topUpCostValue;
    Ref<Image> _topUpButtonCover;
    Ref<Text> _levelUpCostValue;
    Ref<Image> _levelUpButtonCover;
    Ref<Text> _levelUpButtonText;
    Ref<Image> _portraitBGOutline;
    std::vector<Ref<CatLevelUpRequirement>> _reqList;
    Ref<HeartMeter> _heartMeter;
    std::string _animationName = "Idle";
    Ref<PersonalityTooltip> _personalityTooltip;
    Ref<CatInfoRequirementTooltip> _requirementTooltip;
    Ref<Node> _levelUpSectionRoot;
    Ref<Node> _badgeHolder;
    Ref<ParticleSystem> _levelUpParticles1;
    Ref<Node> _upgradeConfirmationRoot;
    Ref<Text> _upgradeConfirmationText;
    Ref<Text> _allCatsReenergizedText;
    bool _holdsAllBlocker = false;
    Color _affordableColour;

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<CatManager> _catManager;
    Inject<ResourceManager> _resourceManager;
    Inject<AudioManager> _audioManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<CatLevelUpRequirement::Factory> _reqFactory;
    Inject<MenuManager> _menuManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<InputBlockerManager> _inputBlockerManager;
    /// Today's sale prices of upgrade items; rooms for developers have no shop.
    Inject<ShopManager> _shopManager{IfBound};
    Inject<HUDUIController> _hudUIController{IfBound};
    /// The goal on the tutorial card; rooms for developers have none.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
    Inject<StatisticsManager> _statsManager;
};

/// On an album card: opens the details of the cat it holds.
class CatInfoOpenButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void OpenCatInfo();

private:
    Inject<CatInfoUIController> _catInfoController;
};

/// The panel's cross.
class CatInfoCloseButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void CloseCatInfo();

private:
    Inject<CatInfoUIController> _catInfoController;
};

}  // namespace Purrlane
