#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"
#include "platform/client/offline_subscribable.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

class AudioManager;
class GoalUIController;
class GoalView;
class HubPanelUIBehaviour;
class InputBlockerManager;
class MenuManager;
class NewsManager;
class NewsView;
class EmailInputDialogue;
class QuillmoorGameInfoUIBehaviour;
class QuillmoorGameShelf;
class QuillmoorGameShelfController;

/// The hub: the panel of news and goals over a blocked café, beside the shelf of the maker's other games. It closes
/// with every other menu-bar screen when the café behind it is tapped.
class HubUIBehaviour : public UIBehaviour, public Lumaro::IOfflineSubscribable {
public:
    static constexpr float BlockerFadeSeconds = 0.5f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void TriggerOnRequestCloseUI() override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    void GoOnline() override;
    void GoOffline() override;

    Ref<HubPanelUIBehaviour> Panel() const { return _hubPanel; }
    Ref<QuillmoorGameShelf> Shelf() const { return _shelf; }

protected:
    void OnInjected() override;
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsSliding() const;

    Ref<HubPanelUIBehaviour> _hubPanel;
    /// The shelf, and below "HubModalCanvas" its info panel and the café letter's sign-up.
    Ref<QuillmoorGameShelf> _shelf;
    Ref<QuillmoorGameInfoUIBehaviour> _infoPanel;
    Ref<EmailInputDialogue> _emailDialogue;

    Inject<QuillmoorGameShelfController> _shelfController;
    Inject<GoalUIController> _goalUIController;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<MenuManager> _menuManager;
    Inject<Lumaro::PlatformServer> _platformServer{IfBound};
};

/// The panel of the hub with its two tabs, News and Goals. It opens on Goals, or once a run on News when a new story
/// came out.
class HubPanelUIBehaviour : public UIBehaviour {
public:
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float TabSeconds = 0.2f;
    static constexpr float SelectedTabHeight = 0;
    static constexpr float DeselectedTabHeight = -10;
    static constexpr Color DeselectedTabTint{0.8f, 0.8f, 0.8f, 1};

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void ShowMenu() override;
    void HideMenu() override;
    void ShowNewsView();
    void ShowGoalView();
    void SelectTab(const Ref<Image>& tab);
    void DeselectTab(const Ref<Image>& tab);
    void DeselectAllTabs();

    bool IsSliding() const { return _slide.IsRunning(); }
    bool IsNewsShown() const { return _newsShown; }
    Ref<GoalView> Goals() const { return _goalView; }
    Ref<NewsView> News() const { return _newsView; }

    float OnScreenPosition = 90;
    float OffScreenPosition = -1050;

protected:
    void Awake() override;

private:
    Routine SlideIn();
    Routine SlideOut();

    Ref<NewsView> _newsView;
    Ref<GoalView> _goalView;
    Ref<Image> _newsTab;
    Ref<Image> _goalTab;
    std::vector<Ref<Image>> _tabs;
    Ref<Node> _newsTabAttentionBadge;
    RoutineHandle _slide;
    bool _newsShown = false;

    Inject<AudioManager> _audioManager;
    Inject<NewsManager> _newsManager;
};

}  // namespace Purrlane
