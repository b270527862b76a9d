/*
 * Sets up a room that exercises the shared widgets and binds what they need. On start the room
 * builds its strip, sets the segments and begins an endless bar animation; its two actions send up
 * a note and glide the strip back. A strip card that is pulled out asks the room for a cat and
 * hands it the drag.
 */
#include "engine/audio/audio.h"
#include "engine/scene/factory.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/resources/localization_manager.h"
#include "launcher/showcase/showcase_cat.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/strips/scroll_rect_container.h"
#include "shell/ui/strips/scroll_rect_contents.h"
#include "shell/ui/tooltips/tooltip.h"
#include "shell/ui/tooltips/tooltip_controller.h"
#include "shell/ui/widgets/animated_progress_bar.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "shell/ui/widgets/four_segment_bar.h"

namespace Purrlane {

/// Binds what the widgets of a developer scene need, until the café scene's own installer does the same.
class WidgetShowcaseInstaller : public Installer {
public:
    void Fields(Archive& archive) override {
        archive("audio", _audio);
        archive("backdrop", _backdrop);
        archive("notes", _notes);
    }

    void InstallBindings(Container& container) override {
        container.BindInstance(_audio);
        container.BindInstance(_backdrop);
        container.Bind<TooltipController>();
        // The node bound here is the scene's _notes, while the _notes of WidgetShowcase is this
        // factory.
        container.Bind<FloatyTextBehaviour::Factory>(FactorySetup{"FloatyText", "FloatyText", _notes});
    }

private:
    Ref<AudioManager> _audio;
    Ref<CloseAllTooltipsContainer> _backdrop;
    Ref<Node> _notes;
};
REGISTER_COMPONENT(WidgetShowcaseInstaller);

/// A room for trying the shared widgets: a strip of cats to pull into the room, a tooltip, bars that fill and notes
/// that float away.
class WidgetShowcase : public Component {
public:
    void Fields(Archive& archive) override {
        archive("strip", _strip);
        archive("cats", _cats);
        archive("bar", _bar);
        archive("segments", _segments);
        archive("cheer", _cheer);
    }

    void Actions(ActionList& actions) override {
        actions("Cheer", this, &WidgetShowcase::Cheer);
        actions("BackToStart", this, [this] { StartRoutine(GlideBackToStart()); });
    }

    // Strip cards call this through their parent, so a card has to sit somewhere below the room's
    // node.
    Ref<ShowcaseCat> AddCat(const std::string& name, const std::string& coat) {
        const auto cat = Instantiate("ShowcaseCat", *_container, _cats, name)->GetComponent<ShowcaseCat>();
        cat->SetCoat(coat);
        return cat;
    }

private:
    // One fill for each segment, in order. The list must be as long as SegmentCount, or the loop
    // in Start reads past its end.
    static constexpr std::array SegmentFills{1.0f, 1.0f, 0.6f, 0.0f};
    static constexpr float GlideOvershoot = 200;
    static constexpr float GlideSeconds = 0.4f;

    void Start() override {
        _audioManager->Setup();
        Audio::Start(this, "event:/Music/bgm_cafe");
        _strip->BuildContents(FurnitureType::Undefined);
        StartRoutine(_strip->AnimateIn({}));
        _strip->SetStatusText(_localizationManager->GetString("WIDGETS_STRIP_HINT"));
        // Runs beside the strip's own routine; Start does not wait for either.
        StartRoutine(FillBarAgainAndAgain());
        for (int segment = 1; segment <= FourSegmentBar::SegmentCount; ++segment) {
            // Segments count from 1 and the array from 0, so segment 3 takes the fill 0.6.
            _segments->SetSegmentFillAndColour(segment, SegmentFills[segment - 1]);
        }
    }

    // The second leg begins at 0.7, where the first one stopped, so the bar rests there without a
    // jump. Only the return from 1 to 0.15 is sudden.
    Routine FillBarAgainAndAgain() {
        while (true) {
            co_await _bar->AnimateProgressBarOverTime(0.15f, 0.7f, 1);
            co_await Seconds(1.5f);
            co_await _bar->AnimateProgressBarOverTime(0.7f, 1, 1);
            co_await Seconds(2.5f);
        }
    }

    /// As the furniture strip glides to a tab: past the start, and the strip springs back.
    Routine GlideBackToStart() {
        const Ref<ScrollRectContents> contents = _strip->Contents;
        // Ends whatever the contents are running, so that it cannot move them against the glide.
        // The glide itself runs on this component and is not stopped by this.
        contents->StopAllRoutines();
        // Set for exactly as long as the tween lasts, and cleared before the bounds are checked.
        _strip->NavigatingToSection = true;
        co_await Tween::LocalMoveX(contents->GetNode(), GlideOvershoot, GlideSeconds).Ease(Ease::OutCubic);
        _strip->NavigatingToSection = false;
        // Speed left over from an earlier swipe would otherwise carry on after the glide.
        contents->ResetInertia();
        // Clears routines that the contents started during the glide, so that CheckBounds is the
        // only one left.
        contents->StopAllRoutines();
        // Started on the contents and not on this component, so that the next glide's
        // StopAllRoutines ends it too.
        contents->StartRoutine(contents->CheckBounds());
    }

    void Cheer() {
        _audioManager->PlaySFX(AudioEvent::CollectHearts);
        // The note appears 0.6 units above the cheer node.
        _notes->Create("WIDGETS_CHEER", _cheer->Position() + Vec2(0, 0.6f), 2.5f, nullptr, true, 100);
    }

    Inject<Container> _container;
    Inject<AudioManager> _audioManager;
    Inject<FloatyTextBehaviour::Factory> _notes;
    Inject<LocalizationManager> _localizationManager;
    Ref<ScrollRectContainer> _strip;
    Ref<Node> _cats, _cheer;
    Ref<AnimatedProgressBar> _bar;
    Ref<FourSegmentBar> _segments;
};
REGISTER_COMPONENT(WidgetShowcase);

/// A card of the showcase's strip that becomes its cat when it is pulled out.
class ShowcaseStripCard : public ScrollRectCard {
public:
    void Fields(Archive& archive) override {
        // The base class reads its own fields first; without this call they would stay unset.
        ScrollRectCard::Fields(archive);
        archive("coat", _coat);
    }

    void RemoveCard(PointerEvent& event) override {
        // The base class lets go of the card before the cat takes over the same event.
        ScrollRectCard::RemoveCard(event);
        const auto cat = GetNode().GetComponentInParent<WidgetShowcase>()->AddCat(GetNode().Name, _coat);
        // The cat missed the start of this drag, so it is given both steps here: the first marks
        // it as held, the second puts it under the pointer.
        cat->OnBeginDrag(event);
        cat->OnDrag(event);
        // From here on the drag, and its end, belong to the cat and no longer to the card.
        event.DragTarget = cat->GetNode();
    }

private:
    std::string _coat;
};
REGISTER_COMPONENT(ShowcaseStripCard);

}  // namespace Purrlane
