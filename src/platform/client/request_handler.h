#pragma once

#include <string>

#include "engine/net/http.h"
#include "platform/client/constants.h"

namespace Lumaro {

/// One request to the platform: its address and headers.
class RequestHandler {
public:
    using OnAnswer = Callback<const HttpResponse&>;

    explicit RequestHandler(std::string serverUri = {});

    void SetServerUri(std::string serverUri) { _request.Url = std::move(serverUri); }
    /// Throws when the header is already set.
    void SetHeader(const std::string& name, std::string value);
    void UnsetHeader(const std::string& name) { _request.Headers.erase(name); }
    void OverridePlatform(std::string platform) { _platform = std::move(platform); }

    void PerformGet(OnAnswer onAnswer) const;
    void PostJson(std::string payload, OnAnswer onAnswer) const;

private:
    void Send(HttpRequest request, OnAnswer onAnswer) const;

    HttpRequest _request;
    std::string _platform;
};

}  // namespace Lumaro
