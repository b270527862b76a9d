#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "customers/looks/customer_component_instance.h"
#include "engine/core/date_time.h"
#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"
#include "shell/economy/currency.h"

namespace Purrlane {

/// Something that lies in the world until it is tapped: currency, an upgrade item or a thank-you note.
struct CollectibleInstance : ItemInstance {
    using Looks = std::optional<InstanceList<CustomerComponentInstance>>;

    Purrlane::Currency Currency{};
    /// The id of an upgrade item; empty for currency.
    std::string Reward;
    std::int64_t CurrencyAmount = 0;
    std::int64_t BonusAmount = 0;
    /// The looks of the customer who wrote the note. Having them is what makes hearts a note.
    Looks CustomerComponents;
    std::string CatID;
    std::string CustomerName;
    bool ShouldDisplayBonusRibbon = false;
    /// How long the session took.
    TimeSpan TimeTaken;
    /// The `InstanceID` of the table on which a note lies.
    std::string TableToSitOnID;
    std::string SortingLayer;
    int SortingOrder = 0;
    float offsetOnTableX = 0;
    float offsetOnTableY = 0;
    /// True until it has settled on a table or the floor.
    bool FreshThisSession = true;
    /// A note that has lost its table.
    bool NoTable = false;
    bool IsFake = false;

    CollectibleInstance() = default;
    CollectibleInstance(std::int64_t amount, Looks customerComponents, std::string catID, std::string customerName,
                        TimeSpan timeTaken, bool shouldDisplayBonusRibbon);
    CollectibleInstance(std::string reward, std::int64_t amount, Looks customerComponents = {}, std::string catID = {},
                        std::string customerName = {}, TimeSpan timeTaken = {}, bool shouldDisplayBonusRibbon = false);
    CollectibleInstance(Purrlane::Currency currency, std::int64_t amount, Looks customerComponents = {},
                        std::string catID = {}, std::string customerName = {}, TimeSpan timeTaken = {},
                        bool shouldDisplayBonusRibbon = false);

    void Fields(Archive& archive) override;
    void OnAfterDeserialize() override;
};

using CollectibleProvider = ItemInstanceProvider<CollectibleInstance>;

}  // namespace Purrlane
