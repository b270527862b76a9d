#pragma once

#include "engine/core/date_time.h"
#include "platform/client/answers.h"
#include "platform/client/mailbox_data.h"
#include "platform/client/news_data.h"
#include "platform/client/offline_subscribable.h"
#include "platform/client/platform_cache.h"
#include "platform/client/request_handler.h"
#include "platform/client/request_records.h"

namespace Lumaro {

/// Thrown on saving a game record that the server has not given an id.
class PlayerIDInvalidException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The little of the platform client that the store needs.
class IPlatformServer {
public:
    virtual ~IPlatformServer() = default;
    virtual bool IsAndroid() const = 0;
    virtual bool IsAmazon() const = 0;
    virtual void LogError(ErrorLog log) = 0;
};

struct LoginRequest {
    std::string deviceId;
    std::string userId;
    std::string storeUserId;
    AccountTypes socialType = AccountTypes::GUEST;
    std::string access_token;
    std::string name;
    std::string email;
};

/// The game's only road to the platform server. Online, an operation sends one request, never retries, and answers in
/// a later frame. Offline, it answers before it returns, from the cache or with an `OFFLINE_` code, and writes wait in
/// a queue. Going online without a login throws `std::logic_error`, unless the operation needs none.
class PlatformServer : public Object, public IPlatformServer {
public:
    template <class Answer>
    using Reply = Callback<const Answer&>;

    explicit PlatformServer(PlatformConfig config);

    void SetUrlBase(std::string urlBase) { _config.UrlBase = std::move(urlBase); }
    const std::string& UrlBase() const { return _config.UrlBase; }
    const std::string& DeviceId() const { return _config.DeviceId; }
    const PlatformCache& Cache() const { return _cache; }

    // The mode.
    void Subscribe(Ref<IOfflineSubscribable> subscriber);
    void Unsubscribe(Ref<IOfflineSubscribable> subscriber);
    /// Before a login, whether the device has a network.
    bool IsOnline() const;
    bool IsDeviceConnectedToANetwork() const;
    /// Asks whether the server is there, and changes the mode to match.
    void CheckConnectionStatus();
    void GoOffline();
    void GoOnline();

    // These need no login.
    bool IsAndroid() const override;
    bool IsAmazon() const override;
    void GetSettings(Reply<JsonData> reply);
    void RecoverUser(const std::string& deviceId, Reply<RecoveredUserData> reply);
    void Login(const LoginRequest& login, Reply<LoginData> reply);
    /// Deletes every cached answer, queue and marker.
    void Logout();

    // The saved game.
    /// Answers with the newer of the server's copy and the local one; with the local one also when the request fails.
    void GetUser(Reply<UserData> reply);
    /// Raises `userGame.save_seq`, caches the world and posts it. An empty bucket saves the game record alone; offline,
    /// that does nothing and is not answered.
    void SaveUser(const std::optional<User>& user, UserGame& userGame, std::string bucket, Reply<UserData> reply);

    // The hard-currency ledger. A cost is positive.
    void InitialiseHCBalance(std::string source, int startBalance, Reply<HCTransactionData> reply);
    void AddHC(std::string source, int amount, int lastTransaction, Reply<HCTransactionData> reply);
    void AddHC(std::string source, int amount, Reply<HCTransactionData> reply);
    void SpendHC(std::string item, int cost, int quantity, int lastTransaction, Reply<HCTransactionData> reply);
    void SpendHC(std::string item, int cost, int quantity, Reply<HCTransactionData> reply);

    void CheckMailbox(Reply<MailboxData> reply);
    /// Offline, this is not answered.
    void MarkAsRead(int id, Reply<EmptyData> reply);
    void LogError(ErrorLog log) override;
    void AddAccount(UserAccountStruct account, Reply<EmptyData> reply);
    void EraseAccountData(Reply<JsonData> reply);
    void SubcribeToNewsletter(const std::string& email, const std::string& lang, Reply<SubscriptionData> reply);
    void GetSession(Reply<SessionData> reply);
    void CheckNews(Reply<NewsData> reply);
    void PublicCounterCheck(const std::string& key, Reply<PublicCounterData> reply);
    void PublicCountersCheckAll(Reply<PublicCountersListData> reply);
    void PublicCounterIncrement(const std::string& key, int increment, Reply<PublicCounterData> reply);
    void CouponRedeem(const std::string& code, Reply<EmptyData> reply);

    /// The bearer token, which whoever logs in copies here from the answer. Never log it.
    std::optional<std::string> AccessToken;

private:
    bool UseOnlineMode();
    bool UseCredentials();
    bool LongEnough() const;
    void HandleConnectionStatus(const HttpResponse& response);
    void Notify(void (IOfflineSubscribable::*notice)());

    RequestHandler RequestTo(std::string_view endpoint) const;
    RequestHandler AuthorisedRequestTo(std::string_view endpoint) const;
    template <class Answer>
    RequestHandler::OnAnswer Parsing(Reply<Answer> reply);
    template <class Answer>
    void Get(std::string_view endpoint, std::optional<ErrorCode> offlineCode, Reply<Answer> reply);
    template <class Answer>
    void Post(std::string_view endpoint, const Json& body, std::optional<ErrorCode> offlineCode, Reply<Answer> reply);

    template <class Record>
    void Queue(const IEnqueable<Record>& record, CacheKey queue) {
        if (!_config.IsLocalOnly) _cache.Queue(record, queue);
    }
    void SendRecord(const Json& record, CacheKey queue, RequestHandler::OnAnswer onAnswer);
    template <class Record>
    void WriteLedger(Record record, CacheKey queue, Reply<HCTransactionData> reply);
    void ReplayQueues();
    void Replay(const Json& record, CacheKey queue);

    LoginData OfflineLogin();
    LoginData HandleLogin(const HttpResponse& response);
    UserData ReadUser(const HttpResponse& response) const;
    std::optional<UserData> GetLocalUserData() const;
    void GetUserOffline(Reply<UserData> reply);
    UserData ChooseNewerCopy(const HttpResponse& response);
    UserData CacheSave(const std::optional<User>& user, const UserGame& userGame, std::string bucket);
    void SaveToServer(std::optional<User> user, UserGame& userGame, std::string bucket, Reply<UserData> reply);
    UserData SaveLocally(const std::optional<User>& user, UserGame& userGame, std::string bucket);

    PlatformConfig _config;
    PlatformCache _cache;
    std::vector<Ref<IOfflineSubscribable>> _subcribers;
    std::string _deviceId;
    std::string _userId;
    bool _isOnline = true;
    bool _loadLocalGameFirst = false;
    std::optional<DateTime> _wentOffline;
    /// The cached world may be newer than the server's, so no post may raise the sequence without it.
    bool _isCacheAhead = false;
    /// Tells the failure of an earlier player's request from this one's.
    int _logoutCount = 0;
};

}  // namespace Lumaro
