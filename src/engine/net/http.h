#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"

namespace Engine {

struct HttpRequest {
    std::string Url;
    std::string Method = "GET";
    OrderedMap<std::string, std::string> Headers;
    std::string Body;
    float TimeoutSeconds = 30;
};

struct HttpResponse {
    /// 0 when no answer came, and then `Error` says why.
    int Status = 0;
    std::string Body;
    std::string Error;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
    bool IsNetworkError() const { return Status == 0; }
};

/// A request under way. A routine can await it.
class HttpTransfer {
public:
    /// Sends the request off the main thread. The answer, good or bad, comes exactly once, on the main thread, at the
    /// start of a later frame; on a virtual clock, always the next. Certificates are verified, plain HTTP is refused
    /// except to this machine, and redirects are not followed.
    static HttpTransfer Send(HttpRequest request, Callback<const HttpResponse&> onAnswer = {});
    /// Waits for the requests under way and delivers their answers, for up to that long. For quitting.
    static void FinishAll(double seconds);
    /// Makes a text safe to put in an address.
    static std::string Escape(std::string_view text);

    bool IsDone() const;
    /// From 0 to 1, as far as the server says how much is coming.
    float Progress() const;
    /// Empty until it is done.
    const HttpResponse& Response() const;
    /// The answer is then a network error.
    void Abort() const;

private:
    friend class HttpSystem;
    struct State;
    explicit HttpTransfer(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace Engine
