/*
 * Sets up and runs a small scene in which interface parts can be tried by hand. The installer
 * binds the scene's own objects and the managers, which are then injected into the room and its
 * pop-up screen. Named actions on the room start dialogues, routines or a test video, and results
 * come back through callbacks that write to the status and answers texts. The pop-up screen sends
 * its question to the room too, so both places add to the same two totals.
 */
#include "shell/ui/dev/ui_dev_scene.h"

#include "engine/core/log.h"

#include "device/desktop/test_video_service.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "foundation/resources/localization_manager.h"
#include "services/ads/test_video_ui.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(UiDevInstaller);
REGISTER_COMPONENT(DevScreenUIBehaviour);
REGISTER_COMPONENT(UiDevScene);

namespace {

constexpr float CoverSeconds = 1;
constexpr float NapSeconds = 2;

}  // namespace

void UiDevInstaller::Fields(Archive& archive) {
    archive("startableManager", _startableManager);
    archive("audio", _audio);
    archive("loadingScreen", _loadingScreen);
    archive("room", _room);
    archive("errorHandler", _errorHandler);
}

// Objects that already exist in the scene are bound as instances, so those who inject them share
// the ones the archive filled in. The room asks for IRewardedVideoService by its interface, and
// binding TestVideoService to it here decides what the TestVideo action runs against.
void UiDevInstaller::InstallBindings(Container& container) {
    container.BindInstance(_startableManager);
    container.BindInstance(_audio);
    container.BindInstance(_loadingScreen);
    container.BindInstance(_room);
    container.Bind<InputBlocker::Factory>();
    container.Bind<InputBlockerController>();
    container.Bind<InputBlockerManager>();
    container.Bind<ModalDialogueController>();
    container.Bind<ModalDialogueManager>();
    container.Bind<ItemSelectionScrollViewManager>();
    container.Bind<DevScreenUIController>().Eager();
    container.Bind<IRewardedVideoService, TestVideoService>();
    container.Bind<TestVideoUIController>().Eager();
    container.Bind<LogHandlerManager>();
    container.BindInstance(_errorHandler);
}

void DevScreenUIController::OnInjected() {
    SceneName = "DevScreenUI";
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void DevScreenUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &DevScreenUIBehaviour::TriggerOnRequestCloseUI);
    actions("AskAQuestion", this, &DevScreenUIBehaviour::AskAQuestion);
}

Routine DevScreenUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    // The exchange sets the flag and returns its old value, so a second AnimateIn before the
    // clean-up does not stack another blocking layer. CleanUpBeforeHideUI uses the same flag the
    // other way round, which keeps creation and removal in pairs.
    if (!std::exchange(_hasBlocker, true)) {
        _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true,
                                                  {this, &DevScreenUIBehaviour::TriggerOnRequestCloseUI}, true);
    }
    co_await PopWindowIn(GetNode().Find("Window"));
}

Routine DevScreenUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    // The pop-out is awaited before the menu is hidden; in the other order the window would vanish
    // before its animation could be seen.
    co_await PopWindowOut(GetNode().Find("Window"));
    HideMenu();
}

void DevScreenUIBehaviour::CleanUpBeforeHideUI() {
    // Removes a layer just when this screen has put one up, so a clean-up that runs twice, or
    // before AnimateIn, asks for no removal.
    if (std::exchange(_hasBlocker, false)) {
        _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, InputBlocker::FadeSeconds);
    }
}

void DevScreenUIBehaviour::AskAQuestion() {
    _room->AskAQuestion();
}

void UiDevScene::AskAQuestion() {
    _modalDialogueManager->CreateNotificationDialogue("DEV_UI_QUESTION_TITLE", "DEV_UI_QUESTION", true,
                                                      {this, &UiDevScene::HearAnswer}, "DEV_UI_QUESTION_SMALL_PRINT");
}

// The conditional picks which counter to raise, so one answer adds exactly one to one total. The
// alert dialogue uses this handler as well, and its dismissal is counted with the answers to the
// question.
void UiDevScene::HearAnswer(bool accepted) {
    ++(accepted ? _yes : _no);
    ShowAnswers();
}

void UiDevScene::ShowAnswers() {
    if (_answers) _answers->SetText(Format(_localizationManager->GetString("DEV_UI_ANSWERS"), _yes, _no));
}

void UiDevScene::Fields(Archive& archive) {
    archive("status", _status);
    archive("answers", _answers);
}

void UiDevScene::Actions(ActionList& actions) {
    actions("OpenScreen", this, [this] { _screenController->ShowUI(); });
    actions("NapTheButtons", this, [this] { StartRoutine(NapTheButtons()); });
    actions("Welcome", this, [this] {
        // This dialogue is built here and queued on the controller directly. Its empty handler is
        // dropped by AddDismissalHandler, so dismissing it changes no total.
        _modalDialogueController->AddModalDialogueToQueue(std::make_shared<FirstTimePlayingDialogueBase>(
            "FIRST_TIME_TITLE", "", false, ModalDialogueType::FirstTimeNotification, OnDialogueDismissedHandler(),
            "FIRST_TIME_DESCRIPTION1", "FIRST_TIME_DESCRIPTION2"));
    });
    actions("Trip", this, [] { Log::Error("The room tripped over a sleeping tail"); });
    actions("EraseData", this, [this] { _modalDialogueManager->CreateEraseExplanationDialogue(); });
    actions("Alert", this, [this] {
        _modalDialogueManager->CreateAlertDialogue("SHOP_ERROR_TITLE", "PURCHASE_ERROR_UNKNOWN_ERROR",
                                                   {this, &UiDevScene::HearAnswer});
    });
    actions("AskAQuestion", this, &UiDevScene::AskAQuestion);
    actions("ShowCover", this, [this] { StartRoutine(ShowTheCoverAwhile()); });
    actions("TestVideo", this, &UiDevScene::PlayTestVideo);
}

void UiDevScene::PlayTestVideo() {
    // The service is started on the first press alone, and later presses go straight to showing a
    // video. The callbacks must be filled in before Start because they are moved into it, and they
    // capture this room to report the outcome in the status text.
    if (!std::exchange(_videoStarted, true)) {
        RewardedVideoCallbacks callbacks;
        callbacks.VideoRewarded = [this](const std::string&) { Say("DEV_UI_VIDEO_WATCHED"); };
        callbacks.VideoClosedEarly = [this] { Say("DEV_UI_VIDEO_CLOSED"); };
        _videoService->Start("devroom", "devroom", std::move(callbacks));
    }
    _videoService->ShowRewardedVideo("DefaultRewardedVideo");
}

void UiDevScene::Start() {
    _audioManager->Setup();
    _backButtonManager->AddBackButtonAction("UiDev", this, [this] { return CountTheBack(); }, 1);
    // The room registers before GameStarted is called on the manager, so that it is among those
    // told of the start. Registered afterwards, it would miss that call and the started message
    // with it.
    _startableManager->RegisterForStartup(this);
    // As the café's start-up does once its world is rebuilt.
    _startableManager->GameStarted();
    StartRoutine(LiftTheCover());
    ShowAnswers();
}

void UiDevScene::GameStarted() {
    Say("DEV_UI_STARTED");
}

// The key is polled here each frame and handed to the back button manager, which chooses among the
// registered actions. CountTheBack is the room's own entry, registered in Start.
void UiDevScene::Update() {
    if (Input::WasPressed(Key::Back)) _backButtonManager->TriggerBackButton();
}

bool UiDevScene::CountTheBack() {
    ++_backsWithNothingOpen;
    if (_status) _status->SetText(Format(_localizationManager->GetString("DEV_UI_BACK"), _backsWithNothingOpen));
    return true;
}

void UiDevScene::Say(const std::string& key) {
    if (_status) _status->SetText(_localizationManager->GetString(key));
}

Routine UiDevScene::LiftTheCover() {
    co_await Seconds(CoverSeconds);
    // The force flag is cleared before the hide is requested, so Hide runs with the flag already
    // down.
    _loadingScreen->ForceLoadingScreen = false;
    co_await _loadingScreen->Hide(true, LoadingScreenMode::Normal);
}

Routine UiDevScene::NapTheButtons() {
    // Blocks the HUD layer for NapSeconds, 2 seconds, and then removes the same layer. Unlike the
    // pop-up screen's blocker it is given an empty callback, so it has no close action to trigger.
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUD, false, false, {}, false);
    Say("DEV_UI_NAPPING");
    co_await Seconds(NapSeconds);
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUD, InputBlocker::FadeSeconds);
    Say("DEV_UI_AWAKE");
}

Routine UiDevScene::ShowTheCoverAwhile() {
    // Show and Hide are given the same Lounge mode. The wait starts after Show has finished, so
    // the cover stays fully up for twice CoverSeconds, 2 seconds.
    co_await _loadingScreen->Show(true, true, LoadingScreenMode::Lounge);
    co_await Seconds(CoverSeconds * 2);
    co_await _loadingScreen->Hide(true, LoadingScreenMode::Lounge);
}

}  // namespace Purrlane
