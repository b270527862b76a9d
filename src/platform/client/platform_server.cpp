// The mode, the requests and the queues. Logging in, loading and saving are in platform_server_user.cpp.
#include "platform/client/platform_server.h"

#include "engine/core/log.h"
#include "engine/os/application.h"

namespace Lumaro {
namespace {

using namespace Constants::UrlEndpoints;

/// The queues in the order of their replay.
const OrderedMap<CacheKey, std::string_view> QueueEndpoints = {{CacheKey::SPEND_HC, SPEND_HC},
                                                               {CacheKey::INIT_HC, INIT_HC},
                                                               {CacheKey::ADD_HC, ADD_HC},
                                                               {CacheKey::MARK_READ, SAVEUSER},
                                                               {CacheKey::ERROR_LOG, LOG}};

constexpr int BadRequest = 400;
constexpr int PayloadTooLarge = 413;

template <class Record>
Json OnWire(Record record) {
    return ToJson(record, JsonForm::Wire);
}

Json MarkReadTask(const Json& id) {
    const Json::Array marks = {Json::Object({{"mail_item_id", id}})};
    return Json::Object({{"platformTasks", Json::Object({{"mailItemRead", marks}})}});
}

bool IsWorthRepeating(const HttpResponse& response) {
    const bool isRecordAtFault = response.Status == BadRequest || response.Status == PayloadTooLarge;
    return !isRecordAtFault && ProcessResponse<EmptyData>(response).HasErrors();
}

JsonData ReadRaw(const HttpResponse& response) {
    return {{.StatusCode = response.Status, .IsSuccessStatusCode = response.IsSuccess()},
            response.IsSuccess() ? response.Body : ""};
}

}  // namespace

PlatformServer::PlatformServer(PlatformConfig config)
    : _config(std::move(config)), _cache(_config.DeviceId, _config.Cipher) {
    if (_cache.IsFilePresent(CacheKey::OFFLINE)) {
        _isOnline = false;
        _loadLocalGameFirst = true;
    }
}

void PlatformServer::Subscribe(Ref<IOfflineSubscribable> subscriber) {
    std::erase(_subcribers, nullptr);
    _subcribers.push_back(subscriber);
}

void PlatformServer::Unsubscribe(Ref<IOfflineSubscribable> subscriber) {
    if (const auto first = std::ranges::find(_subcribers, subscriber); first != _subcribers.end()) {
        _subcribers.erase(first);
    }
}

void PlatformServer::Notify(void (IOfflineSubscribable::*notice)()) {
    for (const auto& subscriber : std::vector(_subcribers)) {
        if (subscriber) std::invoke(notice, *subscriber);
    }
}

bool PlatformServer::IsOnline() const {
    return AccessToken ? _isOnline : IsDeviceConnectedToANetwork();
}

bool PlatformServer::IsDeviceConnectedToANetwork() const {
    return Application::IsNetworkReachable();
}

bool PlatformServer::IsAndroid() const {
    return Application::Platform() == RuntimePlatform::Android;
}

bool PlatformServer::IsAmazon() const {
    return IsAndroid() && Application::DeviceMaker() == "Amazon";
}

bool PlatformServer::LongEnough() const {
    if (!_wentOffline) return true;
    const auto seconds = static_cast<std::int64_t>((DateTime::UtcNow() - *_wentOffline).TotalSeconds());
    Log::Info("Checking... been offline for {0} seconds", seconds);
    return seconds > Constants::MIN_OFFLINE_TIME;
}

bool PlatformServer::UseOnlineMode() {
    const bool hasNetwork = IsDeviceConnectedToANetwork();
    const bool isLongEnough = LongEnough();
    if (!AccessToken) return hasNetwork;

    if (_isOnline && !hasNetwork) {
        GoOffline();
    } else if (!_isOnline && hasNetwork && isLongEnough) {
        GoOnline();
    }
    return hasNetwork && _isOnline;
}

bool PlatformServer::UseCredentials() {
    return !_config.IsLocalOnly && UseOnlineMode();
}

void PlatformServer::CheckConnectionStatus() {
    RequestHandler(_config.UrlBase).PerformGet({this, &PlatformServer::HandleConnectionStatus});
}

void PlatformServer::HandleConnectionStatus(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        if (_isOnline) GoOffline();
    } else if (!_isOnline) {
        if (LongEnough()) GoOnline();
    } else if (AccessToken) {
        ReplayQueues();  // Whatever failed in the last replay.
    }
}

void PlatformServer::GoOffline() {
    _cache.Write(CacheKey::OFFLINE, "offline");
    _isOnline = false;
    Notify(&IOfflineSubscribable::GoOffline);
    _wentOffline = DateTime::UtcNow();
}

// A subscriber that sends a request gets here a second time, and that inner call does the whole switch.
void PlatformServer::GoOnline() {
    if (!AccessToken || AccessToken->empty()) return;
    Notify(&IOfflineSubscribable::GoOnline);
    _cache.DeleteCacheFile(CacheKey::OFFLINE);
    _cache.DeleteCacheFile(CacheKey::PRIOR_SAVE);
    ReplayQueues();
    _isOnline = true;
    _wentOffline.reset();
}

RequestHandler PlatformServer::RequestTo(std::string_view endpoint) const {
    return RequestHandler(Format("{0}/{1}/api/{2}", _config.UrlBase, Constants::APINAME, endpoint));
}

RequestHandler PlatformServer::AuthorisedRequestTo(std::string_view endpoint) const {
    if (_deviceId.empty()) throw std::logic_error("Attempt to perform API call without device id.");
    if (!AccessToken) throw std::logic_error("Attempt to perform protected API call without login credentials.");
    RequestHandler request = RequestTo(endpoint);
    request.SetHeader("device-id", _deviceId);
    request.SetHeader("Authorization", "Bearer " + *AccessToken);
    return request;
}

template <class Answer>
RequestHandler::OnAnswer PlatformServer::Parsing(Reply<Answer> reply) {
    return {this, [reply](const HttpResponse& response) { reply(ProcessResponse<Answer>(response)); }};
}

template <class Answer>
void PlatformServer::Get(std::string_view endpoint, std::optional<ErrorCode> offlineCode, Reply<Answer> reply) {
    if (!UseCredentials()) return reply(OfflineAnswer<Answer>(offlineCode));
    AuthorisedRequestTo(endpoint).PerformGet(Parsing(reply));
}

template <class Answer>
void PlatformServer::Post(std::string_view endpoint, const Json& body, std::optional<ErrorCode> offlineCode,
                          Reply<Answer> reply) {
    if (!UseCredentials()) return reply(OfflineAnswer<Answer>(offlineCode));
    AuthorisedRequestTo(endpoint).PostJson(body.ToString(), Parsing(reply));
}

void PlatformServer::SendRecord(const Json& record, CacheKey queue, RequestHandler::OnAnswer onAnswer) {
    RequestHandler request = AuthorisedRequestTo(QueueEndpoints.at(queue));
    if (queue != CacheKey::MARK_READ) return request.PostJson(record.ToString(), onAnswer);
    request.SetHeader("is-diff", "n");
    request.SetHeader("save-seq", "0");
    request.PostJson(MarkReadTask(record["id"]).ToString(), onAnswer);
}

void PlatformServer::ReplayQueues() {
    for (const auto& [queue, endpoint] : QueueEndpoints) {
        for (const Json& record : _cache.Queued(queue)) Replay(record, queue);
        _cache.DeleteCacheFile(queue);
    }
}

void PlatformServer::Replay(const Json& record, CacheKey queue) {
    const auto requeue = [this, record, queue, logoutCount = _logoutCount](const HttpResponse& response) {
        if (logoutCount == _logoutCount && IsWorthRepeating(response)) _cache.Requeue(record, queue);
    };
    SendRecord(record, queue, {this, requeue});
}

template <class Record>
void PlatformServer::WriteLedger(Record record, CacheKey queue, Reply<HCTransactionData> reply) {
    if (UseCredentials()) return SendRecord(OnWire(record), queue, Parsing(reply));
    record.last_transaction = 0;
    Queue(record, queue);
    reply(OfflineAnswer<HCTransactionData>(ErrorCode::OFFLINE_OK));
}

void PlatformServer::InitialiseHCBalance(std::string source, int startBalance, Reply<HCTransactionData> reply) {
    WriteLedger(Lumaro::AddHC{{}, std::move(source), startBalance}, CacheKey::INIT_HC, reply);
}

void PlatformServer::AddHC(std::string source, int amount, int lastTransaction, Reply<HCTransactionData> reply) {
    WriteLedger(Lumaro::AddHC{{}, std::move(source), amount, lastTransaction}, CacheKey::ADD_HC, reply);
}

void PlatformServer::AddHC(std::string source, int amount, Reply<HCTransactionData> reply) {
    AddHC(std::move(source), amount, 0, reply);
}

void PlatformServer::SpendHC(std::string item, int cost, int quantity, int lastTransaction,
                             Reply<HCTransactionData> reply) {
    WriteLedger(Lumaro::SpendHC{{}, std::move(item), -cost, quantity, lastTransaction}, CacheKey::SPEND_HC, reply);
}

void PlatformServer::SpendHC(std::string item, int cost, int quantity, Reply<HCTransactionData> reply) {
    SpendHC(std::move(item), cost, quantity, 0, reply);
}

void PlatformServer::MarkAsRead(int id, Reply<EmptyData> reply) {
    const Lumaro::MarkAsRead record{{}, id};
    UseCredentials() ? SendRecord(OnWire(record), CacheKey::MARK_READ, Parsing(reply))
                     : Queue(record, CacheKey::MARK_READ);
}

void PlatformServer::LogError(ErrorLog log) {
    UseCredentials() ? SendRecord(OnWire(log), CacheKey::ERROR_LOG, {}) : Queue(log, CacheKey::ERROR_LOG);
}

void PlatformServer::GetSettings(Reply<JsonData> reply) {
    if (!UseOnlineMode()) {
        const auto cached = _cache.Read(CacheKey::SETTINGS);
        const ErrorCode code = cached ? ErrorCode::OFFLINE_OK : ErrorCode::OFFLINE_ERROR;
        return reply(OfflineAnswer(code, JsonData{.jsonString = cached.value_or("")}));
    }
    const auto cacheAndReply = [this, reply](const HttpResponse& response) {
        if (!ProcessResponse<EmptyData>(response).HasErrors()) _cache.Write(CacheKey::SETTINGS, response.Body);
        reply(ReadRaw(response));
    };
    RequestTo(SETTINGS).PerformGet({this, cacheAndReply});
}

void PlatformServer::EraseAccountData(Reply<JsonData> reply) {
    if (!UseCredentials()) return reply(OfflineAnswer<JsonData>(ErrorCode::OFFLINE_NOPE));
    const auto readCodes = [reply](const HttpResponse& response) {
        JsonData answer = ReadRaw(response);
        answer.errors = ProcessResponse<EmptyData>(response).errors;
        reply(answer);
    };
    AuthorisedRequestTo(ERASE_DATA).PerformGet({this, readCodes});
}

void PlatformServer::RecoverUser(const std::string& deviceId, Reply<RecoveredUserData> reply) {
    if (!UseOnlineMode()) return reply(OfflineAnswer<RecoveredUserData>(ErrorCode::OFFLINE_NOPE));
    RequestHandler request = RequestTo(RECOVER_USER);
    request.SetHeader("device-id", deviceId);
    request.PerformGet(Parsing(reply));
}

void PlatformServer::CheckMailbox(Reply<MailboxData> reply) {
    Get(CHECK_MAILBOX, std::nullopt, reply);
}

void PlatformServer::GetSession(Reply<SessionData> reply) {
    Get(SESSION, ErrorCode::OFFLINE_NOPE, reply);
}

void PlatformServer::CheckNews(Reply<NewsData> reply) {
    Get(NEWS, std::nullopt, reply);
}

void PlatformServer::AddAccount(UserAccountStruct account, Reply<EmptyData> reply) {
    Post(ADD_ACCOUNT, OnWire(std::move(account)), ErrorCode::OFFLINE_NOPE, reply);
}

void PlatformServer::SubcribeToNewsletter(const std::string& email, const std::string& lang,
                                          Reply<SubscriptionData> reply) {
    Post(SUBSCRIBE, Json::Object({{"email", email}, {"lang", lang}}), ErrorCode::OFFLINE_NOPE, reply);
}

void PlatformServer::PublicCounterCheck(const std::string& key, Reply<PublicCounterData> reply) {
    Post(COUNTER_CHECK, Json::Object({{"counter_key", key}}), std::nullopt, reply);
}

void PlatformServer::PublicCountersCheckAll(Reply<PublicCountersListData> reply) {
    Post(COUNTER_CHECK, Json::Object(), std::nullopt, reply);
}

void PlatformServer::PublicCounterIncrement(const std::string& key, int increment, Reply<PublicCounterData> reply) {
    Post(COUNTER_INCREMENT, Json::Object({{"counter_key", key}, {"increment", increment}}), std::nullopt, reply);
}

void PlatformServer::CouponRedeem(const std::string& code, Reply<EmptyData> reply) {
    Post(COUPON_REDEEM, Json::Object({{"code", code}}), ErrorCode::OFFLINE_ERROR, reply);
}

}  // namespace Lumaro
