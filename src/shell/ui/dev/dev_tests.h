#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class IGEventManager;
class ItemManager;
class ShareIncentiveManager;

/// Test buttons of the developers' scenes: a made-up event in place of the calendar's.
class EventTests : public Component {
public:
    void Actions(ActionList& actions) override;
    void StartFakeEvent();

private:
    Inject<IGEventManager> _eventManager;
};

/// Test buttons of the developers' scenes: sample reward codes of every kind, handed to a gifting check that only
/// notes them in the log.
class ItemGiftingTests : public Component {
public:
    void Actions(ActionList& actions) override;
    void TestItemGifting(const std::string& rewardCode);

private:
    Inject<ItemManager> _itemManager;
};

/// Test buttons of the developers' scenes: the snapshot's share reward switched on and off.
class SharingTests : public Component {
public:
    void Actions(ActionList& actions) override;
    void AddShapshotShareIncentive();
    void RemoveSnapshotShareIncentive();

private:
    Inject<ShareIncentiveManager> _shareIncentiveManager;
};

}  // namespace Purrlane
