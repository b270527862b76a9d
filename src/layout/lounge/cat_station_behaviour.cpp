/*
 * Runs one lounge station: its record, its look, its queue of cats and the touches on it.
 * SetInstance ties the record, the AI and the animator together and has to come before the queue
 * is used. AssignCat appends a cat, and the AI plays only the one at the front. Tick compares the
 * clock with the record's InteractionStartTime, so several turns that passed between two ticks are
 * settled in one go. Ended turns leave hearts in the record, which a tap on the station or its
 * heart button turns into a collectible.
 */
#include "layout/lounge/cat_station_behaviour.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/lib/time_span_extension.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/lounge/cat_station_animator.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/screens/station_queue_ui_controller.h"
#include "layout/lounge/station_cat_heart_button_behaviour.h"
#include "layout/lounge/station_manager.h"
#include "layout/lounge/station_portrait_directory.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/currency.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/menu_manager.h"
#include "simulation/camera/camera_controller.h"
#include "simulation/camera/camera_panner.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"
#include "simulation/collectibles/collectible_behaviour.h"
#include "simulation/collectibles/collectible_manager.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/navigation_obstacle.h"
#include "simulation/sessions/thought_bubble.h"
#include "simulation/sessions/thought_bubble_manager.h"
#include "simulation/widgets/reward_hearts_renderer.h"

namespace Purrlane {

REGISTER_COMPONENT(CatStationBehaviour);

void CatStationBehaviour::Fields(Archive& archive) {
    BehaviourBase::Fields(archive);
    // StationTag also picks the station's data row and its cover picture, so it has to match an
    // entry in each.
    archive("StationTag", StationTag);
    archive("catHeartButtonBehaviour", _catHeartButtonBehaviour);
    archive("stationShadow", _stationShadow);
    archive("stationPortraitDirectory", _stationPortraitDirectory);
    archive("stationCoverSpriteRenderer", _stationCoverSpriteRenderer);
    archive("NameText", NameText);
    archive("TimerText", TimerText);
}

void CatStationBehaviour::OnInjected() {
    BehaviourBase::OnInjected();
    // May come back empty if the main camera has no controller; panning is then skipped.
    _cameraController = _mainCamera->GetNode().GetComponent<CameraController>();
    _startableManager->RegisterForStartup(this);
    _stationManager->RegisterStation(this);
}

void CatStationBehaviour::Awake() {
    BehaviourBase::Awake();
    NavigationObstacle = GetNode().GetComponent<Purrlane::NavigationObstacle>();
    // Before the animator sorts itself at the footprint's front edge.
    const auto box = GetNode().GetComponent<BoxCollider>();
    if (NavigationObstacle && box) NavigationObstacle->SetHitboxSize(box->Size);
    InteractionCollider = SceneObjectExtension::SearchForNamedChild<CircleCollider>(GetNode(), InteractionRadiusName);
    if (_catHeartButtonBehaviour) {
        _catHeartButtonBehaviour->OnCatHeartButtonTapped.Subscribe(this, &CatStationBehaviour::CollectCatHearts);
    }
    // No record is bound yet, so the button starts hidden; SetInstance shows it again if hearts
    // are waiting.
    SetHeartsDisplayActive(false);
}

void CatStationBehaviour::OnDestroy() {
    if (_catHeartButtonBehaviour) _catHeartButtonBehaviour->OnCatHeartButtonTapped.Unsubscribe(this);
    // The bubble is made by its manager and kept here only as a reference, so the station destroys
    // its node itself before the base cleans up.
    if (_thoughtBubble) Destroy(Ref<Node>(_thoughtBubble->GetNode()));
    BehaviourBase::OnDestroy();
}

// For callers that cannot go on without the row: it throws when there is no record or the record
// has no row of this type. StationInfo answers null in the same cases.
const CatStationInfoData& CatStationBehaviour::Row() const {
    const auto row = StationInfo();
    if (!row) MissingReference::Throw(TypeName<CatStationInfoData>());
    return *row;
}

std::shared_ptr<CatStationInfoData> CatStationBehaviour::StationInfo() const {
    return _catStationInstance ? _catStationInstance->DataAs<CatStationInfoData>() : nullptr;
}

Ref<CatStationAI> CatStationBehaviour::StationAI() const {
    return Ref<AIBase>(AI).As<CatStationAI>();
}

// Binding and look.

void CatStationBehaviour::SetInstance(const std::shared_ptr<CatStationInstance>& catStationInstance) {
    _catStationInstance = catStationInstance;
    // A record that already has its row keeps it; otherwise the row is looked up by the station's
    // tag.
    if (!_catStationInstance->Data) _catStationInstance->Data = _dataManager->CatStationInfoDB.GetByID(StationTag);
    _catStationInstance->SetBehaviour(*this);
    AI = _catStationAIFactory->Create();
    AI->Behaviour = this;
    // Inactive children are searched as well, because a locked or hidden station has its
    // animator's node switched off.
    _catStationAnimator = GetNode().GetComponentInChildren<CatStationAnimator>(Include::Inactive);
    AI->Animator = Ref<IRenderer>(_catStationAnimator);
    // The animator must be known before any play routine starts.
    StationAI()->CatStationAnimator();
    // Setup sorts through RecalculateOrderWithAutomaticOffset, which does nothing while
    // _catStationAnimator is empty, so the field is set above first.
    if (_catStationAnimator) _catStationAnimator->Setup(this);
    // Has to follow Setup, since the cover copies the sorting order that Setup has just worked
    // out.
    ShowLockedLook(_catStationInstance->Level <= 0);
    SnapToGrid = GetNode().GetComponent<Purrlane::SnapToGrid>();
    if (NavigationObstacle) {
        if (const auto box = GetNode().GetComponent<BoxCollider>()) NavigationObstacle->SetHitboxSize(box->Size);
        NavigationObstacle->SetObstacleActive(true);
    }
    SetHeartsDisplayActive(_catStationInstance->HeartsToCollect > 0);
    _startableManager->RegisterForStartup(this);
    if (NameText) {
        NameText->SetText(_localizationManager->GetString(Row().Name));
        NameText->GetNode().SetActive(false);
    }
    SetTimerVisible(false);
    UpdateRenderersAndColliders();
}

// Shows either the cover or the station with its shadow, never both. The cover's sprite is fetched
// only when it is about to be seen.
void CatStationBehaviour::ShowLockedLook(bool locked) {
    if (_catStationAnimator) _catStationAnimator->GetNode().SetActive(!locked);
    if (_stationCoverSpriteRenderer) {
        if (locked && _stationPortraitDirectory) {
            _stationCoverSpriteRenderer->SetSprite(_stationPortraitDirectory->GetStationCoverPortrait(StationTag));
        }
        // The sheet stands where the station would, so it sorts as the station does.
        if (_catStationAnimator)
            _stationCoverSpriteRenderer->SetSortingOrder(_catStationAnimator->LastCalculatedSortingOrder());
        _stationCoverSpriteRenderer->GetNode().SetActive(locked);
    }
    if (_stationShadow) _stationShadow->GetNode().SetActive(!locked);
}

void CatStationBehaviour::SetRenderersActive(bool active) {
    // Showing is not simply switching everything on: the level decides between cover and station.
    // Without a record there is no level to go by, so all three stay hidden even when active is
    // true.
    if (active && _catStationInstance) return ShowLockedLook(_catStationInstance->Level <= 0);
    if (_catStationAnimator) _catStationAnimator->GetNode().SetActive(false);
    if (_stationShadow) _stationShadow->GetNode().SetActive(false);
    if (_stationCoverSpriteRenderer) _stationCoverSpriteRenderer->GetNode().SetActive(false);
}

void CatStationBehaviour::SetInteractionColliderEnabled(bool enabled) {
    if (InteractionCollider) InteractionCollider->SetEnabled(enabled);
}

void CatStationBehaviour::RecalculateOrderWithAutomaticOffset() {
    if (!_catStationAnimator) return;
    // The node's position is taken as the middle of the footprint, so half its height leads to the
    // bottom edge. A station at y -1.5 with a hitbox 1 high sorts as if it stood at y -2. Without
    // an obstacle the position itself is used.
    const float halfHeight = NavigationObstacle ? NavigationObstacle->GetHitboxSize().y / 2 : 0;
    _catStationAnimator->RefreshStationRenderOrder({0, -halfHeight});
}

void CatStationBehaviour::GameStarted() {
    // A locked station never asks for a cat: its bubble comes with its unlock, and draws no chance before.
    if (IsUnlocked()) CreateAttentionBubble();
}

void CatStationBehaviour::CreateAttentionBubble() {
    // Start-up and the unlock can both lead here; the first bubble is kept, so its subscription is
    // not made twice.
    if (_thoughtBubble) return;
    _thoughtBubble = _thoughtBubbleManager->CreateEmptyThoughtBubble(Ref<BehaviourBase>(this));
    _thoughtBubble->BubbleOffset = ThoughtBubbleOffset;
    _thoughtBubble->JumpToPoint(GetNode().Position());
    _thoughtBubble->SetAttentionIcon(_resourceManager->GetSpriteFromEnum(IconSpriteType::AttentionCatStationIcon),
                                     Vec2(ThoughtBubbleIconScale));
    _thoughtBubble->SetAttentionIconTint(ColourReference::GetColour(ColourEnum::BrownColourText));
    // Starts hidden and out of focus; UpdateAttentionBubble decides in each tick whether it shows.
    _thoughtBubble->Hide();
    _thoughtBubble->SetFocus(false);
    _thoughtBubble->StartBobLoop();
    const Ref<ThoughtBubble> bubble = _thoughtBubble;
    // The subscription is keyed by the bubble, not the station, and the handler holds its own
    // reference to it.
    _furniture->OnFurnitureModeSet.Subscribe(bubble.Get(),
                                             [bubble](bool active) { bubble->HandleFurnitureModeSet(active); });
}

// The frame.

void CatStationBehaviour::Tick() {
    BehaviourBase::Tick();
    // Nothing below runs for an inactive or unbound station. Turns missed that way are not lost,
    // because the queue is settled by the clock and not by counting frames.
    if (!GetNode().IsActiveInHierarchy() || !IsEnabled() || !_catStationInstance) return;
    // The text is rebuilt only while it can be seen and a cat is playing; SetTimerVisible fills it
    // at the moment it appears.
    if (TimerText && TimerText->GetNode().IsActiveInHierarchy() && !_catStationInstance->QueueIsEmpty()) {
        TimerText->SetText(
            TimeSpanExtension::ToPrettyString(_catStationInstance->GetTimeUntilCurrentInteractionEnds()));
    }
    UpdateAttentionBubble();
    UpdateQueue();
}

// The bubble invites the player to add a cat, so it needs an unlocked station with no hearts
// waiting, room in the queue and a free cat. Losing any one of these hides it.
void CatStationBehaviour::UpdateAttentionBubble() {
    if (!_thoughtBubble) return;
    const CatStationInstance& record = *_catStationInstance;
    const bool anyFreeCat = !_catManager->GetAllFreeCats().empty();
    // Read once before the choice, so that a bubble is asked to show only when it does not already
    // want to, and to hide only when it does.
    const bool shown = _thoughtBubble->WantsToShow;
    if (record.Level > 0 && record.HeartsToCollect == 0 && !shown && !record.QueueIsFull() && anyFreeCat) {
        _thoughtBubble->TryShow();
        _thoughtBubble->SetFocus(false);
    } else if (shown && (record.HeartsToCollect > 0 || record.QueueIsFull() || !anyFreeCat || record.Level <= 0)) {
        _thoughtBubble->Hide();
    }
    // Read afresh, because the branch above may just have changed it. The bubble has focus only
    // while this station is selected and the cat picker is open.
    if (!_thoughtBubble->WantsToShow) return;
    const bool focus = IsSelected && _catSelectionUIController->IsShowing;
    if (_thoughtBubble->GetFocus() != focus) _thoughtBubble->SetFocus(focus);
}

// Settles every turn that has run out, then hands the station to the next cat. With turns of 60
// seconds, three cats and 150 seconds gone, floor(150 / 60) = 2 cats leave, the third becomes the
// front, and the start moves on by 120 seconds, so the third has already used 30 of its 60.
void CatStationBehaviour::UpdateQueue() {
    CatStationInstance& record = *_catStationInstance;
    if (record.QueueIsEmpty()) return;
    const double slot = Row().InteractionTime;
    const double elapsed = (_timeManager->GetTime() - record.InteractionStartTime).TotalSeconds();
    // A turn that is exactly used up still waits for a later tick.
    if (elapsed <= slot) return;
    // Capped at the queue's length: after 600 seconds with two cats the division gives 10, but
    // only two can leave.
    const auto ended = std::min(record.AssignedCats.size(), static_cast<std::size_t>(std::floor(elapsed / slot)));
    for (std::size_t index = 0; index < ended; ++index) {
        // Only the front cat was being played, so the play is stopped once. Cats behind it whose
        // turns also ran out never had a routine to stop.
        if (index == 0) {
            if (const Ref<CatStationAI> mind = StationAI()) mind->StopAnimationSequence();
        }
        // A copy is needed, since the erase on the next line destroys the string in the queue.
        const std::string catID = record.AssignedCats.front();
        record.AssignedCats.erase(record.AssignedCats.begin());
        const auto cat = _worldManager->GetCatForItemID(catID);
        // A cat that can no longer be found still gives up its place, but earns nothing.
        if (cat) {
            cat->IsAssignedToStation = false;
            cat->IncrementTotalHeartsEarned(cat->Level);
            // A turn is worth as many hearts as the cat's level: a level 3 cat adds 3 both to its
            // own total and to the station's pile.
            AddHeartsToCollect(cat->Level);
        }
        // Raised once for each cat that leaves, after it is out of the queue but before the start
        // time has moved on.
        OnCatInteractionEnded.Raise(this);
    }
    // The old start time can stay as it is, because AssignCat sets a new one for the first cat of
    // an empty queue.
    if (record.QueueIsEmpty()) return SetTimerVisible(false);
    if (const auto next = _worldManager->GetCatForItemID(record.AssignedCats.front())) {
        // Waiting cats are taken out of the world when they are queued, so the next one is given
        // its body before it can play.
        _catManager->CreateCatInWorldFromInstance(next);
        if (const auto body = next->Behaviour.As<CatBehaviour>()) {
            body->CatMind()->TargetCatStation = _catStationInstance;
            if (_mapContextManager->CurrentMapContext() == MapID::Lounge) {
                StationAI()->StartAnimationSequence(body);
            } else if (_catStationAnimator) {
                // The lounge is not on screen, so the routine is put off until
                // HandleOnMapContextSwitchLoadingScreenShown finds this flag. The turn's clock
                // runs on regardless.
                _catStationAnimator->WaitingToStartAnimation = true;
            }
        }
    }
    // Moves on by whole turns instead of jumping to the present, so the time left over counts
    // towards the next cat's turn.
    record.InteractionStartTime = record.InteractionStartTime.AddSeconds(slot * static_cast<double>(ended));
}

// Starts the play that UpdateQueue put off while the café was shown. Other switches only refresh
// renderers and colliders.
void CatStationBehaviour::HandleOnMapContextSwitchLoadingScreenShown(MapID targetMapID) {
    UpdateRenderersAndColliders();
    if (targetMapID != MapID::Lounge || !_catStationAnimator || !_catStationAnimator->WaitingToStartAnimation) return;
    // The station is sorted before the cat's draw order is set two steps further on, so the cat is
    // placed against an up-to-date station.
    RecalculateOrderWithAutomaticOffset();
    // Cleared before the queue is looked at, so a queue that has emptied in the meantime leaves no
    // stale flag behind.
    _catStationAnimator->WaitingToStartAnimation = false;
    if (_catStationInstance->QueueIsEmpty()) return;
    const auto cat = GetCurrentlyInteractingCat();
    const auto body = cat ? cat->Behaviour.As<CatBehaviour>() : Ref<CatBehaviour>();
    if (!body) return;
    body->CatMind()->SetDrawOrderToCatStation(0);
    StationAI()->StartAnimationSequence(body);
}

// The queue.

void CatStationBehaviour::AssignCat(const std::shared_ptr<CatInstance>& catInstance) {
    CatStationInstance& record = *_catStationInstance;
    record.AssignedCats.push_back(catInstance->ItemID);
    catInstance->IsAssignedToStation = true;
    if (!catInstance->GiveXPForNextMatch) ReenergizeCat(*catInstance);
    // The cat is already in the list, so a size of 1 means it is the front one and plays at once.
    // Any other cat waits, and its body leaves the world until its turn.
    if (record.AssignedCats.size() == 1) {
        // A cat taken from the picker's strip may have no body yet.
        if (!catInstance->Behaviour) _catManager->CreateCatInWorldFromInstance(catInstance);
        if (const auto body = catInstance->Behaviour.As<CatBehaviour>()) {
            body->CatMind()->TargetCatStation = _catStationInstance;
            StationAI()->StartAnimationSequence(body);
        }
        // The clock starts with the first cat only; resetting it for later ones would lengthen the
        // turn in progress.
        record.InteractionStartTime = _timeManager->GetTime();
    } else {
        _catManager->RemoveCat(catInstance);
    }
    if (_stationQueueUIController) {
        // With room for three, the first cat opens the queue's panel, and the second and third
        // only refresh it. With room for one, the first cat already fills the queue, so no panel
        // is opened.
        if (record.AssignedCats.size() == 1 && !record.QueueIsFull()) {
            _stationQueueUIController->ShowQueueUI(_catStationInstance);
        } else {
            _stationQueueUIController->RefreshQueueDisplay();
        }
    }
    // No further cat can be added, so the picker closes. A station for a single cat has no queue
    // panel to show, and is selected instead to bring up its name and timer.
    if (record.QueueIsFull()) {
        _catSelectionUIController->HideUI();
        if (GetMaxQueueSize() == 1) SetSelected(true, SelectionTimerSeconds);
    }
    SetTimerVisible(true, SelectionTimerSeconds);
    _statisticsManager->SendEvent(TrackedEvent::AssignCatToStation, {{"StationID", record.ItemID}});
    _audioManager->PlaySFX(AudioEvent::AssignCatToStation);
}

// Gives a tired cat its match XP back by chance. With a chance of 0.25, a draw of 0.2 succeeds and
// one of 0.3 does nothing. The chance is lowered only after a success, so failed draws leave it as
// it was.
void CatStationBehaviour::ReenergizeCat(CatInstance& cat) {
    if (Random::Range(0.0f, 1.0f) > _catManager->CurrentChanceToRefreshMatchXPFromStation()) return;
    _catManager->ReduceChanceToRefreshMatchXPFromStation();
    cat.GiveXPForNextMatch = true;
    _floatyTextFactory->Create("CAT_REENERGIZED", GetNode().Position() + Vec2(0, ReenergizedTextHeight),
                               ReenergizedTextLife, {}, true, ReenergizedTextRise);
    _statisticsManager->SendEvent(TrackedEvent::CatReenergize);
}

// Any change to the pile goes through here or through ResetHeartsToCollect, so the heart button
// shows exactly while there is something to collect.
void CatStationBehaviour::AddHeartsToCollect(int hearts) {
    _catStationInstance->HeartsToCollect += hearts;
    SetHeartsDisplayActive(_catStationInstance->HeartsToCollect > 0);
}

void CatStationBehaviour::ResetHeartsToCollect() {
    _catStationInstance->HeartsToCollect = 0;
    SetHeartsDisplayActive(false);
}

void CatStationBehaviour::SetHeartsDisplayActive(bool active) {
    if (_catHeartButtonBehaviour) _catHeartButtonBehaviour->GetNode().SetActive(active);
}

void CatStationBehaviour::CollectCatHearts() {
    // The count is taken before the reset wipes it, and everything after uses this copy.
    const int hearts = _catStationInstance->HeartsToCollect;
    ResetHeartsToCollect();
    // The hearts count towards the station's level as soon as they are collected, whether or not a
    // pickup could be made.
    _catStationInstance->HeartsCollectedThisLevel += hearts;
    const Vec2 at = _catHeartButtonBehaviour ? _catHeartButtonBehaviour->GetNode().Position() : GetNode().Position();
    if (const Ref<CollectibleBehaviour> pickup =
            _collectibleManager->CreateCollectible(Currency::CatHearts, hearts, at, true)) {
        pickup->SetSpriteIfIconNotLocked(_resourceManager->GetSpriteFromCurrency(Currency::CatHearts));
    }
    // Raised last, so that listeners find the pile empty and the level's count already raised.
    OnCatHeartsCollected.Raise(this);
}

// Null when there is no record, when the queue is empty, or when the world does not find the front
// cat, so callers have to test it.
std::shared_ptr<CatInstance> CatStationBehaviour::GetCurrentlyInteractingCat() const {
    if (!_catStationInstance || _catStationInstance->QueueIsEmpty()) return nullptr;
    return _worldManager->GetCatForItemID(_catStationInstance->AssignedCats.front());
}

// Capacity depends on the station's level. Without a record it is 0, but a record without its row
// makes Row throw.
int CatStationBehaviour::GetMaxQueueSize() const {
    return _catStationInstance ? Row().GetQueueCapacityForStationLevel(_catStationInstance->Level) : 0;
}

int CatStationBehaviour::GetAvailableQueueSize() const {
    if (!_catStationInstance) return 0;
    // The size is cast to int so that the subtraction stays signed; with four places and one cat
    // it gives 3.
    return GetMaxQueueSize() - static_cast<int>(_catStationInstance->AssignedCats.size());
}

bool CatStationBehaviour::IsInteractionInProgress() const {
    return _catStationInstance && !_catStationInstance->QueueIsEmpty();
}

bool CatStationBehaviour::IsUnlocked() const {
    return _catStationInstance && _catStationInstance->Level > 0;
}

// True only for a station that is still locked. The player's level is a float, so 4.9 does not yet
// open a station that needs 5.
bool CatStationBehaviour::CanUnlockStation() const {
    return _catStationInstance && _catStationInstance->Level <= 0 &&
           _inventoryManager->GetPlayerLevel() >= static_cast<float>(Row().LevelUnlocked);
}

void CatStationBehaviour::LevelUpStation() {
    // The level before the rise is kept: 0 to 1 is the unlock and goes on to swap the cover for
    // the station, while 1 to 2 changes no more than the number.
    const int oldLevel = _catStationInstance->Level++;
    if (oldLevel > 0) return;
    ShowLockedLook(false);
    // Before the game has started no bubble is made here, as GameStarted will find the station
    // unlocked and make it.
    if (_startableManager->IsGameStarted()) CreateAttentionBubble();
}

// Touches.

void CatStationBehaviour::OnTapEnd(PointerEvent& event) {
    if (_furniture->IsFurnitureModeActiveOrUIStillShowing()) return;
    if (_snapshotMode && _snapshotMode->IsShowing) return;
    if (event.IsDragging || !_catStationInstance) return;
    const CatStationInstance& record = *_catStationInstance;
    // A player below the needed level gets a floating hint; one who has reached it gets the
    // station's info screen.
    if (record.Level <= 0) {
        if (_inventoryManager->GetPlayerLevel() < static_cast<float>(Row().LevelUnlocked)) {
            return CreateLevelUnlockedFloatyText();
        }
        return _menuManager->OpenStationInfo(_catStationInstance);
    }
    // Hearts come before the queue, so the first tap only collects and a second one is needed to
    // open the picker.
    if (record.HeartsToCollect > 0) return CollectCatHearts();
    const int capacity = GetMaxQueueSize();
    // With a single place there is no line of cats to list, so name and timer are shown in place
    // of the queue's panel, and the camera stays put.
    if (capacity == 1 && record.QueueIsFull()) {
        Input::Select(GetNode());
        return SetSelected(true, SelectionTimerSeconds);
    }
    if (record.QueueIsFull()) {
        if (_stationQueueUIController) _stationQueueUIController->ShowQueueUI(_catStationInstance);
        return SelectAndPan();
    }
    SelectAndPan();
    // A picker that is open or still moving is left alone, so quick taps do not start it twice.
    if (!_catSelectionUIController->IsAnimating() && !_catSelectionUIController->IsShowing) {
        _menuManager->DeselectAllButtons(false);
        _catSelectionUIController->ShowScrollView(Ref<ICatAssignable>(this));
    }
    if (capacity > 1 && _stationQueueUIController) _stationQueueUIController->ShowQueueUI(_catStationInstance);
}

// The back key closes the picker of cats for this station, and the queue's panel beside it, as a tap beside them does:
// else the picker, and the backdrop that waits for that tap, would stay over the lounge.
void CatStationBehaviour::HandleBackButtonPressed() {
    if (_stationQueueUIController && _stationQueueUIController->IsShowing) _stationQueueUIController->HideUI();
    _catSelectionUIController->HideUI();
}

void CatStationBehaviour::SelectAndPan() {
    Input::Select(GetNode());
    if (_cameraController) _cameraController->PanToPoint(GetNode().Position());
}

// A drag that begins on a station moves the camera, so stations do not block panning.
void CatStationBehaviour::OnDrag(PointerEvent& event) {
    SwitchInputToCameraPanner(event);
}

void CatStationBehaviour::CreateLevelUnlockedFloatyText() {
    // Repeated taps do not stack texts: while the last one is still there, no new one is made.
    if (_floatyTextBehaviour) return;
    // Nothing is put between the two parts, so the localised string has to end in its own space if
    // one is wanted before the level.
    const std::string text =
        Format("{0}{1}", _localizationManager->GetString("CAT_STATION_LEVEL_UNLOCKED"), Row().LevelUnlocked);
    _floatyTextBehaviour =
        _floatyTextFactory->Create(text, GetNode().Position(), UnlockTextLife, {}, false, UnlockTextRise);
}

// Selection and drag feedback.

void CatStationBehaviour::SetSelected(bool selected, float hideAfterSeconds) {
    IsSelected = selected;
    if (!selected) {
        if (NameText) NameText->GetNode().SetActive(false);
        SetTimerVisible(false);
        if (_catStationAnimator) _catStationAnimator->ResetRendererTint();
        return;
    }
    if (NameText) NameText->GetNode().SetActive(true);
    if (IsInteractionInProgress()) SetTimerVisible(true, SelectionTimerSeconds);
    // CatStationAnimator overrides the tint calls with empty bodies, so this has an effect only
    // for a kind that overrides them again.
    if (_catStationAnimator) _catStationAnimator->SetRendererTint(Color{0.5f, 0.5f, 0.5f, 1});
    if (hideAfterSeconds > 0) {
        // The countdown starts over with each selection. With 3 seconds, selecting at 0 and again
        // at 2 hides the name at 5, not at 3.
        _hideNameRoutine.Stop();
        _hideNameRoutine = StartRoutine(HideNameAfter(hideAfterSeconds));
    }
    if (_catStationAnimator) _audioManager->PlaySFX(_catStationAnimator->GetAudioEventForSelected());
}

// A time of zero or less leaves the timer up until something hides it. Hiding does not stop a
// running countdown, which would only hide it again, and the next showing replaces it.
void CatStationBehaviour::SetTimerVisible(bool visible, float time) {
    if (!TimerText) return;
    TimerText->GetNode().SetActive(visible);
    if (!visible) return;
    if (_catStationInstance && !_catStationInstance->QueueIsEmpty()) {
        TimerText->SetText(
            TimeSpanExtension::ToPrettyString(_catStationInstance->GetTimeUntilCurrentInteractionEnds()));
    }
    _hideTimerRoutine.Stop();
    if (time > 0) _hideTimerRoutine = StartRoutine(HideTimerAfter(time));
}

Routine CatStationBehaviour::HideNameAfter(float seconds) {
    co_await Seconds(seconds);
    // Tested after the wait, since the text may have gone in the meantime.
    if (NameText) NameText->GetNode().SetActive(false);
}

Routine CatStationBehaviour::HideTimerAfter(float seconds) {
    co_await Seconds(seconds);
    if (TimerText) TimerText->GetNode().SetActive(false);
}

// Previews what a cat dragged over the station would earn. Only one cat is tracked at a time, so
// others are ignored until DraggingCatExit clears it, and a cat without a body gets no preview.
void CatStationBehaviour::DraggingCatEnter(const std::shared_ptr<CatInstance>& catInstance) {
    if (_overlappedCat || !catInstance || !_catStationInstance) return;
    _overlappedCat = catInstance->Behaviour.As<CatBehaviour>();
    if (!_overlappedCat) return;
    if (const Ref<RewardHeartsRenderer> widget = _overlappedCat->RewardHeartsRenderer) {
        widget->TryShow();
        widget->SetAllHeartsInactive();
        widget->SetCatHeartActive(true);
        // The same figure that UpdateQueue pays out: the cat's level in hearts.
        if (widget->CatHeartsText) widget->CatHeartsText->SetText(std::to_string(catInstance->Level));
        widget->SetTimeActive(true,
                              TimeManager::GetFriendlyTimeString(TimeSpan::FromSeconds(Row().InteractionTime), true));
        widget->AlignHearts();
    }
    if (_thoughtBubble) _thoughtBubble->SetDisplayTraitMatchIcon(true);
}

void CatStationBehaviour::DraggingCatExit() {
    if (!_overlappedCat) return;
    if (const Ref<RewardHeartsRenderer> widget = _overlappedCat->RewardHeartsRenderer) {
        // Takes back what DraggingCatEnter put on the cat's widget, so it does not go on promising
        // this station's reward elsewhere.
        widget->SetAllHeartsInactive();
        widget->SetTimeActive(false, "");
    }
    // Lets the next DraggingCatEnter through, which returns early while a cat is held here.
    _overlappedCat = nullptr;
    if (_thoughtBubble) _thoughtBubble->SetDisplayTraitMatchIcon(false);
}

}  // namespace Purrlane
