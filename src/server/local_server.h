#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Backend {

struct ServerOptions {
    /// Where the database is kept.
    std::filesystem::path Folder;
    /// 0 takes any free one.
    int Port = 0;
    /// The 16 characters that encipher the data files. Empty: "DataKey" of the baked `platform.json`.
    std::string DataKey;
    /// A database that is found damaged is set aside and a fresh one made, rather than refused. The game's own server
    /// does this: its players' cafés come back from the copies that the game keeps.
    bool SetsAsideDamagedDatabase = false;
};

/// Serves the platform's protocol, the data files and the game's web pages to this machine alone, on threads of its
/// own, for as long as it exists. The `Host` must outlive it.
class LocalServer {
public:
    /// Requests can be sent as soon as this returns. Throws when the database or the port cannot be opened.
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

    int Port() const;
    /// "http://127.0.0.1:PORT"
    std::string Url() const;
    /// Where a damaged database was put at the start; empty when there was none.
    const std::filesystem::path& SetAsideDatabase() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace Backend
