#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "device/help_desk.h"
#include "engine/core/container.h"
#include "engine/core/routine.h"
#include "foundation/lib/prelude.h"
#include "services/help/zendesk_config_template.h"

namespace Lumaro {
struct UserGame;
}

namespace Purrlane {

struct AccountInformationInstance;

/// Opens the help desk: its help centre and articles, and the form for writing to us. It tells the help desk who
/// is asking (an anonymous name and address) and adds four hidden facts to every support request, so that a reply
/// can be sent without the player having to know their account number or their device.
class ZendeskManager : public Object {
public:
    using FieldGetter = std::function<std::string()>;
    using FieldGetters = std::map<std::string, FieldGetter>;

    /// The help desk's numbers for its four hidden ticket fields and for the game's FAQ category ("default" too).
    static const std::map<std::string, std::int64_t> zendeskArticles;
    static constexpr const char* ObjectName = "ZendeskConfigObject";
    static constexpr const char* Unknown = "unknown";
    /// Where the help desk is told to write when the player has given no address.
    static constexpr const char* PlaceholderEmail = "no-reply@players.purrlane.invalid";
    static constexpr const char* GameName = "Mirrowen Purrlane";

    void Init(ZendeskConfigTemplate::Factory& factory);
    /// The getters read the records each time they are called, and stand in "unknown" (or the placeholder address)
    /// for a record that is absent, as both are when the game saves only on this machine.
    void InitialiseZendeskMenuActions(std::shared_ptr<Lumaro::UserGame> userGame,
                                      std::shared_ptr<AccountInformationInstance> account, int iosBuildNumber,
                                      int androidVersionCode);
    void SetZendeskCustomFieldGetters(FieldGetters getters);

    /// Opens the help desk. The first time, the callback runs once the service is ready; after that, at once.
    void ManualStart(Callback<> callback = nullptr);
    void OpenFAQ();
    /// Opens the article of that name, or the section of that id when the help centre has no such article.
    void OpenArticle(const std::string& name);

    /// An unknown name is logged and gives the id of "default".
    static std::int64_t GetArticleIDFromName(const std::string& name);
    /// Only the FAQ category, keeping the given order.
    static std::vector<HelpDeskCategory> GetCategoriesOverride(const std::vector<HelpDeskCategory>& categories);
    void SetSomeCustomFields();
    void InitZendeskObject(Callback<> callback);

    /// The getter's text, or "unknown" when there is no getter of that name.
    std::string FieldText(const std::string& name) const;
    /// Null until the first call for help.
    Ref<ZendeskConfigTemplate> Config() const { return zendeskConfig; }

    FieldGetters CustomFieldGetters;

private:
    void OnInjected() override;
    Routine WaitForInitialisation(Callback<> callback);
    void ShowArticleAnswer(std::int64_t id, const std::optional<HelpDeskArticle>& article);

    Ref<ZendeskConfigTemplate> zendeskConfig;
    Ref<IHelpDeskService> _service;
    Ref<IHelpDeskScreen> _screen;
    Ref<ZendeskConfigTemplate::Factory> _templateFactory;

    Inject<ZendeskConfigTemplate::Factory> _factory;
};

}  // namespace Purrlane
