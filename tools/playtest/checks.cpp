// The commands that look at the game: the screen, its texts, the saved world, snapshot mode's pictures, the files the
// game writes, the player's stored choices and the addresses it has opened.
#include <algorithm>
#include <iostream>

#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/os/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "minigames/snapshots/snapshot_ui_behaviour.h"
#include "playtest.h"
#include "script_words.h"
#include "targets.h"

namespace Purrlane {
namespace {

using namespace PlaytestWords;

/// True when the node, or one of its ancestors, or its scene, has that name.
bool IsBelow(const Node& node, std::string_view name) {
    if (node.GetScene().Name == name) return true;
    for (const Node* at = &node; at; at = at->Parent() ? &*at->Parent() : nullptr) {
        if (at->Name == name) return true;
    }
    return false;
}

/// Whether the table turns the text into another: then the text is a key that was shown where its text belongs. A
/// label may write its text in capitals, and "Unlock" in capitals is its own key.
bool IsKeyIn(const DataManager::Texts& table, const std::string& text) {
    const auto found = table.find(text);
    return found != table.end() && found->second != text && Strings::ToUpper(found->second) != text;
}

/// Fails on a text on the screen that is a key of the player's text table or of the English one, or the mark of a key
/// that neither has: the player would read the key where its text belongs.
void ExpectNoRawKeys() {
    const auto& tables = *Scenes::ProjectContainer().Resolve<DataManager>();
    for (const Targets::Visible& visible : Targets::VisibleNodes()) {
        const std::string& text = visible.Text;
        if (text.empty()) continue;
        if (IsKeyIn(tables.LocalisedStrings, text) || IsKeyIn(tables.LocalisedStringsFallback, text) ||
            Strings::Contains(text, "Key not found: ")) {
            throw std::runtime_error(Format("{0} shows the key \"{1}\" in place of its text", visible.Path, text));
        }
    }
}

/// Writes a picture whole under its name, also while another run of the same script writes the same name into the
/// same shots folder: each run writes a draft of its own, and the last rename wins.
void WriteShot(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path draft = path.string() + Format(".{0}.part", getpid());
    Files::Write(draft, bytes);
    std::filesystem::rename(draft, path);
}

}  // namespace

// "-" draws the screen and keeps nothing, for the time that drawing takes. Either way a text that is a key fails it.
void Playtest::Shot(const Words& words) {
    const Bitmap screen = Screen::Capture();
    if (words[0] != "-") WriteShot(ShotPath(words[0]), screen.ToPng());
    ExpectNoRawKeys();
}

std::filesystem::path Playtest::ShotPath(const std::string& word) const {
    const std::filesystem::path path(word);
    if (path.is_absolute()) return path;
    if (!_options.ShotsFolder.empty()) return std::filesystem::absolute(_options.ShotsFolder) / path;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "shots" / path;
}

// Checks the picture that snapshot mode wrote last: an 8-bit RGB PNG, of that size, drawn with or without the nodes
// below the names; and keeps a copy of it.
void Playtest::Photo(const Words& words) {
    const Ref<SnapshotUIBehaviour> snapshots = Scenes::FindComponent<SnapshotUIBehaviour>();
    if (!snapshots || snapshots->LastSavePath().empty()) throw std::runtime_error("snapshot mode has taken no picture");
    const std::optional<std::string> bytes = Files::Read(snapshots->LastSavePath());
    if (!bytes) throw std::runtime_error(snapshots->LastSavePath() + " was not written");
    // The header's bit depth and colour type: 8 bits of red, green and blue.
    constexpr std::size_t BitDepth = 24, ColourType = 25;
    if (bytes->size() <= ColourType || (*bytes)[BitDepth] != 8 || (*bytes)[ColourType] != 2) {
        throw std::runtime_error("the picture is not an 8-bit RGB PNG");
    }
    const std::optional<Bitmap> picture = Bitmap::FromPng(*bytes);
    if (!picture) throw std::runtime_error("the picture cannot be read");
    bool wanted = true;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "with" || word == "without") {
            wanted = word == "with";
        } else if (word.find('x') != std::string::npos && std::isdigit(static_cast<unsigned char>(word[0]))) {
            const std::string size = Format("{0}x{1}", picture->Width(), picture->Height());
            if (size != word) throw std::runtime_error("the picture is " + size);
        } else {
            const std::string name = word.size() > 1 && word.front() == '"' ? word.substr(1, word.size() - 2) : word;
            const auto& drawn = snapshots->LastCaptureSources();
            const bool found = std::any_of(drawn.begin(), drawn.end(),
                                           [&](const Ref<Node>& node) { return node && IsBelow(*node, name); });
            if (found != wanted) {
                std::string all;
                for (const Ref<Node>& node : drawn) all += "\n  " + (node ? node->Path() : "");
                throw std::runtime_error(
                    Format("{0} is {1}in the picture, drawn by:{2}", name, found ? "" : "not ", all));
            }
        }
    }
    if (words[0] != "-") WriteShot(ShotPath(words[0]), *bytes);
}

void Playtest::Tree(const Words&) {
    std::cout << Targets::DescribeScreen();
}

void Playtest::ExpectText(const Words& words) {
    const Ref<Text> label = Targets::Only(words[0]).GetComponentInChildren<Text>();
    if (!label) throw std::runtime_error(words[0] + " shows no text");
    if (!TextHolds(label->GetText(), WantedText(words, 1))) {
        throw std::runtime_error(Format("it says \"{0}\"", label->GetText()));
    }
}

// Two things that must both be seen, such as a dialogue and what it asks about, do not overlap on the screen: where
// each takes touches, or with `drawn` wherever it or what is shown below it draws, such as a wish over a guest's head.
void Playtest::ExpectApart(const Words& words) {
    if (words.size() > 2 && words[2] != "drawn") throw std::runtime_error("the third word can only be drawn");
    const auto area = [drawn = words.size() > 2](Node& node) {
        return drawn ? Targets::DrawnAreaOf(node) : Targets::AreaOf(node);
    };
    const Rect first = area(Targets::Only(words[0]));
    const Rect second = area(Targets::Only(words[1]));
    const Rect both = first.Intersection(second);
    if (!both.IsEmpty()) {
        const Vec2 pixels = glm::abs(Screen::FromWorld(both.Max) - Screen::FromWorld(both.Min));
        throw std::runtime_error(
            Format("they overlap by {0} x {1} pixels", std::round(pixels.x), std::round(pixels.y)));
    }
}

// Waits for two that overlap to stand apart, as a served guest walks off the place in line that the next one comes to;
// with `drawn`, wherever each draws, as a cat walks out from behind a piece that is drawn over him.
void Playtest::WaitUntilApart(const Words& words) {
    const bool drawn = words.size() > 2 && words[2] == "drawn";
    const double patience = SecondsIn(words, drawn ? 3 : 2, DefaultPatience);
    Words pair{words[0], words[1]};
    if (drawn) pair.emplace_back("drawn");
    for (int frame = 0;; ++frame) {
        try {
            return ExpectApart(pair);
        } catch (const std::runtime_error&) {
            if (frame >= patience * Runtime::FramesPerSecond) throw;
        }
        Frames(1);
    }
}

// The node's own rectangle, as drawn, lies inside the window, to within half a pixel: a button pushed past the edge
// is cut off.
void Playtest::ExpectOnScreen(const Words& words) {
    const Rect area = Targets::Only(words[0]).WorldRect();
    const Vec2 low = Screen::FromWorld(area.Min), high = Screen::FromWorld(area.Max), size = Screen::Size();
    const Vec2 from = glm::min(low, high), to = glm::max(low, high);
    constexpr float Slack = 0.5f;
    if (from.x < -Slack || from.y < -Slack || to.x > size.x + Slack || to.y > size.y + Slack) {
        throw std::runtime_error(Format("it reaches from {0},{1} to {2},{3} in a window of {4}x{5}", std::round(from.x),
                                        std::round(size.y - to.y), std::round(to.x), std::round(size.y - from.y),
                                        size.x, size.y));
    }
}

// Every text shown on or below the node fits its box at the smallest size it may shrink to.
void Playtest::ExpectFits(const Words& words) {
    for (const Ref<Text>& label : Targets::Only(words[0]).GetComponentsInChildren<Text>()) {
        if (label->IsEnabled() && label->Overflows())
            throw std::runtime_error(Format("\"{0}\" does not fit {1}", label->GetText(), label->GetNode().Path()));
    }
}

void Playtest::Save(const Words&) {
    std::cout << WorldJson().ToString() << '\n';
}

void Playtest::Expect(const Words& words) {
    Check(ValueAt(WorldJson(), words[0]), words);
}

// Counts the PNG files below the game's data folder whose names match the pattern, where "*" stands for any text.
void Playtest::ExpectFiles(const Words& words) {
    const std::filesystem::path pattern = words[0];
    if (pattern.is_absolute() || pattern.string().find("..") != std::string::npos)
        throw std::runtime_error("the pattern names a folder below the data folder");
    const std::filesystem::path folder = LaunchedHost().DataFolder / pattern.parent_path();
    const std::string name = pattern.filename().string();
    const auto matches = [&name](std::string_view file) {
        const std::size_t star = name.find('*');
        if (star == std::string::npos) return file == name;
        const std::string_view head = std::string_view(name).substr(0, star),
                               tail = std::string_view(name).substr(star + 1);
        return file.size() >= head.size() + tail.size() && file.starts_with(head) && file.ends_with(tail);
    };
    Files::FinishBackgroundWrites();  // What the game has asked to write counts, though the disk is slow.
    int count = 0;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.file_size() > 0 && matches(entry.path().filename().string())) ++count;
    }
    if (!Holds(Json(count), words[1], Json(std::stod(words[2]))))
        throw std::runtime_error(Format("{0} files in {1} match {2}", count, folder.string(), name));
}

// Keeps a member of the world, for `expect-since` to measure how far it has moved.
void Playtest::Note(const Words& words) {
    _notes.insert_or_assign(words[0], ValueAt(WorldJson(), words[0]));
}

void Playtest::ExpectSince(const Words& words) {
    const auto noted = _notes.find(words[0]);
    if (noted == _notes.end()) throw std::runtime_error("note it first");
    const Json now = ValueAt(WorldJson(), words[0]);
    const Json change(now.AsDouble() - noted->second.AsDouble());
    if (!Holds(change, words[1], Json::Parse(words[2])))
        throw std::runtime_error(Format("it went from {0} to {1}", noted->second.ToString(), now.ToString()));
}

// What the game has written of the player's choices, as its next start reads them. A key it has never written is null.
void Playtest::ExpectPreference(const Words& words) {
    const auto text = Files::Read(LaunchedHost().PreferencesFolder / "preferences.json");
    const Json stored = text ? Json::Parse(*text) : Json::Object();
    const Json* value = stored.Find(words[0]);
    Check(value ? *value : Json(), words);
}

// The browser is not started on the virtual clock; the game's requests to open an address are kept instead, for the
// whole script.
void Playtest::WatchOpenedAddresses() {
    Application::Requests& requests = Application::Requests::Get();
    requests.OnUrlOpened.Subscribe(&requests, [this](const std::string& url) { _openedAddresses.push_back(url); });
}

void Playtest::ExpectOpened(const Words& words) {
    if (std::ranges::any_of(_openedAddresses, [&](const std::string& url) { return Strings::Contains(url, words[0]); }))
        return;
    throw std::runtime_error(_openedAddresses.empty() ? "nothing was opened"
                                                      : "the last address opened was " + _openedAddresses.back());
}

}  // namespace Purrlane
