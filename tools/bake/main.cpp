// Reads the baked content with the game's own loaders: to check it, or to draw it for whoever makes it.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/data/check_tables.h"
#include "foundation/data/data_manager.h"
#include "launcher/launch_flags.h"
#include "layout/rooms/check_room_layout.h"
#include "people.h"
#include "shell/app/game_load_manager.h"
#include "shell/app/global_installer.h"

namespace {

using namespace Engine;

constexpr Color Paper{1.0f, 0.95f, 0.86f};
constexpr float PixelsPerUnit = 133;
/// A customer's bone that carries the cat's "Body", which stands this high above the cat's feet.
constexpr std::string_view HoldingBone = "Cat_Bone";
constexpr Vec2 HeldBody{0, 0.25f};

// The command line's values for "scene" and "rig", which share Name and Out. Height matters to a
// scene alone; the lists, Frames, Columns and Zoom matter to a rig.
struct Request {
    std::string Assets, Name, Out;
    std::vector<std::string> Animations, Skins;
    /// Rig, animation, skin and the place of its root from the subject's, in world units.
    std::vector<std::string> Companion;
    int Frames = 8;
    int Columns = 1;
    int Height = 1280;
    float Zoom = 1;
};

/// Builds a file's nodes without waking them, so that no game needs to run.
std::vector<Ref<Node>> Build(const std::string& name, Node* parent) {
    return SceneBuilder::Build(name, *SceneFiles::Get(name), Scenes::Persistent(), parent);
}

// Goes on after a missing sprite, so one run names every gap in the rig, skin by skin.
void CheckRig(const std::string& name) {
    const auto rig = RigData::Load(name);
    for (const std::string& skin : rig->SkinNames()) {
        for (const auto& [place, attachment] : rig->FindSkin(skin)->Attachments) {
            if (Sprite::Exists(attachment.Address)) continue;
            Log::Error("rigs/{0}: skin {1}: there is no sprite \"{2}\"", name, skin, attachment.Address);
        }
    }
}

// Rigs and scene files come first because they need no project. The tables and the room layout
// need the container, which exists once StartProject has run.
void Check() {
    for (const std::string& name : RigData::AllNames()) Guard([&] { CheckRig(name); });
    for (const std::string& name : SceneFiles::Names()) {
        Guard([&] {
            // The nodes were built under the persistent scene, so they are thrown away again
            // before the next file is built.
            for (const Ref<Node>& root : Build(name, nullptr)) SceneBuilder::Discard(*root);
        });
    }
    // A scene without nodes, so that the project's bindings can be installed without waking a real
    // scene.
    SceneFiles::Define("Empty", "{}");
    Scenes::StartProject([](Container& container) { Purrlane::InstallProjectBindings(container, {}); }, "Empty");
    for (const std::string& problem : Purrlane::CheckTables(Scenes::ProjectContainer())) Log::Error(problem);
    Guard([] {
        // Built anew and left asleep: the layout check reads the nodes and the data side by side,
        // and the roots have to last until it has given its problems.
        const auto roots = Build(Purrlane::GameLoadManager::MAIN_SCENE_NAME, nullptr);
        const auto& data = *Scenes::ProjectContainer().Resolve<Purrlane::DataManager>();
        for (const std::string& problem : Purrlane::CheckRoomLayout(data, roots)) Log::Error(problem);
        for (const Ref<Node>& root : roots) SceneBuilder::Discard(*root);
    });
}

/// Only what draws and lays out is woken. A template with a size is shown on a canvas.
void DrawScene(const Request& request) {
    // Set before the canvas exists and before the frame below, so that the layout and the picture
    // both use the requested height.
    Host::Current().ScreenHeight = request.Height;
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (const Ref<Node>& root : Build(request.Name, nullptr)) {
        // A size of its own or anchors that lie apart mark a root as a piece of interface. One
        // with no size and a single anchor point stays in the world, outside the canvas.
        const bool isWidget = root->SizeDelta() != Vec2() || root->AnchorMin() != root->AnchorMax();
        // Inactive nodes are searched too, or the game logic on a hidden node would survive into
        // the launch.
        for (const auto& part : root->GetComponentsInChildren<Component>(Include::Inactive)) {
            const bool isSeen = part.As<Sorted>() || part.As<LayoutController>() || part.As<LayoutElement>() ||
                                part.As<Mask>() || part.As<CanvasGroup>() || part.As<Camera>();
            // Has to come before Launch, so that game components are gone before anything wakes
            // that would expect the running game around it.
            if (!isSeen) SceneBuilder::Discard(*part);
        }
        SceneBuilder::Launch(*root, Scenes::ProjectContainer());
        if (isWidget) root->SetParent(canvas);
    }
    // One frame passes between the launch and the capture, so the picture shows nodes that have
    // been through an update.
    Runtime::Current().Frame();
    Files::Write(request.Out, Screen::Capture().ToPng());
}

/// Gives a group of a rig a place of its own in the sort.
void SortGroup(const Ref<Rig>& rig, const std::string& group, int order) {
    // Rigs differ in their groups, so callers may ask for one that this rig lacks; it is then left
    // out without a message.
    if (rig->Data()->GroupIndex(group) == RigPose::None) return;
    const Ref<Node> node = Node::Create(group);
    node->SetParent(rig->GetNode());
    // Nothing but the node's name says which group the part stands for, so the node must be called
    // exactly like the group.
    node->AddComponent<RigPart>()->SetSortingOrder(order);
}

/// A toy beside a cat, which the cat draws in front of, except its group "Front"; or a customer who holds the cat,
/// whose near arm goes between the cat's body and its head.
Ref<Rig> MakeCompanion(const std::vector<std::string>& companion, const Ref<Rig>& subject) {
    // The list holds five texts in the order rig, animation, skin, x, y. They are indexed without
    // a look at the size, which the option's expected(5) guarantees.
    const auto data = RigData::Load(companion[0]);
    if (!data) throw std::runtime_error("there is no rig " + companion[0]);
    const Ref<Rig> rig = Node::Create("Companion")->AddComponent<Rig>();
    rig->SetData(data);
    rig->SetSkin(companion[2]);
    rig->SetSortingOrder(-10);
    rig->GetNode().SetPosition(Vec2(std::stof(companion[3]), std::stof(companion[4])));
    SortGroup(rig, "Front", 10);
    // Asked of toys and customers alike, since SortGroup passes over missing groups. The near arm,
    // at 10, ends up below the 20 and 30 that the cat's own groups get further down.
    for (const auto& [group, order] : {std::pair{"Base", -30}, {"L_Arm", -20}, {"Back", -10}, {"R_Arm", 10}})
        SortGroup(rig, group, order);
    // The holding bone is what tells a customer from a toy. Beside a toy the subject keeps its
    // groups in its own order.
    if (data->BoneIndex(HoldingBone) != RigPose::None) {
        for (const auto& [group, order] : {std::pair{"1", 20}, {"2", 30}}) SortGroup(subject, group, order);
    }
    return rig;
}

/// A row for each animation in each skin: the first skin, unless some are named ("*" is all of them).
void DrawRig(const Request& request) {
    const auto data = RigData::Load(request.Name);
    if (!data) throw std::runtime_error("there is no rig " + request.Name);
    const auto animations = request.Animations.empty() ? data->AnimationNames() : request.Animations;
    std::vector<std::string> skins = data->SkinNames();
    // With skins A, B and C, "*" keeps all three, no request leaves A, and a request for C and B
    // gives these two in that order.
    if (request.Skins != std::vector<std::string>{"*"}) {
        skins = request.Skins.empty() && !skins.empty() ? std::vector{skins.front()} : request.Skins;
    }
    // A rig without skins gets one empty name, or the loops below would make no rows. The pose
    // skips SetSkin for it.
    if (skins.empty()) skins.emplace_back();
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& skin : skins) {
        for (const std::string& animation : animations) rows.emplace_back(skin, animation);
    }

    const auto rig = Node::Create("Rig")->AddComponent<Rig>();
    rig->SetData(data);
    const auto label = Node::Create("Label")->AddComponent<TextMesh>();
    const Ref<Rig> companion = request.Companion.empty() ? Ref<Rig>() : MakeCompanion(request.Companion, rig);
    // Decides for the whole sheet whether the subject hangs on the companion's bone or stays where
    // it is.
    const bool isHeld = companion && companion->Data()->BoneIndex(HoldingBone) != RigPose::None;
    // Puts the shared nodes into the state of one cell. It runs twice for each cell, once to
    // measure and once to draw, so it sets everything anew and must not depend on the call before.
    const auto pose = [&](const std::pair<std::string, std::string>& row, int frame) {
        rig->SetData(data);
        if (!row.first.empty()) rig->SetSkin(row.first);
        // Play gives the animation's length. Of 2 seconds in 8 frames, frame 4 shows second 1 and
        // frame 7 shows 1.75; the very end is not drawn, as it would often repeat the start of a
        // loop.
        const float seconds = rig->Play(row.second, false) * frame / request.Frames;
        rig->Advance(seconds);
        // The companion advances by the subject's seconds and not by a share of its own length, so
        // both keep their natural speed.
        if (companion) {
            companion->SetData(companion->Data());
            companion->SetSkin(request.Companion[2]);
            companion->Play(request.Companion[1], true);
            companion->Advance(seconds);
        }
        if (isHeld) {
            rig->FlipX = true;
            // Read after the companion has advanced, because the bone moves with its pose. With
            // the bone at (0.3, 1.2), the cat's feet go to (0.3, 0.95).
            rig->GetNode().SetPosition(companion->BonePosition(HoldingBone) - HeldBody);
        }
        // The skin's name is worth its space when several skins share the sheet. The caption
        // stands in the first frame of a strip and is empty in the others.
        const bool isNamed = skins.size() > 1 && !row.first.empty();
        label->SetText(frame != 0 ? "" : isNamed ? row.first + "  " + row.second : row.second);
    };

    label->SetColor(Color::Black());
    // Divided by the zoom that the cell is later multiplied by, so the caption stays about 16
    // pixels high (0.12 times 133) at any zoom.
    label->SetFontSize(0.12f / request.Zoom);
    label->Align = Alignment::BottomLeft;
    const float inset = 0.04f / request.Zoom;
    // The smallest cell. It grows around each pose of each row, so that one area fits the whole
    // sheet and the figure does not jump between frames.
    Rect area{Vec2(-0.5f, -0.3f), Vec2(0.5f)};
    float widestLabel = 0;
    for (const auto& row : rows) {
        for (int frame = 0; frame < request.Frames; ++frame) {
            pose(row, frame);
            area = area.Union(rig->Bounds());
            if (companion) area = area.Union(companion->Bounds());
            if (frame == 0) widestLabel = std::max(widestLabel, label->PreferredSize(Axis::X));
        }
    }
    // A narrow rig's cell widens for its caption, so that "Bee  Int_Butterfly2" is read whole.
    area.Max.x = std::max(area.Max.x, area.Min.x + widestLabel + 2 * inset);
    // Waits for the final area, since its lower left corner moves while the area grows.
    label->GetNode().SetPosition(area.Min + inset);
    // Fractions of a pixel are cut off: the smallest area, 1 by 0.8 units, gives 133 by 106 pixels
    // at zoom 1.
    const glm::ivec2 cell = area.Size() * PixelsPerUnit * request.Zoom;
    // Strips in one column, rounded up: 10 rows in 3 columns need (10 + 2) / 3 = 4.
    const int height = (static_cast<int>(rows.size()) + request.Columns - 1) / request.Columns;
    Bitmap sheet(cell.x * request.Frames * request.Columns, cell.y * height);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int frame = 0; frame < request.Frames; ++frame) {
            pose(rows[row], frame);
            // Columns fill from top to bottom. With 4 strips to a column, row 9 goes to column 9 /
            // 4 = 2, at place 9 % 4 = 1 from the top.
            const int x = (row / height * request.Frames + frame) * cell.x;
            sheet.Paste(Screen::CaptureArea(area, cell.x, cell.y, {}, Paper), x, row % height * cell.y);
        }
    }
    Files::Write(request.Out, sheet.ToPng());
}

// Parses first, then brings up the engine, then does the one chosen job. The exit code comes from
// what was logged meanwhile, not from what the job returns.
int Run(int count, char** arguments) {
    CLI::App parser("Checks and draws Purrlane's baked content", "purrlane-content");
    Request request;
    parser.require_subcommand(1);
    parser.add_option("--assets", request.Assets, "What the bake wrote, if not the build's own")->type_name("DIR");
    parser.add_subcommand("check", "Fail on a broken scene, rig, table or text");
    CLI::App* scene = parser.add_subcommand("scene", "Draw a scene or template");
    CLI::App* rig = parser.add_subcommand("rig", "Draw a rig's animations as strips of frames");
    for (CLI::App* command : {scene, rig}) {
        command->add_option("name", request.Name)->required();
        command->add_option("out", request.Out, "The PNG file to write")->required();
    }
    scene->add_option("--height", request.Height, "Of the screen, which is 720 wide")->check(CLI::Range(1280, 1600));
    rig->add_option("animations", request.Animations, "All, if none is named");
    rig->add_option("--skin", request.Skins, "One or more; * is every skin")->expected(1, -1);
    rig->add_option("--frames", request.Frames)->check(CLI::Range(1, 60));
    // MakeCompanion and the pose rely on exactly five values here.
    rig->add_option("--with", request.Companion,
                    "A toy beside it, or a customer holding it: RIG ANIMATION SKIN X Y, its root from the rig's")
        ->expected(5);
    rig->add_option("--columns", request.Columns, "Side by side, each a strip")->check(CLI::Range(1, 16));
    rig->add_option("--zoom", request.Zoom, "Times the game's size")->check(CLI::Range(0.25f, 4.0f));
    People::Sheet people;
    CLI::App* customers = parser.add_subcommand("customers", "Draw customers put together from the catalogue");
    CLI::App* customer = parser.add_subcommand("customer", "Draw a customer's animations, with the cat where paired");
    for (CLI::App* command : {customers, customer}) {
        command->add_option("out", people.Out, "The PNG file to write")->required();
        command->add_option("--look", people.Look, "random, vips, a VIP's or outfit's id, or part ids joined by commas")
            ->capture_default_str();
        command->add_option("--seed", people.Seed)->capture_default_str();
    }
    customers->add_option("--count", people.Count)->check(CLI::Range(1, 200))->capture_default_str();
    customer->add_option("animations", people.Animations, "All, if none is named; NAME=CAT_NAME pairs them");
    customer->add_option("--cat", people.Cat, "The cat's skin")->capture_default_str();
    customer->add_option("--frames", people.Frames)->check(CLI::Range(1, 60));
    if (const auto code = Purrlane::ParseCommandLine(parser, count, arguments)) return *code;
    // Fixed against the directory in which the command was called, before the host and runtime
    // come up, so that a later change of directory cannot move the picture.
    if (!request.Out.empty()) request.Out = std::filesystem::absolute(request.Out);
    if (!people.Out.empty()) people.Out = std::filesystem::absolute(people.Out);

    // Anything above a plain log line fails the run, warnings included, even if the picture has
    // been written. The listener is made before the host and the runtime, so their own start-up
    // messages count as well.
    bool hasFailed = false;
    const LogListener listener([&](const LogLine& line) { hasFailed |= line.Type != LogType::Log; });
    const TemporaryFolder folder;
    // A fixed seed and date, and a data folder that starts empty, let two runs over the same
    // content draw the same picture.
    const Host host(
        {.DataFolder = folder.Path, .AssetsFolder = request.Assets, .Seed = 1, .VirtualNow = DateTime(2027, 1, 1)});
    const Runtime runtime;
    Guard([&] {
        if (*customers) return People::DrawCustomers(people);
        // The check needs no variable of its own: exactly one subcommand is required, so it is
        // what remains when the others were not given.
        if (*customer) return People::DrawAnimations(people);
        *scene ? DrawScene(request) : *rig ? DrawRig(request) : Check();
    });
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

// What fails outside the checks, such as a folder that cannot be made, still ends the run with a message.
int main(int count, char** arguments) {
    try {
        return Run(count, arguments);
    } catch (const std::exception& error) {
        std::cerr << "purrlane-content: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
