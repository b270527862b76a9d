// purrlane-server: runs the platform server alone, or changes its database. See docs/server.md.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/host.h"
#include "server/data_files.h"
#include "server/local_server.h"
#include "server/post_office.h"
#include "server/schema.h"
#include "server/settings.h"

namespace {

using namespace Backend;

constexpr int DefaultPort = 8640;

/// The program's flags, and what each subcommand does with them.
class Program {
public:
    Program() {
        // At most one subcommand. Fallthrough lets the program's own flags follow it, as in
        // "players --data-dir folder".
        App.fallthrough()->require_subcommand(0, 1);
        App.add_option("--data-dir", _server.Folder, "The database's folder (default: the game's own)");
        App.add_option("--port", _server.Port, "0 takes any free one")
            ->check(CLI::Range(0, 65535))
            ->capture_default_str();
        App.add_option("--data-key", _server.DataKey, "Enciphers the data files (default: the game's own)");
        // This callback runs with a subcommand too, so it must check that there was none before it
        // serves.
        App.callback([this] {
            if (App.get_subcommands().empty()) Serve();
        });
        AddPlayers();
        AddMail();
        AddMaintenance();
        AddVersions();
        AddDataFiles();
    }

    CLI::App App{"Purrlane's platform server. Without a subcommand it serves this machine until it is interrupted."};

private:
    void Serve() const {
        // Blocked before the server's threads start, so that only this thread hears them.
        sigset_t endings;
        // New threads inherit the signal mask, and `sigwait` needs the signals blocked. Unblocked,
        // an interrupt would end the process before the server's destructor ran.
        sigemptyset(&endings);
        sigaddset(&endings, SIGINT);
        sigaddset(&endings, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &endings, nullptr);

        const LocalServer server(_server);
        // `Url` holds the port really bound, which is the way to learn it after "--port 0". The
        // flush brings the line out before the long wait, even into a pipe.
        std::cout << "Serving " << server.Url() << " from " << _server.Folder.string() << '\n' << std::flush;
        int ending = 0;
        // Takes the signal in place of its default action; the server then stops as it leaves this
        // scope, and the program ends normally.
        sigwait(&endings, &ending);
    }

    // Adds a subcommand whose action runs in one transaction. The database is opened only when the
    // callback runs, after the flags are parsed, so `--data-dir` counts wherever it stands. The
    // action is copied, since it outlives this call.
    CLI::App& AddCommand(const char* name, const char* description, std::function<void(Database&)> action) {
        return *App.add_subcommand(name, description)->callback([this, action] {
            Database db = OpenDatabase(_server.Folder);
            db.Transaction([&] {
                action(db);
                // `Transaction` keeps the work's result in a variable, so the work has to return
                // something.
                return true;
            });
        });
    }

    void AddPlayers() {
        AddCommand("players", "List the players", [](Database& db) {
            for (const Json& row : db.Rows("SELECT id, public, updated_on FROM players WHERE NOT is_erased")) {
                std::cout << Format("{0,5}  saved {1} UTC  {2}\n", row["id"],
                                    DateTime::FromUnixSeconds(row["updated_on"].AsInt64()), row["public"].AsString());
            }
        });
    }

    void AddMail() {
        CLI::App& mail = AddCommand("mail", "Send a player a message, with or without a gift", [this](Database& db) {
            // A coupon carries item and count as one code, such as "HC:20"; support mail keeps
            // them apart.
            _isCoupon ? PostOffice::SendCoupon(db, _player, _message, Format("{0}:{1}", _item, _amount))
                      : PostOffice::SendSupportMail(db, _player, _message, _item, _amount);
        });
        mail.add_option("player", _player, "The number shown in the game's settings")->required();
        mail.add_option("message", _message)->required();
        // Left out, the item stays "N", which is no gift. An amount or a coupon makes no sense
        // without an item, so both flags require this one.
        CLI::Option* item = mail.add_option("--item", _item, "HC, SC, Tokens or an item's id");
        mail.add_option("--amount", _amount)->check(CLI::PositiveNumber)->capture_default_str()->needs(item);
        mail.add_flag("--coupon", _isCoupon, "Send it as a coupon")->needs(item);
    }

    void AddMaintenance() {
        AddCommand("maintenance", "Close or open the server to the game",
                   [this](Database& db) { Settings::Set(db, Setting::Maintenance, _state == "on"); })
            .add_option("state", _state)
            ->required()
            ->check(CLI::IsMember({"on", "off"}));
    }

    void AddVersions() {
        CLI::App& versions = AddCommand("versions", "Set and show the versions", [this](Database& db) {
            // The options below have already made an entry for each of the four settings, so all
            // four are shown, and only those given a flag are changed first.
            for (const auto& [setting, value] : _versions) {
                if (value) Settings::Set(db, setting, *value);
                std::cout << Format("{0}: {1}\n", setting, Settings::Get(db, setting));
            }
        });
        // The option keeps a reference to the map's value. Adding further entries to a `std::map`
        // does not move it, so the references stay good.
        versions.add_option("--server", _versions[Setting::Version], "A change makes running games reload");
        versions.add_option("--min", _versions[Setting::MinBuild], "Older builds must update");
        versions.add_option("--recommended", _versions[Setting::RecommendedBuild], "Older builds are asked to update");
        versions.add_option("--max-analytics", _versions[Setting::MaxAnalyticsBuild], "Newer builds send no analytics");
    }

    void AddDataFiles() {
        CLI::App& publish = AddCommand("publish", "Replace the game's tables of the same names", [this](Database& db) {
            // The table is named after the file without its folder and extension:
            // "tables/shop.json" replaces "shop".
            for (const std::filesystem::path file : _files) {
                DataFiles::Publish(db, file.stem(), Files::Read(file).value_or(""));
            }
        });
        publish.add_option("files", _files)->required()->check(CLI::ExistingFile);

        CLI::App& withdraw = AddCommand("withdraw", "Go back to the game's own tables", [this](Database& db) {
            for (const std::string& name : _files) {
                // Throwing rolls back the whole command: when the second of two names is not
                // published, the first stays published too.
                if (!DataFiles::Withdraw(db, name)) throw std::invalid_argument(name + " is not published");
            }
        });
        withdraw.add_option("names", _files)->required();
    }

    // Reads the current `Host` as the program is built, so one must exist by then.
    ServerOptions _server{.Folder = Host::Current().DataFolder, .Port = DefaultPort};
    std::int64_t _player = 0;
    std::string _message;
    std::string _item = "N";
    int _amount = 1;
    bool _isCoupon = false;
    std::string _state;
    std::map<Setting, std::optional<int>> _versions;
    // Paths for `publish`, table names for `withdraw`; they can share it because only one
    // subcommand runs.
    std::vector<std::string> _files;
};

}  // namespace

int main(int argc, char** argv) {
    try {
        // Made before the program, which asks it for the data folder, and destroyed after it.
        const Host host;
        Program program;
        try {
            program.App.parse(argc, argv);
            return 0;
        } catch (const CLI::ParseError& error) {
            // The library also throws for `--help`; `exit` prints the help or the error and gives
            // the matching exit code.
            return program.App.exit(error);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
