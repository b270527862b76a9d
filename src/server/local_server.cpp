/*
 * Runs an HTTP server on the loopback address for the game's API, data files, pages and pictures.
 * A request passes the body check and then reaches its handler; API calls go through `ServeApi`,
 * which opens a transaction, checks the token where the route needs one, parses a posted body and
 * calls the function in the route table. API calls and data files share one connection under one
 * mutex, so they take turns, while pages and pictures come from the assets without it. Standard
 * exceptions become statuses in `ReportFailure`, and `DescribeFailure` gives failures a JSON body.
 */
#include "server/local_server.h"

#include <httplib.h>

#include "engine/core/assets.h"
#include "engine/core/host.h"
#include "engine/core/lateness.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "server/api.h"
#include "server/data_files.h"
#include "server/schema.h"

namespace Backend {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* Loopback = "127.0.0.1";
// 8 << 20 is 8388608 bytes, or 8 MiB.
constexpr std::size_t MaxBodyBytes = 8 << 20;
constexpr std::size_t DataKeyLength = 16;
// Requests that use the database still take turns at its mutex; the other threads can serve pages
// and pictures meanwhile.
constexpr std::size_t Threads = 4;
// On a virtual clock the game waits for each answer however long a busy machine takes, and so the server waits as long
// for each request and for the game to read its answer: a time-out in real seconds would send the game another way.
constexpr time_t VirtualClockTimeoutSeconds = 600;

enum Status { BadRequest = 400, Unauthorised = 401, NotFound = 404, LengthRequired = 411, InternalError = 500 };
enum class Method { Get, Post };
enum class Needs { Nothing, Token };

// One API call. `Path` follows "/purrlane/api/", and `Handle` runs inside the transaction, so
// whatever it throws undoes its changes.
struct Route {
    Method Verb;
    Needs Access;
    const char* Path;
    Json (*Handle)(Call&);
};

// A path may appear once for each verb: "user" loads with GET and saves with POST.
constexpr Route Routes[] = {
    {Method::Get, Needs::Nothing, "settings", &Settings::Document},
    {Method::Get, Needs::Nothing, "user/findByDeviceId", &Accounts::FindByDevice},
    {Method::Post, Needs::Nothing, "loginNative", &Accounts::Login},
    {Method::Get, Needs::Token, "user", &Games::Load},
    {Method::Post, Needs::Token, "user", &Games::Save},
    {Method::Post, Needs::Token, "log", &Games::Report},
    {Method::Post, Needs::Token, "hc/initialise", &Ledger::Initialise},
    {Method::Post, Needs::Token, "hc/earn", &Ledger::Earn},
    {Method::Post, Needs::Token, "hc/spend", &Ledger::Spend},
    {Method::Get, Needs::Token, "mailbox", &Mail::Unread},
    {Method::Post, Needs::Token, "subscribe", &Accounts::Subscribe},
    {Method::Post, Needs::Token, "account/add", &Accounts::Link},
    {Method::Get, Needs::Token, "account/delete-personal-data", &Accounts::Erase},
};

std::string BearerToken(const Request& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    // "Bearer abc" gives "abc". A missing header or another scheme gives an empty token, which
    // still goes to `Authenticate`.
    return header.starts_with(Scheme) ? header.substr(Scheme.size()) : "";
}

// The library's limit on bodies holds only for those that state their length and are not compressed.
httplib::Server::HandlerResponse RefuseUnboundedBody(const Request& request, Response& response) {
    // A chunked or compressed body is refused with 411, and so is a POST that does not state its
    // length. GET and HEAD need not state one.
    const bool isBounded =
        !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
        (request.method == "GET" || request.method == "HEAD" || request.has_header("Content-Length"));
    // Unhandled lets the library go on to the routes; Handled ends the request here.
    if (isBounded) return httplib::Server::HandlerResponse::Unhandled;
    response.status = LengthRequired;
    return httplib::Server::HandlerResponse::Handled;
}

// Only a warning: inside the game, an error would end the run.
void ReportFailure(const Request&, Response& response, std::exception_ptr failure) {
    try {
        // Rethrowing is how the type of a held exception is found. `JsonError` comes first, so
        // that a malformed request gets 400 and no warning in the log.
        std::rethrow_exception(std::move(failure));
    } catch (const JsonError&) {
        response.status = BadRequest;
    } catch (const std::exception& error) {
        Log::Warning("The server could not answer: {0}", error.what());
        response.status = InternalError;
    }
}

// The game takes an answer without a body for a save that went through, whatever its status.
void DescribeFailure(const Request&, Response& response) {
    response.set_content(Json::Object({{"status", response.status}}).ToString(), "application/json");
}

// The library's default would let a second server share the port.
void SetSocketOptions(int socket) {
    const int yes = 1;
    // Lets a restarted server take its port again while old connections are still closing.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Programs started by this process must not inherit the socket, or they could hold the port
    // after the server has gone.
    fcntl(socket, F_SETFD, FD_CLOEXEC);
}

void ServePage(const std::string& name, Response& response) {
    // The route admits only lower-case letters, so the frame itself, with its underscore, cannot
    // be asked for as a page.
    const auto frame = Assets::Read("pages/_frame.html");
    const auto page = Assets::Read("pages/" + name + ".html");
    if (frame && page) {
        response.set_content(Strings::Replace(*frame, "<!--page-->", *page), "text/html; charset=utf-8");
    } else {
        response.status = NotFound;
    }
}

// The pictures of the news stories, baked beside the game's assets.
void ServeNewsPicture(const std::string& name, Response& response) {
    if (const auto picture = Assets::Read("news/" + name + ".png")) {
        response.set_content(*picture, "image/png");
    } else {
        response.status = NotFound;
    }
}

Database OpenDatabaseFor(const ServerOptions& options, std::filesystem::path& setAside) {
    try {
        // When this throws, its connection is closed before the handler below runs, so the files
        // are no longer in use when they are moved. Other database errors pass through, and the
        // file stays where it is.
        return OpenDatabase(options.Folder);
    } catch (const DamagedDatabaseError& error) {
        if (!options.SetsAsideDamagedDatabase) throw;
        Log::Warning("The server's database is damaged, and a fresh one takes its place: {0}", error.what());
        setAside = SetAsideDatabase(options.Folder);
        Log::Warning("The damaged database is kept as {0}", setAside.string());
        return OpenDatabase(options.Folder);
    }
}

std::string DataKeyOf(const ServerOptions& options) {
    std::string key =
        options.DataKey.empty() ? Assets::ReadJson("platform.json")["DataKey"].AsString() : options.DataKey;
    // Checked while the listener is being built, so a key of the wrong length stops the start
    // before a port is taken.
    if (key.size() != DataKeyLength) throw std::invalid_argument("The data key must have 16 characters");
    return key;
}

}  // namespace

// Owns the database, the HTTP server and its thread. Members are built in the order of their
// declaration and destroyed in reverse, and both orders matter here.
class LocalServer::Listener {
public:
    explicit Listener(const ServerOptions& options)
        : _db(OpenDatabaseFor(options, SetAsideDatabase)), _dataKey(DataKeyOf(options)) {
        // The socket options must be set before `Bind` makes the socket, and the routes must stand
        // before the thread takes its first request.
        Configure();
        AddRoutes();
        Bind(options.Port);
        // The port is bound by now, so a port that is taken throws from the constructor instead of
        // failing unseen on this thread.
        _thread = std::jthread([this] { _http.listen_after_bind(); });
        // Until then, `stop` would do nothing.
        while (!_http.is_running()) std::this_thread::yield();
    }
    // Makes the listening call return; otherwise the thread's join, which follows as the members
    // are destroyed, would wait for ever.
    ~Listener() { _http.stop(); }

    std::string Url() const { return Format("http://{0}:{1}", Loopback, Port); }

    // The port really bound, also when the options ask for 0. It is set before the thread starts
    // and not changed afterwards, so handlers read it without a lock.
    int Port = 0;
    // Before the database, which fills it in.
    std::filesystem::path SetAsideDatabase;

private:
    void Configure() {
        // The library takes ownership of the pool and deletes it.
        _http.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
        _http.set_payload_max_length(MaxBodyBytes);
        // One request for each connection: an idle one that was kept open would occupy one of the
        // few threads.
        _http.set_keep_alive_max_count(1);
        _http.set_keep_alive_timeout(1);
        if (Host::Current().IsVirtual()) {
            _http.set_read_timeout(VirtualClockTimeoutSeconds);
            _http.set_write_timeout(VirtualClockTimeoutSeconds);
        }
        _http.set_tcp_nodelay(true);
        _http.set_socket_options(&SetSocketOptions);
        _http.set_pre_routing_handler(&RefuseUnboundedBody);
        _http.set_exception_handler(&ReportFailure);
        _http.set_error_handler(httplib::Server::Handler(&DescribeFailure));
    }

    void AddRoutes() {
        for (const Route& route : Routes) {
            const std::string path = std::string("/purrlane/api/") + route.Path;
            // The route is copied into the handler, but `this` is a bare pointer; it holds because
            // the HTTP server is a member of the listener.
            const httplib::Server::Handler handler = std::bind_front(&Listener::ServeApi, this, route);
            route.Verb == Method::Get ? _http.Get(path, handler) : _http.Post(path, handler);
        }
        // The folder is matched but not captured: "/data/abc/shop.json" asks for "shop", as would
        // any other folder name.
        _http.Get(R"(/data/\w{1,32}/([\w-]{1,100})\.json)", std::bind_front(&Listener::ServeDataFile, this));
        _http.Get("/pages/([a-z]{1,32})",
                  [](const Request& request, Response& response) { ServePage(request.matches[1], response); });
        _http.Get("/news/([a-z0-9_-]{1,40})\\.png",
                  [](const Request& request, Response& response) { ServeNewsPicture(request.matches[1], response); });
        // The game's connection check.
        _http.Get("/", [](const Request&, Response& response) { response.set_content("Purr.\n", "text/plain"); });
    }

    void Bind(int port) {
        // 0 lets the system choose and gives the chosen port; a given port gives itself or, when
        // it cannot be bound, -1.
        Port = port == 0 ? _http.bind_to_any_port(Loopback) : _http.bind_to_port(Loopback, port) ? port : -1;
        if (Port < 0) throw std::runtime_error(Format("Could not listen on {0}:{1}", Loopback, port));
    }

    // The answer is only made once the transaction is on the disk.
    void ServeApi(const Route& route, const Request& request, Response& response) {
        // Comes before the lock, so that a delay does not hold up the other requests.
        Lateness::Delay();
        // Held until the answer is set: the connection serves one thread at a time, and a second
        // BEGIN on it would fail.
        const std::lock_guard lock(_dbMutex);
        Call call{.Db = _db, .DeviceId = request.get_header_value("device-id"), .BaseUrl = Url()};
        const Json answer = _db.Transaction([&] {
            // Null stands for a refused token and becomes 401 below, so a handler must not return
            // null itself. The body is not parsed until the token is accepted.
            if (route.Access == Needs::Token && !Accounts::Authenticate(call, BearerToken(request))) return Json();
            if (route.Verb == Method::Post) call.Body = Json::Parse(request.body).AsObject();
            return route.Handle(call);
        });
        // SQLite cannot checkpoint inside an open transaction, so this waits for the commit. The
        // lock is still held, so no other request comes between.
        if (route.Handle == &Accounts::Erase && call.Player != 0) _db.ForgetHistory();
        if (answer.IsNull()) {
            response.status = Unauthorised;
        } else {
            response.set_content(answer.ToString(), "application/json");
        }
    }

    void ServeDataFile(const Request& request, Response& response) {
        Lateness::Delay();
        const std::lock_guard lock(_dbMutex);
        if (const auto file = DataFiles::Download(_db, request.matches[1], _dataKey)) {
            response.set_content(*file, "text/plain");
        } else {
            response.status = NotFound;
        }
    }

    // Guards `_db`; take it before any use of the connection once the thread runs.
    std::mutex _dbMutex;
    Database _db;
    std::string _dataKey;
    httplib::Server _http;
    // Declared last, so it is destroyed first: it joins while the server, key and database that
    // its handlers use still exist.
    std::jthread _thread;
};

LocalServer::LocalServer(const ServerOptions& options) : _listener(std::make_unique<Listener>(options)) {}

// Defined here because the header only declares `Listener`, and deleting it needs the whole type.
LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return _listener->Port;
}

std::string LocalServer::Url() const {
    return _listener->Url();
}

const std::filesystem::path& LocalServer::SetAsideDatabase() const {
    return _listener->SetAsideDatabase;
}

}  // namespace Backend
