/*
 * Drives a three-place basket display by polling: a routine calls Refresh each frame, and Refresh
 * picks one of three views from the basket service's current answers. Awake has to find the parts
 * before anything is shown, because the views work only through those stored references.
 * Background visibility is kept in the scene nodes themselves: the available view and the
 * membership handler set it, and the unavailable view reads it back to decide which places appear
 * empty.
 */
#include "customers/baskets/hud/bonus_baskets_button.h"

#include <algorithm>

#include "customers/baskets/delivery_manager.h"
#include "engine/core/format.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/colour_reference.h"
#include "shop/membership/plush_manager.h"

namespace Purrlane {
namespace {

using Quillmoor::SceneObjectExtension::SearchForNamedChild;

// A part the scene lacks is skipped, so callers need no null tests of their own.
void Show(const Ref<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}

bool Shown(const Ref<Node>& part) {
    return part && part->IsActive();
}

}  // namespace

REGISTER_COMPONENT(BonusBasketsButton);

void BonusBasketsButton::Actions(ActionList& actions) {
    actions("OnTap", this, &BonusBasketsButton::OnTap);
}

void BonusBasketsButton::Awake() {
    FindParts();
    // Runs once now and again on each membership change. Without a club service the third
    // background is hidden. Refresh comes after it, since the unavailable view derives its
    // placeholders from the backgrounds.
    const auto showMembersPlace = [this] {
        Show(_backgrounds[2], _plushManager && _plushManager->IsPlayerPlush());
        Refresh();
    };
    if (_plushManager)
        _plushManager->OnPlushStatusChanged.Subscribe(this, [showMembersPlace](PlushState) { showMembersPlace(); });
    showMembersPlace();
}

void BonusBasketsButton::FindParts() {
    _foreground = SearchForNamedChild(GetNode(), "Foreground");
    if (!_foreground) return;
    // The holder names run crosswise to their contents: the backgrounds lie under
    // BasketImageHolder, the ready baskets and placeholders under BasketImageBGHolder.
    const Ref<Node> images = SearchForNamedChild(_foreground, "BasketImageHolder", true);
    const Ref<Node> backgrounds = SearchForNamedChild(_foreground, "BasketImageBGHolder", true);
    _tapToCollect = SearchForNamedChild(_foreground, "TapToCollectText", true);
    _readyLabel = SearchForNamedChild(_foreground, "BasketReadyLabel", true);
    _countdown = SearchForNamedChild(_foreground, "CountdownString", true);
    _countdownText = _countdown ? SearchForNamedChild<Text>(_countdown, "CountdownText") : Ref<Text>();
    for (int i = 0; i < Places; ++i) {
        if (backgrounds) {
            // Node names count from 1, so index 0 is BasketArrived1.
            _ready[i] = SearchForNamedChild(backgrounds, Format("BasketArrived{0}", i + 1));
            _placeholders[i] = SearchForNamedChild(backgrounds, Format("BasketArrivedEmptyPlaceHolder{0}", i + 1));
        }
        if (images) _backgrounds[i] = SearchForNamedChild(images, Format("BasketArrived{0}BG", i + 1));
    }
}

void BonusBasketsButton::Start() {
    if (_tapToCollect) {
        if (const auto text = _tapToCollect->GetComponent<Text>())
            text->SetColor(ColourReference::GetColour(ColourEnum::SecondLightColourText));
    }
}

void BonusBasketsButton::OnEnable() {
    // Clears any earlier loop, so enabling again never leaves two running.
    StopAllRoutines();
    StartRoutine(UpdateEveryFrame());
}

Routine BonusBasketsButton::UpdateEveryFrame() {
    while (true) {
        Refresh();
        co_await NextFrame();
    }
}

void BonusBasketsButton::OnTap() {
    if (_deliveryManager) _deliveryManager->AttemptToClaimNextFreeDelivery();
}

void BonusBasketsButton::Refresh() {
    // This test must stay first: the views use the service without checking it. Eligibility comes
    // next, so a basket already waiting stays hidden from a player who is not eligible.
    if (!_deliveryManager) {
        Show(_foreground, false);
    } else if (!_deliveryManager->IsPlayerEligibleForFreeDeliveries()) {
        SetIneligibleView();
    } else if (!_deliveryManager->FreeDeliveries().empty()) {
        SetAvailableView();
    } else {
        SetUnavailableView();
    }
}

void BonusBasketsButton::SetCountdown() {
    if (!_countdownText) return;
    // The rail is narrow: each unit has a line of its own, so that no language breaks a number from its unit.
    std::string countdown = _deliveryManager->GetReadableTimeUntilNextFreeDelivery();
    // A text such as "4h 12m" becomes two lines.
    std::ranges::replace(countdown, ' ', '\n');
    _countdownText->SetText(countdown);
}

void BonusBasketsButton::SetIneligibleView() {
    _view = BonusBasketsView::Ineligible;
    SetCountdown();
    Show(_foreground, false);
}

void BonusBasketsButton::SetUnavailableView() {
    _view = BonusBasketsView::Unavailable;
    SetCountdown();
    Show(_foreground, true);
    Show(_tapToCollect, false);
    Show(_readyLabel, false);
    Show(_countdown, true);
    // Each place the player may fill waits empty, rather than keeping the gap of a basket just collected.
    for (int i = 0; i < Places; ++i) {
        Show(_ready[i], false);
        Show(_placeholders[i], Shown(_backgrounds[i]));
    }
}

void BonusBasketsButton::SetAvailableView() {
    _view = BonusBasketsView::Available;
    Show(_foreground, true);
    Show(_tapToCollect, true);
    Show(_readyLabel, true);
    Show(_countdown, false);
    const int waiting = static_cast<int>(_deliveryManager->FreeDeliveries().size());
    // Waiting baskets can outnumber the present limit, and each still gets a place: 3 waiting with
    // a limit of 2 gives 3 places.
    const int places = std::max(waiting, _deliveryManager->CURRENT_MAX_NUM_FREE_DELIVERIES());
    const int possible = std::min(_deliveryManager->MAX_POSSIBLE_FREE_DELIVERIES(), Places);
    for (int i = 0; i < Places; ++i) Show(_backgrounds[i], i < places);
    // With 1 waiting, 2 places and 3 possible, the first place shows a basket, the second a
    // placeholder and the third neither. The ready part is set first because the placeholder test
    // reads it.
    for (int i = 0; i < possible; ++i) {
        Show(_ready[i], i < waiting);
        Show(_placeholders[i], i < places && !Shown(_ready[i]));
    }
}

// Read from the nodes, not from stored flags; a missing part counts as not shown.
std::array<bool, BonusBasketsButton::Places> BonusBasketsButton::BackgroundsShown() const {
    std::array<bool, Places> shown{};
    for (int i = 0; i < Places; ++i) shown[i] = Shown(_backgrounds[i]);
    return shown;
}

std::array<bool, BonusBasketsButton::Places> BonusBasketsButton::ReadyShown() const {
    std::array<bool, Places> shown{};
    for (int i = 0; i < Places; ++i) shown[i] = Shown(_ready[i]);
    return shown;
}

std::array<bool, BonusBasketsButton::Places> BonusBasketsButton::PlaceholdersShown() const {
    std::array<bool, Places> shown{};
    for (int i = 0; i < Places; ++i) shown[i] = Shown(_placeholders[i]);
    return shown;
}

}  // namespace Purrlane
