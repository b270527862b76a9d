#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/net/http.h"
#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

class LocalizationManager;

/// What a news card shows.
struct NewsStory {
    std::string Title;
    DateTime Date;
    /// An address of its own, or a path on the game's server; empty for none.
    std::string ImageURL;
    std::string Body;
    std::string ButtonText;
    std::string ButtonURL;
    bool ButtonActive = false;
};

/// One story of the news: its title, date, picture, text and a link. The picture is downloaded when the card is made
/// and shown once it has come; an answer that is not a picture leaves it hidden.
class NewsItem : public Component {
public:
    class Factory;
    static constexpr float FadeSeconds = 0.5f;

    void Actions(ActionList& actions) override;
    void Setup(const NewsStory& story, Ref<Node> parent);
    void StartLoadingStoryImage(const std::string& address);
    void CheckLanguageSpecifics(const LocalizationManager& localizationManager);
    void HandleButtonClicked();

    /// "3/5/21": month, day and year, unpadded.
    static std::string DateText(DateTime date);
    /// A path is taken as one on the game's server.
    static std::string ResolveImageAddress(const std::string& address, const std::string& serverUrl);

    const std::string& ImageURL() const { return _imageURL; }
    bool LoadedNewsImage() const { return _loadedNewsImage; }
    bool IsLoadingImage() const { return _loading.IsRunning(); }
    Ref<Image> Picture() const { return _storyImage; }

protected:
    void Awake() override;

private:
    Routine LoadStoryImage(std::string address);
    /// Takes the answer's picture; false, with the picture hidden, when it is not one.
    bool ShowPicture(const HttpResponse& response);

    Ref<Text> _title;
    Ref<Text> _date;
    Ref<Image> _storyImage;
    Ref<Text> _body;
    Ref<Node> _button;
    Ref<Text> _buttonText;
    std::string _imageURL;
    std::string _buttonURL;
    bool _loadedNewsImage = false;
    RoutineHandle _loading;

    Inject<Lumaro::PlatformServer> _platformServer{IfBound};
};

class NewsItem::Factory : public Engine::Factory<NewsItem> {
public:
    using Engine::Factory<NewsItem>::Factory;
    Ref<NewsItem> Create(const NewsStory& story, Ref<Node> parent);

private:
    Inject<LocalizationManager> _localizationManager;
};

}  // namespace Purrlane
