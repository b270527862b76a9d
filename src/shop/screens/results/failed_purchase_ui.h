#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "platform/client/iap_errors.h"

namespace Purrlane {

class LocalizationManager;
class ModalDialogueManager;
class ShopManager;
struct IAPFailedEventArgs;

/// Tells the player why a store purchase did not go through. A purchase the player cancelled, one the store
/// declined and one already owned say nothing.
class FailedPurchaseUI : public Component {
public:
    static constexpr const char* ERROR_TITLE = "SHOP_ERROR_TITLE";

    /// The message of a failure that the player is told of; empty for one that is passed over in silence.
    static std::string MessageKeyFor(Lumaro::IAPErrors error);

private:
    void OnInjected() override;
    void HandleIAPPurchaseFailed(const IAPFailedEventArgs& args);

    Inject<ShopManager> _shopManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<LocalizationManager> _localizationManager;
};

}  // namespace Purrlane
