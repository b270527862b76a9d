// Logging in, and keeping the saved world both on the server and in the cache.
#include "engine/core/log.h"
#include "platform/client/platform_server.h"

namespace Lumaro {
namespace {

using namespace Constants::UrlEndpoints;

constexpr int Ok = 200;

Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

/// A cached body, to be read like the answer that it once was.
HttpResponse AsResponse(std::string body) {
    return {.Status = Ok, .Body = std::move(body)};
}

// A save answer with no body gets this code whatever its status, in place of the codes it had, so
// a caller can't take silence from the server for a confirmed save.
UserData ReadSaveAnswer(const HttpResponse& response) {
    constexpr ErrorCode Unreadable = ErrorCode::ERROR_DESERIALISING_ON_RESUME;
    UserData answer = ProcessResponse<UserData>(response, Unreadable);
    if (response.Body.empty()) answer.errors = {Unreadable};
    return answer;
}

}  // namespace

void PlatformServer::Login(const LoginRequest& login, Reply<LoginData> reply) {
    // Kept before the mode is checked, so an offline login records the device id too.
    _deviceId = login.deviceId;
    if (!UseOnlineMode()) return reply(OfflineLogin());

    const Json body = Json::Object({{"userId", login.userId},
                                    {"storeUserId", login.storeUserId},
                                    {"socialType", static_cast<int>(login.socialType)},
                                    {"access_token", TextOrNull(login.access_token)},
                                    {"name", TextOrNull(login.name)},
                                    {"email", TextOrNull(login.email)}});
    RequestHandler request = RequestTo(LOGIN);
    request.SetHeader("device-id", _deviceId);
    request.PostJson(body.ToString(),
                     {this, [this, reply](const HttpResponse& response) { reply(HandleLogin(response)); }});
}

// Stands in for the server with the last login answer that HandleLogin cached, and restores
// `_userId` from it, which CacheSave needs to mark worlds saved offline.
LoginData PlatformServer::OfflineLogin() {
    const auto cached = ProcessResponse<LoginData>(AsResponse(_cache.Read(CacheKey::LOGIN_DATA).value_or("")));
    if (cached.HasErrors()) return OfflineAnswer<LoginData>(ErrorCode::OFFLINE_ERROR);
    _userId = cached.userAccount.user_id;
    // The code is appended to `errors`, so plain HasErrors() is true even for this good answer;
    // HasErrors(true) excuses it.
    return OfflineAnswer(ErrorCode::OFFLINE_OK, cached);
}

LoginData PlatformServer::HandleLogin(const HttpResponse& response) {
    const auto answer = ProcessResponse<LoginData>(response);
    // Returning here leaves the cached login and `_userId` of the last good login as they were.
    if (answer.HasErrors()) return answer;

    _cache.Write(CacheKey::LOGIN_DATA, response.Body);
    _userId = answer.userAccount.user_id;
    // A world cached for user "17" is deleted when "42" logs in, so that it can't win in
    // ChooseNewerCopy under the wrong account. An answer without a user id deletes nothing.
    if (const auto local = GetLocalUserData(); local && !_userId.empty() && local->user.id != _userId) {
        Log::Info(
            "Deleting local cached user data because its user id: {0} does not match the logged in account user id: "
            "{1}",
            local->user.id, _userId);
        _cache.DeleteCacheFile(CacheKey::USER_DATA);
    }
    return answer;
}

void PlatformServer::Logout() {
    _cache.DeleteAll();
    ++_logoutCount;
}

// The world is JSON text inside the JSON record, so it is parsed in a second step. If that step
// fails, the other fields stay filled in, and `save_seq` still counts in ChooseNewerCopy.
UserData PlatformServer::ReadUser(const HttpResponse& response) const {
    UserData answer = ProcessResponse<UserData>(response);
    if (answer.HasErrors()) return answer;
    try {
        const std::string& bucket = answer.userGameBucketsJson;
        answer.userGameBucketsJson = _config.ReadBucket(bucket.empty() ? Json() : Json::Parse(bucket));
    } catch (const JsonError& error) {
        Log::Warning("The saved world is unreadable: {0}", error.what());
        answer.errors = {UserData::Unreadable};
    }
    return answer;
}

// Gives nothing when the file is missing or its content has errors. The copy comes back as a
// success without an offline code, because each caller sets the codes that suit it.
std::optional<UserData> PlatformServer::GetLocalUserData() const {
    auto cached = _cache.Read(CacheKey::USER_DATA);
    if (!cached) return std::nullopt;
    const UserData local = ReadUser(AsResponse(std::move(*cached)));
    if (local.HasErrors()) return std::nullopt;
    return OfflineAnswer(std::nullopt, local);
}

void PlatformServer::GetUser(Reply<UserData> reply) {
    if (!UseCredentials() || _loadLocalGameFirst) return GetUserOffline(reply);
    AuthorisedRequestTo(GETUSER).PerformGet(
        {this, [this, reply](const HttpResponse& response) { reply(ChooseNewerCopy(response)); }});
}

void PlatformServer::GetUserOffline(Reply<UserData> reply) {
    // The flag must be cleared before GetUser is called below, or the two methods would call each
    // other without end when there is no local copy.
    const bool wasTriedFirst = std::exchange(_loadLocalGameFirst, false);
    if (const auto local = GetLocalUserData()) {
        // The server was not asked, so the cached world has to be treated as the newer one until
        // ChooseNewerCopy compares the two.
        _isCacheAhead = true;
        reply(OfflineAnswer(ErrorCode::OFFLINE_OK, *local));
    } else if (wasTriedFirst) {
        GetUser(reply);
    } else {
        reply(OfflineAnswer<UserData>(ErrorCode::OFFLINE_ERROR));
    }
}

// A failed answer has the sequence 0, so in an outage any copy that was ever saved wins.
UserData PlatformServer::ChooseNewerCopy(const HttpResponse& response) {
    UserData remote = ReadUser(response);
    auto local = GetLocalUserData();
    // With 8 in the cache and 7 on the server the local copy wins; with 8 on both, the server's
    // does.
    _isCacheAhead = local && local->userGame.save_seq > remote.userGame.save_seq;
    if (_isCacheAhead) {
        // The caller gets a playable world together with the codes the server sent. The status
        // stays that of the local copy: 0, and a success.
        local->errors = remote.errors;
        return *local;
    }
    // The body is stored as it came, not `remote`, whose world has already been through
    // ReadBucket; the next read passes it through there again.
    if (!remote.HasErrors()) _cache.Write(CacheKey::USER_DATA, response.Body);
    return remote;
}

void PlatformServer::SaveUser(const std::optional<User>& user, UserGame& userGame, std::string bucket,
                              Reply<UserData> reply) {
    // Checked before the mode, so it throws offline too, and before the sequence is raised.
    if (userGame.id == 0) throw PlayerIDInvalidException("userGame id is 0");
    if (UseCredentials()) {
        SaveToServer(user, userGame, std::move(bucket), reply);
    } else if (!bucket.empty()) {
        reply(SaveLocally(user, userGame, std::move(bucket)));
    }
}

void PlatformServer::SaveToServer(std::optional<User> user, UserGame& userGame, std::string bucket,
                                  Reply<UserData> reply) {
    RequestHandler request = AuthorisedRequestTo(SAVEUSER);
    // Suppose the cache is ahead at 8 and the record alone were posted as 9: the next GetUser
    // would find 9 above 8 and replace the newer cached world with the server's older one. Sending
    // the cached world along prevents that.
    if (bucket.empty() && _isCacheAhead) bucket = GetLocalUserData().value_or(UserData()).userGameBucketsJson;
    // Raised in the caller's own record, and before anything is written, so that the cache, the
    // body and the `save-seq` header carry the same number.
    ++userGame.save_seq;
    // Cached before posting: if the post fails, the cached copy has the higher sequence and wins
    // at the next GetUser. It also has to precede the move of `bucket` into the body.
    if (!bucket.empty()) CacheSave(user, userGame, bucket);

    Json body = Json::Object();
    if (user) body.Set("user", ToJson(*user, JsonForm::Wire));
    body.Set("userGame", ToJson(userGame, JsonForm::Wire));
    if (!bucket.empty()) body.Set("userGameBucket", Json::Raw{std::move(bucket)});
    body.Set("return_user", true);

    request.SetHeader("is-diff", "n");
    request.SetHeader("save-seq", std::to_string(userGame.save_seq));
    request.SetHeader("new-save", "y");
    request.PostJson(body.ToString(),
                     {this, [reply](const HttpResponse& response) { reply(ReadSaveAnswer(response)); }});
}

// The sequence rises once for each spell offline, however many saves there are.
UserData PlatformServer::SaveLocally(const std::optional<User>& user, UserGame& userGame, std::string bucket) {
    // The marker file tells whether this spell has been counted. From 7, the first offline save
    // makes 8 and writes "8"; a second one finds the file and stays at 8.
    const bool isFirst = !_cache.IsFilePresent(CacheKey::PRIOR_SAVE);
    if (isFirst) ++userGame.save_seq;
    const UserData saved = CacheSave(user, userGame, std::move(bucket));
    // Written after the world, so a marker never stands for a raised sequence that was not yet
    // handed to the cache.
    if (isFirst) _cache.Write(CacheKey::PRIOR_SAVE, std::to_string(userGame.save_seq));
    return OfflineAnswer(ErrorCode::OFFLINE_OK, saved);
}

// The cached form has the shape of the server's answer, so that both are read alike.
UserData PlatformServer::CacheSave(const std::optional<User>& user, const UserGame& userGame, std::string bucket) {
    UserData saved;
    saved.time = static_cast<std::uint32_t>(DateTime::UtcNow().ToUnixSeconds());
    // Without a user from the caller, the one in the cached copy is carried over, so it must be
    // read before the write below replaces that file.
    saved.user =
        user ? *user : ProcessResponse<UserData>(AsResponse(_cache.Read(CacheKey::USER_DATA).value_or(""))).user;
    // Without the id, the next login would take this copy for somebody else's and delete it.
    if (saved.user.id.empty()) saved.user.id = _userId;
    saved.userGame = userGame;
    saved.userGameBucketsJson = std::move(bucket);
    _cache.Write(CacheKey::USER_DATA, ToJsonText(saved, JsonForm::Wire));
    _isCacheAhead = true;
    return saved;
}

}  // namespace Lumaro
