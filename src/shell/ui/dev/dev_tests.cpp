/*
 * Offers test actions for events, reward codes and share incentives, in three components that
 * share no state. The event and sharing actions forward directly to their managers, while the gift
 * actions pass sample codes one at a time to TestItemGifting.
 */
#include "shell/ui/dev/dev_tests.h"

#include "engine/core/log.h"
#include "progression/events/ig_event_manager.h"
#include "services/sharing/share_incentive_manager.h"
#include "shell/economy/item_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(EventTests);
REGISTER_COMPONENT(ItemGiftingTests);
REGISTER_COMPONENT(SharingTests);

void EventTests::Actions(ActionList& actions) {
    actions("StartFakeEvent", this, &EventTests::StartFakeEvent);
}

void EventTests::StartFakeEvent() {
    _eventManager->StartFakeDebugEvent();
}

void ItemGiftingTests::Actions(ActionList& actions) {
    const auto gift = [this, &actions](const char* command, std::initializer_list<const char*> codes) {
        // The codes are copied into a vector owned by the callback, since the array behind an
        // initializer_list is gone by the time a button is pressed.
        actions(command, this, [this, all = std::vector<std::string>(codes.begin(), codes.end())] {
            for (const std::string& code : all) TestItemGifting(code);
        });
    };
    gift("RunGiftTest1", {"I_TRAIT_0:2"});
    gift("RunGiftTest2", {"U:1"});
    gift("RunGiftCatTest", {"CAT_003"});
    gift("RunGiftHC", {"HC:10"});
    gift("RunGiftFC", {"Tokens:100"});
    // A command may carry several codes: this one calls TestItemGifting six times and so writes
    // six log lines, from "C:100" to "SC:537".
    gift("RunGiveEpicItems", {"C:100", "U:90", "R:50", "E:30", "L:15", "SC:537"});
}

void ItemGiftingTests::TestItemGifting(const std::string& rewardCode) {
    // Gives nothing: the check only shows which code a gift of that kind would carry.
    Log::Info("Gift test: {0}", rewardCode);
}

void SharingTests::Actions(ActionList& actions) {
    actions("AddShapshotShareIncentive", this, &SharingTests::AddShapshotShareIncentive);
    actions("RemoveSnapshotShareIncentive", this, &SharingTests::RemoveSnapshotShareIncentive);
}

void SharingTests::AddShapshotShareIncentive() {
    _shareIncentiveManager->ForceIncentivisedShareRewardActive();
}

void SharingTests::RemoveSnapshotShareIncentive() {
    _shareIncentiveManager->EndShapshotShareIncentive();
}

}  // namespace Purrlane
