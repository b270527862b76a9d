/*
 * Fills the settings window from the managers' current state and passes each of the player's
 * changes straight back to them. Awake finds the nodes by path and wires the buttons; Start puts
 * up the input blocker, fills the panel and shrinks the window ready for AnimateIn. Closing is
 * only ever requested here: the scene controller answers by calling CleanUpBeforeHideUI, which
 * removes the blocker, and then AnimateOut. Most scene references may be empty, so they are
 * checked before use, while the injected managers are used without a check.
 */
#include "shell/ui/settings/settings_ui_behaviour.h"

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/host.h"
#include "engine/core/runtime.h"
#include "engine/os/application.h"
#include "engine/os/preferences.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "platform/accounts/facebook_manager.h"
#include "platform/accounts/login_manager.h"
#include "platform/accounts/logout_button.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/user_records.h"
#include "services/achievements/achievements_manager.h"
#include "services/help/zendesk_manager.h"
#include "services/notifications/push_notification_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/device_manager.h"
#include "shell/app/game_load_manager.h"
#include "shell/app/game_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/settings/settings_ui_controller.h"

namespace Purrlane {

using Quillmoor::SceneObjectExtension::ComponentAt;

REGISTER_COMPONENT(SettingsUIBehaviour);

namespace {

// An empty node is passed over, so callers need not check what FindReferences found.
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// The strings are the names the values are archived under, so they must keep matching the scene's
// data when a member is renamed.
void SettingsUIBehaviour::Fields(Archive& archive) {
    archive("OnScreenScale", OnScreenScale);
    archive("OffScreenScale", OffScreenScale);
    archive("btnEraseData", _btnEraseData);
}

// These handlers are reached by name, so a name changed here must change wherever it is used. The
// other buttons are wired in code by WireButtons.
void SettingsUIBehaviour::Actions(ActionList& actions) {
    actions("RemoveBlockerAndRequestCloseUI", this, &SettingsUIBehaviour::RemoveBlockerAndRequestCloseUI);
    actions("OnRegisterButtonTapped", this, &SettingsUIBehaviour::OnRegisterButtonTapped);
    actions("OpenEraseDataExplanationPanel", this, &SettingsUIBehaviour::OpenEraseDataExplanationPanel);
    actions("OnAchievementsButtonTapped", this, &SettingsUIBehaviour::OnAchievementsButtonTapped);
    actions("OnLeaderboardButtonTapped", this, &SettingsUIBehaviour::OnLeaderboardButtonTapped);
    actions("OnMusicValueChanged", this, &SettingsUIBehaviour::OnMusicValueChanged);
    actions("OnSFXValueChanged", this, &SettingsUIBehaviour::OnSFXValueChanged);
}

void SettingsUIBehaviour::Awake() {
    // The references must be found first, since WireButtons skips every button that is still
    // empty.
    FindReferences();
    WireButtons();
}

void SettingsUIBehaviour::FindReferences() {
    _content = GetNode().Find("Window/ScrollView/Viewport/Content");
    _window = GetNode().Find("Window");
    // Without these two nodes the remaining references stay empty, and the window runs without
    // those parts.
    if (!_content || !_window) return;
    _accountSettings = _content->Find("AccountDataSettings");
    _communityAndSoundSettings = _content->Find("CommunityAndSoundSettings");
    _notificationSettings = _content->Find("NotificationSettings");
    _termsOfServiceSettings = _content->Find("TermsOfService");

    _userIDText = ComponentAt<Text>(_accountSettings, "UserIDText");
    _nameText = ComponentAt<Text>(_accountSettings, "NameText");
    // The same node is looked up for two components: RefreshPanel writes an account name through
    // the plain text and the guest title through the localised one.
    _localizedNameText = ComponentAt<LocalizedText>(_accountSettings, "NameText");
    _levelText = ComponentAt<Text>(_accountSettings, "LevelText");
    _startedText = ComponentAt<Text>(_accountSettings, "StartedText");
    _updatedText = ComponentAt<Text>(_accountSettings, "UpdatedText");
    _logoutButton = ComponentAt<CustomButton>(_accountSettings, "LogoutButton/LogoutImage");
    if (_accountSettings) _registerButton = _accountSettings->Find("RegisterButton");

    _helpButton = ComponentAt<CustomButton>(_communityAndSoundSettings, "Community/ButtonRow/Help/HelpImage");
    _facebookButton =
        ComponentAt<CustomButton>(_communityAndSoundSettings, "Community/ButtonRow/Facebook/FacebookImage");
    _twitterButton = ComponentAt<CustomButton>(_communityAndSoundSettings, "Community/ButtonRow/Twitter/TwitterImage");
    _musicVolumeSlider = ComponentAt<Slider>(_communityAndSoundSettings, "Sound/MusicSlider");
    _SFXVolumeSlider = ComponentAt<Slider>(_communityAndSoundSettings, "Sound/SFXSlider");
    if (_communityAndSoundSettings) {
        _achievementsButton = _communityAndSoundSettings->Find("Community/SocialHolderObject/AchievementsButton");
        _leaderbaordsButton = _communityAndSoundSettings->Find("Community/SocialHolderObject/LeaderboardsButton");
    }
    if (_achievementsButton)
        _achievementsButtonIcon = _achievementsButton->Find("AchievementsTextHolder/AchievementsIconImage");

    _customersDoneToggle = ComponentAt<Toggle>(_notificationSettings, "CustomersDoneToggle");
    _DeliveryReadyToggle = ComponentAt<Toggle>(_notificationSettings, "DeliveryReadyToggle");
    // The node's name differs from the member's: this switch drives the free basket notifications
    // in ConnectNotificationToggles.
    _FreeDeliveryReadyToggle = ComponentAt<Toggle>(_notificationSettings, "BonusChestReadyToggle");
    _stationsReadyToggle = ComponentAt<Toggle>(_notificationSettings, "StationsReadyToggle");

    _TOSButton = ComponentAt<CustomButton>(_termsOfServiceSettings, "ButtonHolder/TermsOfService");
    _PrivacyButton = ComponentAt<CustomButton>(_termsOfServiceSettings, "ButtonHolder/PrivacyPolicy");
    _highGraphicsModeToggle = ComponentAt<Toggle>(_termsOfServiceSettings, "HighGraphicsModeToggle");

    _fakeCloseButton = ComponentAt<CustomButton>(_window, "FakeCloseButton");
    _buildText = ComponentAt<Text>(_content, "SystemInfo/Build/BuildText");
    _versionText = ComponentAt<Text>(_content, "SystemInfo/Version/VersionText");
    _devMenu1 = _content->Find("DevMenuArea1");
    _devMenu2 = _content->Find("DevMenuArea2");
    _devMenu3 = _content->Find("DevMenuArea3");
}

void SettingsUIBehaviour::WireButtons() {
    if (_helpButton) _helpButton->RegisterEvent({this, &SettingsUIBehaviour::OnHelpButtonTapped});
    if (_facebookButton) _facebookButton->RegisterEvent({this, &SettingsUIBehaviour::OnFacebookButtonTapped});
    if (_twitterButton) _twitterButton->RegisterEvent({this, &SettingsUIBehaviour::OnTwitterButtonTapped});
    if (_TOSButton) _TOSButton->RegisterEvent({this, &SettingsUIBehaviour::OnTOSButtonTapped});
    if (_PrivacyButton) _PrivacyButton->RegisterEvent({this, &SettingsUIBehaviour::OnPrivacyButtonTapped});
    if (_fakeCloseButton) _fakeCloseButton->RegisterEvent({this, &SettingsUIBehaviour::RemoveBlockerAndRequestCloseUI});
    // The help column goes with its button, so that the row stays centred.
    if (_helpButton && _helpButton->GetNode().Parent())
        _helpButton->GetNode().Parent()->SetActive(_dataManager->MiscConfigData->HelpButtonEnabled);
    Show(_leaderbaordsButton, false);
}

void SettingsUIBehaviour::Start() {
    // If the blocker asks for the window to go, InputBlockerHideHandler passes that on as a close
    // request.
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true,
                                              {this, &SettingsUIBehaviour::InputBlockerHideHandler}, true);
    // Remembers that there is a layer to remove, so that CleanUpBeforeHideUI takes it away just
    // once.
    _isBlocking = true;
    RefreshPanel();
    Setup();
    // The way in grows from whatever scale the window has, so it is put at the off-screen scale
    // here, 0 unless the scene sets another.
    ScaleWindow(OffScreenScale);
}

// The outside account's name may only arrive a little after the link has been made.
void SettingsUIBehaviour::Update() {
    // Unscaled time keeps the gap between preview clicks in real seconds, whatever the game's time
    // scale.
    _sinceSoundPreview += Time::UnscaledDelta();
    if (_nameText && _playerAccountManager->IsAccountLinkedToFacebook())
        _nameText->SetText(_playerAccountManager->UserName());
}

void SettingsUIBehaviour::RefreshPanel() {
    const std::string id = _playerAccountManager->AccountID();
    if (_userIDText) _userIDText->SetText(id.empty() ? NoIDText : id);
    if (_buildText) _buildText->SetText(ToString(_globalSettings->BuildNumber()));
    if (_versionText) _versionText->SetText(Host::ApplicationVersion());
    // Registering is offered only while the account has no outside link of any kind.
    Show(_registerButton, !_playerAccountManager->IsAccountLinkedToExternal());

    if (_playerAccountManager->IsAccountLinkedToFacebook()) {
        if (_nameText) _nameText->SetText(_playerAccountManager->UserName());
    } else if (_localizedNameText) {
        _localizedNameText->SetKeyAndUpdate(GUEST_LOCALISATION_KEY);
    }

    // The game record is asked for only when account information exists; without a record both
    // dates fall back to NoDateText.
    const auto game = _playerAccountManager->AccountInformation ? _playerAccountManager->UserGameData() : nullptr;
    if (_startedText) _startedText->SetText(game ? FormatRecordDate(game->created_on) : NoDateText);
    if (_updatedText) _updatedText->SetText(game ? FormatRecordDate(game->updated_on) : NoDateText);
}

// For example, 1709251200 is midnight UTC on 1 March 2024 and gives 3/1/24 on a phone set to UTC,
// but 2/29/24 on one a few hours behind. The year is taken modulo 100 without padding, so 2005
// reads 5.
std::string SettingsUIBehaviour::FormatRecordDate(std::uint32_t secondsSince1970) {
    const DateTime local = DateTime::FromUnixSeconds(secondsSince1970).ToLocalTime();
    return Format("{0}/{1}/{2}", local.Month(), local.Day(), local.Year() % 100);
}

// Each call subscribes the handlers again, so this is meant to run once for each window, as Start
// does. The flag around the body keeps PlayToggleSound quiet while the switches take their stored
// values.
void SettingsUIBehaviour::Setup() {
    _isSettingUp = true;
    if (_levelText) _levelText->SetText(ToString(_worldManager->GetInventory()->Level));
    if (_logoutButton) _logoutButton->RegisterEvent({this, &SettingsUIBehaviour::HandleLogoutButton});
    // The areas are switched off first, so their state in the scene does not matter when the
    // developer menu is disabled.
    SetDevMenusActive(false);
    if (_globalSettings->DevMenuEnabled()) SetDevMenusActive(true);

    // The sliders are set silently, so that filling them in does not count as a change by the
    // player.
    if (_musicVolumeSlider) _musicVolumeSlider->SetValueSilently(_audioManager->MusicVolume);
    if (_SFXVolumeSlider) _SFXVolumeSlider->SetValueSilently(_audioManager->SFXVolume);

    ConnectNotificationToggles();
    if (_highGraphicsModeToggle) {
        _highGraphicsModeToggle->OnValueChanged.Subscribe(this, [this](bool isOn) { ToggleGraphicsSetting(isOn); });
        // The preference stores the opposite of the switch: 0, or no entry at all, means high
        // graphics and turns it on, while 1 turns it off.
        _highGraphicsModeToggle->SetOn(Preferences::GetInt(GameManager::LowGraphicsModeKey, 0) == 0);
    }
    _isSettingUp = false;
}

// The switches click when the player flips them, not when the window sets them on opening.
void SettingsUIBehaviour::PlayToggleSound() {
    if (!_isSettingUp) _audioManager->PlaySFX(AudioEvent::BasicButtonClick);
}

// Each line pairs a switch with the operation that changes a permission and the value that
// permission has now. Both must name the same permission, or the switch would show one setting and
// change another.
void SettingsUIBehaviour::ConnectNotificationToggles() {
    const Ref<PushNotificationManager> notifications = _pushNotificationManager;
    ConnectToggle(_customersDoneToggle, &PushNotificationManager::ToggleCustomerNotifications,
                  notifications->AllowCustomerNotifications);
    ConnectToggle(_DeliveryReadyToggle, &PushNotificationManager::ToggleBasketNotifications,
                  notifications->AllowBasketNotifications);
    ConnectToggle(_FreeDeliveryReadyToggle, &PushNotificationManager::ToggleFreeBasketNotifications,
                  notifications->AllowFreeBasketNotifications);
    ConnectToggle(_stationsReadyToggle, &PushNotificationManager::ToggleStationNotifications,
                  notifications->AllowStationNotifications);
}

void SettingsUIBehaviour::ConnectToggle(const Ref<Toggle>& toggle, void (PushNotificationManager::*operation)(bool),
                                        bool value) {
    if (!toggle) return;
    // The operation is captured by value because the parameter is gone by the time the player
    // flips the switch.
    toggle->OnValueChanged.Subscribe(this, [this, operation](bool isOn) {
        PlayToggleSound();
        ((*_pushNotificationManager).*operation)(isOn);
    });
    // The handler is subscribed before this, so if setting the switch raises a change, the manager
    // is merely handed the value it already holds.
    toggle->SetOn(value);
}

// The controller calls this just before AnimateOut, so the blocker's 0.2 s fade runs alongside the
// window's 0.3 s shrink. A second call finds _isBlocking false and leaves the layers alone.
void SettingsUIBehaviour::CleanUpBeforeHideUI() {
    UIBehaviour::CleanUpBeforeHideUI();
    if (!_isBlocking) return;
    _isBlocking = false;
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerFadeOutSeconds);
}

void SettingsUIBehaviour::ScaleWindow(float scale) {
    if (_window) _window->SetScale(scale);
}

// The controller passes an empty reference, so the parameter is left unnamed. Without a window
// node the routine ends after the sound, and the controller still finishes its show.
Routine SettingsUIBehaviour::AnimateIn(Ref<UIMenuController>) {
    ShowMenu();
    _audioManager->PlaySFX(AudioEvent::SwooshIn);
    if (_window) co_await Tween::Scale(*_window, OnScreenScale, AnimationSeconds).Ease(Ease::OutQuad);
}

Routine SettingsUIBehaviour::AnimateOut(Ref<UIMenuController>) {
    _audioManager->PlaySFX(AudioEvent::SwooshOut);
    if (_window) co_await Tween::Scale(*_window, OffScreenScale, AnimationSeconds).Ease(Ease::InQuad);
    // Hiding waits for the tween, so the menu is not hidden before the window has shrunk.
    HideMenu();
}

// Takes the same route as the close button: it only asks, and the blocker stays until the
// controller starts the hide. A request that comes during the way in or out is dropped by HideUI.
void SettingsUIBehaviour::InputBlockerHideHandler() {
    TriggerOnRequestCloseUI();
}

// The blocker goes with the clean-up that comes before the way out, once.
void SettingsUIBehaviour::RemoveBlockerAndRequestCloseUI() {
    TriggerOnRequestCloseUI();
}

void SettingsUIBehaviour::OnMusicValueChanged() {
    if (_musicVolumeSlider) AdjustMusicSlider(_musicVolumeSlider->Value());
}

// Every change sets the volume, but the click is limited. With changes at 0, 0.1 and 0.2 s, the
// first clicks because the counter starts full, the second is too soon, and the third clicks
// again.
void SettingsUIBehaviour::OnSFXValueChanged() {
    if (!_SFXVolumeSlider) return;
    // The volume is changed before the click, so that the click is heard at the new level.
    AdjustSFXSlider(_SFXVolumeSlider->Value());
    if (_sinceSoundPreview < SoundPreviewSeconds) return;
    _sinceSoundPreview = 0;
    _audioManager->PlaySFX(AudioEvent::BasicButtonClick);
}

void SettingsUIBehaviour::AdjustMusicSlider(float newValue) {
    _audioManager->ChangeMusicVolume(newValue);
}

void SettingsUIBehaviour::AdjustSFXSlider(float newValue) {
    _audioManager->ChangeSFXVolume(newValue);
}

// True means high graphics, which is stored as 0 under the low graphics key. The choice is saved
// at once rather than left for a later save.
void SettingsUIBehaviour::ToggleGraphicsSetting(bool isOn) {
    PlayToggleSound();
    Preferences::SetInt(GameManager::LowGraphicsModeKey, isOn ? 0 : 1);
    Preferences::Save();
}

void SettingsUIBehaviour::SetDevMenusActive(bool active) {
    Show(_devMenu1, active);
    Show(_devMenu2, active);
    Show(_devMenu3, active);
}

// A LogoutButton on the same node is told first, if there is one; the game's own logout then runs
// in either case.
void SettingsUIBehaviour::HandleLogoutButton() {
    if (_logoutButton) {
        if (const auto logout = _logoutButton->GetNode().GetComponent<LogoutButton>()) logout->OnTapLogout();
    }
    _gameLoadManager->Logout();
}

// Nothing is erased here; the tap only brings up the explanation dialogue.
void SettingsUIBehaviour::OpenEraseDataExplanationPanel() {
    _modalDialogueManager->CreateEraseExplanationDialogue();
}

// The answer may come after the window has closed, so the controller, which lives as long as the café, hears it.
void SettingsUIBehaviour::OnRegisterButtonTapped() {
    // A café saved only on this machine skips linking altogether.
    if (_globalSettings->SaveLocally) return;
    // The callbacks hold this reference and name the controller as their owner, so none of them
    // touches the window, which may have been unloaded by then.
    const Ref<SettingsUIController> controller = _settingsUIController;
    const Callback<> onAlreadyRegistered{&*controller, [controller] { controller->AccountPreviouslyConnected(); }};
    if (DeviceManager::SupportsSignInWithApple()) {
        // Hidden at once, so the player cannot start a second Apple login while the first is under
        // way. The next RefreshPanel decides again from the account's links.
        Show(_registerButton, false);
        const auto onSuccess = [controller] {
            Log::Info("Apple login successful phase 2");
            controller->AccountConnected();
        };
        return _loginManager->LoginGuestWithApple({&*controller, onSuccess}, onAlreadyRegistered);
    }
    _loginManager->LoginGuestWithFacebook({&*controller, [controller] { controller->AccountConnected(); }},
                                          onAlreadyRegistered);
}

void SettingsUIBehaviour::OnHelpButtonTapped() {
    _zendeskManager->ManualStart();
}

// The two parts are joined as they stand, so any slash between them must already be in the server
// address or the page.
void SettingsUIBehaviour::OpenPage(const std::string& page) const {
    Application::OpenUrl(*_serverUrl + page);
}

void SettingsUIBehaviour::OnFacebookButtonTapped() {
    OpenPage(_globalSettings->FacebookPage);
}

void SettingsUIBehaviour::OnTwitterButtonTapped() {
    OpenPage(_globalSettings->TwitterPage);
}

void SettingsUIBehaviour::OnTOSButtonTapped() {
    OpenPage(_globalSettings->TermsOfServicePage);
}

void SettingsUIBehaviour::OnPrivacyButtonTapped() {
    OpenPage(_globalSettings->PrivacyPolicyPage);
}

// A player who isn't signed in is only sent to sign in; this handler does not go on to open the
// dashboard afterwards.
void SettingsUIBehaviour::OnAchievementsButtonTapped() {
    if (_achievementsManager->IsSocialAuthenticated()) return _achievementsManager->ViewAchievementsDashboard();
    _achievementsManager->SignIn(false);
}

void SettingsUIBehaviour::OnLeaderboardButtonTapped() {
    if (_achievementsManager->IsSocialAuthenticated()) return _achievementsManager->ViewLeaderboardsDashboard();
    _achievementsManager->SignIn(false);
}

// Passes the news straight on to the controller. The login callbacks call the controller directly
// instead, since this window may be gone when they run.
void SettingsUIBehaviour::AccountConnected() {
    _settingsUIController->AccountConnected();
}

void SettingsUIBehaviour::AccountPreviouslyConnected() {
    _settingsUIController->AccountPreviouslyConnected();
}

}  // namespace Purrlane
