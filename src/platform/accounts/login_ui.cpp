/*
 * Shows the login screen and follows the game's loading sequence on it. `Awake` finds the elements
 * by name, binds the buttons and subscribes to the load manager, and `Start` clears the screen and
 * sets the sequence going. From then on events choose what is visible: a status line, a progress
 * bar, the choice of login, the device's accounts or a dialogue. Taps go back to the load manager,
 * which carries on from there. Most changes of view pass through `DisableAll`, so a view states
 * only what it shows, and elements missing from the scene are mostly skipped.
 */
#include "platform/accounts/login_ui.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/os/application.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/data/dlc_manager.h"
#include "foundation/lib/date_time_extensions.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/sprite_storage.h"
#include "platform/accounts/login_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/accounts/privacy_dialogues.h"
#include "platform/accounts/remote_error_handler.h"
#include "platform/client/platform_server.h"
#include "shell/app/device_manager.h"
#include "shell/app/game_load_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/persistence_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/input/small_buttons.h"
#include "shell/ui/screens/ui_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(DeviceAccountCard);
REGISTER_COMPONENT(ModalDialogueLoginScreen);
REGISTER_COMPONENT(LoginUI);

namespace {

template <class T>
Ref<T> Named(Node& under, std::string_view name) {
    // A missing node and a node without the component both give a null reference, so callers test
    // one thing only.
    const Ref<Node> node = under.FindInDepth(name);
    return node ? node->GetComponent<T>() : Ref<T>();
}

void SetShown(const Ref<Node>& node, bool isShown) {
    if (node) node->SetActive(isShown);
}

void SetShown(const Ref<Text>& text, bool isShown) {
    if (text) text->GetNode().SetActive(isShown);
}

}  // namespace

// The card.

void DeviceAccountCard::Actions(ActionList& actions) {
    actions("ButtonTapped", this, &DeviceAccountCard::ButtonTapped);
}

void DeviceAccountCard::Awake() {
    _name = Named<Text>(GetNode(), "Name");
    _localizedName = Named<LocalizedText>(GetNode(), "Name");
    _level = Named<Text>(GetNode(), "Level");
    _createdOn = Named<Text>(GetNode(), "CreatedOn");
    _updatedOn = Named<Text>(GetNode(), "UpdatedOn");
}

void DeviceAccountCard::PopulateFields(const Lumaro::RecoveredUser& deviceAccount) {
    const Lumaro::UserGame& game = deviceAccount.userGame;
    if (_localizedName) {
        // The label is built in two steps: the localised word is set, then read back from the same
        // node and extended. If the word is "Guest" and the game's id is 42, the card says "Guest
        // - 42". In the other order the update would overwrite the id.
        _localizedName->SetKeyAndUpdate(GUEST_LOCALISATION_KEY);
        _localizedName->SetLabelText(_name->GetText() + " - " + std::to_string(game.id));
    }
    // The date is turned to local time before it is cut down to a day. At two hours ahead of UTC,
    // a café saved at 23:00 UTC shows the following day.
    SetCreatedOn(Quillmoor::DateTimeExtensions::ConvertDateTimeToDDMMYY(
        DateTime::FromUnixSeconds(game.created_on).ToLocalTime()));
    SetUpdatedOn(Quillmoor::DateTimeExtensions::ConvertDateTimeToDDMMYY(
        DateTime::FromUnixSeconds(game.updated_on).ToLocalTime()));
    AccountID = deviceAccount.userAccount.account_id;
    // The card keeps its own copy of the record, so it does not depend on the list it was made
    // from.
    GameUserData = std::make_shared<Lumaro::UserGame>(game);
    // A record without a usable level shows 0.
    SetLevel(std::to_string(PurrlanePublicData::Of(game).level));
}

void DeviceAccountCard::ButtonTapped() {
    OnButtonTapped.Raise(Ref<DeviceAccountCard>(this));
}

std::string DeviceAccountCard::Level() const {
    return _level ? _level->GetText() : "";
}

void DeviceAccountCard::SetLevel(const std::string& level) {
    if (_level) _level->SetText(level);
}

std::string DeviceAccountCard::CreatedOn() const {
    return _createdOn ? _createdOn->GetText() : "";
}

void DeviceAccountCard::SetCreatedOn(const std::string& date) {
    if (_createdOn) _createdOn->SetText(date);
}

std::string DeviceAccountCard::UpdatedOn() const {
    return _updatedOn ? _updatedOn->GetText() : "";
}

void DeviceAccountCard::SetUpdatedOn(const std::string& date) {
    if (_updatedOn) _updatedOn->SetText(date);
}

Ref<DeviceAccountCard> DeviceAccountCard::Factory::Create(const Lumaro::RecoveredUser& deviceAccount,
                                                          Ref<Node> parent) {
    const Ref<DeviceAccountCard> card = CreateUnder(parent);
    // The setters skip labels that have not been found, so `Awake` must have run on the card
    // before this for its texts to appear.
    card->PopulateFields(deviceAccount);
    return card;
}

// The dialogue.

void ModalDialogueLoginScreen::Awake() {
    _errorBackground = GetNode().FindInDepth("ErrorBackground");
    _modalBackground = GetNode().FindInDepth("ModalBackground");
    _title = Named<Text>(GetNode(), "Title");
    _description = Named<Text>(GetNode(), "Description");
    FindButtons();
}

void ModalDialogueLoginScreen::FindButtons() {
    // Called from `Awake` and again from `Show`, so a button that was not found the first time
    // gets another look, and one already found is kept.
    if (!_acceptButton) _acceptButton = Named<CustomButton>(GetNode(), "AcceptButton");
    if (!_cancelButton) _cancelButton = Named<CustomButton>(GetNode(), "CancelButton");
}

void ModalDialogueLoginScreen::Show(const std::string& title, const std::string& description, Callback<> acceptAction,
                                    bool showCancel, bool isError) {
    Show(title, description, std::move(acceptAction), {}, showCancel, isError);
}

// Each call replaces the texts, both actions and the look of the dialogue, so nothing of an
// earlier message remains. There is no queue: a second message shown before the first is answered
// takes its place, and the first one's actions are lost.
void ModalDialogueLoginScreen::Show(const std::string& title, const std::string& description, Callback<> acceptAction,
                                    Callback<> cancelAction, bool showCancel, bool isError) {
    GetNode().SetActive(true);
    FindButtons();
    SetShown(_errorBackground, isError);
    SetShown(_modalBackground, !isError);
    if (_title) _title->SetText(title);
    if (_description) _description->SetText(description);
    _acceptAction = std::move(acceptAction);
    _cancelAction = std::move(cancelAction);
    if (_cancelButton) _cancelButton->GetNode().SetActive(showCancel);
    if (_acceptButton) _acceptButton->RegisterEvent({this, &ModalDialogueLoginScreen::AcceptModalDialogue});
    if (_cancelButton) _cancelButton->RegisterEvent({this, &ModalDialogueLoginScreen::CancelModalDialogue});
}

void ModalDialogueLoginScreen::Hide() {
    // The handlers are taken off as well, so a hidden dialogue cannot answer a tap.
    if (_acceptButton) _acceptButton->RegisterEvent({});
    if (_cancelButton) _cancelButton->RegisterEvent({});
    GetNode().SetActive(false);
}

// The action may show the dialogue again, so it is taken before it runs.
void ModalDialogueLoginScreen::AcceptModalDialogue() {
    Hide();
    const Callback<> action = std::exchange(_acceptAction, {});
    // The unused action is cleared before the chosen one runs. Clearing it afterwards would wipe
    // the cancel action of a dialogue that the chosen action has just shown.
    _cancelAction = {};
    action();
}

void ModalDialogueLoginScreen::CancelModalDialogue() {
    Hide();
    const Callback<> action = std::exchange(_cancelAction, {});
    _acceptAction = {};
    action();
}

// The screen.

void LoginUI::Fields(Archive& archive) {
    archive("countdown", countdown);
}

void LoginUI::OnInjected() {
    // The id on the screen follows the save's user id, so it appears when that id changes and not
    // at a fixed step of the login.
    _persistenceManager->OnGameUserIDChanged.Subscribe(this, &LoginUI::SetIDData);
    _remoteErrorHandler->OnErrorWithAction.Subscribe(this, [this](const RemoteErrorWithActionEventArgs& error) {
        DisplayErrorModal(error.ErrorTitle, error.ErrorDescription, error.OnHandledAction);
    });
}

void LoginUI::Awake() {
    // The order matters: the buttons can be bound only once they are found, and the subscriptions
    // lead to handlers that use the same elements.
    FindElements();
    BindButtons();
    Subscribe();
    EnableHelpItems(false);
    // A localised logo is optional. Without the key or the sprite, the picture already set in the
    // scene stays.
    if (_logo && _localizationManager->DoesKeyExisit("SPRITE_LOGO")) {
        if (SpritePtr logo = SpriteStorage(_localizationManager->GetString("SPRITE_LOGO")).Sprite()) {
            _logo->SetSprite(std::move(logo));
        }
    }
}

void LoginUI::FindElements() {
    Node& screen = GetNode();
    _newGameButton = screen.FindInDepth("NewGameButton");
    _loginButton = screen.FindInDepth("LoginButton");
    _facebookButton = screen.FindInDepth("FacebookButton");
    _appleSignInButton = screen.FindInDepth("AppleSignInButton");
    _recoverButton = screen.FindInDepth("RecoverButton");
    _backButton = screen.FindInDepth("BackButton");
    _helpButton = screen.FindInDepth("HelpButton");
    _offlineText = _newGameButton ? _newGameButton->FindInDepth("OfflineText") : Ref<Node>();
    SetShown(_offlineText, false);
    _troubleText = screen.FindInDepth("TroubleText");
    _loadingGameText = Named<Text>(screen, "LoadingGameText");
    _loadingBar = Named<LoadingBar>(screen, "LoadingBar");
    _idText = Named<Text>(screen, "IDText");
    _loginErrorDialogue = Named<ModalDialogueLoginScreen>(screen, "ModalLoginErrorDialoguePanel");
    _gdprDialogue = Named<ModalDialogueGDPR>(screen, "GDPRPrivacyPanel");
    _deviceAccounts = screen.FindInDepth("DeviceAccounts");
    if (_deviceAccounts) {
        // Inactive children are searched too, since the list may be hidden at this point. Without
        // a scroll area the cards go straight under the list's node.
        const Ref<ScrollRect> scroll = _deviceAccounts->GetComponentInChildren<ScrollRect>(Include::Inactive);
        _deviceAccountsContent = scroll ? scroll->Content : _deviceAccounts;
    }
    _noAccountFoundCard = screen.FindInDepth("NoAccountFoundCard");
    _logo = Named<Image>(screen, "Logo");
    // The tray is the panel around the buttons. When the buttons sit directly on the screen there
    // is no tray, because `LateUpdate` would otherwise switch off the whole screen, this
    // component's own node included.
    if (_newGameButton && _newGameButton->Parent().Get() != &screen) _tray = _newGameButton->Parent();
}

void LoginUI::BindButtons() {
    const std::pair<Ref<Node>, void (LoginUI::*)()> taps[] = {
        {_newGameButton, &LoginUI::OnNewGameTapped},   {_loginButton, &LoginUI::OnLoginTapped},
        {_facebookButton, &LoginUI::OnFacebookTapped}, {_appleSignInButton, &LoginUI::OnAppleSignInTapped},
        {_recoverButton, &LoginUI::OnRecoverTapped},   {_backButton, &LoginUI::OnBackTapped},
        {_helpButton, &LoginUI::OnHelpTapped}};
    // A button that is missing, or has no `CustomButton`, costs a warning and only its own choice;
    // the rest are still bound.
    for (const auto& [button, tap] : taps) {
        const Ref<CustomButton> control = button ? button->GetComponent<CustomButton>() : Ref<CustomButton>();
        if (!control) {
            Log::Warning("The login screen has no button for one of its choices");
            continue;
        }
        control->RegisterEvent({this, tap});
    }
}

void LoginUI::Subscribe() {
    // A cancelled outside login has left the loading view on the screen, so the first choice is
    // brought back.
    _loginManager->OnExternalAccountLoginCancelled.Subscribe(this, &LoginUI::ShowNewGameAndLoginButtons);
    GameLoadManager& road = *_gameLoadManager;
    road.OnDownloadingPlatformSettings.Subscribe(this, [this] { ShowStatus(CHECKING_FOR_UPDATES_LOCALIZATION_KEY); });
    road.OnGameVersionInvalid.Subscribe(this, &LoginUI::DisplayUpdateRequiredModal);
    road.OnGameVersionBehind.Subscribe(this, &LoginUI::DisplaySoftUpgradeModal);
    road.OnDownloadingDLC.Subscribe(this, [this] {
        ShowLoadingItems();
        ReplaceProgressRoutine(DownloadProgress());
    });
    // `DownloadProgress` has no end of its own and must be stopped here. The exchange leaves an
    // empty routine behind, so the finished one is no longer held.
    road.OnDownloadingDLCComplete.Subscribe(this, [this] { std::exchange(_progress, {}).Stop(); });
    road.OnRetrievingAccountsForDevice.Subscribe(this, [this] {
        ShowStatus(GETTING_ACCOUNTS_LOCALIZATION_KEY);
        if (_loadingBar) _loadingBar->GetNode().SetActive(false);
    });
    road.OnAccountsFoundForDevice.Subscribe(this, &LoginUI::ShowNewGameAndLoginButtons);
    road.OnLoggingIn.Subscribe(this, [this] { ShowStatus(LOGGING_IN_LOCALIZATION_KEY); });
    road.OnGDPRAcceptanceRequired.Subscribe(this, [this](const GDPRAcceptanceRequiredEventArgs& required) {
        if (_gdprDialogue) _gdprDialogue->ShowGDPRWindow(required.OnGDPRAcceptance);
    });
    road.OnGameDataUnreadable.Subscribe(this, &LoginUI::DisplayUnreadableSaveModal);
    road.OnServerRecordsRenewed.Subscribe(this, &LoginUI::DisplayServerRecordsRenewedModal);
    // The same slot holds the download's and the scene's progress, so starting this one also ends
    // a download routine that is still running.
    road.OnGameSceneLoading.Subscribe(this, [this] { ReplaceProgressRoutine(SceneLoadProgress()); });
}

void LoginUI::Start() {
    _uiManager->ResizeCanvases();
    DisableAll();
    StartRoutine(StartSequenceWhenReachable());
}

Routine LoginUI::StartSequenceWhenReachable() {
    if (!Application::IsNetworkReachable()) co_await NextFrame();
    _gameLoadManager->StartGameLoadSequence();
}

void LoginUI::Update() {
    // The connection is checked at intervals, not in each frame. With a countdown of 5 and frames
    // of 0.5 seconds, the total reaches 5.5 after eleven updates, and the twelfth makes the check
    // and starts again from 0.
    if (cumilitiveTime > countdown) {
        cumilitiveTime = 0;
        _platformServer->IsDeviceConnectedToANetwork() ? GoOnline() : GoOffline();
    }
    cumilitiveTime += Time::Delta();
}

void LoginUI::LateUpdate() {
    if (!_tray) return;
    bool holdsSomething = false;
    // The tray is shown only while something listed here is active, so the methods that show and
    // hide buttons need not think of it. Anything new placed in the tray belongs in this list, or
    // the tray may vanish while it alone is shown.
    for (const Ref<Node>& item : {_newGameButton, _loginButton, _facebookButton, _appleSignInButton, _recoverButton,
                                  _backButton, _troubleText}) {
        holdsSomething = holdsSomething || (item && item->IsActive());
    }
    holdsSomething = holdsSomething || (_loadingGameText && _loadingGameText->GetNode().IsActive()) ||
                     (_loadingBar && _loadingBar->GetNode().IsActive());
    _tray->SetActive(holdsSomething);
}

void LoginUI::OnDestroy() {
    // The registered action captures this screen and must not outlive it.
    _backButtonManager->RemoveBackButtonAction(BACK_ACTION);
}

void LoginUI::ShowStatus(const std::string& key) {
    if (!_loadingGameText) return;
    _loadingGameText->GetNode().SetActive(true);
    _loadingGameText->SetText(_localizationManager->GetString(key));
}

// The kit's buttons call their label "Label".
void LoginUI::SetLabel(const Ref<Node>& button, const std::string& key) {
    const Ref<Node> label = button ? button->Find("Label") : Ref<Node>();
    const Ref<LocalizedLabel> localized = label ? label->GetComponent<LocalizedLabel>() : Ref<LocalizedLabel>();
    if (!localized) return;
    // The key has to be set before the label is localised, since the update takes its text from
    // the key.
    localized->Key = key;
    localized->LocalizeLabel();
}

void LoginUI::ShowOnly(std::initializer_list<Ref<Node>> shown) {
    // Everything is hidden first, so a node that belongs to both the old view and the new one ends
    // up shown. Null nodes in the list are skipped.
    DisableAll();
    for (const Ref<Node>& node : shown) SetShown(node, true);
}

void LoginUI::SetBackAction(std::function<void()> goBack) {
    // An empty function means that this view has nowhere to go back to. With the screen's action
    // gone, the back key falls to the other registered actions, such as the one that quits.
    if (!goBack) return _backButtonManager->RemoveBackButtonAction(BACK_ACTION);
    _backButtonManager->AddBackButtonAction(
        BACK_ACTION, this,
        [goBack] {
            goBack();
            return true;
        },
        BackPriority);
}

void LoginUI::DisableAll() {
    for (const Ref<Node>& node : {_newGameButton, _loginButton, _facebookButton, _appleSignInButton, _recoverButton,
                                  _backButton, _deviceAccounts}) {
        SetShown(node, false);
    }
    EnableHelpItems(false);
    if (_loadingBar) _loadingBar->GetNode().SetActive(false);
    SetShown(_loadingGameText, false);
    SetShown(_idText, false);
    // This hides the dialogues too. A method that shows one must therefore clear the screen before
    // it calls `Show`, not after.
    if (_loginErrorDialogue) _loginErrorDialogue->GetNode().SetActive(false);
    if (_gdprDialogue) _gdprDialogue->GetNode().SetActive(false);
}

void LoginUI::ShowNewGameAndLoginButtons() {
    ShowOnly({_newGameButton, _loginButton});
    EnableHelpItems(true);
    // `DisableAll` does not touch this text, so it is set from the last known connection state
    // instead of waiting for the next check.
    SetShown(_offlineText, _isOffline);
    SetLabel(_newGameButton, NEW_GAME_LOCALIZATION_KEY);
    SetLabel(_loginButton, LOGIN_BUTTON_LOCALIZATION_KEY);
    SetLabel(_helpButton, HELP_BUTTON_LOCALIZATION_KEY);
    if (const Ref<LocalizedLabel> trouble = _troubleText ? _troubleText->GetComponent<LocalizedLabel>() : nullptr) {
        trouble->Key = HELP_TROUBLE_LOCALIZATION_KEY;
        trouble->LocalizeLabel();
    }
    SetBackAction({});
}

void LoginUI::ShowFacebookAndRetrieveButtons() {
    ShowOnly({_facebookButton, _recoverButton, _backButton});
    // Shown apart from the others because it depends on the device. Its label is set either way,
    // which does no harm to a hidden button.
    SetShown(_appleSignInButton, DeviceManager::SupportsSignInWithApple());
    SetLabel(_facebookButton, LOGIN_FACEBOOK_LOCALIZATION_KEY);
    SetLabel(_appleSignInButton, LOGIN_APPLE_LOCALIZATION_KEY);
    SetLabel(_recoverButton, RECOVER_LABEL_LOCALIZATION_KEY);
    SetLabel(_backButton, BACK_BUTTON_LOCALIZATION_KEY);
    SetBackAction([this] { ShowNewGameAndLoginButtons(); });
}

void LoginUI::ShowDeviceAccountsScrollView() {
    ShowOnly({_backButton, _deviceAccounts});
    // Whether there are accounts is not known until the answer comes, so the "none found" card
    // stays hidden until `CreateDeviceAccountCards` decides.
    SetShown(_noAccountFoundCard, false);
    SetLabel(_backButton, BACK_BUTTON_LOCALIZATION_KEY);
    // Back goes one step at a time: from the accounts to the ways of logging in, and from there to
    // the first choice.
    SetBackAction([this] { ShowFacebookAndRetrieveButtons(); });
    _playerAccountManager->GetAccountsRegisteredToDevice({this, &LoginUI::CreateDeviceAccountCards});
}

void LoginUI::ShowLoadingItems() {
    ShowOnly({});
    if (_loadingBar) _loadingBar->GetNode().SetActive(true);
    SetShown(_loadingGameText, true);
    // Once loading has begun there is no earlier view to return to, so an action left by the
    // previous view is removed.
    SetBackAction({});
}

void LoginUI::EnableHelpItems(bool isShown) {
    SetShown(_helpButton, isShown);
    SetShown(_troubleText, isShown);
}

void LoginUI::GoOnline() {
    _isOffline = false;
    if (const Ref<CustomButton> button = _newGameButton ? _newGameButton->GetComponent<CustomButton>() : nullptr) {
        button->SetInteractable(true);
    }
    SetShown(_offlineText, false);
}

void LoginUI::GoOffline() {
    _isOffline = true;
    if (const Ref<CustomButton> button = _newGameButton ? _newGameButton->GetComponent<CustomButton>() : nullptr) {
        // Only the new game is blocked without a network; the login button stays as it was. The
        // button is blocked even when the scene has no offline text.
        button->SetInteractable(false);
    }
    if (!_offlineText) return;
    _offlineText->SetActive(true);
    if (const Ref<Text> text = _offlineText->GetComponent<Text>()) {
        text->SetText(_localizationManager->GetString(NEW_GAME_OFFLINE_LABEL_LOCALIZATION_KEY));
    }
}

void LoginUI::OnNewGameTapped() {
    // The regular check may be some seconds old, so the network is asked again at the tap, and the
    // screen shows the offline state at once.
    if (!Application::IsNetworkReachable()) return GoOffline();
    ShowLoadingItems();
    // Text and bar were switched on by the call above and are hidden again, which leaves an empty
    // screen until the load manager reports its first step. What remains of that call is the
    // cleared view and the removed back action.
    SetShown(_loadingGameText, false);
    if (_loadingBar) _loadingBar->GetNode().SetActive(false);
    _gameLoadManager->StartNewGame();
}

void LoginUI::OnLoginTapped() {
    ShowFacebookAndRetrieveButtons();
}

void LoginUI::OnFacebookTapped() {
    ShowLoadingItems();
    _gameLoadManager->StartFacebookGame();
}

void LoginUI::OnAppleSignInTapped() {
    ShowLoadingItems();
    _gameLoadManager->StartAppleGame();
}

void LoginUI::OnRecoverTapped() {
    ShowDeviceAccountsScrollView();
}

void LoginUI::OnBackTapped() {
    // The button on the screen takes the same way as the device's back key, so the two cannot lead
    // to different views.
    _backButtonManager->TriggerBackButton();
}

void LoginUI::OnHelpTapped() {
    // `BindButtons` binds this handler only to a node it has found, so `_helpButton` is not null
    // here.
    if (const Ref<StandaloneHelpButton> help = _helpButton->GetComponent<StandaloneHelpButton>()) help->OpenFAQ();
}

void LoginUI::Card_OnButtonTapped(Ref<DeviceAccountCard> card) {
    // Only the account id and the game record come from the card. The new object brings its own
    // fresh `UserID`, and its token is empty, so the recovery has to work from the account id.
    auto account = std::make_shared<AccountInformationInstance>();
    account->AccountID = card->AccountID;
    account->GameUserData = card->GameUserData;
    account->AccountType = Lumaro::AccountTypes::GUEST;
    // The cards disappear before the recovery starts, so a second tap cannot start another one.
    DisableAll();
    _gameLoadManager->RecoverAccount(account);
}

void LoginUI::CreateDeviceAccountCards(const std::vector<Lumaro::RecoveredUser>& deviceAccounts) {
    _deviceAccountList = deviceAccounts;
    for (const Ref<DeviceAccountCard>& card : _cards) {
        // The list can be opened more than once, so the cards of the last visit are removed first;
        // otherwise each visit would add the same accounts again. A card that is already gone is
        // skipped.
        if (card) Destroy(card->GetNode());
    }
    _cards.clear();
    for (const Lumaro::RecoveredUser& deviceAccount : deviceAccounts) {
        const Ref<DeviceAccountCard> card = _cardFactory->Create(deviceAccount, _deviceAccountsContent);
        card->OnButtonTapped.Subscribe(this, &LoginUI::Card_OnButtonTapped);
        _cards.push_back(card);
    }
    SetShown(_noAccountFoundCard, deviceAccounts.empty());
}

void LoginUI::SetIDData() {
    if (!_idText) return;
    // `DisableAll` hides the id, so it is switched on again with each new value.
    _idText->GetNode().SetActive(true);
    _idText->SetText(Format("ID: {0}", _playerAccountManager->AccountID()));
}

void LoginUI::SetDialogueLabels(const std::string& acceptKey, const std::string& cancelKey) {
    if (!_loginErrorDialogue) return;
    // The labels belong to the dialogue's own buttons and keep the last keys they were given. Each
    // display method therefore sets both before it shows the dialogue.
    SetLabel(_loginErrorDialogue->GetNode().FindInDepth("AcceptButton"), acceptKey);
    SetLabel(_loginErrorDialogue->GetNode().FindInDepth("CancelButton"), cancelKey);
}

// What the road was doing has stopped until the player answers; the next step says where it stands again.
void LoginUI::HideProgress() {
    SetShown(_loadingGameText, false);
    if (_loadingBar) _loadingBar->GetNode().SetActive(false);
}

void LoginUI::DisplayErrorModal(const std::string& title, const std::string& description, Callback<> action) {
    if (!_loginErrorDialogue) return;
    HideProgress();
    SetDialogueLabels("LOGIN_DIALOGUE_OK", "LOGIN_DIALOGUE_LATER");
    // The cancel button is hidden here, so accepting is the only way on and runs the handler's
    // action.
    _loginErrorDialogue->Show(title, description, std::move(action), false, true);
}

void LoginUI::DisplayUnreadableSaveModal() {
    if (!_loginErrorDialogue) return;
    ShowOnly({});
    SetDialogueLabels("LOGIN_DIALOGUE_TRY_AGAIN", "LOGIN_DIALOGUE_NEW_CAFE");
    // Accepting runs the whole load sequence again, in case the save can be read this time.
    // Cancelling starts a new café beside the unreadable save. Swapping the two callbacks would
    // start a new café for a player who asked to try again.
    _loginErrorDialogue->Show(_localizationManager->GetString("ERROR_SAVE_UNREADABLE_TITLE"),
                              _localizationManager->GetString("ERROR_SAVE_UNREADABLE_DESC"),
                              {this, [this] { _gameLoadManager->StartGameLoadSequence(); }},
                              {this, [this] { _gameLoadManager->StartAfreshBesideUnreadableSave(); }}, true, true);
}

// Says where the damaged records are kept, and whether the café came back; its OK goes on to the café.
void LoginUI::DisplayServerRecordsRenewedModal(const ServerRecordsRenewedEventArgs& renewed) {
    // Without a dialogue the message is skipped, but `OnTold` still has to run, because the way to
    // the café continues from it.
    if (!_loginErrorDialogue) return renewed.OnTold();
    HideProgress();
    SetDialogueLabels("LOGIN_DIALOGUE_OK", "LOGIN_DIALOGUE_LATER");
    // Only the key is chosen here. The text is looked up below, and the name of the set-aside file
    // is filled into it.
    const std::string description =
        renewed.IsCafeRestored ? "SERVER_RECORDS_RENEWED_DESC" : "SERVER_RECORDS_RENEWED_NEW_CAFE_DESC";
    _loginErrorDialogue->Show(_localizationManager->GetString("SERVER_RECORDS_RENEWED_TITLE"),
                              Format(_localizationManager->GetString(description), renewed.SetAsideFile),
                              renewed.OnTold, false, false);
}

// The store opens in the browser; a player who comes back without updating finds the dialogue again, not an empty
// screen.
void LoginUI::DisplayUpdateRequiredModal() {
    const auto toTheStore = [this] {
        Application::OpenUrl(_platformSettingsManager->StoreURL());
        // The dialogue has already closed itself when this runs, so it can be shown again from its
        // own action. `AcceptModalDialogue` holds the running callback in a local, so the new
        // `Show` may replace the stored one.
        DisplayUpdateRequiredModal();
    };
    if (!_loginErrorDialogue) return;
    HideProgress();
    SetDialogueLabels("LOGIN_DIALOGUE_UPDATE", "LOGIN_DIALOGUE_LATER");
    _loginErrorDialogue->Show(_localizationManager->GetString(UPDATE_REQUIRED_LOCALIZATION_KEY),
                              _localizationManager->GetString(UPDATE_REQUIRED_DESCRIPTION_LOCALIZATION_KEY),
                              {this, toTheStore}, false, true);
}

void LoginUI::DisplaySoftUpgradeModal() {
    if (!_loginErrorDialogue) return;
    const auto toTheStore = [this] {
        Application::OpenUrl(_platformSettingsManager->StoreURL());
        DisplaySoftUpgradeModal();
    };
    HideProgress();
    SetDialogueLabels("LOGIN_DIALOGUE_UPDATE", "LOGIN_DIALOGUE_LATER");
    // The update is only advised, so there is a second button: cancelling goes on to the download
    // of the game's data. Accepting opens the store and shows this dialogue again, so the player
    // can still choose to go on afterwards.
    _loginErrorDialogue->Show(_localizationManager->GetString(UPDATE_RECOMMENDED_LOCALIZATION_KEY),
                              _localizationManager->GetString(UPDATE_RECOMMENDED_DESCRIPTION_LOCALIZATION_KEY),
                              {this, toTheStore}, {this, [this] { _gameLoadManager->StartDLCDownload(); }}, true,
                              false);
}

void LoginUI::ReplaceProgressRoutine(Routine routine) {
    // The old routine is stopped first, since two of them would write different values to the same
    // bar in turn.
    _progress.Stop();
    _progress = StartRoutine(std::move(routine));
}

Routine LoginUI::DownloadProgress() {
    ShowStatus(DOWNLOADING_GAME_DATA_LOCALIZATION_KEY);
    // The highest share shown so far, which keeps the bar from moving backwards when the total
    // grows during the download.
    float shown = 0;
    for (;;) {
        const int total = _dlcManager->TotalFilesToDownload();
        if (_loadingBar) {
            // With no files counted there is nothing to divide by, so the bar is full and without
            // numbers.
            if (total <= 0) {
                _loadingBar->EnableText(false);
                _loadingBar->SetFillPercent(1);
            } else {
                // The file in progress does not count as done. At index 3 of 8 files, 2 are done
                // and the bar stands at 0.25. If the total then grows to 10, the share would be
                // 0.2, but the bar stays at 0.25 while the text says 2 of 10. Index 0 would give
                // -1 and is raised to 0.
                const int done = std::max(_dlcManager->CurrentDLCIndex() - 1, 0);
                _loadingBar->EnableText(true);
                _loadingBar->SetText(done, total);
                shown = std::max(shown, static_cast<float>(done) / static_cast<float>(total));
                _loadingBar->SetFillPercent(shown);
            }
        }
        // The loop has no exit; it runs once a frame until the routine is stopped from outside.
        co_await NextFrame();
    }
}

Routine LoginUI::SceneLoadProgress() {
    if (_loadingBar) _loadingBar->GetNode().SetActive(true);
    ShowStatus(LOADING_GAME_LOCALIZATION_KEY);
    if (_loadingBar) {
        _loadingBar->EnableText(false);
        // The bar may still be full from the download, so it starts again from 0 and stays there
        // until the scene is really loading.
        _loadingBar->SetFillPercent(0);
    }
    for (;;) {
        if (_gameLoadManager->GameSceneLoading() && _loadingBar) {
            _loadingBar->SetFillPercent(_gameLoadManager->GameSceneLoadProgress());
        }
        co_await NextFrame();
    }
}

}  // namespace Purrlane
