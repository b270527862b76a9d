// The platform server's answers, as the client reads them: a body of any text gives a record, with the code of an
// unreadable answer at worst, and never a failure.
#include "fuzz_support.h"
#include "platform/client/answers.h"
#include "platform/client/mailbox_data.h"
#include "platform/client/news_data.h"

namespace {

using namespace Lumaro;

template <class Answer>
void Read(std::string_view body, int status) {
    ProcessResponse<Answer>(Engine::HttpResponse{.Status = status, .Body = std::string(body)});
}

using Reader = void (*)(std::string_view, int);
constexpr Reader Readers[] = {
    &Read<EmptyData>,         &Read<LoginData>,         &Read<UserData>,
    &Read<HCTransactionData>, &Read<SessionData>,       &Read<SubscriptionData>,
    &Read<RecoveredUserData>, &Read<PublicCounterData>, &Read<PublicCountersListData>,
    &Read<MailboxData>,       &Read<NewsData>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SharedHost();
    const auto [way, body] = FuzzSupport::Choose(data, size, std::size(Readers) * 2);
    // Most answers are a success; some statuses have a body that is not read.
    Readers[way / 2](body, way % 2 == 0 ? 200 : 500);
    return 0;
}
