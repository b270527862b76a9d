#pragma once

#include "engine/core/event.h"
#include "engine/ui/input_field.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class InputBlockerManager;
class InventoryManager;
class LocalizationManager;
class ModalDialogueManager;
class PlayerAccountManager;

/// The café letter's sign-up: the player types an e-mail address, which the game's server puts on its list. The first
/// sign-up that goes through pays 10 gems once its thanks have been read.
class EmailInputDialogue : public Component {
public:
    static constexpr const char* EMAIL_SUBSCRIBED_TITLE_LOCALIZATION_KEY = "SHOP_THANKS_TITLE";
    static constexpr const char* EMAIL_SUBSCRIBED_DESCRIPTION_KEY = "EVENT_DIALOG_REWARD_TITLE";
    static constexpr const char* EMAIL_ERROR_TITLE_LOCALIZATION_KEY = "SHOP_ERROR_TITLE";
    static constexpr const char* EMAIL_ERROR_DESCRIPTION_KEY = "ERROR_UNKNOWN_DESC";
    static constexpr int SubscriptionReward = 10;
    static constexpr float BlockerFadeSeconds = 0.2f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void Show(Callback<> onSuccess);
    void Close();
    /// The submit button. A press while the server is still answering, or after a sign-up went through, is ignored:
    /// each would otherwise pay again.
    void HandleEmailSubmitted();
    void OnEmailRegisterSuccessHandler();
    void OnEmailRegisterFailedHandler();

    bool IsRequestInFlight() const { return _isRequestInFlight; }
    bool HasSubscribed() const { return _hasSubscribed; }
    Ref<InputField> Field() const { return _inputField; }

    float AnimateTime = 0.25f;

protected:
    void Awake() override;

private:
    Routine ScaleTo(float scale, bool deactivate);

    Ref<InputField> _inputField;
    Callback<> _onSuccess;
    bool _isBlocking = false;
    bool _isRequestInFlight = false;
    bool _hasSubscribed = false;
    RoutineHandle _animation;

    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<PlayerAccountManager> _playerAccountManager;
};

}  // namespace Purrlane
