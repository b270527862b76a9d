/*
 * Answers both publishing requests with a fixed result in the next frame: a default `LogInAnswer`
 * for the login, an error for the post. One coroutine template serves both, and neither the
 * permissions nor the picture affects the answer.
 */
#include "device/desktop/test_account_publishing.h"

#include "engine/core/task_runner.h"

namespace Purrlane {
namespace {

template <class Answer>
Engine::Routine AnswerNextFrame(Engine::Callback<const Answer&> onAnswer, Answer answer) {
    // The answer lives in the coroutine across this wait, so the reference given to the callback
    // is valid while it runs.
    co_await Engine::NextFrame();
    onAnswer(answer);
}

}  // namespace

void TestAccountSocialPublishing::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                              Engine::Callback<const LogInAnswer&> onAnswer) {
    Engine::TaskRunner::Run(this, AnswerNextFrame<LogInAnswer>(std::move(onAnswer), {}));
}

void TestAccountSocialPublishing::FeedShare(const std::string& pictureUri,
                                            Engine::Callback<const FeedShareAnswer&> onAnswer) {
    Engine::TaskRunner::Run(
        this, AnswerNextFrame<FeedShareAnswer>(std::move(onAnswer), {.Error = "the test account cannot post"}));
}

}  // namespace Purrlane
