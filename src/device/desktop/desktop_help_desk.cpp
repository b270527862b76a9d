/*
 * Loads a help centre from the game's assets, answers lookups from memory and turns support
 * requests into text files. Start reads the index before the articles, because an article is kept
 * only if its section is already known. Lookups hand out pointers into the loaded sections, while
 * an article request is answered through a callback a frame later. The identity and hidden fields
 * are collected by their setters and go into each request submitted afterwards.
 */
#include "device/desktop/desktop_help_desk.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Purrlane {

REGISTER_COMPONENT(DesktopHelpDesk);

namespace {

constexpr std::string_view HeaderEnd = "---";

std::string TrimmedBody(std::string_view body) {
    while (!body.empty() && (body.front() == '\n' || body.front() == '\r')) body.remove_prefix(1);
    return std::string(Engine::Strings::Trim(body));
}

}  // namespace

void DesktopHelpDesk::Start() {
    LoadHelpCentre();
    _initialized = true;
    Engine::Log::Info("Help desk: {0} sections of articles from the game's own help centre", int(_sections.size()));
}

void DesktopHelpDesk::LoadHelpCentre() {
    try {
        const Engine::Json index = Engine::Assets::ReadJson(IndexAsset);
        for (const Engine::Json& category : index["Categories"].AsArray()) {
            const std::int64_t categoryId = category["Id"].AsInt64();
            _categories.push_back({categoryId, category["Name"].AsString()});
            for (const Engine::Json& section : category["Sections"].AsArray())
                _sections.push_back({section["Id"].AsInt64(),
                                     categoryId,
                                     section["Name"].AsString(),
                                     section["Icon"].IsString() ? section["Icon"].AsString() : "",
                                     {}});
        }
    } catch (const Engine::JsonError& error) {
        // Categories and sections read before the error stay in the lists, and the articles are
        // still loaded for them.
        Engine::Log::Warning("Help desk: the help centre cannot be read: {0}", error.what());
    }
    LoadArticles();
}

void DesktopHelpDesk::LoadArticles() {
    namespace fs = std::filesystem;
    const fs::path folder = Engine::Assets::PathOf(ArticlesAsset);
    // With an error code, a missing folder gives an empty loop instead of an exception, and the
    // help centre simply has no articles.
    std::error_code ignored;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    // Directory order is unspecified, so sorting by path is what fixes the order of articles
    // within a section. The comparison is by characters: "10.txt" comes before "2.txt".
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const std::optional<std::string> text = Engine::Files::Read(file);
        const std::optional<HelpDeskArticle> article = text ? ParseArticle(*text) : std::nullopt;
        const auto section =
            article ? std::ranges::find(_sections, article->SectionId, &HelpDeskSection::Id) : _sections.end();
        // One test covers an unreadable file, a malformed article and an unknown section. Each
        // costs that file alone, and the loop goes on.
        if (!article || section == _sections.end()) {
            Engine::Log::Warning("Help desk: {0} is no article of a known section", file.filename().string());
            continue;
        }
        section->Articles.push_back(*article);
    }
}

std::optional<HelpDeskArticle> DesktopHelpDesk::ParseArticle(std::string_view text) {
    HelpDeskArticle article;
    bool hasId = false, hasSection = false;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last line may lack a newline: find then gives npos, and the minimum turns it into
        // the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Engine::Strings::Trim(text.substr(start, end - start));
        start = end + 1;
        if (line == HeaderEnd) {
            // When "---" is the last line and has no newline, start is one past the end: for a
            // text of 40 characters it is 41. The minimum brings it back to 40, since substr
            // throws beyond the size, and the body is empty.
            article.Body = TrimmedBody(text.substr(std::min(start, text.size())));
            // Missing entries are judged here, once the whole header has been read, so they may
            // come in any order. An empty body is accepted.
            if (!hasId || !hasSection || article.Title.empty()) return std::nullopt;
            return article;
        }
        const std::size_t colon = line.find(':');
        // Blank lines and others without a colon are skipped, and unknown keys fall through the
        // tests below unnoticed.
        if (colon == std::string_view::npos) continue;
        const std::string_view key = Engine::Strings::Trim(line.substr(0, colon));
        // The first colon alone divides the line, so "Title: Cats: a guide" gives the title "Cats:
        // a guide".
        const std::string_view value = Engine::Strings::Trim(line.substr(colon + 1));
        if (key == "Id") {
            const auto id = Engine::Strings::ParseInt64(value);
            // A number that does not parse counts as a missing entry, which keeps an article from
            // being filed under id 0 by mistake. If the key is repeated, the last line decides.
            hasId = id.has_value();
            article.Id = id.value_or(0);
        } else if (key == "Section") {
            const auto id = Engine::Strings::ParseInt64(value);
            hasSection = id.has_value();
            article.SectionId = id.value_or(0);
        } else if (key == "Title") {
            article.Title = std::string(value);
        }
    }
    // The text ran out before the line "---", so where the article begins is unknown.
    return std::nullopt;
}

const HelpDeskSection* DesktopHelpDesk::FindSection(std::int64_t id) const {
    const auto found = std::ranges::find(_sections, id, &HelpDeskSection::Id);
    // The pointer leads into _sections and holds as long as that vector is not changed; loading is
    // what fills it.
    return found == _sections.end() ? nullptr : &*found;
}

std::vector<const HelpDeskSection*> DesktopHelpDesk::SectionsOf(std::int64_t id) const {
    // Sections are tried first, so an id shared by a section and a category gives the one section.
    if (const HelpDeskSection* section = FindSection(id)) return {section};
    std::vector<const HelpDeskSection*> sections;
    for (const HelpDeskSection& section : _sections)
        if (section.CategoryId == id) sections.push_back(&section);
    return sections;
}

void DesktopHelpDesk::SetAnonymousIdentity(const std::string& email, const std::string& name) {
    _email = email;
    _name = name;
}

void DesktopHelpDesk::AddHiddenCustomField(std::int64_t fieldId, const std::string& text) {
    const auto found = std::ranges::find(_hiddenFields, fieldId, &std::pair<std::int64_t, std::string>::first);
    if (found != _hiddenFields.end()) {
        // Replacing the text in place keeps the field's position and leaves one entry per id.
        found->second = text;
    } else {
        _hiddenFields.emplace_back(fieldId, text);
    }
}

void DesktopHelpDesk::RequestArticle(std::int64_t articleId,
                                     Engine::Callback<const std::optional<HelpDeskArticle>&> onAnswer) {
    StartRoutine(Answer(articleId, std::move(onAnswer)));
}

// Both parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the wait.
Engine::Routine DesktopHelpDesk::Answer(std::int64_t articleId,
                                        Engine::Callback<const std::optional<HelpDeskArticle>&> onAnswer) {
    co_await Engine::NextFrame();  // As a service that is asked over the network would.
    std::optional<HelpDeskArticle> answer;
    for (const HelpDeskSection& section : _sections) {
        const auto found = std::ranges::find(section.Articles, articleId, &HelpDeskArticle::Id);
        if (found != section.Articles.end()) answer = *found;
    }
    // The callback runs for an unknown id too, with an empty answer, so a caller waiting for it is
    // not left hanging.
    onAnswer(answer);
}

std::filesystem::path DesktopHelpDesk::TicketFolder() {
    return Engine::Host::Current().DataFolder / TicketFolderName;
}

std::string DesktopHelpDesk::TicketText(const HelpDeskRequest& request, const std::string& written) const {
    std::string text = "Support request, kept on this computer and sent nowhere.\n";
    text += "Written: " + written + " UTC\n";
    // An address given on the form takes precedence over the one in the identity; the name comes
    // from the identity alone.
    text += "From: " + _name + " <" + (request.Email.empty() ? _email : request.Email) + ">\n";
    text += "Subject: " + request.Subject + "\n\n";
    text += request.Message + "\n\nHidden fields:\n";
    for (const auto& [id, value] : _hiddenFields) text += "  " + std::to_string(id) + ": " + value + "\n";
    return text;
}

std::filesystem::path DesktopHelpDesk::SubmitRequest(const HelpDeskRequest& request) {
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    const std::string stem = "Request-" + now.ToString("yyyyMMdd-HHmmss");
    std::filesystem::path path = TicketFolder() / (stem + ".txt");
    // The time in the name is exact to the second, so two requests can share a stem. The second
    // then gets "-2" and the third "-3", and no earlier request is overwritten.
    for (int copy = 2; Engine::Files::Exists(path); ++copy)
        path = TicketFolder() / (stem + "-" + std::to_string(copy) + ".txt");
    // The text holds the player's address and message, hence the access for the owner alone.
    Engine::Files::Write(path, TicketText(request, now.ToString()), Engine::Files::Access::OwnerOnly);
    Engine::Log::Info("Help desk: the request is kept in {0}", path.string());
    return path;
}

}  // namespace Purrlane
