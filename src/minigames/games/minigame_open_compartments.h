#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/lib/prelude.h"
#include "minigames/framework/minigame_base.h"
#include "minigames/games/compartment_mg_data.h"

namespace Purrlane {

class MGCompartment;
class MinigameContainer;
class VideoPlayer;

/// The reward chest: four compartments below a lid, each hiding one prize of a drawn filling. The first opens free;
/// each further one is unlocked by a rewarded video (the second only) or by gems. It pays no tokens.
class MinigameOpenCompartments : public MinigameBase {
public:
    static constexpr float LidLiftDelay = 1;
    static constexpr float LidRise = 20;
    static constexpr Vec2 LidAwayOffset{400, 400};
    static constexpr const char* TitleKey = "MINIGAME_COMPARTMENT_TITLE";

    void ExitMinigame(bool giveReward) override;
    void BeginMinigame() override;

    /// Away: up and off to the side; back: down onto the chest.
    void MoveLid(bool away);
    void AllowAnotherOpening() { ++CanOpenCompartment; }
    const std::vector<Ref<MGCompartment>>& Compartments() const { return _compartments; }
    std::shared_ptr<CompartmentMGData> Data() const { return _compartmentData; }
    int CompartmentsOpened() const { return _compartmentsOpened; }

    Ref<MinigameContainer> MinigameUIBehaviour;
    Ref<Node> Lid;
    Event<int> OnCompartmentOpened;
    int CanOpenCompartment = 1;

protected:
    void OnInjected() override;
    void Start() override;

private:
    Routine RunStart();
    Routine RunLidAway();
    Routine RunLidBack();
    void HandleCompartmentOpened(int uiIndex);
    void HandleVideoButtonPressed();
    void HandleCloseButtonPressed();

    Inject<VideoPlayer> _videoPlayer;
    std::vector<Ref<MGCompartment>> _compartments;
    Ref<ParticleSystem> _ps;
    Vec2 _lidStartingPos;
    RoutineHandle currentSequence;
    int _compartmentsOpened = 0;
    std::shared_ptr<CompartmentMGData> _compartmentData;
};

}  // namespace Purrlane
