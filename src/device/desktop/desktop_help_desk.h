#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/help_desk.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

// The desktop has no help-desk service. This stand-in's help centre is the articles that come with the game, and a
// support request becomes a file in the game's data folder, which the screens say plainly. Nothing leaves the machine.
namespace Purrlane {

/// A section of the help centre and the articles listed in it, in order.
struct HelpDeskSection {
    std::int64_t Id = 0;
    std::int64_t CategoryId = 0;
    std::string Name;
    /// The sprite beside its name.
    std::string Icon;
    std::vector<HelpDeskArticle> Articles;
};

/// What the player wrote on the support form.
struct HelpDeskRequest {
    std::string Email;
    std::string Subject;
    std::string Message;
};

class DesktopHelpDesk : public Engine::Component, public IHelpDeskService {
public:
    /// The help centre's categories and sections, below the assets folder.
    static constexpr std::string_view IndexAsset = "Data/HelpCentre/HelpCentre.json";
    /// One text file per article: "Key: value" lines, a line "---", then the article itself.
    static constexpr std::string_view ArticlesAsset = "Data/HelpCentre/Articles";
    /// Below the data folder.
    static constexpr std::string_view TicketFolderName = "HelpDesk";

    bool IsInitialized() const override { return _initialized; }
    void SetAnonymousIdentity(const std::string& email, const std::string& name) override;
    void AddHiddenCustomField(std::int64_t fieldId, const std::string& text) override;
    void RequestArticle(std::int64_t articleId,
                        Engine::Callback<const std::optional<HelpDeskArticle>&> onAnswer) override;

    const std::vector<HelpDeskCategory>& Categories() const { return _categories; }
    /// The sections of a category, or the one section of that id; none for an unknown id.
    std::vector<const HelpDeskSection*> SectionsOf(std::int64_t id) const;
    const HelpDeskSection* FindSection(std::int64_t id) const;
    const std::string& IdentityEmail() const { return _email; }
    const std::string& IdentityName() const { return _name; }
    /// In the order they were first added.
    const std::vector<std::pair<std::int64_t, std::string>>& HiddenFields() const { return _hiddenFields; }

    /// Writes the request, with the identity and the hidden fields, to a file of its own and gives its path. Throws
    /// `FileError`.
    std::filesystem::path SubmitRequest(const HelpDeskRequest& request);
    /// Where the requests are kept: "HelpDesk" in the data folder.
    static std::filesystem::path TicketFolder();
    /// The text of a request's file.
    std::string TicketText(const HelpDeskRequest& request, const std::string& written) const;

    /// Nothing when the text lacks its id, section, title or the line that ends the header.
    static std::optional<HelpDeskArticle> ParseArticle(std::string_view text);

protected:
    void Start() override;

private:
    /// Reads the help centre; what is damaged is left out with a warning.
    void LoadHelpCentre();
    void LoadArticles();
    Engine::Routine Answer(std::int64_t articleId, Engine::Callback<const std::optional<HelpDeskArticle>&> onAnswer);

    bool _initialized = false;
    std::vector<HelpDeskCategory> _categories;
    std::vector<HelpDeskSection> _sections;
    std::string _email;
    std::string _name;
    std::vector<std::pair<std::int64_t, std::string>> _hiddenFields;
};

}  // namespace Purrlane
