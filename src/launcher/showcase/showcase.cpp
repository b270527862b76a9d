/*
 * Runs a room where cards in a scrolling strip turn into cats, next to a help panel that scales in
 * and out. A card decides on each drag event whether the pull belongs to the strip or to a new
 * cat, and asks the Showcase above it in the node tree to make that cat. The drag then passes to
 * the cat, which handles the rest of it.
 */
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/scene/factory.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "launcher/showcase/showcase_cat.h"

namespace Purrlane {

/// One room that uses most of the engine: a strip of cats to pull out, and a panel that pops.
class Showcase : public Component {
public:
    void Fields(Archive& archive) override {
        archive("cats", _cats);
        archive("count", _count);
        archive("help", _help);
        archive("panel", _panel);
    }

    void Actions(ActionList& actions) override {
        actions("OpenHelp", this, &Showcase::OpenHelp);
        actions("CloseHelp", this, &Showcase::CloseHelp);
    }

    Ref<ShowcaseCat> AddCat(const std::string& name, const std::string& coat) {
        const auto cat = Instantiate("ShowcaseCat", *_container, _cats, name)->GetComponent<ShowcaseCat>();
        cat->SetCoat(coat);
        // Counted after the cat has joined _cats, so that the label includes it.
        CountCats();
        return cat;
    }

private:
    void Start() override {
        Audio::Start(this, "event:/Music/bgm_cafe");
        CountCats();
    }

    void Update() override {
        // Back does nothing here while the help is hidden.
        if (Input::WasPressed(Key::Back) && _help->IsActive()) CloseHelp();
    }

    void CountCats() { _count->SetText(Format("{0} cats", _cats->ChildCount())); }

    void OpenHelp() {
        Audio::PlayOneShot("event:/UI/UI_window_scale_in");
        _help->SetActive(true);
        // The panel starts small on every opening, and OutBack carries it slightly past full size
        // before it settles at 1.
        _panel->SetScale(0.85f);
        Tween::Scale(_panel, 1, 0.25f).Ease(Ease::OutBack);
    }

    void CloseHelp() {
        Audio::PlayOneShot("event:/UI/UI_window_scale_out");
        // Stops an opening that is still under way, which would otherwise pull the scale back
        // towards 1.
        Tween::KillAll(_panel);
        // The help is hidden only when the panel has shrunk, or the closing would not be seen.
        Tween::Scale(_panel, 0.85f, 0.1f).OnComplete(this, [this] { _help->SetActive(false); });
    }

    Inject<Container> _container;
    Ref<Node> _cats, _help, _panel;
    Ref<Text> _count;
};
REGISTER_COMPONENT(Showcase);

/// A card of the strip. Pulled upwards it becomes its cat; any other drag is the strip's.
class ShowcaseCard : public Component, public IDragHandler {
public:
    void Fields(Archive& archive) override { archive("coat", _coat); }

private:
    void OnDrag(PointerEvent& event) override {
        const Vec2 pull = event.Position - event.PressPosition;
        // Measured from the press, not from the last event. A pull of (10, 30) makes a cat; (30,
        // 10) goes to the strip, and so does any downward pull, as its y is below zero.
        if (pull.y < std::abs(pull.x)) {
            event.DragTarget = GetNode().GetComponentInParent<ScrollRect>()->GetNode();
            return;
        }
        const auto cat = GetNode().GetComponentInParent<Showcase>()->AddCat(GetNode().Name, _coat);
        // The cat did not exist when the drag began, so it is told of the beginning by hand and
        // then moved to the pointer at once.
        cat->OnBeginDrag(event);
        cat->OnDrag(event);
        event.DragTarget = cat->GetNode();
        // The card hides, so it cannot be pulled out a second time.
        GetNode().SetActive(false);
    }

    std::string _coat;
};
REGISTER_COMPONENT(ShowcaseCard);

}  // namespace Purrlane
