/*
 * Drives toys that a cat sits in front of, each from one constant row of settings instead of code
 * of its own. Start moves the interaction point and plays the resting animation; RunCatInteraction
 * then sets toy and cat going, and StopCatInteraction puts the toy back. An empty name in a row
 * skips its step, so rows differ only in what they fill in. Toys hold a reference to their row, so
 * a row has to outlive its toys, as these namespace constants do.
 */
#include "layout/furniture/interactive_toys.h"

#include "layout/furniture/furniture_instance.h"
#include "simulation/animation/animator_base.h"
#include "simulation/cats/cat_ai.h"

namespace Purrlane {
namespace {

constexpr const char* WatchCat = "Int_Tv";

const ToyPlay Bee{.InteractionPointOffset = {0.63f, -0.11f},
                  .Skin = "Bee",
                  .CatAnimation = "Int_Butterfly",
                  .CatFacesLeft = true,
                  .Playing = "Int_Butterfly2",
                  .AtEnd = "Off",
                  .AtEndLoops = false,
                  .OnStop = "Off"};
// Copies the bee's row and changes the skin alone, so a change to Bee carries over. Bee has to
// stay above it, since constants in one source file are initialised from top to bottom.
const ToyPlay Butterfly = [] {
    ToyPlay play = Bee;
    play.Skin = "Gothic";
    return play;
}();
const ToyPlay TV{.InteractionPointOffset = {0, -0.91f},
                 .CatAnimation = WatchCat,
                 .Playing = "Commercial",
                 .AtEnd = "Off",
                 .OnStop = "Off"};
const ToyPlay Fishbowl{.InteractionPointOffset = {0, -0.71f},
                       .Skin = "default",
                       .Resting = "Idle",
                       .CatAnimation = WatchCat,
                       .Playing = "FishMoving",
                       .Waits = false,
                       .OnStop = "Idle"};
const ToyPlay Heater{.InteractionPointOffset = {0, -0.51f},
                     .Skin = "default",
                     .Resting = "Off",
                     .CatAnimation = WatchCat,
                     .Playing = "On",
                     .Waits = false,
                     .OnStop = "Off"};
const ToyPlay KittyFireplace{.InteractionPointOffset = {0, -0.45f},
                             .Resting = "Off",
                             .CatAnimation = WatchCat,
                             .Playing = "Fire",
                             .Waits = false,
                             .OnStop = "Off"};
// With no Playing, AtEnd or OnStop, a visit changes nothing on the piece: the resting animation
// from Start loops on and only the cat is animated.
const ToyPlay FrogFountain{
    .InteractionPointOffset = {0, -0.91f}, .Skin = "default", .Resting = "animation", .CatAnimation = WatchCat};
const ToyPlay VinylPlayer{
    .InteractionPointOffset = {0, -0.8f}, .Skin = "default", .Resting = "On", .CatAnimation = WatchCat};

// Tests the first character, so a row has to use "" for nothing; a null pointer would be
// dereferenced here.
bool Names(const char* animation) {
    return *animation != '\0';
}

}  // namespace

REGISTER_COMPONENT(InteractiveBee);
REGISTER_COMPONENT(InteractiveButterfly);
REGISTER_COMPONENT(InteractiveTV);
REGISTER_COMPONENT(InteractiveFishbowl);
REGISTER_COMPONENT(InteractiveHeater);
REGISTER_COMPONENT(InteractiveKittyFireplace);
REGISTER_COMPONENT(InteractiveFrogFountain);
REGISTER_COMPONENT(InteractiveVinylPlayer);

InteractiveBee::InteractiveBee() : InteractiveToy(Bee) {}
InteractiveButterfly::InteractiveButterfly() : InteractiveToy(Butterfly) {}
InteractiveTV::InteractiveTV() : InteractiveToy(TV) {}
InteractiveFishbowl::InteractiveFishbowl() : InteractiveToy(Fishbowl) {}
InteractiveHeater::InteractiveHeater() : InteractiveToy(Heater) {}
InteractiveKittyFireplace::InteractiveKittyFireplace() : InteractiveToy(KittyFireplace) {}
InteractiveFrogFountain::InteractiveFrogFountain() : InteractiveToy(FrogFountain) {}
InteractiveVinylPlayer::InteractiveVinylPlayer() : InteractiveToy(VinylPlayer) {}

void InteractiveToy::Start() {
    InteractiveFurnitureAnimatorBase::Start();
    MoveInteractionPoint(_play.InteractionPointOffset);
    if (Names(_play.Resting)) PlayOnPiece(_play.Resting, true);
}

std::string InteractiveToy::FindInitialSkinName() const {
    return Names(_play.Skin) ? _play.Skin : InteractiveFurnitureAnimatorBase::FindInitialSkinName();
}

// A waiting toy such as the bee loops "Int_Butterfly2" for the visit, then plays "Off" once. A toy
// that does not wait, such as the heater, starts "On" and ends the routine at once; "On" loops
// until StopCatInteraction plays "Off".
Routine InteractiveToy::RunCatInteraction(std::shared_ptr<CatInstance> cat) {
    if (_play.CatFacesLeft) {
        if (const Ref<AnimatorBase> renderer = CatRendererOf(cat)) renderer->SetFaceLeft(true);
    }
    if (Names(_play.Playing)) PlayOnPiece(_play.Playing, true);
    if (const Ref<CatAI> mind = MindOf(cat)) mind->SetAnimation(_play.CatAnimation, true);
    if (!_play.Waits) co_return;
    co_await WaitWhileInteracting();
    if (Names(_play.AtEnd)) PlayOnPiece(_play.AtEnd, _play.AtEndLoops);
}

void InteractiveToy::StopCatInteraction() {
    InteractiveFurnitureAnimatorBase::StopCatInteraction();
    if (Names(_play.OnStop)) PlayOnPiece(_play.OnStop, true);
}

void InteractiveTV::ToggleCommercial() {
    // Picks the animation from the state before the flip: with ShowIsPlaying false it plays
    // "Commercial", then sets the flag to true.
    PlayOnPiece(ShowIsPlaying ? "Off" : "Commercial", true);
    ShowIsPlaying = !ShowIsPlaying;
}

}  // namespace Purrlane
