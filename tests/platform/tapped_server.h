#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/files.h"
#include "server/database.h"
#include "server/local_server.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Backend {

/// The real server behind a relay, through which a test can watch the requests and spoil the answers.
class TappedServer {
public:
    struct Request {
        /// "POST hc/spend", "GET Cats.json" or "GET /".
        std::string Name;
        std::string Body;
        std::map<std::string, std::string> Headers;
    };
    struct Fault {
        int Status = 503;
        std::string Body = "Down";
        /// The server gets the request, and only its answer is replaced.
        bool IsAfterwards = false;
    };

    TappedServer();
    ~TappedServer();

    std::string Url() const { return _url; }
    /// The server's database, as its keeper sees it.
    Database& Db() { return *_db; }
    /// Starts the server again with an empty database.
    void LoseDatabase();

    /// Spoils the requests of that name, or with "*" all, until `Mend`.
    void Break(const std::string& name, Fault fault);
    void Mend();
    /// The requests since the last call.
    std::vector<Request> TakeRequests();
    std::vector<std::string> TakeNames();
    /// Every token that the server has handed out.
    std::vector<std::string> Tokens();

private:
    void Relay(const httplib::Request& request, httplib::Response& response);

    std::optional<TemporaryFolder> _folder;
    std::optional<LocalServer> _server;
    std::optional<Database> _db;
    std::string _url;
    std::mutex _mutex;
    std::map<std::string, Fault> _faults;
    std::vector<Request> _requests;
    std::vector<std::string> _tokens;
    std::unique_ptr<httplib::Server> _relay;
    std::jthread _thread;
};

}  // namespace Backend
