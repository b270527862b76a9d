/*
 * Runs HTTP requests through curl and hands the answers to callbacks in the network phase. `Send`
 * creates a state held by both the caller's handle and the pending list, and its work calls
 * `Perform` on a thread of its own, or in place on a virtual clock, to fill `Answer`. `IsFinished`
 * then passes that field over to `Deliver`, which takes the state off the list, sets `Delivered`
 * and calls back. `FinishAll` repeats `Deliver` until the list is empty or time is up.
 */
#include "engine/net/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/host.h"
#include "engine/core/lateness.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {

constexpr std::size_t MaxBodyBytes = 64 << 20;
constexpr int AbortCheckMilliseconds = 50;
// On a virtual clock an answer takes no game time however long it takes the machine, so a request's own time-out
// (real seconds) would make a busy machine's run take another course. This one only keeps a server that never answers
// from holding the run for ever.
constexpr float VirtualClockTimeoutSeconds = 600;

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

// Curl itself parses the address, so the host is read here as it is for the transfer; an address
// it cannot parse is not local. For IPv4 the first byte decides: 0x7F000001 shifted right by 24
// gives 127.
bool IsLoopback(const std::string& address) {
    const Handle<CURLU, curl_url_cleanup> url(curl_url());
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) ||
        curl_url_get(url.get(), CURLUPART_HOST, &text, 0)) {
        return false;
    }
    const std::string host = Handle<char, curl_free>(text).get();
    in_addr number{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &number) == 1 && ntohl(number.s_addr) >> 24 == 127);
}

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning another count than the one given makes curl fail the transfer, so a body past 64
    // MiB becomes an error, not a cut-off answer.
    if (body.size() + count > MaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

HttpResponse Failure(std::string why) {
    return {.Error = std::move(why)};
}

HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& isAborted, std::atomic<float>& progress) {
    // With nothing after the colon, curl leaves this header out and so does not wait for a
    // go-ahead before a larger body. The entry also gives the list a head that later appends keep.
    const Handle<curl_slist, curl_slist_free_all> headers(curl_slist_append(nullptr, "Expect:"));
    if (!headers) return Failure("Out of memory for the headers");
    for (const auto& [name, value] : request.Headers) {
        const std::string line = std::string(name).append(": ").append(value);
        if (line.find_first_of("\r\n") != line.npos) return Failure("A header holds a line break");
        // Appending to a list keeps its head; on failure it returns null and leaves the list as it was, still ours.
        if (!curl_slist_append(headers.get(), line.c_str())) return Failure("Out of memory for the headers");
    }

    // Locals are destroyed in reverse order, so the header list and the body outlive the curl
    // handle that points to them.
    HttpResponse response;
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    const Handle<CURL, curl_easy_cleanup> easy(curl_easy_init());
    const auto set = [&easy](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    const bool isLoopback = IsLoopback(request.Url);
    set(CURLOPT_URL, request.Url.c_str());
    set(CURLOPT_PROTOCOLS_STR, isLoopback ? "http,https" : "https");
    // An empty proxy overrides one set in the environment, so local requests go straight to this
    // machine.
    if (isLoopback) set(CURLOPT_PROXY, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, &AppendToBody);
    set(CURLOPT_WRITEDATA, &response.Body);
    // Curl does not copy the body, which lives in `request` until the end. The explicit size lets
    // it hold zero bytes.
    if (request.Method != "GET") {
        set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
        set(CURLOPT_POSTFIELDS, request.Body.data());
    }

    curl_multi_add_handle(multi.get(), easy.get());
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !isAborted) {
        curl_off_t expected = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // An unknown length is -1, which leaves the progress at 0; 250 bytes of 1000 give 0.25.
        if (expected > 0) progress = static_cast<float>(response.Body.size()) / static_cast<float>(expected);
        curl_multi_poll(multi.get(), nullptr, 0, AbortCheckMilliseconds, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &running);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), easy.get());
    response.Status = static_cast<int>(status);
    // A failure drops the status and the partial body, so `Status` is 0 even if headers had come.
    // A 404 is no failure here and keeps its status and body.
    return code == CURLE_OK ? response : Failure(curl_easy_strerror(code));
}

}  // namespace

struct HttpTransfer::State {
    Callback<const HttpResponse&> OnAnswer;
    HttpResponse Delivered;
    bool IsDelivered = false;

    // Shared with the worker, which leaves `Answer` alone once it has set `IsFinished`.
    HttpResponse Answer;
    std::atomic<float> Progress = 0;
    std::atomic<bool> IsAborted = false;
    std::atomic<bool> IsFinished = false;
    // Declared last, so that it is destroyed first: its destructor joins the thread while the
    // fields the work uses still exist.
    std::jthread Worker;
};

/// Keeps the transfers under way and delivers their answers.
class HttpSystem : public Object {
public:
    HttpSystem() {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        Runtime::On(Phase::Network).Subscribe(this, &HttpSystem::Deliver);
    }
    ~HttpSystem() override {
        // Flagging all of them before the list is destroyed lets the workers stop side by side,
        // not one after another.
        for (const auto& state : Pending) state->IsAborted = true;
    }

    void Deliver() {
        std::vector<std::shared_ptr<HttpTransfer::State>> finished;
        // Finished states leave the list before a callback runs, because a callback may call
        // `Send` and grow it.
        std::erase_if(Pending,
                      [&](const auto& state) { return state->IsFinished && (finished.push_back(state), true); });
        for (const auto& state : finished) {
            // A request that got through can still lose its answer.
            state->Delivered = state->IsAborted                      ? Failure("Request aborted")
                               : !Host::Current().IsNetworkReachable ? Failure("The network is unreachable")
                                                                     : std::move(state->Answer);
            state->IsDelivered = true;
            Guard([&] { state->OnAnswer(state->Delivered); });
        }
    }

    std::vector<std::shared_ptr<HttpTransfer::State>> Pending;
};

HttpTransfer HttpTransfer::Send(HttpRequest request, Callback<const HttpResponse&> onAnswer) {
    const auto state = Runtime::Get<HttpSystem>().Pending.emplace_back(std::make_shared<State>());
    state->OnAnswer = std::move(onAnswer);
    if (Host::Current().IsVirtual()) request.TimeoutSeconds = VirtualClockTimeoutSeconds;
    // The state owns the worker and waits for it, so the pointer is safe.
    auto work = [state = state.get(), request = std::move(request),
                 isOnline = Host::Current().IsNetworkReachable.load()] {
        Lateness::Delay();
        state->Answer =
            isOnline ? Perform(request, state->IsAborted, state->Progress) : Failure("The network is unreachable");
        state->IsFinished = true;
    };
    // On a virtual clock the server must see the requests in order, and at the time at which they were sent.
    if (Host::Current().IsVirtual()) {
        // The answer is ready before `Send` returns, but the callback still waits for `Deliver`.
        work();
    } else {
        state->Worker = std::jthread(std::move(work));
    }
    return HttpTransfer(state);
}

void HttpTransfer::FinishAll(double seconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(seconds);
    HttpSystem& system = Runtime::Get<HttpSystem>();
    // Callbacks may send further requests; these are waited for too, within the same deadline.
    for (system.Deliver(); !system.Pending.empty() && steady_clock::now() < deadline; system.Deliver()) {
        std::this_thread::sleep_for(2ms);
    }
}

std::string HttpTransfer::Escape(std::string_view text) {
    // Curl takes a length of 0 to mean a zero-terminated string, which a view need not be.
    if (text.empty()) return {};
    return Handle<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

bool HttpTransfer::IsDone() const {
    return _state->IsDelivered;
}

float HttpTransfer::Progress() const {
    return IsDone() ? 1 : _state->Progress.load();
}

const HttpResponse& HttpTransfer::Response() const {
    return _state->Delivered;
}

void HttpTransfer::Abort() const {
    // `Deliver` reads this flag too, so an answer that has arrived but is not yet delivered is
    // dropped. After delivery the flag changes nothing.
    _state->IsAborted = true;
}

}  // namespace Engine
