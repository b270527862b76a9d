/*
 * Declares the components of the login scene: the screen itself, its dialogue and the cards for
 * known accounts, together with the factory for those cards. Account records reach the screen as a
 * list of RecoveredUser, and CreateDeviceAccountCards takes such a list. A card announces a tap
 * through its own event, whose argument has the type that Card_OnButtonTapped accepts, so the
 * choice travels back to the screen as the card itself. LoginUI also holds the state that its
 * steps share: the injected managers, the scene nodes, one progress handle and the offline flag.
 */
#pragma once

#include <vector>

#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "platform/client/user_records.h"

namespace Lumaro {
// Must stay in this namespace: the same declaration inside Purrlane would name a different type,
// and the Inject member below would no longer refer to the platform client.
class PlatformServer;
}

namespace Purrlane {

// Names are enough here, because the header uses these types only as arguments of Ref and Inject
// or behind references. A source file that calls into one of them needs its full definition.
struct AccountInformationInstance;
struct GDPRAcceptanceRequiredEventArgs;
struct RemoteErrorWithActionEventArgs;
struct ServerRecordsRenewedEventArgs;
class BackButtonManager;
class CustomButton;
class DLCManager;
class GameLoadManager;
class GlobalSettings;
class LoadingBar;
class LocalizationManager;
class LocalizedLabel;
class LocalizedText;
class LoginManager;
class ModalDialogueGDPR;
class PersistenceManager;
class PlatformSettingsManager;
class PlayerAccountManager;
class RemoteErrorHandler;
class UIManager;

/// One of the cafés that the server knows for this device: its number, level and dates. A tap chooses it.
class DeviceAccountCard : public Component {
public:
    static constexpr const char* GUEST_LOCALISATION_KEY = "GUEST_PASS_TITLE_1";
    // Only named at this point. Its base is a template over DeviceAccountCard, so the definition
    // follows the card, where that type is complete.
    class Factory;

    void Actions(ActionList& actions) override;
    void PopulateFields(const Lumaro::RecoveredUser& deviceAccount);
    void ButtonTapped();

    // Level and both dates travel as text and are returned by value. Changing a returned string
    // leaves the card as it was; use the setter to change what it shows.
    std::string Level() const;
    void SetLevel(const std::string& level);
    std::string CreatedOn() const;
    void SetCreatedOn(const std::string& date);
    std::string UpdatedOn() const;
    void SetUpdatedOn(const std::string& date);

    std::string AccountID;
    // Null until something assigns it, so check before dereferencing. The shared pointer keeps the
    // game record alive for as long as the card holds it.
    std::shared_ptr<Lumaro::UserGame> GameUserData;
    // Passes the card along, so a single handler can serve the whole list and read AccountID and
    // GameUserData from the one it receives.
    Event<Ref<DeviceAccountCard>> OnButtonTapped;

private:
    void Awake() override;

    Ref<Text> _name;
    Ref<LocalizedText> _localizedName;
    Ref<Text> _level;
    Ref<Text> _createdOn;
    Ref<Text> _updatedOn;
};

/// Makes the cards from the template "DeviceAccountCard".
class DeviceAccountCard::Factory : public Engine::Factory<DeviceAccountCard> {
public:
    Factory() : Engine::Factory<DeviceAccountCard>({"DeviceAccountCard", "DeviceAccountCard", {}}) {}

    // Takes no listener, so whoever needs the taps has to subscribe to OnButtonTapped on the card
    // that is returned.
    Ref<DeviceAccountCard> Create(const Lumaro::RecoveredUser& deviceAccount, Ref<Node> parent);
};

/// The login scene's one dialogue: an error, or a question with a second button.
class ModalDialogueLoginScreen : public Component {
public:
    // The number of arguments picks the overload: five for this one, six when a cancel action is
    // given as well. The two flags at the end are both bool, so the compiler won't notice if they
    // are swapped: true, false asks for the cancel button without the error look, while false,
    // true asks for the reverse.
    void Show(const std::string& title, const std::string& description, Callback<> acceptAction, bool showCancel,
              bool isError);
    void Show(const std::string& title, const std::string& description, Callback<> acceptAction,
              Callback<> cancelAction, bool showCancel, bool isError);
    void Hide();
    void AcceptModalDialogue();
    void CancelModalDialogue();

private:
    void Awake() override;
    void FindButtons();

    Ref<Node> _errorBackground;
    Ref<Node> _modalBackground;
    Ref<Text> _title;
    Ref<Text> _description;
    Ref<CustomButton> _acceptButton;
    Ref<CustomButton> _cancelButton;
    // Members, because a button can be tapped long after Show has returned. Whatever a callback
    // captures must therefore still be valid at the time of the tap, not just during the call to
    // Show.
    Callback<> _acceptAction;
    Callback<> _cancelAction;
};

/// The login scene's screen. It starts the road to the café, shows how far it has come, offers the choice of
/// account, and shows the update, error and privacy dialogues on the way.
class LoginUI : public Component {
public:
    // These are lookup keys, not texts to display. They are plain strings to the compiler, so a
    // key that is misspelt or missing from the translations still builds.
    static constexpr const char* HELP_BUTTON_LOCALIZATION_KEY = "LOGIN_HELP";
    static constexpr const char* HELP_TROUBLE_LOCALIZATION_KEY = "LOGIN_HELP_PROMPT";
    static constexpr const char* NEW_GAME_LOCALIZATION_KEY = "NEW_GAME_LABEL";
    static constexpr const char* NEW_GAME_OFFLINE_LABEL_LOCALIZATION_KEY = "NEW_GAME_OFFLINE_LABEL";
    static constexpr const char* LOGIN_BUTTON_LOCALIZATION_KEY = "LOAD_GAME_LABEL";
    static constexpr const char* LOGIN_FACEBOOK_LOCALIZATION_KEY = "LOGIN_FACEBOOK";
    static constexpr const char* LOGIN_APPLE_LOCALIZATION_KEY = "LOGIN_APPLE";
    static constexpr const char* RECOVER_LABEL_LOCALIZATION_KEY = "RECOVER_LABEL";
    static constexpr const char* BACK_BUTTON_LOCALIZATION_KEY = "LOGIN_BACK_LABEL";
    static constexpr const char* UPDATE_REQUIRED_LOCALIZATION_KEY = "UPDATE_REQUIRED";
    static constexpr const char* UPDATE_REQUIRED_DESCRIPTION_LOCALIZATION_KEY = "UPDATE_REQUIRED_DESCRIPTION";
    static constexpr const char* CHECKING_FOR_UPDATES_LOCALIZATION_KEY = "LOGIN_CHECKING_FOR_UPDATES";
    static constexpr const char* LOGGING_IN_LOCALIZATION_KEY = "LOGIN_LOGGING_IN";
    static constexpr const char* GETTING_ACCOUNTS_LOCALIZATION_KEY = "LOGIN_RETRIEVE_ACCOUNT";
    static constexpr const char* LOADING_GAME_LOCALIZATION_KEY = "LOGIN_LOAD_GAME_DATA";
    static constexpr const char* DOWNLOADING_GAME_DATA_LOCALIZATION_KEY = "LOGIN_DOWNLOADING_GAME_DATA";
    static constexpr const char* UPDATE_RECOMMENDED_LOCALIZATION_KEY = "UPDATE_RECOMMENDED";
    static constexpr const char* UPDATE_RECOMMENDED_DESCRIPTION_LOCALIZATION_KEY = "UPDATE_RECOMMENDED_DESCRIPTION";
    static constexpr const char* BACK_ACTION = "LoginSceneBackButtonAction";
    static constexpr int BackPriority = 2;

    void Fields(Archive& archive) override;

    void DisplayErrorModal(const std::string& title, const std::string& description, Callback<> action);
    void DisplaySoftUpgradeModal();

    void OnNewGameTapped();
    void OnLoginTapped();
    void OnFacebookTapped();
    void OnAppleSignInTapped();
    void OnRecoverTapped();
    void OnBackTapped();
    void OnHelpTapped();
    void Card_OnButtonTapped(Ref<DeviceAccountCard> card);

    void DisableAll();
    void ShowNewGameAndLoginButtons();
    void ShowFacebookAndRetrieveButtons();
    void ShowDeviceAccountsScrollView();
    void ShowLoadingItems();
    void GoOnline();
    void GoOffline();
    void EnableHelpItems(bool isShown);

    /// Seconds between two looks at the network.
    float countdown = 1;

protected:
    // Protected, so a class derived from LoginUI can call this version from its own override. The
    // private hooks below can be overridden too, but not called from there.
    void OnInjected() override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void FindElements();
    void BindButtons();
    void Subscribe();
    void ShowStatus(const std::string& key);
    void SetLabel(const Ref<Node>& button, const std::string& key);
    // The array behind an initializer_list lasts only as long as the call that wrote the braces.
    // Use the nodes before returning, and copy them if a later step needs them.
    void ShowOnly(std::initializer_list<Ref<Node>> shown);
    void SetBackAction(std::function<void()> goBack);
    void HideProgress();
    void DisplayUpdateRequiredModal();
    void DisplayUnreadableSaveModal();
    void DisplayServerRecordsRenewedModal(const ServerRecordsRenewedEventArgs& renewed);
    void SetDialogueLabels(const std::string& acceptKey, const std::string& cancelKey);
    // Taken by reference: if _deviceAccountList itself is passed, changing that member while the
    // cards are being made changes this argument too.
    void CreateDeviceAccountCards(const std::vector<Lumaro::RecoveredUser>& deviceAccounts);
    void SetIDData();
    Routine StartSequenceWhenReachable();
    Routine DownloadProgress();
    Routine SceneLoadProgress();
    // DownloadProgress and SceneLoadProgress return the type taken here. There is one _progress
    // handle, so the screen can keep hold of only one such routine at a time.
    void ReplaceProgressRoutine(Routine routine);

    Inject<LoginManager> _loginManager;
    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<DeviceAccountCard::Factory> _cardFactory;
    Inject<DLCManager> _dlcManager;
    Inject<GameLoadManager> _gameLoadManager;
    Inject<PersistenceManager> _persistenceManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<RemoteErrorHandler> _remoteErrorHandler;
    Inject<UIManager> _uiManager;
    Inject<PlatformSettingsManager> _platformSettingsManager;
    Inject<Lumaro::PlatformServer> _platformServer;
    Inject<GlobalSettings> _globalSettings;
    Inject<BackButtonManager> _backButtonManager;

    Ref<Node> _newGameButton;
    Ref<Node> _loginButton;
    Ref<Node> _facebookButton;
    Ref<Node> _appleSignInButton;
    Ref<Node> _recoverButton;
    Ref<Node> _backButton;
    Ref<Node> _helpButton;
    Ref<Node> _offlineText;
    Ref<Node> _troubleText;
    Ref<Text> _loadingGameText;
    Ref<LoadingBar> _loadingBar;
    Ref<Text> _idText;
    Ref<ModalDialogueLoginScreen> _loginErrorDialogue;
    Ref<ModalDialogueGDPR> _gdprDialogue;
    Ref<Node> _deviceAccounts;
    Ref<Node> _deviceAccountsContent;
    Ref<Node> _noAccountFoundCard;
    Ref<Image> _logo;
    /// What holds the buttons, the status and the bar; it is put away while it would be empty.
    Ref<Node> _tray;

    std::vector<Ref<DeviceAccountCard>> _cards;
    std::vector<Lumaro::RecoveredUser> _deviceAccountList;
    RoutineHandle _progress;
    float cumilitiveTime = 0;
    // A new screen counts as online until something sets this.
    bool _isOffline = false;
};

}  // namespace Purrlane
