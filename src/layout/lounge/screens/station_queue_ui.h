#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class DataManager;
class InputBlockerManager;
class LocalizationManager;
class ResourceManager;
struct CatInfoData;
struct CatStationInstance;

/// One place in a station's queue: a waiting cat with its portrait and name, an empty cushion, or a lock.
class StationQueueDisplayCatCard : public Component {
public:
    enum class Look { Occupied, Empty, Locked };

    void Fields(Archive& archive) override;
    void SetCardForOccupiedSlot(const CatInfoData& cat);
    void SetCardForEmptySlot();
    /// The level at which the place opens is not written on the lock.
    void SetCardForLockedSlot(int unlockLevel);
    void SetCatName(const std::string& name);
    void SetCatPortrait(const std::string& resourceTag);

    Look Shown() const { return _look; }
    std::string CatName() const { return _catName ? _catName->GetText() : std::string{}; }

private:
    void Show(Look look);

    Ref<Node> _occupiedSlotParent;
    Ref<Text> _catName;
    Ref<Image> _catPortrait;
    Ref<Node> _emptySlotParent;
    Ref<Node> _lockedSlotParent;
    Look _look = Look::Empty;
    Inject<ResourceManager> _resourceManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<DataManager> _dataManager;
};

/// The little panel of a station's queue: its title, the time the waiting cats will take and five places. The cat at
/// the station itself has no place here. A tap outside the panel closes it.
class StationQueueDisplay : public UIBehaviour {
public:
    static constexpr int SlotCount = 5;
    static constexpr float BlockerFadeSeconds = 0.2f;
    static constexpr float SlideSeconds = 0.3f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    void SetupDisplay(std::shared_ptr<CatStationInstance> station);
    void RefreshDisplay();
    void InputBlockerHideHandler();

    const Ref<StationQueueDisplayCatCard>& Slot(int index) const { return _catCards[index]; }
    std::string Title() const { return _queueTitleText ? _queueTitleText->GetText() : std::string{}; }
    std::string TimeText() const { return _timeRemainingText ? _timeRemainingText->GetText() : std::string{}; }
    bool ShowsTimeIcon() const { return _timeRemainingIcon && _timeRemainingIcon->IsEnabled(); }

    std::string TIME_MINUTES_LETTER = "TIME_MINUTES_LETTER";

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<Text> _queueTitleText;
    Ref<Image> _timeRemainingIcon;
    Ref<Text> _timeRemainingText;
    std::array<Ref<StationQueueDisplayCatCard>, SlotCount> _catCards;
    Ref<Node> _panel;
    Inject<DataManager> _dataManager;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<LocalizationManager> _localizationManager;
    std::shared_ptr<CatStationInstance> _stationInstance;
};

}  // namespace Purrlane
