#pragma once

#include <string>

#include "engine/core/enum.h"

/// The maker's library for talking to its online platform. It knows nothing of this game.
namespace Lumaro {

using namespace Engine;

namespace Constants {

inline constexpr std::string_view APINAME = "purrlane";
inline constexpr bool ENCRYPT_CACHE = true;
/// In seconds. The client stays offline for longer than this, so that a poor connection does not make it flicker.
inline constexpr int MIN_OFFLINE_TIME = 30;

// The names are also the stems of the error dialogues' text keys. The three OFFLINE codes never come from the server.
NAMED_ENUM(errors, ERROR_UNKNOWN, ERROR_SESSION_REGAINED, ERROR_OAUTH_TOKEN_CLIENT_ERROR, ERROR_GAME_SETTINGS_NOT_FOUND,
           ERROR_MAILIBOX_NOT_FOUND, ERROR_MAILITEM_NOT_FOUND, ERROR_USER_NOT_FOUND_IN_OUATH,
           ERROR_SOCIAL_ACCOUNT_COULD_NOT_BE_REMOVED, ERROR_MAILITEM_RECEPIENT_NOT_FOUND, ERROR_SOCIAL_ACCOUNT_EXISTS,
           ERROR_ACCOUNT_TYPE_NOT_SPECIFIED = 10, ERROR_OAUTH_CLIENT_NOT_FOUND, ERROR_ACCOUNT_NOT_FOUND_TO_CLAIM,
           ERROR_BANK_PARAMS_NOT_FOUND, ERROR_BANK_TRANS_NOT_FOUND, ERROR_CREATING_NEW_USER_ACCOUNT,
           ERROR_PARAMS_INCORRECT, ERROR_UPDATING_SESSION, ERROR_UPDATING_USER, ERROR_CREATING_LOG,
           ERROR_CREATING_MAILITEM = 20, ERROR_UPDATING_FRIENDS, ERROR_CURRENCY_NOT_FOUND, ERROR_GAME_IN_MAINTENANCE,
           ERROR_USER_MAINTENANCE, ERROR_RELOAD, ERROR_SAVING_CERT, ERROR_LOADING_CERT, ERROR_BANK_TRANS_NOT_SAVED,
           ERROR_INCORRECT_SEQUENCE, ERROR_USERGAME_MAINTENANCE = 30, ERROR_LOGGING_API_CALL, ERROR_SAVE_DATA_EMPTY,
           ERROR_FACEBOOK_LOGIN_FAILED, ERROR_MIGRATION_FAILED, ERROR_BANK_TRANS_CONFIRM_FAILED,
           ERROR_SOCIAL_ACCOUNT_EXISTS_UNMOVABLE, ERROR_INVALID_COUPON, ERROR_AUTH_DATA_UPDATE_REQUIRED,
           ERROR_BANK_TRANS_ALREADY_CONSUMED, ERROR_DESERIALISING_ON_RESUME = 40, OFFLINE_OK, OFFLINE_ERROR,
           OFFLINE_NOPE, ERROR_EXTERNAL_LOGIN_FAILED, ERROR_FRIEND_LIMIT_EXCEEDED, ERROR_DUPLICATED_FRIEND,
           ERROR_INVALID_FRIEND_CODE, ERROR_FRIEND_CODE_EXHAUSTED, ERROR_COUPON_INVALID, ERROR_COUPON_EXPIRED = 50,
           ERROR_COUPON_EXHAUSTED);

NAMED_ENUM(AccountTypes, MOBAGE = 1, FACEBOOK, GOOGLE_PLAY, GAME_CENTER, LCD, GUEST, AMAZON, TWITTER, APPLE);

/// Each endpoint's path below "/<APINAME>/api/".
namespace UrlEndpoints {
inline constexpr std::string_view SETTINGS = "settings";
inline constexpr std::string_view LOGIN = "loginNative";
inline constexpr std::string_view GETUSER = "user";
inline constexpr std::string_view SAVEUSER = "user";
inline constexpr std::string_view LOG = "log";
inline constexpr std::string_view ADD_ACCOUNT = "account/add";
inline constexpr std::string_view SPEND_HC = "hc/spend";
inline constexpr std::string_view ADD_HC = "hc/earn";
inline constexpr std::string_view INIT_HC = "hc/initialise";
inline constexpr std::string_view CHECK_MAILBOX = "mailbox";
inline constexpr std::string_view SUBSCRIBE = "subscribe";
inline constexpr std::string_view SESSION = "session";
inline constexpr std::string_view RECOVER_USER = "user/findByDeviceId";
inline constexpr std::string_view NEWS = "news";
inline constexpr std::string_view COUNTER_CHECK = "counter/value";
inline constexpr std::string_view COUNTER_INCREMENT = "counter/increment";
inline constexpr std::string_view COUPON_REDEEM = "coupon/redeem";
inline constexpr std::string_view ERASE_DATA = "account/delete-personal-data";
}  // namespace UrlEndpoints

}  // namespace Constants

using ErrorCode = Constants::errors;
using AccountTypes = Constants::AccountTypes;

}  // namespace Lumaro
