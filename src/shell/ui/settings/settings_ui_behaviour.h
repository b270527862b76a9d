#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class AchievementsManager;
class AudioManager;
class CustomButton;
class DataManager;
class FacebookManager;
class GameLoadManager;
class GlobalSettings;
class InputBlockerManager;
class LocalizationManager;
class LocalizedText;
class LoginManager;
class ModalDialogueManager;
class PlayerAccountManager;
class PushNotificationManager;
class SettingsUIController;
class WorldManager;
class ZendeskManager;

/// The settings window: the player's account facts, linking the guest to an outside account, logging out and erasing
/// the data, help and the café's outside pages, the volumes, the four reminder switches, the graphics mode and, in
/// developer builds, the developer areas. The scene is unloaded on every hide, so every show builds it afresh.
class SettingsUIBehaviour : public UIBehaviour {
public:
    static constexpr const char* GUEST_LOCALISATION_KEY = "GUEST_PASS_TITLE_1";
    /// What the dates read while nobody is logged in: the first day of 1970.
    static constexpr const char* NoDateText = "1/1/70";
    /// What the player id reads when the server has given none, as for a café saved only on this machine.
    static constexpr const char* NoIDText = "\u2014";
    static constexpr float AnimationSeconds = 0.3f;
    static constexpr float BlockerFadeOutSeconds = 0.2f;
    /// The sound slider clicks as it moves, so that the player hears the new volume, but no more often than this.
    static constexpr float SoundPreviewSeconds = 0.15f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void RefreshPanel() override;
    void CleanUpBeforeHideUI() override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    void Setup();
    void InputBlockerHideHandler();
    void RemoveBlockerAndRequestCloseUI();
    void OnMusicValueChanged();
    void OnSFXValueChanged();
    void AdjustMusicSlider(float newValue);
    void AdjustSFXSlider(float newValue);
    void ToggleGraphicsSetting(bool off);
    void SetDevMenusActive(bool active);
    void HandleLogoutButton();
    void OpenEraseDataExplanationPanel();
    void OnRegisterButtonTapped();
    void OnHelpButtonTapped();
    void OnFacebookButtonTapped();
    void OnTwitterButtonTapped();
    void OnTOSButtonTapped();
    void OnPrivacyButtonTapped();
    void OnAchievementsButtonTapped();
    void OnLeaderboardButtonTapped();
    void AccountConnected();
    void AccountPreviouslyConnected();

    /// The date of a game record as the window shows it, in the phone's local time: month/day/year of the century,
    /// without leading zeros.
    static std::string FormatRecordDate(std::uint32_t secondsSince1970);

    float OnScreenScale = 1;
    float OffScreenScale = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FindReferences();
    void WireButtons();
    void ConnectNotificationToggles();
    void ConnectToggle(const Ref<Toggle>& toggle, void (PushNotificationManager::*operation)(bool), bool value);
    void PlayToggleSound();
    void OpenPage(const std::string& page) const;
    void ScaleWindow(float scale);

    Inject<WorldManager> _worldManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<AudioManager> _audioManager;
    Inject<PushNotificationManager> _pushNotificationManager;
    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<GameLoadManager> _gameLoadManager;
    Inject<LoginManager> _loginManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<AchievementsManager> _achievementsManager;
    Inject<DataManager> _dataManager;
    Inject<ZendeskManager> _zendeskManager;
    Inject<FacebookManager> _facebookManager;
    Inject<SettingsUIController> _settingsUIController;
    Inject<std::string> _serverUrl{"ServerURL"};

    Ref<Node> _window, _accountSettings, _communityAndSoundSettings, _notificationSettings, _termsOfServiceSettings;
    Ref<Node> _content;
    Ref<CustomButton> _fakeCloseButton;
    Ref<Text> _userIDText, _nameText, _levelText, _startedText, _updatedText;
    Ref<LocalizedText> _localizedNameText;
    Ref<CustomButton> _logoutButton;
    Ref<CustomButton> _helpButton;
    Ref<CustomButton> _facebookButton, _twitterButton;
    Ref<Node> _registerButton;
    Ref<CustomButton> _btnEraseData;
    Ref<Toggle> _customersDoneToggle, _DeliveryReadyToggle, _FreeDeliveryReadyToggle, _stationsReadyToggle;
    Ref<Toggle> _highGraphicsModeToggle;
    Ref<Slider> _musicVolumeSlider, _SFXVolumeSlider;
    Ref<CustomButton> _TOSButton, _PrivacyButton;
    Ref<Text> _buildText, _versionText;
    Ref<Node> _devMenu1, _devMenu2, _devMenu3;
    Ref<Node> _achievementsButton, _achievementsButtonIcon;
    Ref<Node> _leaderbaordsButton;

    bool _isBlocking = false;
    bool _isSettingUp = false;
    float _sinceSoundPreview = SoundPreviewSeconds;
};

}  // namespace Purrlane
