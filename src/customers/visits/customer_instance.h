#pragma once

#include <string>
#include <vector>

#include "customers/looks/random_customer_instance.h"
#include "engine/core/date_time.h"
#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

struct CatInstance;
struct VIPCustomerData;

/// One customer's visit. `ItemID` is empty for an ordinary customer, and a row's id for a unique one or a VIP.
struct CustomerInstance : ItemInstance {
    /// What `MaxWaitTime` is set to for every new customer.
    static constexpr TimeSpan NewCustomerMaxWaitTime{30 * TimeSpan::TicksPerMinute};

    /// A VIP's identity comes from its row instead.
    std::shared_ptr<Purrlane::RandomCustomerInstance> RandomCustomerInstance;
    std::shared_ptr<CatInstance> PairedCatInstance;
    bool HasRandomInstanceGenerated = false;
    /// Has reached the waiting area.
    bool Arrived = false;
    bool HasPaired = false;
    bool Paid = false;
    bool PaidBonus = false;
    /// The lowest level of cat that will do.
    int DesiredLevel = 0;
    std::vector<CatTrait> DesiredTraits;
    /// Empty when any cat will do.
    std::string DesiredCatID;
    /// The wished trait is a requirement.
    bool IsPicky = false;
    DateTime ArriveTime;
    /// These five only travel with the save.
    DateTime SessionStartTime;
    DateTime CurrentInteractionStartTime;
    TimeSpan TotalInteractionTime;
    TimeSpan NextInteractionTarget;
    TimeSpan TotalSessionTargetTime;
    /// The longest wait that survives a reload.
    TimeSpan MaxWaitTime;

    bool DesiresSpecificCat() const { return !DesiredCatID.empty(); }
    virtual bool IsVIPInstance() const { return false; }
    /// -1, 0 or 1.
    static int CompareDesiredLevel(const CustomerInstance& a, const CustomerInstance& b) {
        return (a.DesiredLevel > b.DesiredLevel) - (a.DesiredLevel < b.DesiredLevel);
    }

    void Fields(Archive& archive) override;
};

/// A VIP, whose record outlasts the visit and keeps what the player has found out.
struct VIPCustomerInstance : CustomerInstance {
    /// In the order of discovery.
    std::vector<CatTrait> UnlockedTraits;
    int NoParagraphsUnlocked = 0;
    /// The paragraphs that the bio has already faded in.
    int NoFieldsRevealed = 0;
    bool HasDoneFirstSession = false;

    VIPCustomerInstance() { DesiredLevel = 1; }
    explicit VIPCustomerInstance(const VIPCustomerData& data);

    bool IsVIPInstance() const override { return true; }
    void Fields(Archive& archive) override;
};

using CustomerProvider = ItemInstanceProvider<CustomerInstance>;
using VIPCustomerProvider = ItemInstanceProvider<VIPCustomerInstance>;

}  // namespace Purrlane
