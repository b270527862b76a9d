#pragma once

#include "layout/furniture/interactive_furniture_animator.h"

namespace Purrlane {

/// What a toy that a cat sits in front of does, as one row: where the cat stands, the toy's skin and resting
/// animation, what plays during a visit, and what the toy shows once the visit ends and once it is stopped. An empty
/// name is "nothing"; an empty skin is the item's id.
struct ToyPlay {
    Vec2 InteractionPointOffset;
    const char* Skin = "";
    const char* Resting = "";
    const char* CatAnimation = "";
    bool CatFacesLeft = false;
    const char* Playing = "";
    /// Whether the routine stays for the whole visit, or only switches the toy on and ends.
    bool Waits = true;
    const char* AtEnd = "";
    bool AtEndLoops = true;
    const char* OnStop = "";
};

/// A toy that plays one row of `ToyPlay`.
class InteractiveToy : public InteractiveFurnitureAnimatorBase {
public:
    explicit InteractiveToy(const ToyPlay& play) : _play(play) {}

    void StopCatInteraction() override;
    Routine RunCatInteraction(std::shared_ptr<CatInstance> cat) override;
    std::string FindInitialSkinName() const override;

protected:
    void Start() override;

private:
    const ToyPlay& _play;
};

/// The bee on a spring, which a cat bats at.
class InteractiveBee : public InteractiveToy {
public:
    InteractiveBee();
};

/// The butterfly on a spring: the bee's skeleton in another skin.
class InteractiveButterfly : public InteractiveToy {
public:
    InteractiveButterfly();
};

/// The television, which shows a programme while a cat watches.
class InteractiveTV : public InteractiveToy {
public:
    InteractiveTV();
    void ReserveCellsForCat() override {}
    /// Switches the programme on or off.
    void ToggleCommercial();

    bool ShowIsPlaying = false;
};

/// The fish bowl: its fish swim about once a cat has come to watch, until the cat is stopped.
class InteractiveFishbowl : public InteractiveToy {
public:
    InteractiveFishbowl();

    bool ShowIsPlaying = false;
};

/// The heater, which a cat switches on by sitting in front of it.
class InteractiveHeater : public InteractiveToy {
public:
    InteractiveHeater();

    bool ShowIsPlaying = false;
};

/// The fireplace, lit while a cat warms itself.
class InteractiveKittyFireplace : public InteractiveToy {
public:
    InteractiveKittyFireplace();

    bool ShowIsPlaying = false;
};

/// The frog fountain, which plays on whether or not a cat watches.
class InteractiveFrogFountain : public InteractiveToy {
public:
    InteractiveFrogFountain();
};

/// The record player, which spins on whether or not a cat listens.
class InteractiveVinylPlayer : public InteractiveToy {
public:
    InteractiveVinylPlayer();
};

}  // namespace Purrlane
