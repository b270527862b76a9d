/*
 * Fills and archives the record behind a pickup. The reward and currency constructors both
 * delegate to a shared one and then add the one field that sets them apart. Fields ties each
 * member to its key in the archive, and OnAfterDeserialize then restores the difference between
 * absent and present looks.
 */
#include "simulation/collectibles/collectible_instance.h"

namespace Purrlane {

CollectibleInstance::CollectibleInstance(std::int64_t amount, Looks customerComponents, std::string catID,
                                         std::string customerName, TimeSpan timeTaken, bool shouldDisplayBonusRibbon)
    : CurrencyAmount(amount),
      CustomerComponents(std::move(customerComponents)),
      CatID(std::move(catID)),
      CustomerName(std::move(customerName)),
      ShouldDisplayBonusRibbon(shouldDisplayBonusRibbon),
      TimeTaken(timeTaken) {
    // Records built by the default constructor do not pass through here and get no such id.
    ItemID = "-";
}

CollectibleInstance::CollectibleInstance(std::string reward, std::int64_t amount, Looks customerComponents,
                                         std::string catID, std::string customerName, TimeSpan timeTaken,
                                         bool shouldDisplayBonusRibbon)
    : CollectibleInstance(amount, std::move(customerComponents), std::move(catID), std::move(customerName), timeTaken,
                          shouldDisplayBonusRibbon) {
    // Runs after the shared constructor has finished. Currency is left at its default.
    Reward = std::move(reward);
}

// The type is written in full because the member Currency hides its name inside the struct. Reward
// stays empty, which marks the record as currency.
CollectibleInstance::CollectibleInstance(Purrlane::Currency currency, std::int64_t amount, Looks customerComponents,
                                         std::string catID, std::string customerName, TimeSpan timeTaken,
                                         bool shouldDisplayBonusRibbon)
    : CollectibleInstance(amount, std::move(customerComponents), std::move(catID), std::move(customerName), timeTaken,
                          shouldDisplayBonusRibbon) {
    Currency = currency;
}

// The keys belong to the save format and need not match the members: TimeTaken goes under
// `_timeTakenProxy`. Changing a key would cut existing saves off from that value.
void CollectibleInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("Currency", Currency);
    archive("Reward", Reward);
    archive("CurrencyAmount", CurrencyAmount);
    archive("BonusAmount", BonusAmount);
    archive("CustomerComponents", CustomerComponents);
    archive("CatID", CatID);
    archive("CustomerName", CustomerName);
    archive("ShouldDisplayBonusRibbon", ShouldDisplayBonusRibbon);
    archive("_timeTakenProxy", TimeTaken);
    archive("TableToSitOnID", TableToSitOnID);
    archive("SortingLayer", SortingLayer);
    archive("SortingOrder", SortingOrder);
    archive("offsetOnTableX", offsetOnTableX);
    archive("offsetOnTableY", offsetOnTableY);
    archive("FreshThisSession", FreshThisSession);
    archive("NoTable", NoTable);
    archive("IsFake", IsFake);
}

// Absent looks are saved as an empty list. Left like that, plain coins and hearts would come back as notes.
void CollectibleInstance::OnAfterDeserialize() {
    // Both tests are needed. An empty list with no name becomes absent, while an empty list with a
    // customer's name stays, so that record is still a note.
    if (CustomerComponents && CustomerComponents->empty() && CustomerName.empty()) CustomerComponents.reset();
}

}  // namespace Purrlane
