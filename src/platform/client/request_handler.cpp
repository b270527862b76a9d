/*
 * Gathers an address and headers, then sends them as a GET or a JSON POST. Both work on a copy of
 * the stored request, so a handler can be used again.
 */
#include "platform/client/request_handler.h"

#include "engine/os/application.h"

namespace Lumaro {

RequestHandler::RequestHandler(std::string serverUri)
    : _request{.Url = std::move(serverUri)},
      _platform(Application::Platform() == RuntimePlatform::IPhone ? "ios" : "android") {}

void RequestHandler::SetHeader(const std::string& name, std::string value) {
    if (_request.Headers.contains(name)) throw std::invalid_argument("The header " + name + " is already set");
    _request.Headers[name] = std::move(value);
}

void RequestHandler::PerformGet(OnAnswer onAnswer) const {
    Send(_request, std::move(onAnswer));
}

void RequestHandler::PostJson(std::string payload, OnAnswer onAnswer) const {
    HttpRequest request = _request;
    request.Method = "POST";
    request.Headers["Content-Type"] = "application/json";
    request.Body = std::move(payload);
    Send(std::move(request), std::move(onAnswer));
}

void RequestHandler::Send(HttpRequest request, OnAnswer onAnswer) const {
    // Set last, so it replaces a header of this name given through SetHeader; only
    // OverridePlatform changes the value.
    request.Headers["X-Client-Platform"] = _platform;
    HttpTransfer::Send(std::move(request), std::move(onAnswer));
}

}  // namespace Lumaro
