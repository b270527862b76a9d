#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customers/looks/customer_component_instance.h"
#include "engine/core/date_time.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/scene/factory.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class SnapshotModeUIController;
class AudioManager;
class CollectibleBehaviour;
class CollectibleManager;
class CustomerNoteFactory;
class DataManager;
class HUDUIController;
class LocalizationManager;
class MixAndMatch;
class PartLookupManager;
class ResourceManager;
class WorldManager;
struct CatInstance;
struct CollectibleInstance;

/// The thank-you note that a served customer leaves: hidden while the note lies in the café, it holds a polaroid of
/// the serving cat in the customer's arms, taken once from their two skeletons, with their names, the time they spent
/// together and the hearts the visit earned. A tap on the note pops the panel up where the note lay, develops the
/// polaroid, sends a heart with the amount to the HUD, which pays it, and folds the panel away again.
class CustomerNote : public UIBehaviour {
public:
    using Factory = CustomerNoteFactory;

    static constexpr int PictureSize = 256;
    static constexpr float ScaleInSeconds = 0.5f;
    static constexpr float HeartShownAt = 1.25f;
    static constexpr float HeartReleasedAt = 1.85f;
    static constexpr float ScaleOutAt = 4.15f;
    static constexpr float ScaleOutSeconds = 0.5f;
    static constexpr float RepositionSeconds = 0.2f;
    static constexpr float PolaroidFadeSeconds = 0.45f;
    static constexpr float FlashFadeSeconds = 0.4f;
    static constexpr float ReleasedHeartAlpha = 0.2f;
    /// Each open note's skeletons stand this far left of the screen, and 100 pixels further for each note before it.
    static constexpr float RigScreenX = -1500;
    static constexpr float RigScreenY = -1500;
    static constexpr float RigSpacing = 100;
    static constexpr const char* EffectsLayer = "UIFrontEffects";

    ~CustomerNote() override;

    void SetupNote(bool instant);
    /// The player has tapped the note, whose body is already gone.
    void DoCollectionAnimation(const std::shared_ptr<CollectibleInstance>& record);
    /// Pays the note's hearts at once, unseen and unheard, and takes the note out of the café.
    void CreateCollectibleWithoutAnimationPlaying();
    void Kill();
    float GetAmountToAward() const { return amountToReward; }
    void TimerCallback(float newTime) { _timeTaken = TimeSpan::FromSeconds(newTime); }
    void HandleSnapshotReady();
    void HandleSnapshotComplete(bool fullCafe);
    /// Keeps the played panel on the screen and clear of the menu bar, in front of the other notes.
    void RepositionPanel();

    /// The note's record, which stays in the saved world until its hearts are on their way.
    const std::shared_ptr<CollectibleInstance>& Record() const { return _noteRecord; }
    bool IsPlaying() const { return _isPlaying; }
    bool HasReleasedHearts() const { return _heartsReleased; }
    bool UsesStaticPortrait() const { return _staticPortraitLoaded; }
    Ref<Text> AmountText() const { return _amountText; }
    Ref<Text> FooterText() const { return _polaroidFooterText; }
    Ref<Text> TimerText() const { return _timerText; }
    Ref<RawImage> Picture() const { return _rawImage; }
    Ref<Node> Background() const { return _panelBG; }
    /// The customer's skeleton while it lasts: it goes once the picture is taken.
    Ref<Rig> CustomerSkeleton() const { return _customerAnimation; }
    /// What dressed the customer for the picture; its skin is cleared a moment after the picture.
    const MixAndMatch* SkinAssembler() const { return _skinAssembler.get(); }

    Ref<CollectibleBehaviour> noteBehaviour;
    bool ShouldDisplayBonusRibbon = false;
    bool CustomerSkinLoaded = false;
    float amountToReward = 0;
    bool FinishedLoading = false;

protected:
    friend class CustomerNoteFactory;

    void OnInjected() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GetReferences();
    void SetStaticImage();
    void SetTexts();
    void SetFontColours();
    Routine SetSkins(bool instant);
    Routine SetCustomerSkin(bool instant);
    Routine RunPolaroidAnimation();
    void SetRenderTexturesOnCameras();
    void UpdateCatAndCustomerRootPositions();
    void SetupCatAndCustomer();
    void ReleaseHearts();
    /// The auto-collected hearts that fly from the moving heart to the HUD.
    void SendHeartsToHud(const std::string& catID);
    std::string CatResourceTag() const;
    static bool IsLowGraphics();

    Ref<Node> _contents;
    Ref<Node> _catAndCustomerRoot;
    Ref<Node> _panelBG;
    Ref<Text> _thankYouText;
    Ref<Node> _polaroid;
    Ref<Node> _infoArea;
    Ref<Node> _rewardArea;
    Ref<Rig> _customerAnimation;
    Ref<Rig> _catAnimation;
    Ref<Camera> _catAndCustomerCam;
    Ref<Image> _bonusRibbon;
    Ref<Image> _staticImage;
    Ref<RawImage> _rawImage;
    Ref<Image> _flashImage;
    Ref<Image> _movingHeartImage;
    Ref<Text> _cuddleTimeText;
    Ref<Text> _rewardText;
    Ref<Text> _timerText;
    Ref<Text> _amountText;
    Ref<Text> _polaroidFooterText;

    std::vector<std::shared_ptr<CustomerComponentInstance>> _customerComponents;
    std::string _customerName;
    std::shared_ptr<CatInstance> _catInstance;
    std::shared_ptr<CollectibleInstance> _noteRecord;
    TimeSpan _timeTaken;

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManger;
    Inject<PartLookupManager> _partLookupManager;
    Inject<AudioManager> _audioManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<CollectibleManager> _collectibleManager;
    Inject<ResourceManager> _resourceManager;
    /// Its captures hide the note and show it again; rooms for developers have none.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
    Inject<HUDUIController> _hudUIController{IfBound};
    Inject<Camera> _mainCamera;

    bool _staticPortraitLoaded = false;
    std::unique_ptr<MixAndMatch> _skinAssembler;
    bool _useLowGraphicsLoading = false;
    bool _isPlaying = false;
    bool _heartsReleased = false;
    Sequence _sequence;
};

/// Makes a note's panel from the template "HeartCollectablePanel", with what the note's record tells of the visit.
class CustomerNoteFactory : public Engine::Factory<CustomerNote> {
public:
    using Engine::Factory<CustomerNote>::Factory;

    Ref<CustomerNote> Create(const std::shared_ptr<CollectibleInstance>& record);

private:
    Inject<WorldManager> _worldManager;
};

}  // namespace Purrlane
