/*
 * Assembles pickups from a body, a record, an animator and a mind. The public overloads pack their
 * arguments into a new record, or take a saved one, and meet in the private Create, which links
 * body and record, adds the record to the world and calls Equip. Ghosts take a path of their own
 * that links and equips but leaves the world alone. Flags that the mind carries can be set only
 * after Equip, because the mind does not exist before it.
 */
#include "simulation/collectibles/collectible_factory.h"

#include "shell/app/world_manager.h"
#include "simulation/collectibles/collectible_animator.h"

namespace Purrlane {

Ref<CollectibleBehaviour> CollectibleBehaviourFactory::Create(const std::shared_ptr<CollectibleInstance>& record,
                                                              bool autoCollect, bool instant) {
    const Ref<CollectibleBehaviour> body = Engine::Factory<CollectibleBehaviour>::Create();
    // Start passes this to the mind's InitializeAI, so it must be set before Start runs.
    body->_instantResourceLoad = instant;
    // The link goes both ways: the record knows its body, and the body shares ownership of the
    // record.
    record->SetBehaviour(*body);
    body->CollectibleInstance = record;
    _worldManager->AddCollectibleToWorld(record);
    Equip(*body, record, autoCollect);
    return body;
}

// Expects a CollectibleAnimator on the node or below it, active or not, and uses it without a
// test.
void CollectibleBehaviourFactory::Equip(CollectibleBehaviour& body, const std::shared_ptr<CollectibleInstance>& record,
                                        bool autoCollect) {
    const Ref<CollectibleAnimator> animator =
        body.GetNode().GetComponentInChildren<CollectibleAnimator>(Include::Inactive);
    animator->SetupAnimator();
    animator->DisableAnimatorTicks();
    Owned<CollectibleAI> mind = _collectibleAIFactory->Create();
    // The mind is set up while the local still owns it; after the move below, `mind` is empty and
    // the body is the owner.
    mind->Setup(autoCollect, &body, Ref<IRenderer>(animator));
    body.AI = std::move(mind);
}

Ref<CollectibleBehaviour> CollectibleBehaviourFactory::Create(Currency currency, std::int64_t amount, bool autoCollect,
                                                              bool isFake) {
    return Create(std::make_shared<CollectibleInstance>(currency, amount), autoCollect, false);
}

Ref<CollectibleBehaviour> CollectibleBehaviourFactory::Create(Currency currency, std::int64_t amount, bool autoCollect,
                                                              Looks customerComponents, std::string catID,
                                                              std::string customerName, TimeSpan timeTaken,
                                                              bool shouldDisplayBonusRibbon) {
    return Create(
        std::make_shared<CollectibleInstance>(currency, amount, std::move(customerComponents), std::move(catID),
                                              std::move(customerName), timeTaken, shouldDisplayBonusRibbon),
        autoCollect, false);
}

// Sets no currency, so the record keeps the default value of Currency beside the reward's id.
Ref<CollectibleBehaviour> CollectibleBehaviourFactory::CreateReward(std::string reward, std::int64_t amount,
                                                                    bool autoCollect, bool isFake) {
    return Create(std::make_shared<CollectibleInstance>(std::move(reward), amount), autoCollect, false);
}

Ref<CollectibleBehaviour> CollectibleBehaviourFactory::CreateReward(std::string reward, std::int64_t amount,
                                                                    bool autoCollect, Looks customerComponents,
                                                                    std::string catID, std::string customerName,
                                                                    TimeSpan timeTaken, bool shouldDisplayBonusRibbon) {
    return Create(std::make_shared<CollectibleInstance>(std::move(reward), amount, std::move(customerComponents),
                                                        std::move(catID), std::move(customerName), timeTaken,
                                                        shouldDisplayBonusRibbon),
                  autoCollect, false);
}

// Keeps the caller's record instead of copying it, so the amounts, looks and position that were
// saved stay with the new body.
Ref<CollectibleBehaviour> CollectibleBehaviourFactory::CreateFromSave(
    const std::shared_ptr<CollectibleInstance>& record, bool autoCollect, bool instant) {
    const Ref<CollectibleBehaviour> body = Create(record, autoCollect, instant);
    // Setup has already run by now, so it cannot depend on this flag.
    body->Mind()->CreatedFromSave = true;
    return body;
}

Ref<GhostCollectibleBehaviour> CollectibleBehaviourFactory::CreateGhost(Currency currency, std::int64_t amount,
                                                                        bool autoCollect) {
    const Ref<GhostCollectibleBehaviour> ghost = _ghostFactory->Create();
    const auto record = std::make_shared<CollectibleInstance>(currency, amount);
    record->SetBehaviour(*ghost);
    ghost->CollectibleInstance = record;
    // The mind is given false whatever the caller passed as `autoCollect`.
    Equip(*ghost, record, false);
    return ghost;
}

// The quantity becomes the amount of hearts. The picture must go in before the lock, since
// SetSpriteIfIconNotLocked returns at once when IconLock is set. Start's art for hearts does not
// look at the lock; the early return for pickups that collect themselves keeps it from replacing
// the picture.
Ref<CollectibleBehaviour> CollectibleBehaviourFactory::CreateCustomCollectible(SpritePtr icon, Vec2 spawnPoint,
                                                                               int quantity) {
    const Ref<CollectibleBehaviour> body = Create(Currency::Hearts, quantity, true);
    body->SetSpriteIfIconNotLocked(std::move(icon));
    body->IconLock = true;
    body->GetNode().SetPosition(spawnPoint);
    return body;
}

}  // namespace Purrlane
