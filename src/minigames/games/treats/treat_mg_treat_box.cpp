/*
 * Carries one box through a treat drag: a press makes it the manager's active box and lowers it,
 * and the manager's drop event decides how it comes back. Each box with a manager hears each drop,
 * whichever box the treat came from. `TreatGivenSuccessfully` must be set before that event
 * arrives, or the box whose treat was taken would rise with the others.
 */
#include "minigames/games/treats/treat_mg_treat_box.h"

#include "engine/tween/tween.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/resource_manager.h"
#include "minigames/games/treats/cat_treat_mg_cat.h"
#include "minigames/games/treats/minigame_give_cat_treat.h"

namespace Purrlane {

REGISTER_COMPONENT(TreatMGTreatBox);

namespace {
/// A box whose treat is out, or taken, stands in shadow.
constexpr Color Dimmed{0.35f, 0.35f, 0.35f, 1};
}  // namespace

void TreatMGTreatBox::Fields(Archive& archive) {
    archive("manager", Manager);
    archive("treatContainer", TreatContainer);
    archive("traitImage", TraitImage);
    archive("backingImage", BackingImage);
    archive("boxImage", BoxImage);
}

void TreatMGTreatBox::Start() {
    InteractableBehaviour::Start();
    if (Manager) {
        Manager->OnTreatDropped.Subscribe(
            this, [this](Ref<CatTreatMGCat> cat, bool success) { HandleTreatDropped(cat, success); });
    }
}

void TreatMGTreatBox::OnTapStart(PointerEvent&) {
    // The pause after a refusal blocks presses too, so a new drag can't start and then be undone
    // by the pending `ShiftUp`.
    if (TreatGivenSuccessfully || _runningFeedback || !Manager) return;
    Manager->DraggingTreat = true;
    Manager->CurrentlyActiveTreatBox = this;
    ShiftDown();
}

void TreatMGTreatBox::SetCatTrait(CatTrait trait) {
    BoxTrait = trait;
    if (_resourceManager && TraitImage) _resourceManager->GetSpriteFromCatTraitIntoImage(trait, TraitImage);
}

void TreatMGTreatBox::ShiftDown() {
    Shift(LoweredY, Dimmed);
}

void TreatMGTreatBox::ShiftUp() {
    Shift(0, Color::White());
}

void TreatMGTreatBox::Shift(float y, Color tone) {
    Tween::AnchorMoveY(GetNode(), y, ShiftSeconds).Ease(Ease::InOutSine);
    // The trait picture goes to the same brown both ways; only the backing and the box itself take
    // the dimmed or white tone.
    if (TraitImage) Tween::Tint(TraitImage, ColourReference::GetColour(ColourEnum::BrownColourText), ShiftSeconds);
    if (BackingImage) Tween::Tint(BackingImage, tone, ShiftSeconds);
    if (BoxImage) Tween::Tint(BoxImage, tone, ShiftSeconds);
}

void TreatMGTreatBox::HandleTreatDropped(Ref<CatTreatMGCat> cat, bool) {
    if (TreatGivenSuccessfully) return;
    // Dropped on no cat, or on one already satisfied: nothing to wait for, so the box rises at
    // once.
    if (!cat || cat->Satisfied) {
        ShiftUp();
        return;
    }
    _runningFeedback = true;
    Tween::DelayedCall(this, RefusalBlockSeconds, [this] {
        _runningFeedback = false;
        ShiftUp();
    });
}

}  // namespace Purrlane
