/*
 * Logs errors in the room of samples and follows each one to the places it must reach: the history
 * on disk, the alert, the report to the server and the restart of the game. The error handler, the
 * dialogues and the log keeper are resolved from the active scene's container, so a test can use
 * them only once the room has been entered. After logging, a test lets a few frames pass for the
 * capture to happen, and takes the logged errors out with TakeErrors().
 */
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/strings.h"
#include "engine/os/preferences.h"
#include "foundation/resources/localization_manager.h"
#include "platform/online_test.h"
#include "shell/app/error_handler_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"

namespace Purrlane {
namespace {

/// A logged-in player in the room of samples, which captures errors as the café does.
class ErrorCaptureTest : public OnlineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Play());
        EnterTheRoom();
    }
    void EnterTheRoom() {
        Scenes::Load("UiDev");
        Frames(3);
    }
    template <class T>
    static T& InRoom() {
        // Resolves anew on each call, because a restart replaces the scene and a reference kept
        // from before it would dangle.
        return *Scenes::Active().GetContainer().Resolve<T>();
    }
    static ErrorHandlerManager& Capture() { return InRoom<ErrorHandlerManager>(); }
    static ModalDialogueController& Dialogues() { return InRoom<ModalDialogueController>(); }
    // Takes every request off the server and keeps only the log posts, so a second call does not
    // see the same reports again.
    std::vector<Backend::TappedServer::Request> Reports() {
        std::vector<Backend::TappedServer::Request> reports;
        for (auto& request : _server.TakeRequests()) {
            if (request.Name == "POST log") reports.push_back(request);
        }
        return reports;
    }
    // Loads a new instance each time, so the tests see what was stored and not what the handler
    // holds in memory.
    static ErrorInstance History() {
        ErrorInstance history;
        history.LoadState();
        return history;
    }
};

TEST_F(ErrorCaptureTest, AnErrorIsKeptTellsThePlayerStopsSavingReportsAndRestartsTheGameCleanly) {
    Coins() = 40;
    ASSERT_TRUE(Save());
    const std::int64_t sequence = SequenceOnServer();
    _server.TakeRequests();

    Log::Error("The kettle boiled dry");
    Frames(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("The kettle boiled dry"));

    ASSERT_EQ(History().Errors.size(), 1u);
    EXPECT_EQ(History().Errors[0].Condition, "The kettle boiled dry");
    EXPECT_EQ(History().Errors[0].TypeOfError, ErrorLogType::Error);
    // The history on disk is laid out for a person to read, a member a line.
    const auto file = Files::Read(Host::Current().DataFolder / ErrorInstance::SAVE_FILE_NAME);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->starts_with("{\n    \"Errors\": [\n        {\n            \"StackTrace\": ")) << *file;
    EXPECT_TRUE(Strings::Contains(*file, "\n            \"Condition\": \"The kettle boiled dry\",\n")) << *file;
    ASSERT_NE(Dialogues().CurrentModalBase, nullptr);
    EXPECT_EQ(Dialogues().CurrentModalBase->Description, Get<LocalizationManager>().GetString("ERROR_DESC"));

    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const Json report = Json::Parse(reports[0].Body);
    EXPECT_TRUE(report["msg"].AsString().starts_with("The kettle boiled dry @ "));
    // The user data is JSON within a JSON string and has to be parsed a second time.
    EXPECT_EQ(Json::Parse(report["userdata"].AsString())["InventoryInstance"]["SC"].AsInt64(), 40);
    EXPECT_TRUE(Strings::Contains(report["console"].AsString(), "The kettle boiled dry\n"));

    // After an error nothing more may be saved: the server must keep its sequence number and the
    // 40 coins although the player now has 41.
    Coins() = 41;
    Saves().SaveGame();
    Frames(4);
    EXPECT_EQ(SequenceOnServer(), sequence);
    EXPECT_EQ(CoinsOnServer(), 40);

    // Closing the alert builds the project anew, with a world that is saved again once it is loaded. A second error
    // and restart leave as many objects alive as the first: nothing of the old project stays behind.
    std::vector<std::size_t> alive;
    for (int round = 0; round < 2; ++round) {
        // The first round uses the alert that is already open. The second has to enter the room
        // again, as the restart has left it, and log an error of its own.
        if (round > 0) {
            EnterTheRoom();
            Log::Error("The kettle boiled dry again");
            Frames(3);
            TakeErrors();
        }
        ASSERT_TRUE(
            RunUntil([] { return Dialogues().CurrentModalPanel && !Dialogues().CurrentModalPanel->IsAnimating; }, 2));
        InRoom<ModalDialogueManager>().CloseModalDialogue(true);
        // The preference is the sign that the restart has come. It is deleted at the end of the
        // round, since otherwise the second round would take the first one's mark for its own.
        ASSERT_TRUE(RunUntil([] { return Preferences::GetInt("ErrorOccured") == 1; }, 3));
        Frames(3);
        EXPECT_TRUE(Get<WorldManager>().WorldInstance->DataValid());
        alive.push_back(Object::LiveCount());
        Preferences::DeleteKey("ErrorOccured");
    }
    EXPECT_EQ(alive[0], alive[1]);
}

TEST_F(ErrorCaptureTest, OnlyErrorsAndExceptionsAreCapturedAndTheProfilersComplaintIsNot) {
    Log::Info("A plain line");
    Log::Warning("A warning");
    Log::Error(ErrorHandlerManager::IgnoredProfilerError);
    // The ignored text is dropped only as an error; the same text as an exception is kept. One of
    // these four messages therefore reaches the history.
    Log::Write(LogType::Exception, ErrorHandlerManager::IgnoredProfilerError);
    Frames(2);
    TakeErrors();
    ASSERT_EQ(History().Errors.size(), 1u);
    EXPECT_EQ(History().Errors[0].TypeOfError, ErrorLogType::Exception);
}

TEST_F(ErrorCaptureTest, TheLogKeepsItsLastHundredLinesOldestFirst) {
    // Of 150 lines the last 100 remain, 51 to 150. Each ends in a line break, so splitting gives
    // 101 pieces with an empty one at the end.
    for (int line = 1; line <= 150; ++line) Log::Info("line {0}", line);
    const std::vector<std::string> kept = Strings::Split(InRoom<LogHandlerManager>().GetLogs(), '\n');
    ASSERT_EQ(kept.size(), 101u);
    EXPECT_EQ(kept[0], "line 51");
    EXPECT_EQ(kept[99], "line 150");
    EXPECT_EQ(kept[100], "");
}

TEST_F(ErrorCaptureTest, TheViewerWrapsBothWaysAndSaysSoWhenThereIsNothing) {
    Capture().DisplayError(true);
    EXPECT_EQ(Dialogues().CurrentModalBase->Description, "No error data available");
    Log::Error("first");
    Frames(2);
    Log::Error("second");
    Frames(2);
    TakeErrors();
    // With two errors, going back from 0 wraps to 1 and going on from 1 wraps to 0. The first step
    // lands on 0, so the call made while there was nothing to show has not used up a position.
    for (const auto& [next, position] : {std::pair{true, 0}, {false, 1}, {true, 0}, {false, 1}, {true, 0}}) {
        Capture().DisplayError(next);
        EXPECT_EQ(Capture().errorToDisplayCount, position);
    }
}

TEST(ErrorCapture, TheFirstLineOfATraceIsWhereItHappened) {
    EXPECT_EQ(ErrorHandlerManager::FirstLineOf("Cat::Nap\nCafe::Open"), "Cat::Nap");
    // A line break at the very start does not count as the end of a line: the text comes back
    // whole and not empty.
    EXPECT_EQ(ErrorHandlerManager::FirstLineOf("\nCat::Nap"), "\nCat::Nap");
    EXPECT_EQ(ErrorHandlerManager::FirstLineOf("Cat::Nap"), "Cat::Nap");
    EXPECT_EQ(ErrorHandlerManager::FirstLineOf(""), "");
}

}  // namespace
}  // namespace Purrlane
