/*
 * Creates the help desk's object on first use, waits until its service is ready, then hands over
 * the player's identity and the hidden ticket fields. The texts come from the getter map that
 * InitialiseZendeskMenuActions fills and FieldText reads, so the map has to be filled before that
 * wait ends. OpenArticle goes through ManualStart and does its own work in the callback. The
 * service and screen references are found in InitZendeskObject and are null before it.
 */
#include "services/help/zendesk_manager.h"

#include <algorithm>

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/os/application.h"
#include "engine/scene/scene.h"
#include "platform/accounts/account_information_instance.h"
#include "platform/client/user_records.h"

namespace Purrlane {

namespace {

// How often the wait for the help-desk service looks again.
constexpr float InitialisationPollSeconds = 0.1f;

// The order in which the hidden fields go onto every support request.
constexpr const char* HiddenFieldNames[] = {"userID", "gameName", "gameVersion", "deviceInfo"};

}  // namespace

// The help desk's own numbers for the ticket fields and the FAQ category, from its account's configuration.
const std::map<std::string, std::int64_t> ZendeskManager::zendeskArticles = {
    {"gameName", 4310227451}, {"gameVersion", 4310227452}, {"deviceInfo", 4310227453},
    {"userID", 4310227454},   {"FAQCategory", 4310100200}, {"default", 4310100200},
};

void ZendeskManager::OnInjected() {
    Init(*_factory);
}

// Has to run before the first ManualStart, which uses the factory without a null check.
void ZendeskManager::Init(ZendeskConfigTemplate::Factory& factory) {
    _templateFactory = &factory;
}

// The getters hold the two shared pointers by value, so the records live at least as long as the
// getters do. The build numbers are copied once, here.
void ZendeskManager::InitialiseZendeskMenuActions(std::shared_ptr<Lumaro::UserGame> userGame,
                                                  std::shared_ptr<AccountInformationInstance> account,
                                                  int iosBuildNumber, int androidVersionCode) {
    // With saving on this machine there is no game record (or one numbered 0), and there may be no account: say so
    // rather than guess.
    FieldGetters getters;
    getters["userID"] = [userGame] {
        return userGame && userGame->id != 0 ? std::to_string(userGame->id) : std::string(Unknown);
    };
    getters["userName"] = [account] {
        return account && !account->ProfileName.empty() ? account->ProfileName : std::string(Unknown);
    };
    getters["userEmail"] = [account] {
        return account && !account->ProfileEmail.empty() ? account->ProfileEmail : std::string(PlaceholderEmail);
    };
    getters["gameName"] = [] { return std::string(GameName); };
    getters["gameVersion"] = [iosBuildNumber, androidVersionCode] {
        // Every platform other than iPhone takes the Android code: version 1.4.0 with code 312
        // reads "1.4.0 (312)".
        const bool isIPhone = Application::Platform() == RuntimePlatform::IPhone;
        const int build = isIPhone ? iosBuildNumber : androidVersionCode;
        return Host::ApplicationVersion() + " (" + std::to_string(build) + ")";
    };
    getters["deviceInfo"] = [] { return Application::DeviceModel() + " " + Application::OperatingSystem(); };
    SetZendeskCustomFieldGetters(std::move(getters));
}

// Replaces the whole map: a getter that is not in the new one is gone, and its field reads
// "unknown" from then on.
void ZendeskManager::SetZendeskCustomFieldGetters(FieldGetters getters) {
    CustomFieldGetters = std::move(getters);
}

std::string ZendeskManager::FieldText(const std::string& name) const {
    const auto found = CustomFieldGetters.find(name);
    // Calling an empty std::function throws, so a name with an empty getter is treated like a
    // missing name.
    return found == CustomFieldGetters.end() || !found->second ? std::string(Unknown) : found->second();
}

void ZendeskManager::ManualStart(Callback<> callback) {
    if (const Ref<Node> existing = Scenes::FindNode(ObjectName)) {
        Log::Info("{0} already exists in scene", existing->Name);
        if (const auto config = existing->GetComponent<ZendeskConfigTemplate>()) config->ActivateScreen();
        callback();
        return;
    }
    zendeskConfig = _templateFactory->Create();
    // The search at the top looks for this name, so a later call finds this object instead of
    // creating a second one.
    zendeskConfig->GetNode().Name = ObjectName;
    InitZendeskObject(std::move(callback));
    Log::Info("Adding {0} to scene", zendeskConfig->GetNode().Name);
    // Removing the handler before adding it leaves one subscription, so a request opens the FAQ
    // once.
    zendeskConfig->OnRequestFAQPage.Unsubscribe(this, &ZendeskManager::OpenFAQ);
    zendeskConfig->OnRequestFAQPage.Subscribe(this, &ZendeskManager::OpenFAQ);
}

void ZendeskManager::InitZendeskObject(Callback<> callback) {
    zendeskConfig->ShowLoadingPage(true);
    Node& root = zendeskConfig->GetNode();
    // Both lookups come before the routine starts, as it reads _service on each pass. They include
    // inactive children, so a part that is still switched off is found too.
    _service = root.GetComponentInChildren<IHelpDeskService>(Include::Inactive);
    _screen = root.GetComponentInChildren<IHelpDeskScreen>(Include::Inactive);
    zendeskConfig->StartRoutine(WaitForInitialisation(std::move(callback)));
}

// The loading page stays up and the callback is held back until the service reports that it is
// ready.
Routine ZendeskManager::WaitForInitialisation(Callback<> callback) {
    while (!_service || !_service->IsInitialized()) {
        Log::Info("Zendesk: not initialised");
        co_await Seconds(InitialisationPollSeconds);
    }
    zendeskConfig->ShowLoadingPage(false);
    // The texts are read at the end of the wait, so a name that changed since ManualStart was
    // called arrives in its new form.
    _service->SetAnonymousIdentity(FieldText("userEmail"), FieldText("userName"));
    SetSomeCustomFields();
    if (_screen) _screen->SetCategoriesOverride(&ZendeskManager::GetCategoriesOverride);
    Log::Info("Zendesk: initialised");
    callback();
}

void ZendeskManager::SetSomeCustomFields() {
    Log::Info("Zendesk: custom fields added");
    // Each name is used twice, as the key of the field's number and as the key of its getter. A
    // name added to the list needs an entry in both maps, or it goes out under the number of
    // "default" or with the text "unknown".
    for (const char* name : HiddenFieldNames)
        _service->AddHiddenCustomField(GetArticleIDFromName(name), FieldText(name));
}

std::int64_t ZendeskManager::GetArticleIDFromName(const std::string& name) {
    const auto found = zendeskArticles.find(name);
    if (found != zendeskArticles.end()) return found->second;
    Log::Info("Zendesk: article " + name + " not found");
    // The "default" entry must stay in the table, as at() throws when the key is missing.
    return zendeskArticles.at("default");
}

// When no category has the FAQ's number the result is empty, not the full list.
std::vector<HelpDeskCategory> ZendeskManager::GetCategoriesOverride(const std::vector<HelpDeskCategory>& categories) {
    const std::int64_t faq = GetArticleIDFromName("FAQCategory");
    std::vector<HelpDeskCategory> kept;
    std::ranges::copy_if(categories, std::back_inserter(kept),
                         [faq](const auto& category) { return category.Id == faq; });
    return kept;
}

void ZendeskManager::OpenFAQ() {
    OpenArticle("FAQCategory");
}

void ZendeskManager::OpenArticle(const std::string& name) {
    // The name is captured by value because the callback may run after the wait, when the caller's
    // string can be gone.
    ManualStart({this, [this, name] {
                     const std::int64_t id = GetArticleIDFromName(name);
                     if (_screen) _screen->StartLoadingIndicator();
                     if (_service)
                         _service->RequestArticle(id, {this, [this, id](const std::optional<HelpDeskArticle>& article) {
                                                           // The id travels with the answer, since an empty
                                                           // answer carries none and the fallback needs it.
                                                           ShowArticleAnswer(id, article);
                                                       }});
                 }});
}

void ZendeskManager::ShowArticleAnswer(std::int64_t id, const std::optional<HelpDeskArticle>& article) {
    if (!_screen) return;
    _screen->ShowCanvas();
    _screen->ShowHelpCenter();
    _screen->StopLoadingIndicator();
    if (article) {
        _screen->ShowArticle(*article);
    } else {
        // OpenFAQ, for example, asks for article 4310100200; if the answer is empty, the same
        // number is used here as a section id.
        _screen->LoadSectionArticles(id);
    }
}

}  // namespace Purrlane
