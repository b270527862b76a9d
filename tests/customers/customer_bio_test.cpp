/*
 * Opens customers' bios in a running café and reads what the panel shows. StartCafe writes guests
 * and VIPs into a save and opens the café on it; OpenBio then waits until the customer wants
 * service, opens the bio through the badge and runs until the panel has settled. The tests read
 * labels by node path, close the bio, and check what closing leaves behind: the badge, the
 * portrait, the selected customer and the dialogue queue. Customers are looked up by the instance
 * ids given in the save.
 */
#include <gmock/gmock.h>

#include "customers/baskets/delivery_tracker_instances.h"

#include "customers/bio/customer_bio_base.h"
#include "customers/bio/customer_bio_button.h"
#include "customers/bio/customer_bio_panel.h"
#include "customers/looks/customer_component_instance.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/vip_customer_data.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/colour_reference.h"
#include "game_support/game_test.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "simulation/animation/animator_base.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"
#include "simulation/sessions/thought_bubble_base.h"

namespace Purrlane {
namespace {

using enum CatTrait;

// Serves as the café's start, the customers' arrival time and the last free basket's arrival, so
// nobody has waited yet when the café opens.
const DateTime Opening(2027, 3, 2, 11, 0, 0);
// Every guest wears these same parts. The portrait test compares how many attachments they give
// the live customer and the double.
const std::vector<std::string> Looks{"196",
                                     "197",
                                     "Skins_2",
                                     "Hairstyles_wrap-rose",
                                     "Eyes_lashes-blue",
                                     "Mouths_grin",
                                     "Noses_button",
                                     "Brows_fine",
                                     "Shirts_jumper-teal",
                                     "Pants_jeans-navy",
                                     "Shoes_strapped-berry"};

// An Age of 0 stands for an age that is not told. Two guests in one café are given different
// positions, since the default would put both on one spot.
struct Guest {
    const char* ID;
    const char* Name;
    int Age;
    Vec2 Position{0.5f, -1.0f};
};

/// A VIP waiting in the café: the wishes found out, and how many of them the bio has shown.
struct Regular {
    const char* ID;
    // From 0 to 4, because StartCafe takes this many from a list of four wishes.
    int Unlocked;
    // When this is lower than Unlocked, the bio still has a wish to fade in.
    int Revealed;
};

/// A café with one free cat and some waiting guests, from a hand-written save, whose bios are opened through their
/// badges as a tap would.
class CustomerBioTest : public GameTest {
protected:
    // StartOffline comes first, since the VIP rows are read from the DataManager. The customers
    // must be in the world before OpenCafeOn, which brings them to life from it.
    void StartCafe(const std::vector<Guest>& guests, const std::vector<Regular>& regulars = {}) {
        StartOffline(Opening);
        WorldInstance world = ReturningWorld();
        // Past the tutorial, whose card would pay and point things out on its own.
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->Level = 3;
        // No free basket is due, so that the café's draws go as they did when it was saved.
        world.FreeDeliveryTrackerInstance->LastDeliveryArrivedTime = Opening;
        // A friendly cat: a playful one may run up to a guest to play, which takes the guest out of the wait.
        const auto cat = AddCat(world, "CAT_003");
        cat->PositionX = 1;
        cat->PositionY = -2;
        for (const Guest& saved : guests) {
            auto guest = std::make_shared<CustomerInstance>();
            Arrive(*guest, saved.ID, saved.Position);
            guest->DesiredTraits = {Playful};
            guest->RandomCustomerInstance = std::make_shared<RandomCustomerInstance>();
            guest->RandomCustomerInstance->FirstName = saved.Name;
            guest->RandomCustomerInstance->Age = saved.Age;
            // The bio shows this occupation as "Crossword Setter", which the portrait test
            // expects.
            guest->RandomCustomerInstance->OccupationID = "32";
            for (const std::string& part : Looks) {
                // Made anew for each guest, so no two guests share a component instance.
                auto component = std::make_shared<CustomerComponentInstance>();
                component->PartID = part;
                guest->RandomCustomerInstance->Components.push_back(component);
            }
            // Marks the name, age and looks written above as already generated.
            guest->HasRandomInstanceGenerated = true;
            world.CustomerInstanceDB->AddInstance(guest);
        }
        for (const Regular& saved : regulars) {
            const auto row = Get<DataManager>().VIPCustomerDB.GetByID(saved.ID);
            auto vip = std::make_shared<VIPCustomerInstance>(*row);
            // The instance is built from the row's values, and the link back to the row is set
            // separately.
            vip->Data = row;
            Arrive(*vip, saved.ID, {-0.5f, -1.0f});
            // Wishes are unlocked in the row's order: with Unlocked at 3, the VIP knows
            // DesiredTrait1 to DesiredTrait3 and the fourth stays hidden.
            const std::vector<CatTrait> wishes{row->DesiredTrait1, row->DesiredTrait2, row->DesiredTrait3,
                                               row->DesiredTrait4};
            vip->UnlockedTraits.assign(wishes.begin(), wishes.begin() + saved.Unlocked);
            vip->NoParagraphsUnlocked = saved.Unlocked;
            vip->NoFieldsRevealed = saved.Revealed;
            vip->HasDoneFirstSession = true;
            world.VIPCustomerDB->AddInstance(vip);
        }
        ASSERT_TRUE(OpenCafeOn(world));
    }

    // Puts a customer in the world as one who has already arrived, with the full wait of a new
    // customer counted from Opening. Guests and VIPs both go through here.
    static void Arrive(CustomerInstance& customer, const char* id, Vec2 position) {
        customer.InstanceID = id;
        customer.IsInWorld = customer.Arrived = true;
        customer.DesiredLevel = 1;
        customer.PositionX = position.x;
        customer.PositionY = position.y;
        customer.ArriveTime = Opening;
        customer.MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
    }

    // Looks the customer up again on every call, so a test holds no body of its own between steps.
    // The café must be open, as the body belongs to the running scene.
    static Ref<CustomerBehaviour> Body(const char* id) {
        return Get<WorldManager>().GetCustomerForInstanceID(id)->Behaviour.As<CustomerBehaviour>();
    }
    static CustomerBioButton& Badge(const char* id) { return *Body(id)->BioButton; }
    static ModalDialogueController& Dialogues() { return Cafe<ModalDialogueController>(); }

    void WaitForService(const char* id) {
        // A customer loaded from the save needs some frames before their mind settles into the
        // wait, so tests must not use the badge straight after StartCafe.
        ASSERT_TRUE(
            RunUntil([&] { return Body(id)->CustomerMind()->CurrentAction == CustomerAction::WaitForService; }, 20))
            << id;
    }
    /// The bio on show, once it has come in.
    Ref<CustomerBioPanel> OpenBio(const char* id) {
        WaitForService(id);
        Badge(id).OpenBioDialogue();
        const auto customer = Get<WorldManager>().GetCustomerForInstanceID(id);
        // Both the request and the panel must belong to this customer, so a dialogue left from
        // someone else cannot pass for the bio. Waiting for the animation to end as well means
        // that the labels are read from a settled panel.
        const auto shown = [&] {
            const auto request = std::dynamic_pointer_cast<CustomerBioBase>(Dialogues().CurrentModalBase);
            const auto panel = Dialogues().CurrentModalPanel.As<CustomerBioPanel>();
            return Dialogues().IsShowing && request && request->CustomerInstance == customer && panel &&
                   panel->CustomerInstance == customer && !panel->IsAnimating;
        };
        // Gives null on a timeout for the test to assert on, because the ASSERT macros work just
        // in functions that return void.
        if (!RunUntil(shown, 5)) return nullptr;
        return Dialogues().CurrentModalPanel.As<CustomerBioPanel>();
    }
    void CloseBio() {
        Cafe<ModalDialogueManager>().CloseModalDialogue(false);
        // The dialogue takes time to leave, and a test that went on at once could still see the
        // old bio.
        ASSERT_TRUE(RunUntil([] { return !Dialogues().IsShowing; }, 5));
    }
    // A wrong path or a node without text gives "(none)", so the comparison fails with a readable
    // value instead of a null access.
    static std::string TextAt(const Ref<CustomerBioPanel>& panel, std::string_view path) {
        const Ref<Node> node = panel->GetNode().Find(path);
        return node && node->GetComponent<Text>() ? node->GetComponent<Text>()->GetText() : "(none)";
    }
    // Fields are numbered from 1, as in the node names.
    static std::string Field(const Ref<CustomerBioPanel>& panel, int i) {
        return TextAt(panel, "Container/Window/Body/VIPPass/Preferences/Field" + std::to_string(i) + "/Label");
    }
};

TEST_F(CustomerBioTest, TheBioNamesTheGuestWithTheirAgeAndShowsTheirWishAndALivePortrait) {
    // A guest's age follows a comma; a guest whose age is not told has a single space after the name.
    StartCafe({{"mia", "Mia", 27}, {"odo", "Odo", 0, {1.5f, -1.2f}}});
    // Both bios are opened in the same café, one after the other, so the second also shows that
    // nothing of the first guest is left in the panel.
    for (const auto& [id, name] :
         std::vector<std::pair<const char*, std::string>>{{"mia", "Mia, 27"}, {"odo", "Odo "}}) {
        const Ref<CustomerBioPanel> bio = OpenBio(id);
        ASSERT_TRUE(bio) << id;
        EXPECT_EQ(TextAt(bio, "Container/Window/Body/NameValue"), name);
        EXPECT_EQ(TextAt(bio, "Container/Window/Body/Occupation"), "Crossword Setter");
        EXPECT_EQ(TextAt(bio, "Container/Window/Body/Wish/Trait/PreferenceValue"), "Playful");
        ASSERT_TRUE(bio->PortraitTarget());
        EXPECT_EQ(bio->PortraitTarget()->Size(), Vec2(CustomerBioPanel::PortraitSize));
        const auto portrait = bio->GetNode().Find("Container/Window/Mask/Profile")->GetComponent<RawImage>();
        EXPECT_EQ(portrait->Picture, bio->PortraitTarget());
        // The double wears what the customer wears, but its own copy.
        const auto double_ = bio->GetNode().Find("Container/DummyCustomer")->GetComponent<Rig>();
        const auto live = Body(id)->Renderer().As<AnimatorBase>()->SkeletonView;
        // The skins must be two objects with equally many attachments: a shared skin would let a
        // change to the double reach the live customer.
        ASSERT_TRUE(double_->Skin() && live->Skin());
        EXPECT_NE(double_->Skin(), live->Skin());
        EXPECT_EQ(double_->Skin()->Attachments.size(), live->Skin()->Attachments.size());
        // Drawn before the read, since the target holds a picture only once something has been
        // rendered into it.
        Screen::Capture();
        const Bitmap picture = bio->PortraitTarget()->Read();
        // An alpha above 0 at this pixel means that something was drawn there.
        EXPECT_GT(picture.At(128, 128).A, 0) << "the portrait shows the customer";
        CloseBio();
        // The panel itself can still be asked after closing; just its picture has been let go.
        EXPECT_FALSE(bio->PortraitTarget()) << "the portrait's picture goes with the bio";
        EXPECT_TRUE(Badge(id).IsTappable());
    }
}

TEST_F(CustomerBioTest, AVIPsBioShowsAllButTheNewestWishAtOnceAndFadesThatOneIn) {
    // Three wishes are known and one has been shown. Wishes 2 and 3 are both new to the bio, yet
    // just the third fades in, and the second is there from the start.
    StartCafe({}, {{"VIP_001", 3, 1}});
    const auto vip =
        std::static_pointer_cast<VIPCustomerInstance>(Get<WorldManager>().GetCustomerForInstanceID("VIP_001"));
    const Ref<CustomerBioPanel> bio = OpenBio("VIP_001");
    ASSERT_TRUE(bio && bio->IsVIPPanel);
    EXPECT_EQ(TextAt(bio, "Container/Window/Body/NameValue"), "Granny Purl, 78");
    EXPECT_EQ(TextAt(bio, "Container/Window/LargeDescription/About"), "About Granny Purl");
    EXPECT_EQ(Field(bio, 1), "Cuddly");
    EXPECT_EQ(Field(bio, 2), "Sleepy");
    EXPECT_EQ(Field(bio, 3), "? ? ?") << "the newest wish waits for its reveal";
    EXPECT_EQ(Field(bio, 4), "? ? ?");
    // The count goes from 1 to 3 while field 3 still reads "? ? ?", so it does not wait for the
    // fade to end.
    EXPECT_EQ(vip->NoFieldsRevealed, 3) << "the customer's mind counts the reveal once it has started";
    EXPECT_TRUE(bio->GetNode().Find("Container/Window/LargeDescription/UnlockPrompt")->IsActive());
    EXPECT_FALSE(bio->GetNode().Find("Container/Window/Ribbon")->IsActive());
    for (int slot = 1; slot <= 4; ++slot) {
        const Ref<Node> paragraph =
            bio->GetNode().Find("Container/Window/LargeDescription/Paragraphs/Slot" + std::to_string(slot));
        // The third paragraph is active before its wish is named; the fourth, still locked, is
        // not.
        EXPECT_EQ(paragraph->IsActive(), slot <= 3) << slot;
    }
    // Long enough for the fade to finish: the label has changed and the paragraph's alpha has
    // reached 1.
    RunFor(2.8f);
    EXPECT_EQ(Field(bio, 3), "Gentle");
    EXPECT_EQ(Field(bio, 4), "? ? ?");
    const auto paragraph =
        bio->GetNode().Find("Container/Window/LargeDescription/Paragraphs/Slot3/Text")->GetComponent<Text>();
    EXPECT_THAT(paragraph->GetText(), testing::HasSubstr("a ball of wool"));
    EXPECT_FLOAT_EQ(paragraph->GetColor().A, 1);
    CloseBio();

    // Opened again, all three show at once and nothing fades.
    const Ref<CustomerBioPanel> again = OpenBio("VIP_001");
    ASSERT_TRUE(again);
    // Read straight after opening, with no time given for a fade. Shown and unlocked are both 3,
    // so nothing is left to reveal.
    EXPECT_EQ(Field(again, 3), "Gentle");
    EXPECT_EQ(vip->NoFieldsRevealed, 3);
}

TEST_F(CustomerBioTest, AVIPWhoseWishesAreAllKnownWearsTheRibbonAndHasNoPrompt) {
    // Four of four unlocked and shown: the ribbon takes the place of the prompt that the VIP with
    // three still has.
    StartCafe({}, {{"VIP_001", 4, 4}});
    const Ref<CustomerBioPanel> bio = OpenBio("VIP_001");
    ASSERT_TRUE(bio);
    EXPECT_TRUE(bio->IsVIPMaxed());
    EXPECT_FALSE(bio->GetNode().Find("Container/Window/LargeDescription/UnlockPrompt")->IsActive());
    EXPECT_TRUE(bio->GetNode().Find("Container/Window/Ribbon")->IsActive());
    EXPECT_EQ(Field(bio, 4), "Chill");
    const Color pink = bio->GetNode()
                           .Find("Container/Window/LargeDescription/Paragraphs/Slot4/Text")
                           ->GetComponent<Text>()
                           ->GetColor();
    // Both alphas are set to 1, so the check compares the colour and not how far the text has
    // faded.
    EXPECT_EQ(pink.WithAlpha(1), ColourReference::GetColour(ColourEnum::PinkColourText).WithAlpha(1));
}

TEST_F(CustomerBioTest, ClosingTheBioOfAWaitingGuestPicksThemAgainForACat) {
    StartCafe({{"mia", "Mia", 27}});
    ASSERT_TRUE(OpenBio("mia"));
    EXPECT_FALSE(Body("mia")->Spotlight->IsActive()) << "opening a bio lets every customer go";
    CloseBio();
    // Nothing in the test selects Mia; closing her bio alone makes her the target, lights her
    // spotlight and brings up the picker.
    const Ref<ICatAssignable> target = Cafe<ItemSelectionScrollViewManager>().GetTargetCatAssignable();
    EXPECT_EQ(target, Ref<ICatAssignable>(Body("mia")));
    EXPECT_TRUE(Body("mia")->Spotlight->IsActive());
    EXPECT_TRUE(Body("mia")->IsSelected);
    // The bio was opened without the picker: the picker comes with her, so that its catcher has a strip to close.
    auto& picker = Cafe<CatSelectionUIController>();
    // IsShowing alone is not enough, because the strip may still be sliding. Hiding it below waits
    // for both conditions in the same way.
    ASSERT_TRUE(RunUntil([&] { return picker.IsShowing && !picker.IsAnimating(); }, 3));
    EXPECT_TRUE(NodeAt("CloseAllWindowsContainer").IsActiveInHierarchy());
    picker.HideUI();
    ASSERT_TRUE(RunUntil([&] { return !picker.IsShowing && !picker.IsAnimating(); }, 3));
    EXPECT_FALSE(NodeAt("CloseAllWindowsContainer").IsActiveInHierarchy()) << "no catcher outlives the strip";
}

TEST_F(CustomerBioTest, ABioAskedForWhileAnotherIsQueuedIsDroppedAndItsBadgeStaysAwake) {
    StartCafe({{"mia", "Mia", 27}, {"odo", "Odo", 31, {1.5f, -1.2f}}});
    // Odo's badge is used directly further down, without the wait inside OpenBio, so he must be
    // ready before Mia's bio opens.
    WaitForService("odo");
    const Ref<CustomerBioPanel> bio = OpenBio("mia");
    ASSERT_TRUE(bio);
    EXPECT_FALSE(Badge("mia").IsTappable()) << "until its bio is closed";

    // Mia's bio is still up, so this request is dropped rather than queued.
    Badge("odo").OpenBioDialogue();
    EXPECT_EQ(Dialogues().QueuedCount(), 0u) << "one bio at a time";
    EXPECT_TRUE(Badge("odo").IsTappable()) << "a dropped request has no close to wake the badge again";

    CloseBio();
    // Gives a dialogue waiting in the queue a few frames in which to appear, so its absence means
    // something.
    Frames(10);
    EXPECT_FALSE(Dialogues().IsShowing) << "nothing was queued behind the first bio";
    EXPECT_TRUE(Badge("mia").IsTappable());
    const Ref<CustomerBioPanel> odo = OpenBio("odo");
    ASSERT_TRUE(odo) << "the badge of the dropped request opens its bio";
    EXPECT_EQ(TextAt(odo, "Container/Window/Body/NameValue"), "Odo, 31");
}

}  // namespace
}  // namespace Purrlane
