/*
 * Lists what is saved of a customer's visit and sets up the record of a VIP who is met for the
 * first time.
 */
#include "customers/visits/customer_instance.h"

#include "customers/visits/vip_customer_data.h"

namespace Purrlane {

// The strings are the names used in the save and need not match the members, as with
// "ArriveTimeProxy" for ArriveTime. A member can be renamed freely, but changing its string cuts
// the link to existing saves. PairedCatInstance is not listed, so only the flag HasPaired is kept
// from here.
void CustomerInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("RandomCustomerInstance", RandomCustomerInstance);
    archive("HasRandomInstanceGenerated", HasRandomInstanceGenerated);
    archive("Arrived", Arrived);
    archive("HasPaired", HasPaired);
    archive("Paid", Paid);
    archive("PaidBonus", PaidBonus);
    archive("DesiredLevel", DesiredLevel);
    archive("DesiredTraits", DesiredTraits);
    archive("DesiredCatID", DesiredCatID);
    archive("IsPicky", IsPicky);
    archive("ArriveTimeProxy", ArriveTime);
    archive("SessionStartTimeProxy", SessionStartTime);
    archive("CurrentInteractionStartTimeProxy", CurrentInteractionStartTime);
    archive("TotalInteractionTimeProxy", TotalInteractionTime);
    archive("NextInteractionTargetProxy", NextInteractionTarget);
    archive("TotalSessionTargetTimeProxy", TotalSessionTargetTime);
    archive("MaxWaitTimeProxy", MaxWaitTime);
}

// Delegates to the default constructor for the desired level of 1. HasRandomInstanceGenerated is
// set although a VIP has no random identity, because the body's widgets stay unfilled without it.
VIPCustomerInstance::VIPCustomerInstance(const VIPCustomerData& data) : VIPCustomerInstance() {
    ItemID = data.ID;
    MaxWaitTime = NewCustomerMaxWaitTime;
    HasRandomInstanceGenerated = true;
}

void VIPCustomerInstance::Fields(Archive& archive) {
    CustomerInstance::Fields(archive);
    archive("UnlockedTraits", UnlockedTraits);
    archive("NoParagraphsUnlocked", NoParagraphsUnlocked);
    archive("NoFieldsRevealed", NoFieldsRevealed);
    archive("HasDoneFirstSession", HasDoneFirstSession);
}

}  // namespace Purrlane
