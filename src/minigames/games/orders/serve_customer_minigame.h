#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "minigames/framework/minigame_base.h"
#include "minigames/framework/minigame_type.h"
#include "shell/app/tracked_event.h"

namespace Engine {
class Image;
class RawImage;
class Rig;
}  // namespace Engine

namespace Purrlane {

class MGOrder;
class ServeCustomerMGDraggable;

/// What sets one order game apart from the others: its words, where its dish and arrow are, and how the customer
/// takes the order.
struct OrderGameSetup {
    MinigameType Type;
    const char* TitleKey;
    /// Below the game's root.
    const char* DishPath;
    /// The arrow's group below "Window", whose "Image" shows once the order is ready.
    const char* ArrowName;
    const char* StartGuidanceKey;
    const char* CompleteGuidanceKey;
    /// The game's own success keys, numbered from 1, added to the generic ones.
    const char* FeedbackKeyPrefix;
    int FeedbackKeyCount;
    /// The portrait plays this once when served, then idles.
    const char* ServeAnimation;
    bool IdleLoopsAfterServe;
    /// Sent beside `Minigame` when the order is served.
    std::optional<TrackedEvent> CompletionEvent;
};

/// The base of the five games in which a waiting customer's order is made: the order is drawn and shown on a card
/// beside a live portrait of the customer, ingredients are dragged from the table onto the dish, and the finished dish
/// is carried to the card. A wrong ingredient only flashes a warning: these games cannot be lost.
class ServeCustomerMinigame : public MinigameBase {
public:
    static constexpr int PortraitSize = 256;
    static constexpr float PortraitDelay = 0.2f;
    static constexpr const char* IdleAnimation = "Idle";
    static constexpr const char* IncorrectFeedbackPath = "Window/Table/WrongFeedback";
    static constexpr float FlashInSeconds = 0.2f, FlashHoldSeconds = 0.5f, FlashOutSeconds = 0.2f;
    static constexpr float ArrowFadeSeconds = 0.5f;

    void Fields(Archive& archive) override;
    void BeginMinigame() override;
    /// Sends the game's tracked events and ends it with its reward, whatever the argument: its one caller, the card,
    /// asks for the reward.
    void ExitMinigame(bool giveReward) override;
    /// The dish holds the whole order: the arrow shows and the card moves to where the dish is delivered.
    virtual void OrderReadyToDeliver();
    /// The dish reached the card: it goes, and the customer reacts.
    virtual void ServeCustomer();
    /// Draws the order, fills the needed list and lays out the card.
    virtual void MakeOrderDecision() = 0;

    /// Called by the dish after every drop, taken or not, with what it holds now.
    void ProgressUpdated(int completedCount);
    void FireIncorrectIngredientFeedback();
    Routine WaitToShowCustomer();
    /// The portrait wears a copy of the host customer's clothes as they are now.
    void AssignCustomersSkinToRenderTextureSkin();

    virtual const OrderGameSetup& Setup() const = 0;
    /// The order's ingredients, in recipe order, as values of the game's `Ingredient` enumeration.
    virtual std::vector<int> NeededIngredients() const = 0;

    Ref<MGOrder> CustomerOrderCard;
    /// The card's icon of each ingredient, by the ingredient's value.
    std::vector<SpritePtr> IngredientSprites;
    /// Half the height that the portrait shows, in the game's units.
    float PortraitHalfHeight = 80;

    // What the game shows, for those who check it.
    const TexturePtr& PortraitTarget() const { return rt; }
    Ref<Image> IncorrectFeedback() const { return _incorrectFeedback; }
    Ref<Node> GuidanceArrow() const { return _guidanceArrow; }

protected:
    void OnInjected() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    /// The game's injection: its title and the parts it looks up by path.
    void Initialise();
    /// Runs once the game has started: the order is drawn a frame later, and the customer shows soon after.
    virtual Routine StartUp();
    /// Appends the drawn order's recipe to the needed list.
    virtual void SpecifyIngredientsNeeded() = 0;
    /// The game's own card, below the game.
    virtual Ref<MGOrder> FindOrderCard() = 0;
    /// Lays out the card for the drawn order.
    void FillOrderCard();
    void PlayServeAnimation();
    void SetupRenderTexture();
    void ReleaseRenderTexture();

    Ref<Rig> _dummyCustomer;
    Ref<RawImage> _rawImage;
    Ref<Camera> _cam;
    TexturePtr rt;
    /// The dish's node on the table.
    Ref<Node> _targetDragItem;
    Ref<Node> _guidanceArrow;
    Ref<Image> _incorrectFeedback;
    std::vector<Ref<ServeCustomerMGDraggable>> _draggables;
    Tween _incorrectFlash;
};

/// Draws an order type uniformly among the `count` orders of a game; the count member itself never comes up.
int DrawOrderType(int count);

}  // namespace Purrlane
