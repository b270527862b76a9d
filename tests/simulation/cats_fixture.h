/*
 * Builds a café from a hand-written save and gives the cat tests short ways to reach what runs in
 * it. A test describes its cats as plain rows; StartCafe turns them into save records and opens
 * the café on them. From then on the lookups read the live game, going from a cat's record to its
 * walking body and on to the mind that steers it, so none of them is of use before StartCafe.
 * Pointer input is fed as screen points, with frames run between the events.
 */
#pragma once

#include <string>
#include <vector>

#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/interactive_box.h"
#include "layout/furniture/interactive_furniture_behaviour.h"
#include "layout/rooms/expansion_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/player_statistics_instance.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_assignable.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/cat_upgrade_data.h"
#include "simulation/cats/personality_animations_data.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {

// The row keeps only the pointer to its ID, so the text has to outlive the row, as a string
// literal does.
struct PlacedPiece {
    const char* ID;
    Vec2 Position;
};

// Tests fill this by position, so the member order is part of its use: {"CAT_010", 2, true, {-1,
// -2}, true} is a pinned level 2 cat walking at (-1, -2). Put a new member last, with a default,
// or the existing rows change their meaning.
struct SavedCat {
    const char* ID;
    // Level 0 means unlocked but not yet adopted.
    int Level = 1;
    bool IsInWorld = true;
    Vec2 Position{};
    bool IsPinned = false;
    bool IsAssignedToStation = false;
};

/// The café of a player who owns some cats, started from a hand-written save with its cover lifted.
class CatsTest : public GameTest {
protected:
    // Returns void because ASSERT_TRUE needs that; a failed assertion ends this method, not the
    // test that called it.
    void StartCafe(const std::vector<SavedCat>& cats, const std::vector<std::string>& sessionCats = {},
                   const std::vector<PlacedPiece>& furniture = {}) {
        // The session customers below arrive at this same moment, so change the two together.
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld();
        // A cat has been brushed here before, so none asks for a new player's first brushing as the café opens.
        world.PlayerStatisticsInstance->IncrementStatistic(TrackedEvent::Minigame, 1);
        // Cats are added in the order given, and the tests compare roster lists in that order.
        for (const SavedCat& saved : cats) {
            auto cat = std::make_shared<CatInstance>();
            cat->ItemID = saved.ID;
            cat->Level = saved.Level;
            cat->IsInWorld = saved.IsInWorld;
            cat->PositionX = saved.Position.x;
            cat->PositionY = saved.Position.y;
            cat->IsPinned = saved.IsPinned;
            cat->IsAssignedToStation = saved.IsAssignedToStation;
            world.CatInstanceDB->AddInstance(cat);
        }
        // Adds a customer and a session but no cat, so each id should also have a row in cats.
        for (const std::string& id : sessionCats) {
            // A visit that has just begun, with the customer it belongs to.
            auto customer = std::make_shared<CustomerInstance>();
            // One customer for each id, such as "guest-CAT_005"; naming an id twice would give two
            // customers the same InstanceID.
            customer->InstanceID = "guest-" + id;
            customer->IsInWorld = customer->Arrived = customer->HasPaired = true;
            customer->DesiredLevel = 1;
            customer->ArriveTime = DateTime(2024, 11, 5, 9, 30, 0);
            customer->MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
            world.CustomerInstanceDB->AddInstance(customer);
            auto session = std::make_shared<CatInteractionInstance>();
            session->CatID = id;
            session->CustomerID = customer->InstanceID;
            session->InteractionStartTime = customer->ArriveTime;
            session->SessionTime = TimeSpan::FromSeconds(600);
            world.CatInteractionInstanceDB->AddInstance(session);
        }
        for (const PlacedPiece& placed : furniture) PlaceFurniture(world, placed.ID, placed.Position);
        // The world has to be complete by now, as the café opens on what it holds.
        ASSERT_TRUE(OpenCafeOn(world));
    }

    static LoadingScreenUI& Cover() { return Cafe<LoadingScreenUI>(); }
    static CatManager& Roster() { return Cafe<CatManager>(); }
    static std::shared_ptr<CatInstance> Record(const char* id) { return Get<WorldManager>().GetCatForItemID(id); }
    // The id must name a known cat, since the record is dereferenced unchecked. To ask whether a
    // cat walks at all, test Record(id)->Behaviour.
    static Ref<CatBehaviour> Body(const char* id) { return Record(id)->Behaviour.As<CatBehaviour>(); }
    // Only for a cat that is walking: without a body there is no mind to return.
    static CatAI& Mind(const char* id) { return *Body(id)->CatMind(); }
    // Keeps the order of the list, so ElementsAre on the result checks order as well as
    // membership.
    static std::vector<std::string> IDs(const CatManager::CatList& cats) {
        std::vector<std::string> ids;
        for (const auto& cat : cats) ids.push_back(cat->ItemID);
        return ids;
    }
    static Rect WorldArea() { return Cafe<MapBoundsManager>().GetCurrentWorldBounds()->Bounds(); }

    /// Presses on the screen point, drags through the points and lets go at the last.
    void Drag(Vec2 from, const std::vector<Vec2>& through) {
        Input::FeedMove(from);
        Input::FeedPress(from);
        // Frames run after the press, after each point and after the release, so the game meets
        // them as separate steps of one drag.
        Frames();
        for (const Vec2& point : through) {
            Input::FeedMove(point);
            Frames();
        }
        // The list of points must not be empty, as back() has no last point to give then.
        Input::FeedRelease(through.back());
        Frames();
    }
    // Turns a place in the café into the screen point Drag expects. It holds for the camera as it
    // stands now, so convert again once the camera has moved.
    static Vec2 ScreenOf(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
};

}  // namespace Purrlane
