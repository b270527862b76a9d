#pragma once

#include <memory>
#include <string>

#include "customers/looks/customer_randomizer.h"
#include "simulation/animation/animator_base.h"

namespace Purrlane {

struct CustomerInstance;
class CustomerManager;
class CustomerNameManager;
class DataManager;
class PartLookupManager;
class ResourceManager;
class WorldManager;

/// The animator of every customer: the poses of each behaviour, their fidgets and lead-ins, a blink on its own track
/// every few seconds, and the looks its generator dresses the skeleton in. The skeleton's groups "Base", "L_Arm",
/// "Back" and "R_Arm" sort apart, back to front, so that a cat in the customer's arms fits between back and right
/// arm.
class CustomerAnimator : public AnimatorBase {
public:
    static constexpr int BACK_OFFSET_DEFAULT = 2;
    static constexpr int L_ARM_OFFSET_DEFAULT = 1;
    static constexpr int R_ARM_OFFSET_DEFAULT = 3;
    static constexpr int BlinkTrack = 1;

    void SetupAnimator();
    void ApplyCustomerInstanceToAnimator(const std::shared_ptr<CustomerInstance>& customer, bool instant);
    void GenerateNewRandomCustomer(bool instant);
    void StartBlinkRoutine();
    void Cleanup();
    void HaltAnimation();
    void ResumeAnimation();
    void SetAnimationOnTrack(const std::string& name, int track);
    void ResetSkin();

    void GameStarted() override;
    float PlayAnimationAndGetDuration(const std::string& animation) override;
    void SetMode(AnimationMode mode) override;
    void Tick() override;
    void ResetRendererSortingOrders() override;
    void UpdateRendererSortingOrders() override;

    const std::vector<std::string>& PosesOf(AnimationMode mode) const { return _modesToPoses.at(mode); }
    const std::string& CurrentPose() const { return _pose; }
    bool IsBlinking() const { return _blinkRoutine.IsRunning(); }
    const std::shared_ptr<CustomerInstance>& Customer() const { return _customerInstance; }

    Ref<Renderer> BackRenderer;
    Ref<Renderer> LArmRenderer;
    Ref<Renderer> RArmRenderer;
    int BackOffset = BACK_OFFSET_DEFAULT;
    int LArmOffset = L_ARM_OFFSET_DEFAULT;
    int RArmOffset = R_ARM_OFFSET_DEFAULT;
    std::unique_ptr<Purrlane::CustomerRandomizer> CustomerRandomizer;

protected:
    /// The tables, the skeleton and its four renderers; `isViewer` takes the viewer's laugh and fidgets.
    void FillTables(bool isViewer);
    void FindRenderers();

private:
    Routine Blink();

    /// The looks of what the customer is: a VIP's or a regular's own parts, or the ones rolled for it.
    std::vector<std::shared_ptr<CustomerComponentInstance>> PartsOf(const CustomerInstance& customer) const;

    Inject<DataManager> _dataManager;
    /// These two only dress a customer, so a skeleton shown where nobody is dressed (the designer's viewer, a
    /// dialogue's portrait before the café) goes without them.
    Inject<PartLookupManager> _partLookupManager{IfBound};
    Inject<WorldManager> _worldManager;
    Inject<CustomerNameManager> _customerNameManager;
    /// Not in the designer's rooms, whose customers are all rolled.
    Inject<CustomerManager> _customerManager{IfBound};
    Inject<ResourceManager> _resourceManager{IfBound};
    float _blinkPeriodMin = 2.0f;
    float _blinkPeriodMax = 6.0f;
    std::shared_ptr<CustomerInstance> _customerInstance;
    RoutineHandle _blinkRoutine;
};

/// A customer who stands alone in the designer's viewer: the same poses, but no fidgets, no sorting and no game.
class SimpleCustomerAnimator : public CustomerAnimator {
public:
    void SetupSimpleAnimator();

protected:
    void OnDestroy() override {}
};

}  // namespace Purrlane
