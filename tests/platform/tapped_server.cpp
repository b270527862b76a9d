/*
 * Stands an HTTP relay on a loopback port in front of a real local server, so that a test can read
 * the requests and replace the answers. `Relay` runs on the HTTP server's threads while the test
 * calls the other methods from its own, and one mutex guards the state they share. A request is
 * recorded first, then forwarded, answered with a planted fault, or both.
 */
#include "platform/tapped_server.h"

#include <httplib.h>

#include "engine/core/strings.h"
#include "server/schema.h"

namespace Backend {

TappedServer::TappedServer() : _relay(std::make_unique<httplib::Server>()) {
    // Builds the first server before the relay listens, because `Relay` dereferences `_server`.
    LoseDatabase();
    const httplib::Server::Handler relay = std::bind_front(&TappedServer::Relay, this);
    _relay->Get(".*", relay).Post(".*", relay).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    _url = "http://127.0.0.1:" + std::to_string(_relay->bind_to_any_port("127.0.0.1"));
    _thread = std::jthread([this] { _relay->listen_after_bind(); });
    while (!_relay->is_running()) std::this_thread::yield();
}

TappedServer::~TappedServer() {
    // Ends `listen_after_bind`, without which joining `_thread` would wait for ever.
    _relay->stop();
}

void TappedServer::LoseDatabase() {
    const std::lock_guard lock(_mutex);
    // The database and the server go before the folder they use is replaced.
    _db.reset();
    _server.reset();
    _folder.emplace();
    _server.emplace(ServerOptions{_folder->Path});
    _db = OpenDatabase(_folder->Path);
}

void TappedServer::Break(const std::string& name, Fault fault) {
    const std::lock_guard lock(_mutex);
    _faults[name] = std::move(fault);
}

void TappedServer::Mend() {
    const std::lock_guard lock(_mutex);
    _faults.clear();
}

std::vector<TappedServer::Request> TappedServer::TakeRequests() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_requests, {});
}

std::vector<std::string> TappedServer::TakeNames() {
    std::vector<std::string> names;
    for (const Request& request : TakeRequests()) names.push_back(request.Name);
    return names;
}

std::vector<std::string> TappedServer::Tokens() {
    const std::lock_guard lock(_mutex);
    return _tokens;
}

void TappedServer::Relay(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(_mutex);
    const std::string name =
        request.method + " " +
        Strings::Replace(Strings::Replace(request.path, "/purrlane/api/", ""), "/data/current/", "");
    _requests.push_back({name, request.body, {request.headers.begin(), request.headers.end()}});

    auto fault = _faults.find(name);
    // A fault under the exact name wins over "*".
    if (fault == _faults.end()) fault = _faults.find("*");
    if (fault == _faults.end() || fault->second.IsAfterwards) {
        httplib::Client client(_server->Url());
        client.set_tcp_nodelay(true);
        const auto answer = client.send(request).value();
        response.status = answer.status;
        // Addresses in the answer must point at the relay, or later requests would bypass it.
        response.body = Strings::Replace(answer.body, _server->Url(), _url);
        if (name == "POST loginNative") _tokens.push_back(Json::Parse(answer.body)["access_token"].AsString());
    }
    if (fault != _faults.end()) {
        response.status = fault->second.Status;
        response.body = fault->second.Body;
    }
}

}  // namespace Backend
