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
#include "launcher/launch_flags.h"
#include "people.h"
#include "shell/app/global_installer.h"

namespace {

using namespace Engine;

constexpr Color Paper{1.0f, 0.95f, 0.86f};
constexpr float PixelsPerUnit = 133;

struct Request {
    std::string Assets, Name, Out, Skin;
    std::vector<std::string> Animations;
    int Frames = 8;
    int Height = 1280;
};

/// Builds a file's nodes without waking them, so that no game needs to run.
std::vector<Ref<Node>> Build(const std::string& name, Node* parent) {
    return SceneBuilder::Build(name, *SceneFiles::Get(name), Scenes::Persistent(), parent);
}

void CheckRig(const std::string& name) {
    const auto rig = RigData::Load(name);
    for (const std::string& skin : rig->SkinNames()) {
        for (const auto& [place, attachment] : rig->FindSkin(skin)->Attachments) {
            if (Sprite::Exists(attachment.Address)) continue;
            Log::Error("rigs/{0}: skin {1}: there is no sprite \"{2}\"", name, skin, attachment.Address);
        }
    }
}

void Check() {
    for (const std::string& name : RigData::AllNames()) Guard([&] { CheckRig(name); });
    for (const std::string& name : SceneFiles::Names()) {
        Guard([&] {
            for (const Ref<Node>& root : Build(name, nullptr)) SceneBuilder::Discard(*root);
        });
    }
    SceneFiles::Define("Empty", "{}");
    Scenes::StartProject([](Container& container) { Purrlane::InstallProjectBindings(container, {}); }, "Empty");
    for (const std::string& problem : Purrlane::CheckTables(Scenes::ProjectContainer())) Log::Error(problem);
}

/// Only what draws and lays out is woken. A template with a size is shown on a canvas.
void DrawScene(const Request& request) {
    Host::Current().ScreenHeight = request.Height;
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (const Ref<Node>& root : Build(request.Name, nullptr)) {
        const bool isWidget = root->SizeDelta() != Vec2() || root->AnchorMin() != root->AnchorMax();
        for (const auto& part : root->GetComponentsInChildren<Component>(Include::Inactive)) {
            const bool isSeen = part.As<Sorted>() || part.As<LayoutController>() || part.As<LayoutElement>() ||
                                part.As<Mask>() || part.As<CanvasGroup>() || part.As<Camera>();
            if (!isSeen) SceneBuilder::Discard(*part);
        }
        SceneBuilder::Launch(*root, Scenes::ProjectContainer());
        if (isWidget) root->SetParent(canvas);
    }
    Runtime::Current().Frame();
    Files::Write(request.Out, Screen::Capture().ToPng());
}

/// A row for each animation.
void DrawRig(const Request& request) {
    const auto data = RigData::Load(request.Name);
    if (!data) throw std::runtime_error("there is no rig " + request.Name);
    const auto animations = request.Animations.empty() ? data->AnimationNames() : request.Animations;
    const auto skins = data->SkinNames();
    const auto rig = Node::Create("Rig")->AddComponent<Rig>();
    const auto label = Node::Create("Label")->AddComponent<TextMesh>();
    const auto pose = [&](const std::string& animation, int frame) {
        rig->SetData(data);
        if (!skins.empty()) rig->SetSkin(request.Skin.empty() ? skins.front() : request.Skin);
        rig->Advance(rig->Play(animation, false) * frame / request.Frames);
        label->SetText(frame == 0 ? animation : "");
    };

    Rect area{Vec2(-0.5f, -0.3f), Vec2(0.5f)};
    for (const std::string& animation : animations) {
        for (int frame = 0; frame < request.Frames; ++frame) {
            pose(animation, frame);
            area = area.Union(rig->Bounds());
        }
    }
    label->SetColor(Color::Black());
    label->SetFontSize(0.12f);
    label->Align = Alignment::BottomLeft;
    label->GetNode().SetPosition(area.Min + 0.04f);
    const glm::ivec2 cell = area.Size() * PixelsPerUnit;
    Bitmap sheet(cell.x * request.Frames, cell.y * static_cast<int>(animations.size()));
    for (int row = 0; row < std::ssize(animations); ++row) {
        for (int frame = 0; frame < request.Frames; ++frame) {
            pose(animations[row], frame);
            sheet.Paste(Screen::CaptureArea(area, cell.x, cell.y, {}, Paper), frame * cell.x, row * cell.y);
        }
    }
    Files::Write(request.Out, sheet.ToPng());
}

}  // namespace

int main(int count, char** arguments) {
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
    rig->add_option("--skin", request.Skin);
    rig->add_option("--frames", request.Frames)->check(CLI::Range(1, 60));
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
    if (!request.Out.empty()) request.Out = std::filesystem::absolute(request.Out);
    if (!people.Out.empty()) people.Out = std::filesystem::absolute(people.Out);

    bool hasFailed = false;
    const LogListener listener([&](const LogLine& line) { hasFailed |= line.Type != LogType::Log; });
    const TemporaryFolder folder;
    const Host host(
        {.DataFolder = folder.Path, .AssetsFolder = request.Assets, .Seed = 1, .VirtualNow = DateTime(2027, 1, 1)});
    const Runtime runtime;
    Guard([&] {
        if (*customers) return People::DrawCustomers(people);
        if (*customer) return People::DrawAnimations(people);
        *scene ? DrawScene(request) : *rig ? DrawRig(request) : Check();
    });
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
