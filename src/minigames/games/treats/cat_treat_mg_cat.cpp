/*
 * Plays one cat's part in the treat game: it dresses and animates the rig and shows how a treat
 * was received. The trait and the skin come from the CatInfoData behind `Instance`. Both feedback
 * methods raise IsRunningFeedback at once and lower it from a delayed callback.
 */
#include "minigames/games/treats/cat_treat_mg_cat.h"

#include "engine/tween/tween.h"
#include "foundation/lib/list_extensions.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

REGISTER_COMPONENT(CatTreatMGCat);

namespace {
constexpr const char* IdleAnimation = "Minigame_Treat_Idle";
}  // namespace

void CatTreatMGCat::Fields(Archive& archive) {
    archive("image", Image);
    archive("collider", Collider);
    archive("unsuccessfulFeedback", _unsuccessfulFeedback);
    archive("successFeedback", _successfulFeedback);
}

void CatTreatMGCat::Awake() {
    if (!Image) Image = GetNode().GetComponent<Engine::Image>();
    if (!Collider) Collider = GetNode().GetComponent<BoxCollider>();
    // Starts out invisible, so that the refusal's first fade has something to fade in from.
    if (_unsuccessfulFeedback) _unsuccessfulFeedback->SetColor(_unsuccessfulFeedback->GetColor().WithAlpha(0));
}

std::shared_ptr<CatInfoData> CatTreatMGCat::Data() const {
    return Instance ? Instance->DataAs<CatInfoData>() : nullptr;
}

// Only the first trait counts; without data or traits the result is a value-initialised CatTrait.
CatTrait CatTreatMGCat::DesiredTrait() const {
    const auto data = Data();
    return data && !data->Traits.empty() ? data->Traits.front() : CatTrait{};
}

std::string CatTreatMGCat::ResourceTag() const {
    const auto data = Data();
    return data ? data->ResourceTag : std::string();
}

// `Instance` has to be set before this call, because the skin's name is read from its data.
void CatTreatMGCat::Setup(Ref<Rig> skeleton) {
    CatSkeletonAnimation = skeleton;
    if (!CatSkeletonAnimation) return;
    CatSkeletonAnimation->SetSkin(ResourceTag());
    CatSkeletonAnimation->Play(IdleAnimation, true);
}

void CatTreatMGCat::DoSuccessfulTreatFeedback() {
    IsRunningFeedback = true;
    if (CatSkeletonAnimation) {
        CatSkeletonAnimation->Play("Minigame_Treat_Correct", false);
        CatSkeletonAnimation->Queue(ListExtensions::RandomItem(successAnimations), true);
    }
    // The flag drops as the effect starts and does not wait for it to end.
    Tween::DelayedCall(this, SECOND_DELAY_BEFORE_FEEDBACK, [this] {
        if (_successfulFeedback) _successfulFeedback->Play();
        IsRunningFeedback = false;
    });
}

void CatTreatMGCat::DoUnsuccessfulTreatFeedback() {
    IsRunningFeedback = true;
    if (CatSkeletonAnimation) {
        CatSkeletonAnimation->Play("Minigame_Treat_Incorrect", false);
        CatSkeletonAnimation->Queue(IdleAnimation, true);
    }
    Sequence sequence(this);
    sequence = sequence.AppendInterval(SECOND_DELAY_BEFORE_FEEDBACK);
    if (_unsuccessfulFeedback) {
        sequence = sequence.Append(Tween::Fade(_unsuccessfulFeedback, 1, RefusalFadeSeconds))
                       .AppendInterval(RefusalHoldSeconds)
                       .Append(Tween::Fade(_unsuccessfulFeedback, 0, RefusalFadeSeconds));
    } else {
        // Without the picture the same time still passes, two fades and the hold, so that the flag
        // stays up equally long.
        sequence = sequence.AppendInterval(RefusalFadeSeconds * 2 + RefusalHoldSeconds);
    }
    sequence.AppendCallback([this] { IsRunningFeedback = false; });
}

}  // namespace Purrlane
