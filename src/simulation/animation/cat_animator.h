#pragma once

#include <string>
#include <vector>

#include "simulation/animation/animator_base.h"

namespace Purrlane {

struct PersonalityAnimationsData;

/// The animator of every cat: its poses for each behaviour, its fidgets, the poses and fidgets that its personality
/// allows, and a blink on its own track every few seconds but during the animations that keep the eyes busy. The
/// skeleton's groups "0" (body), "1" (far ear) and "2" (head) sort apart, so that a customer's arm fits between
/// the body and the head.
class CatAnimator : public AnimatorBase {
public:
    static constexpr int HEADER_RENDERER_OFFSET_DEFAULT = 2;
    static constexpr int L_EAR_RENDERER_OFFSET_DEFAULT = 1;
    static constexpr int BlinkTrack = 1;

    void SetupAnimator(const std::string& skinName);
    void SetPersonalityAnimations(const PersonalityAnimationsData& animationsData);
    /// Every pose of the mode gains the fidget.
    void AddTickToMode(const std::string& tickName, AnimationMode mode);

    void SetMode(AnimationMode mode) override;
    float PlayAnimationAndGetDuration(const std::string& animation) override;
    void SetSortingLayer(const std::string& sortingLayer) override;
    void GameStarted() override;
    void Tick() override;
    void ResetRendererSortingOrders() override;
    void UpdateRendererSortingOrders() override;

    /// Sorts the three groups at these orders, for whoever places the cat on furniture or a station.
    void SetSortingOrders(int body, int leftEar, int head);
    const std::vector<std::string>& PosesOf(AnimationMode mode) const { return _modesToPoses.at(mode); }
    const std::vector<std::string>& TicksOf(const std::string& pose) const { return _posesToTicks.at(pose); }
    bool IsBlinking() const { return _blinkRoutine.IsRunning(); }
    const std::string& CurrentPose() const { return _pose; }

    Ref<Renderer> HeadRenderer;
    Ref<Renderer> LEarRenderer;
    int HeadRendererOffset = HEADER_RENDERER_OFFSET_DEFAULT;
    int LEarRendererOffset = L_EAR_RENDERER_OFFSET_DEFAULT;

private:
    void UpdateBlinkRoutine(const std::string& animation);
    void RestartBlinking();
    Routine Blink();

    float _blinkPeriodMin = 2.0f;
    float _blinkPeriodMax = 6.0f;
    std::vector<std::string> _dontBlinkAnimations;
    RoutineHandle _blinkRoutine;
};

}  // namespace Purrlane
