/*
 * Puts pickups at their spawn points, revives the saved ones and limits the open thank-you notes.
 * Most creation calls go to the factory and then through Place, so a body already has its record
 * and mind when it is moved. At start-up the records in the world are run through the same path.
 * The note list is swept, checked for duplicates and trimmed each time a note is added.
 */
#include "simulation/collectibles/collectible_manager.h"

#include "customers/notes/customer_note.h"
#include "shell/app/world_manager.h"
#include "simulation/collectibles/collectible_factory.h"

namespace Purrlane {

// A template so that ghosts and plain pickups both come back as their own type.
template <class Body>
Ref<Body> CollectibleManager::Place(Ref<Body> body, Vec2 spawnPoint) {
    body->GetNode().SetPosition(spawnPoint);
    return body;
}

Ref<CollectibleBehaviour> CollectibleManager::CreateCollectible(Currency currency, std::int64_t amount, Vec2 spawnPoint,
                                                                bool autoCollect, bool isFake) {
    return Place(_collectableBehaviourFactory->Create(currency, amount, autoCollect, isFake), spawnPoint);
}

Ref<CollectibleBehaviour> CollectibleManager::CreateCollectible(Currency currency, std::int64_t amount, Vec2 spawnPoint,
                                                                bool autoCollect, Looks customerComponents,
                                                                std::string catID, std::string customerName,
                                                                TimeSpan timeTaken, bool shouldDisplayBonusRibbon) {
    return Place(_collectableBehaviourFactory->Create(currency, amount, autoCollect, std::move(customerComponents),
                                                      std::move(catID), std::move(customerName), timeTaken,
                                                      shouldDisplayBonusRibbon),
                 spawnPoint);
}

Ref<CollectibleBehaviour> CollectibleManager::CreateRewardCollectible(std::string reward, SpritePtr icon,
                                                                      Vec2 spawnPoint, int quantity, bool autoCollect) {
    return Place(_collectableBehaviourFactory->CreateReward(std::move(reward), quantity, autoCollect), spawnPoint);
}

Ref<CollectibleBehaviour> CollectibleManager::CreateCustomCollectible(SpritePtr icon, Vec2 spawnPoint, int quantity) {
    // Does not go through Place, because the factory sets this position itself.
    return _collectableBehaviourFactory->CreateCustomCollectible(std::move(icon), spawnPoint, quantity);
}

Ref<GhostCollectibleBehaviour> CollectibleManager::CreateGhostCollectible(Currency currency, std::int64_t amount,
                                                                          Vec2 spawnPoint, bool autoCollect) {
    return Place(_collectableBehaviourFactory->CreateGhost(currency, amount, autoCollect), spawnPoint);
}

Ref<CollectibleBehaviour> CollectibleManager::CreateCollectibleFromSave(
    const std::shared_ptr<CollectibleInstance>& record, Vec2 spawnPoint, bool autoCollect, bool instant) {
    return Place(_collectableBehaviourFactory->CreateFromSave(record, autoCollect, instant), spawnPoint);
}

void CollectibleManager::InitializeLoadedCollectibleInstances() {
    // Each body adds its record to the world again, which leaves the list as it was.
    for (const auto& record : _worldManager->GetAllCollectables()) {
        // False makes saved pickups wait for a tap, and true marks their art to be left as it
        // stands.
        CreateCollectibleFromSave(record, {record->PositionX, record->PositionY}, false, true);
    }
}

void CollectibleManager::AddNewNoteToList(Ref<CustomerNote> note) {
    // Has to come first: the loop below reads through every ref, and empty ones would also count
    // towards the limit.
    std::erase_if(CustomerNotes, [](const Ref<CustomerNote>& listed) { return !listed; });
    for (const Ref<CustomerNote>& listed : CustomerNotes) {
        // Two panels for the same behaviour count as one note. The listed one stays and the
        // newcomer is killed without a payout from here.
        if (listed->noteBehaviour == note->noteBehaviour) {
            note->Kill();
            return;
        }
    }
    CustomerNotes.push_back(note);
    // With the limit at 10, the tenth note returns here; the eleventh makes the size 11 and goes
    // on to the payout.
    if (std::ssize(CustomerNotes) <= maxCustomerNotes) return;
    // New notes are added at the back, so the front is the oldest. It pays out before Kill, while
    // the note still exists. Nothing is erased here: its entry stays until a later sweep finds the
    // ref empty, so readers of the list should test each ref.
    const Ref<CustomerNote> oldest = CustomerNotes.front();
    oldest->CreateCollectibleWithoutAnimationPlaying();
    oldest->Kill();
}

}  // namespace Purrlane
