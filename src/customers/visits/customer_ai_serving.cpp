// The serving side of a customer's mind: the preview of a cat dragged over them, whether a dropped cat may stay,
// the start of the visit, what a VIP learns from it, the sitting itself, the bonus and the thank-you note.

#include <algorithm>
#include <cmath>

#include "customers/bio/customer_bio_button.h"
#include "customers/bio/customer_bio_panel.h"
#include "customers/vips/vip_trait_unlock_feedback.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/visits/vip_customer_data.h"
#include "customers/widgets/customer_name_renderer.h"
#include "customers/widgets/customer_timer.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/framework/minigame_manager.h"
#include "progression/hints/hints_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/tracked_event.h"
#include "shell/app/world_manager.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/cat_session_data.h"
#include "simulation/collectibles/collectible_behaviour.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/collectibles/collectible_manager.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/sessions/interaction_manager.h"
#include "simulation/sessions/thought_bubble_manager.h"
#include "simulation/widgets/reward_hearts_renderer.h"

namespace Purrlane {

namespace {

/// The bonus heart of a matching cat is a tenth of the base, rounded up.
constexpr float BonusShare = 0.1f;
// The length PreviewSessionLength reports for any customer who currently appears as a VIP,
// whatever the cat. Everyone else gets a length from the cat session table.
constexpr TimeSpan VIPSessionLength{2 * TimeSpan::TicksPerHour};
/// Between the bonus heart and the experience star, so the two do not land on one another.
constexpr float BonusToStarSeconds = 0.75f;
// Counted from the moment UnlockNewCatTrait starts the task, so the bio follows the feedback
// played in the same call.
constexpr float OpenBioAfterDiscoverySeconds = 1.5f;
/// An offer needs this long left in the visit to stay open.
constexpr int SecondsLeftToKeepMinigameOffer = 6;
/// A VIP tells four paragraphs, one per discovered wish.
constexpr int VIPParagraphCount = 4;

// Only the front of the trait list counts for matching, so a cat whose second trait is wished for
// is not a match. The order of traits in the cat's data therefore matters. No data or no traits
// gives nullopt, which callers treat as no match.
std::optional<CatTrait> FirstTrait(const CatInstance& cat) {
    const auto data = cat.DataAs<CatInfoData>();
    if (!data || data->Traits.empty()) return std::nullopt;
    return data->Traits.front();
}

bool Contains(const std::vector<CatTrait>& traits, CatTrait trait) {
    return std::ranges::find(traits, trait) != traits.end();
}

// Used for membership tests only. The one place where the position of a wish matters, the first
// discovery in StartCatInteraction, reads DesiredTrait1 from the row directly.
std::vector<CatTrait> WishesOf(const VIPCustomerData& row) {
    return {row.DesiredTrait1, row.DesiredTrait2, row.DesiredTrait3, row.DesiredTrait4};
}

}  // namespace

// The static cast relies on IsVIPInstance being true only for records that really are
// VIPCustomerInstance. Null means an ordinary customer or none bound, and the other methods use
// that as their VIP test.
std::shared_ptr<VIPCustomerInstance> CustomerAI::VIPRecord() const {
    return _customer && _customer->IsVIPInstance() ? std::static_pointer_cast<VIPCustomerInstance>(_customer) : nullptr;
}

// Null for ordinary customers. Although const, it may fill in the record's Data link, so later
// calls skip the lookup.
std::shared_ptr<VIPCustomerData> CustomerAI::VIPRow() const {
    const auto vip = VIPRecord();
    if (!vip) return nullptr;
    // A VIP read back from the save knows its row by id only.
    if (!vip->Data) vip->Data = _dataManager->VIPCustomerDB.GetByID(vip->ItemID);
    return vip->DataAs<VIPCustomerData>();
}

// Needs a bound customer. For a VIP, a wish the player has not yet discovered returns false even
// if the cat has it, so the preview shows no orange heart and gives nothing away. For example,
// with wishes A and B and only A unlocked, a cat whose first trait is B is no match yet.
bool CustomerAI::IsTraitMatch(const CatInstance& cat) const {
    const auto trait = FirstTrait(cat);
    if (!trait || !Contains(_customerManager->GetDesiredTraitsForCustomer(*_customer), *trait)) return false;
    const auto vip = VIPRecord();
    return !vip || Contains(vip->UnlockedTraits, *trait);
}

// The level used for the lookup depends on the customer: a picky one, or one who wants a specific
// cat, takes the cat's own level, and any other takes the level they asked for. A level 5 cat
// offered to a plain customer wanting level 3 is looked up in the level 3 row, then by the cat's
// rarity. No row for the level, or a cat without data, gives a zero length.
TimeSpan CustomerAI::PreviewSessionLength(const CatInstance& cat) const {
    if (_customerManager->VIPCustomerShouldAppearAsVIP(*_customer)) return VIPSessionLength;
    const bool followsCat = _customer->IsPicky || _customer->DesiresSpecificCat();
    const int level = followsCat ? cat.Level : _customer->DesiredLevel;
    const auto data = cat.DataAs<CatInfoData>();
    for (const auto& row : _dataManager->CatSessionDB.Items) {
        if (row->Level == level) return data ? row->GetSessionTimeForRarity(data->Rarity) : TimeSpan{};
    }
    return {};
}

// A base of 25 gives 2.5 and so 3 hearts. Any positive base below 10 still promises one heart, and
// zero promises none.
int CustomerAI::PreviewBonusHearts(int baseHearts) {
    return static_cast<int>(std::ceil(static_cast<float>(baseHearts) * BonusShare));
}

// Both conditions must hold: the flag on this cat, which RunPayBonus clears once the star is
// queued, and the feature being unlocked for the player.
bool CustomerAI::WillGiveMatchXP(const CatInstance& cat) const {
    return cat.GiveXPForNextMatch && _catManager->MatchXPUnlocked();
}

// Repeated calls for the same cat return at once, so the widget is filled once per overlap and not
// on every call. DraggingCatLeftCustomer resets that memory.
void CustomerAI::DraggingCatOverlappedCustomer(const std::shared_ptr<CatInstance>& cat) {
    if (!cat || !_behaviour || cat == _lastCatDraggedOver) return;
    // Remembered before the desire check below, so an unwanted cat also counts as handled, and
    // leaving with it still brings the name tag back.
    _lastCatDraggedOver = cat;
    if (_behaviour->NameTag) _behaviour->NameTag->Hide();
    if (!_customerManager->CustomerDesiresDraggingCat(_customer, cat)) return;
    const Ref<CatBehaviour> catBody = cat->Behaviour.As<CatBehaviour>();
    const Ref<RewardHeartsRenderer> widget = catBody ? catBody->RewardHeartsRenderer : Ref<RewardHeartsRenderer>();
    const bool traitMatch = IsTraitMatch(*cat);
    if (widget) {
        const int baseHearts = _interactionManager->GetBaseRewardForInteraction(*_customer, *cat);
        widget->TryShow();
        widget->SetAllHeartsInactive();
        if (widget->PinkHeart) widget->PinkHeart->GetNode().SetActive(true);
        if (widget->OrangeHeart) widget->OrangeHeart->GetNode().SetActive(traitMatch);
        if (traitMatch && widget->BonusHeartsText) {
            widget->BonusHeartsText->SetText(std::to_string(PreviewBonusHearts(baseHearts)));
        }
        const bool star = WillGiveMatchXP(*cat);
        if (widget->WillGiveXP) widget->WillGiveXP->GetNode().SetActive(star);
        if (star && widget->WillGiveXPText) {
            widget->WillGiveXPText->SetText(
                Format("+{0}{1}", CalcualteXPRewardForMatch(cat), _localizationManager->GetString("XP")));
        }
        // The remaining fields are set whether or not the cat is a match, since the visit pays its
        // base and takes its time either way.
        widget->SetTimeActive(true, TimeManager::GetFriendlyTimeString(PreviewSessionLength(*cat), true));
        if (widget->BaseHeartsText) widget->BaseHeartsText->SetText(std::to_string(baseHearts));
        widget->AlignHearts();
    }
    if (BehaviourThoughtBubble) BehaviourThoughtBubble->SetDisplayTraitMatchIcon(traitMatch);
}

// Undoes the preview. The boundary flag is cleared before the early return, so it is reset even
// when no cat was remembered.
void CustomerAI::DraggingCatLeftCustomer() {
    _draggingCatInBoundaries = false;
    if (!_lastCatDraggedOver) return;
    if (const Ref<CatBehaviour> catBody = _lastCatDraggedOver->Behaviour.As<CatBehaviour>()) {
        if (catBody->RewardHeartsRenderer) catBody->RewardHeartsRenderer->Hide();
    }
    // Forgetting the cat lets the same one trigger a fresh preview when it is dragged back.
    _lastCatDraggedOver = nullptr;
    if (BehaviourThoughtBubble) BehaviourThoughtBubble->SetDisplayTraitMatchIcon(false);
    if (_behaviour && _behaviour->NameTag) _behaviour->NameTag->TryShow();
}

// The wanted level is a minimum: a customer asking for level 3 accepts 3 and above. A null cat
// never qualifies.
bool CustomerAI::DoesCatMeetsLevelRequirement(const std::shared_ptr<CatInstance>& cat) const {
    return cat && cat->Level >= _customer->DesiredLevel;
}

// The customer must be selected, waiting for service and without a bound session. The level
// minimum is checked first and applies to everyone, including customers who want one specific cat.
bool CustomerAI::CanStartCatInteraction(const std::shared_ptr<CatInstance>& cat) const {
    if (!cat || !_behaviour || !_customer) return false;
    if (CurrentAction != CustomerAction::WaitForService || !_behaviour->IsSelected || InteractionInstance) return false;
    if (!DoesCatMeetsLevelRequirement(cat)) return false;
    // A wish for a specific cat settles the answer by id, so pickiness and traits are not looked
    // at.
    if (_customer->DesiresSpecificCat()) return cat->ItemID == _customer->DesiredCatID;
    if (_customer->IsPicky) {
        const auto trait = FirstTrait(*cat);
        return trait && Contains(_customer->DesiredTraits, *trait);
    }
    return true;
}

// Does not repeat the checks in CanStartCatInteraction, so the caller must have made them. After
// the session is created, the rest concerns VIPs only: VIPRow is null for anyone else and the
// method ends there.
void CustomerAI::StartCatInteraction(const std::shared_ptr<CatInstance>& cat) {
    if (!cat) return;
    _worldManager->NewInteraction();
    _customerManager->ResetCustomerArrivalDelay();
    _interactionManager->CreateNewCatInteraction(_customer, cat);
    const auto vip = VIPRecord();
    const auto row = VIPRow();
    const auto trait = FirstTrait(*cat);
    if (!row || !trait) return;
    // Discovery has a fixed start. Until something is unlocked only the first wish counts, so a
    // cat with the second wish reveals nothing on that visit. After that the remaining wishes can
    // be found in any order, each once.
    if (vip->UnlockedTraits.empty()) {
        if (*trait == row->DesiredTrait1) UnlockNewCatTrait(*trait);
    } else if (Contains(WishesOf(*row), *trait) && !Contains(vip->UnlockedTraits, *trait)) {
        UnlockNewCatTrait(*trait);
    }
}

// Adds the trait without checking for duplicates, so callers must test UnlockedTraits first, as
// StartCatInteraction does.
void CustomerAI::UnlockNewCatTrait(CatTrait trait) {
    const auto vip = VIPRecord();
    if (!vip) {
        Log::Info("Can't unlock a trait for non-VIP customer.");
        return;
    }
    Log::Info("UNLOCKED TRAIT {0}", EnumName(trait));
    vip->UnlockedTraits.push_back(trait);
    // The count stops at four. Going from 3 to 4 still passes this test, while a call at 4 leaves
    // the count unchanged.
    if (vip->NoParagraphsUnlocked <= VIPParagraphCount - 1) {
        ++vip->NoParagraphsUnlocked;
        if (vip->NoParagraphsUnlocked == 1) {
            // The first wish is found out quietly, on a visit where the VIP still looks like anyone else.
            if (_statisticsManager) _statisticsManager->SendEvent(TrackedEvent::VIPTraitDiscovered);
            return;
        }
    }
    // Feedback and bio appear only while the bio has something new to show, and not before the
    // VIP's first session is done. HandleCustomerBioOpened closes this gap by raising
    // NoFieldsRevealed.
    if (vip->NoFieldsRevealed < vip->NoParagraphsUnlocked && vip->HasDoneFirstSession) {
        const std::string text =
            Format(_localizationManager->GetString("VIP_TRAIT_DISCOVERED_FEEDBACK"),
                   _localizationManager->GetString(ResourceManager::GetLocalizationKeyFromCatTrait(trait)));
        if (_vipTraitUnlockFeedback && _behaviour) {
            _vipTraitUnlockFeedback->PlayFeedback(text, _behaviour->GetNode().Position());
        }
        RunTask(WaitToOpenBioPanel());
    }
    if (_statisticsManager) _statisticsManager->SendEvent(TrackedEvent::VIPTraitDiscovered);
}

// The body and its button are checked after the wait, because either may be gone by then.
Routine CustomerAI::WaitToOpenBioPanel() {
    co_await Seconds(OpenBioAfterDiscoverySeconds);
    if (_behaviour && _behaviour->BioButton) _behaviour->BioButton->OpenBioDialogue();
}

// Reacts only when the panel shows this very customer, since a panel may be opened for someone
// else.
void CustomerAI::HandleCustomerBioOpened(Ref<CustomerBioPanel> panel) {
    const auto vip = VIPRecord();
    if (!panel || !vip || panel->CustomerInstance != _customer || !vip->HasDoneFirstSession) return;
    if (vip->NoFieldsRevealed >= vip->NoParagraphsUnlocked) return;
    // The argument is a zero-based index: with two paragraphs unlocked it is 1. The revealed count
    // then becomes 2, so opening the bio again does not repeat the fade until another wish is
    // found.
    panel->FadeInFields(vip->NoParagraphsUnlocked - 1);
    vip->NoFieldsRevealed = vip->NoParagraphsUnlocked;
}

// RunPayBonus and Pay read these values later, so they must be set before either runs.
void CustomerAI::SetRewardAmount(int baseAmount, int bonusAmount) {
    InteractionBaseReward = baseAmount;
    InteractionBonusReward = bonusAmount;
}

// For a VIP or a picky customer the reward follows the cat's level, otherwise the level the
// customer asked for. A level 5 cat gives 5 to a picky customer but 3 to a plain one who wanted
// level 3.
int CustomerAI::CalcualteXPRewardForMatch(const std::shared_ptr<CatInstance>& cat) const {
    if (!cat) return 0;
    return _customer->IsVIPInstance() || _customer->IsPicky ? cat->Level : _customer->DesiredLevel;
}

// Heart and star are decided separately, so either can be paid without the other. The star alone
// starts without the pause, which is added only after a heart.
void CustomerAI::RunPayBonus(Ref<CatBehaviour> cat) {
    const auto catRecord = cat ? cat->Cat() : nullptr;
    if (!catRecord) return;
    const bool bonusDue = !_customer->PaidBonus && InteractionBonusReward > 0;
    const bool starDue = WillGiveMatchXP(*catRecord);
    if (!bonusDue && !starDue) return;
    const Ref<RewardHeartsRenderer> widget = cat->RewardHeartsRenderer;
    // Positions are read now and captured by value, so the rewards appear where the widget stood
    // even if the cat moves or the widget changes before the callbacks run. Without a widget both
    // fall back to the cat's own position.
    const Vec2 heartAt =
        widget && widget->OrangeHeart ? widget->OrangeHeart->GetNode().Position() : cat->GetNode().Position();
    const Vec2 starAt = widget && widget->WillGiveXP ? widget->WillGiveXP->GetNode().Position() : heartAt;
    Sequence sequence(this);
    if (bonusDue) {
        // A shared copy keeps the record alive until the callback marks it, even if this AI has
        // let go of its customer by then.
        const std::shared_ptr<CustomerInstance> customer = _customer;
        const std::string catID = catRecord->ItemID;
        const int amount = InteractionBonusReward;
        sequence.AppendCallback([this, customer, catID, amount, heartAt] {
            const Ref<CollectibleBehaviour> heart =
                _collectibleManager->CreateCollectible(Currency::Hearts, amount, heartAt, true);
            if (heart) {
                if (heart->CollectibleInstance) heart->CollectibleInstance->CatID = catID;
                heart->SetAmountTextForBonusHearts();
                heart->SetSpriteIfIconNotLocked(_resourceManager->GetSpriteFromCurrency(std::string("HeartOrange")));
                heart->IconLock = true;
            }
            customer->PaidBonus = true;
        });
        sequence.AppendInterval(BonusToStarSeconds);
    }
    if (starDue) {
        const int xp = CalcualteXPRewardForMatch(catRecord);
        sequence.AppendCallback(
            [this, xp, starAt] { _collectibleManager->CreateCollectible(Currency::XP, xp, starAt, true); });
        // Cleared at once and not in the callback, so another call made while the sequence is
        // still running does not queue a second star.
        catRecord->GiveXPForNextMatch = false;
    }
}

// Paid is set before the note is created, so a repeated call returns early. The amount comes from
// SetRewardAmount. The session is optional here: without one the note is still left, with no cat
// and a zero session time.
void CustomerAI::Pay() {
    if (!_customer || _customer->Paid || !_behaviour) return;
    const auto vip = VIPRecord();
    // True only for a VIP whose four paragraphs have all been unlocked.
    const bool ribbon = vip && vip->NoParagraphsUnlocked == VIPParagraphCount;
    _customer->Paid = true;
    const std::string catID = InteractionInstance ? InteractionInstance->CatID : std::string{};
    const TimeSpan sessionTime = InteractionInstance ? InteractionInstance->SessionTime : TimeSpan{};
    _collectibleManager->CreateCollectible(Currency::Hearts, InteractionBaseReward, _behaviour->GetNode().Position(),
                                           false, _customerManager->GetCustomerParts(*_customer), catID,
                                           _customerManager->GetCustomerName(*_customer), sessionTime, ribbon);
    if (_behaviour->CustomerTimer) _behaviour->CustomerTimer->Hide();
}

// Polls the session each frame until it is missing, concluded or suspended, then hands control
// back through Unsure. The customer leaves the minigame lists before that, so the scheduler cannot
// pick someone who is no longer sitting with a cat.
Routine CustomerAI::RunInteractWithCat() {
    HideThoughtBubble();
    _behaviour->SetTapHintTextActive(false);
    _behaviour->SetInteractionColliderEnabled(false);
    SetMinigamesEnabled(true);
    while (true) {
        if (!InteractionInstance || InteractionInstance->InteractionHasConcluded ||
            InteractionInstance->InteractionIsSuspended) {
            SetMinigamesEnabled(false);
            SetCurrentAction(CustomerAction::Unsure);
            co_return;
        }
        if (SecondsToSessionEnd() < SecondsBeforeFinishToDisableMinigames) {
            SetMinigamesEnabled(false);
            // Ends the loop in RunWaitForMinigame, which then withdraws the offer. While this
            // routine runs, an open offer therefore closes at 9 whole seconds left, ahead of that
            // loop's own limit.
            CanRunMinigame = false;
        }
        co_await NextFrame();
    }
}

// Time spent suspended pushes the end back. A 5 minute visit started at 12:00:00 and suspended for
// 30 seconds ends at 12:05:30, and at 12:05:20.5 the 9.5 seconds left are returned as 9. Without a
// session the result is 0, which also closes any offer.
int CustomerAI::SecondsToSessionEnd() const {
    if (!InteractionInstance) return 0;
    const DateTime end = InteractionInstance->InteractionStartTime + InteractionInstance->InteractionSuspendDuration +
                         InteractionInstance->SessionTime;
    return static_cast<int>((end - Now()).TotalSeconds());
}

// For a VIP even a request to enable removes the customer from the lists, so VIPs are not
// registered for minigames here.
void CustomerAI::SetMinigamesEnabled(bool enabled) {
    if (!enabled || VIPRecord()) {
        if (_minigameManager) _minigameManager->DeregisterForAllMinigames(_customer);
        return;
    }
    if (!_minigameManager) return;
    for (const MinigameType type : {MinigameType::Coffee, MinigameType::MakeSalad, MinigameType::MakeSundae,
                                    MinigameType::MakeSmoothie, MinigameType::MakeWaffles}) {
        _minigameManager->RegisterForMinigame(type, _customer);
    }
}

void CustomerAI::StartWaitingForMinigame(MinigameType type) {
    // The task handle doubles as the guard against a second offer. StopMinigameOffer clears it,
    // and until then further calls are ignored.
    if (_minigameTask) return;
    _minigameTask = RunTask(RunWaitForMinigame(type));
}

Routine CustomerAI::RunWaitForMinigame(MinigameType type) {
    if (_minigameManager) _minigameManager->SetMinigameWaitingToStart(true);
    DisplayThoughtBubble();
    // The bubble has to be displayed first, as the alert is set on the bubble that call may have
    // brought up.
    if (BehaviourThoughtBubble) _thoughtBubbleManager->SetThoughtBubbleAlert(BehaviourThoughtBubble);
    if (_hintsManager) _hintsManager->GuideTowards(_behaviour->GetNode());
    // Must be true before the loop below starts, or the offer would end on its first test.
    // Clearing it from elsewhere is how the offer is ended early.
    CanRunMinigame = true;
    _pendingMinigame = type;
    while (SecondsToSessionEnd() >= SecondsLeftToKeepMinigameOffer && CanRunMinigame) co_await NextFrame();
    StopMinigameOffer();
}

// Resets what RunWaitForMinigame set up. It also runs after an accepted offer, when the loop sees
// the cleared flag, and that is where the waiting flag and the task handle are released.
void CustomerAI::StopMinigameOffer() {
    if (_hintsManager && _behaviour) _hintsManager->StopGuidingTowards(_behaviour->GetNode());
    if (_minigameManager) _minigameManager->SetMinigameWaitingToStart(false);
    CanRunMinigame = false;
    _minigameTask = nullptr;
    HideThoughtBubble();
}

void CustomerAI::AcceptMinigameOffer() {
    if (!CanRunMinigame) return;
    // While the last minigame's window is still on its way out the tap is refused, and the offer stays.
    if (_minigameManager && !_minigameManager->CanOpenMinigameWindow()) return;
    HideThoughtBubble();
    if (_hintsManager) _hintsManager->StopGuidingTowards(_behaviour->GetNode());
    // The waiting routine notices this when it next resumes and finishes through
    // StopMinigameOffer, so the task is not stopped here.
    CanRunMinigame = false;
    const bool furniture = _furnitureManager && _furnitureManager->IsFurnitureModeActive();
    if (!furniture) {
        if (_minigameManager) _minigameManager->CreateMinigame(_customer, _pendingMinigame);
    }
}

}  // namespace Purrlane
