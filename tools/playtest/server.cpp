// The commands that reach the game's own server as its keeper would, through its database: its settings, mail for the
// player, and the crash reports it has been sent.
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "platform/accounts/player_account_manager.h"
#include "playtest.h"
#include "script_words.h"
#include "server/post_office.h"
#include "server/schema.h"
#include "server/settings.h"

namespace Purrlane {

using namespace PlaytestWords;

// As the server's keeper would, in its database; the game sees the change at its next request.
void Playtest::SetServer(const Words& words) {
    const auto setting = ParseEnum<Backend::Setting>(words[0]);
    if (!setting) throw std::runtime_error("the server has no setting " + words[0]);
    const int value = words[1] == "on" ? 1 : words[1] == "off" ? 0 : Strings::ParseInt(words[1]).value_or(-1);
    if (value < 0) throw std::runtime_error("expected on, off or a number");
    Backend::Database db = Backend::OpenDatabase(LaunchedHost().DataFolder);
    Backend::Settings::Set(db, *setting, value);
}

// The game quits, a file of its data folder is spoilt as a failing disk would leave it, cut to half its length or its
// first 4 KB overwritten, and the game starts again on the same data.
void Playtest::DamageFile(const Words& words) {
    constexpr std::size_t PageBytes = 4096;
    Quit();
    const std::filesystem::path file = LaunchedHost().DataFolder / words[0];
    std::string bytes = Files::Read(file).value_or("");
    if (bytes.empty()) throw std::runtime_error("the data folder has no " + words[0]);
    if (words[1] == "truncate") {
        bytes.resize(bytes.size() / 2);
    } else if (words[1] == "garble") {
        for (std::size_t i = 0; i < std::min(bytes.size(), PageBytes); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
    } else {
        throw std::runtime_error("expected truncate or garble");
    }
    Files::Write(file, bytes, Files::Access::OwnerOnly);
    Restart({});
}

// Like the server's `mail` subcommand, into the database of the game's own server, addressed to the player of the
// account that is signed in. The game finds it at its next look at the mailbox.
void Playtest::SendMail(const Words& words) {
    std::string message = words[0];
    if (message.size() > 1 && message.starts_with('"') && message.ends_with('"'))
        message = message.substr(1, message.size() - 2);
    const bool isCoupon = words.back() == "coupon";
    const std::size_t giftWords = words.size() - 1 - (isCoupon ? 1 : 0);
    if (giftWords != 0 && giftWords != 2) throw std::runtime_error("expected a message, then an item with its amount");
    if (isCoupon && giftWords == 0) throw std::runtime_error("a coupon needs an item and an amount");
    const std::string item = giftWords ? words[1] : "N";
    const auto amount = giftWords ? Strings::ParseInt(words[2]) : std::optional(1);
    if (!amount || *amount < 1) throw std::runtime_error("\"" + words[2] + "\" is not a whole number from 1 up");
    const std::string account = Scenes::ProjectContainer().Resolve<PlayerAccountManager>()->AccountID();
    const auto player = Strings::ParseInt64(account);
    if (!player) throw std::runtime_error("the game has no player on its server: a loaded world saves locally");
    Backend::Database db = Backend::OpenDatabase(LaunchedHost().DataFolder);
    db.Transaction([&] {
        if (isCoupon) {
            Backend::PostOffice::SendCoupon(db, *player, message, Format("{0}:{1}", item, *amount));
        } else {
            Backend::PostOffice::SendSupportMail(db, *player, message, item, *amount);
        }
        return true;
    });
}

// Read as the server's keeper would, from its database.
void Playtest::ExpectReport(const Words& words) {
    Backend::Database db = Backend::OpenDatabase(LaunchedHost().DataFolder);
    const Json newest = db.Row("SELECT report FROM reports ORDER BY id DESC LIMIT 1");
    if (newest.IsNull()) throw std::runtime_error("the server has no crash report");
    Check(ValueAt(Json::Parse(newest["report"].AsString()), words[0]), words);
}

}  // namespace Purrlane
