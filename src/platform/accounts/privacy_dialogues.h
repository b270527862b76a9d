#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "platform/client/offline_subscribable.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

class AnalyticsManager;
class CustomButton;
class GlobalSettings;
class LocalizationManager;

/// The privacy terms, which a player accepts before the café opens for them. Its two links open the policy and the
/// terms of service in the browser; there is no way on but to accept.
class ModalDialogueGDPR : public Component {
public:
    static constexpr const char* PrivacyPage = "/pages/privacy";
    static constexpr const char* TermsPage = "/pages/terms";

    void Fields(Archive& archive) override;

    void ShowGDPRWindow(Callback<> onAccepted);
    void ShowPrivacyPage();
    void ShowTOSPage();
    void SubmitGDPRInfo();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetColours();
    void SetLocalizedText();
    void RegisterListeners();
    void SetText(const Ref<Text>& text, const std::string& key, bool isUpperCase = false);

    Inject<LocalizationManager> _localizationManager;
    Inject<AnalyticsManager> _analyticsManager;
    /// Where the café is kept, which the description names: on the server, or with `SaveLocally` on this machine.
    Inject<GlobalSettings> _globalSettings;
    Inject<std::string> _serverUrl{"ServerURL"};
    Ref<Text> _title;
    Ref<Text> _description;
    Ref<Text> _acceptText;
    Ref<CustomButton> _submitButton;
    Ref<Text> _submitText;
    Ref<CustomButton> _privacyButton;
    Ref<Text> _privacyText;
    Ref<CustomButton> _termsButton;
    Ref<Text> _termsText;
    Callback<> _onAccepted;
};

/// A little sign that is shown while the platform client is offline.
class OfflineModeIconBehaviour : public Component, public Lumaro::IOfflineSubscribable {
public:
    void Fields(Archive& archive) override;
    void GoOnline() override;
    void GoOffline() override;

protected:
    void OnInjected() override;

private:
    void Awake() override;
    void OnDestroy() override;

    Inject<Lumaro::PlatformServer> _platformServer;
    Ref<Image> _icon;
};

}  // namespace Purrlane
