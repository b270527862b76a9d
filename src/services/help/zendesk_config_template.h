#pragma once

#include "engine/scene/component.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The help desk's scene object: it carries the help-desk service and its screens, and the page that covers them
/// until the service is ready. Made once a run, on the first call for help, and hidden and shown after that.
class ZendeskConfigTemplate : public Component {
public:
    class Factory;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    /// Bound to the "all questions" button of the help desk's screens.
    void OpenFAQPage();
    void ShowLoadingPage(bool show);
    /// Brings the help desk back after it was closed.
    void ActivateScreen();

    Ref<Node> ScreenObject() const { return _screenObject; }
    Ref<Node> LoadingPage() const { return _loadingPage; }

    Event<> OnRequestFAQPage;

private:
    Ref<Node> _screenObject;
    Ref<Node> _loadingPage;
};

class ZendeskConfigTemplate::Factory : public Engine::Factory<ZendeskConfigTemplate> {
public:
    using Engine::Factory<ZendeskConfigTemplate>::Factory;
};

}  // namespace Purrlane
