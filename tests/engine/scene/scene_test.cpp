/*
 * Loads small scenes written as JSON and checks the order of hooks, the references and the layout
 * that result. The probe and the service write what happens to them into one diary, which is bound
 * in the project container and so outlives the scenes. Taking the diary's text also empties it, so
 * an expectation covers just the notes made since the last take, and moving a take changes what
 * the next one sees.
 */
#include "engine/scene/factory.h"
#include "engine/scene/scene_files.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary : Object {
    std::string Text;
};

struct SceneService : Object {
    void OnDestroy() override { _diary->Text += "service.end "; }
    Inject<Diary> _diary;
};

struct Probe : Component {
    void Fields(Archive& archive) override {
        archive("label", Label);
        archive("friend", Friend);
        archive("onPoke", OnPoke);
    }
    void Actions(ActionList& actions) override {
        actions("Note", this, [this] { Note("action"); });
    }
    void OnInjected() override { Note("inject"); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void Note(const std::string& what) { _diary->Text += GetNode().Name + "." + what + " "; }
    Routine Forever() {
        co_await Until([] { return false; });
    }

    std::string Label;
    Ref<Probe> Friend;
    SceneEvent OnPoke;
    Inject<Diary> _diary;
    // Optional, because a scene without ProbeInstaller binds no SceneService and its probes must
    // still load.
    Inject<SceneService> _service{IfBound};
};
REGISTER_COMPONENT(Probe);

struct ProbeInstaller : Installer {
    void InstallBindings(Container& container) override {
        container.Bind<SceneService>().Eager();
        // The factory builds the scene file "Thing", names the result "Made" and puts it under the
        // node that holds this installer.
        container.Bind<Factory<Probe>>(FactorySetup{"Thing", "Made", GetNode()});
    }
};
REGISTER_COMPONENT(ProbeInstaller);

struct SceneTest : EngineTest {
    SceneTest() {
        SceneFiles::Define("Empty", "{}");
        SceneFiles::Define("Cafe", R"({"components": {"ProbeInstaller": {}}})");
        // The root's probe points at its child Lid, which starts inactive. Lid takes its label
        // from the template's parameter, and its event calls Note on its parent, so a badly wired
        // copy shows up under the wrong node's name.
        SceneFiles::Define("Thing", R"({"parameters": {"label": "plain"}, "components": {"Probe": {"friend": "Lid"}},
            "children": [{"name": "Lid", "active": false,
                          "components": {"Probe": {"label": "$label", "onPoke": "..:Note"}}}]})");
        Scenes::StartProject([](Container& container) { container.Bind<Diary>(); }, "Empty");
    }
    static std::string TakeDiary() { return std::exchange(Scenes::ProjectContainer().Resolve<Diary>()->Text, ""); }
    static Probe& ProbeAt(std::string_view path) { return *NodeAt(path).GetComponent<Probe>(); }
};

TEST_F(SceneTest, HooksComeInTheOrderOfTheContract) {
    LoadScene(R"({"name": "a", "template": "Thing"})");
    // Injection reaches the inactive Lid, but its Awake waits until the node is activated.
    EXPECT_EQ(TakeDiary(), "a.inject Lid.inject a.awake a.enable ");
    Frames();
    EXPECT_EQ(TakeDiary(), "a.start a.update a.late ");

    ProbeAt("a").SetEnabled(false);
    NodeAt("Lid").SetActive(true);
    _runtime->SetPaused(true);
    Frames();
    _runtime->SetPaused(false);
    // The disabled probe on a still hears pause and resume, while the frame stepped during the
    // pause brings no start or update.
    EXPECT_EQ(TakeDiary(), "a.disable Lid.awake Lid.enable a.pause Lid.pause a.resume Lid.resume ");

    const Ref<Node> lid = NodeAt("Lid");
    Destroy(NodeAt("a"));
    // Lid is already going with its parent, and asking again must not destroy it twice.
    // Destruction waits for the end of the frame, so Lid still gets its first start and update.
    Destroy(lid);
    EXPECT_TRUE(lid);
    Frames();
    EXPECT_EQ(TakeDiary(), "Lid.start Lid.update Lid.late Lid.disable a.destroy Lid.destroy ");
    EXPECT_FALSE(lid);
}

TEST_F(SceneTest, RoutinesEndOnDeactivationAndDestructionCanWait) {
    LoadScene(R"({"name": "a", "template": "Thing"})");
    const Ref<Probe> probe = ProbeAt("a");
    const RoutineHandle handle = probe->StartRoutine(probe->Forever());
    probe->SetEnabled(false);
    // Disabling the component leaves its routine running; deactivating the node ends it, and a
    // routine started on the inactive node does not run.
    EXPECT_TRUE(handle.IsRunning());
    NodeAt("a").SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(probe->StartRoutine(probe->Forever()).IsRunning());

    Destroy(probe, 1);
    // A frame is a thirtieth of a second, so the delay of 1 runs out on the 30th frame. The
    // component goes, its node stays.
    Frames(29);
    EXPECT_TRUE(probe);
    Frames();
    EXPECT_EQ(NodeAt("a").ComponentCount(), 0);
}

TEST_F(SceneTest, TemplatesOverridesAndClonesKeepTheirOwnReferences) {
    LoadScene(R"({"children": [
        {"name": "a", "template": "Thing", "with": {"label": "fancy"}},
        {"name": "b", "template": "Thing", "overrides": {"Lid": {"position": [1, 2], "children": [{"name": "Knob"}]}}}]})");
    EXPECT_EQ(ProbeAt("a/Lid").Label + ProbeAt("b/Lid").Label, "fancyplain");
    EXPECT_EQ(ProbeAt("b").Friend, Ref<Probe>(ProbeAt("b/Lid")));
    EXPECT_EQ(NodeAt("Knob").Position(), Vec2(1, 2));

    ProbeAt("a/Lid").Label = "changed";
    // A clone copies live values, so it gets "changed" and not the file's "fancy". References and
    // event targets inside the branch must turn to the copies.
    NodeAt("a").Clone(NodeAt("Test"))->Name = "c";
    EXPECT_EQ(ProbeAt("c").Friend, Ref<Probe>(ProbeAt("c/Lid")));
    EXPECT_EQ(ProbeAt("c/Lid").Label, "changed");
    TakeDiary();
    ProbeAt("c/Lid").OnPoke.Raise();
    EXPECT_EQ(TakeDiary(), "c.action ");
}

TEST_F(SceneTest, ABadFileNamesItselfAndTheNode) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Prob": {}})", "no component"},
        {R"("components": {"Probe": {"lable": ""}})", "unknown member"},
        {R"("components": {"Probe": {"friend": "Nobody"}})", "no node"},
        {R"("components": {"Probe": {"onPoke": "Dance"}})", "no action"},
        {R"("size": "big")", "expected a list"},
        {R"("template": "Bad")", "includes itself"},
        {R"("template": "Thing", "overrides": {"Handle": {}})", "to override"},
    };
    for (const auto& [member, message] : cases) {
        // The member is spliced into a nested node, so the error has to name Inner as well as the
        // file.
        SceneFiles::Define("Bad", R"({"children": [{"name": "Inner", )" + member + "}]}");
        const SceneOperation load = Scenes::Load("Bad", LoadMode::Additive);
        Frames();
        EXPECT_TRUE(load.IsDone());
        EXPECT_FALSE(Scenes::Find("Bad"));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.json"), HasSubstr("Inner"), HasSubstr(message))));
    }
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingCanKeepThePlace) {
    LoadScene(R"({"size": [200, 100], "scale": 0.5, "children": [
        {"name": "Inset", "margin": [10, 20, 30, 40]},
        {"name": "Corner", "anchor": "top-right", "pivot": "top-right", "size": 20, "position": [-4, -4]},
        {"name": "Spun", "rotation": 90, "scale": 2, "position": [7, 7]}]})");
    // Margins run left, top, right, bottom with y upwards. The parent spans -100 to 100 and -50 to
    // 50, so x is -90 to 70 and y is -10 to 30, halved by the scale.
    EXPECT_EQ(NodeAt("Inset").WorldRect(), (Rect{{-45, -5}, {35, 15}}));
    NodeAt("Test").SetSize({400, 100});
    EXPECT_EQ(NodeAt("Inset").Size(), Vec2(360, 40));
    const Rect corner{{88, 13}, {98, 23}};
    EXPECT_EQ(NodeAt("Corner").WorldRect(), corner);

    NodeAt("Corner").SetParent(NodeAt("Spun"), Keep::World);
    // The spun, scaled parent makes the place go through a rotation and back, hence a tolerance
    // instead of equality.
    EXPECT_LT(glm::distance(NodeAt("Corner").WorldRect().Min, corner.Min), 1e-3f);
    EXPECT_THROW(NodeAt("Spun").SetParent(NodeAt("Corner")), std::logic_error);
}

TEST_F(SceneTest, AdditiveScenesAndFactoriesUseTheActiveScenesContainer) {
    const SceneOperation load = Scenes::Load("Cafe");
    load.AllowActivation(false);
    Frames(3);
    EXPECT_EQ(load.Progress(), 0.9f);
    load.AllowActivation(true);
    Scenes::Load("Thing", LoadMode::Additive);
    Frames();
    EXPECT_FALSE(Scenes::Find("Thing")) << "asked for by a scene that has ended";

    Scenes::Load("Thing", LoadMode::Additive);
    Frames();
    // Thing has no installer of its own; the service comes from the container of Cafe, the active
    // scene.
    EXPECT_TRUE(ProbeAt("Thing")._service);
    TakeDiary();
    EXPECT_EQ(Scenes::Active().GetContainer().Resolve<Factory<Probe>>()->Create()->GetNode().Path(), "Cafe/Made");
    EXPECT_EQ(TakeDiary(), "Made.inject Lid.inject Made.awake Made.enable ");

    Scenes::LoadNow("Empty");
    // The container's service ends after the nodes that may use it. The Lids never woke, so they
    // have no disable or destroy.
    EXPECT_EQ(TakeDiary(), "Thing.disable Thing.destroy Made.disable Made.destroy service.end ");
}

TEST_F(SceneTest, RestartingTheProjectLeavesNothingBehind) {
    const auto playAndRestart = [this] {
        Scenes::LoadNow("Cafe");
        Scenes::LoadNow("Thing", LoadMode::Additive);
        const Ref<Probe> probe = Scenes::CreatePersistentNode("Kept")->AddComponent<Probe>();
        probe->StartRoutine(probe->Forever());
        const Ref<Diary> diary = Scenes::ProjectContainer().Resolve<Diary>();
        Scenes::RestartProject();
        Frames();
        EXPECT_FALSE(diary || probe);
        EXPECT_EQ(Scenes::Active().Name, "Empty");
        return Object::LiveCount();
    };
    // The first round sets the base, so things made once and kept do not count as a leak, but
    // growth per restart does.
    const std::size_t first = playAndRestart();
    EXPECT_EQ(playAndRestart(), first);
}

}  // namespace
}  // namespace Engine
