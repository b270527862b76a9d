#pragma once

#include "foundation/lib/prelude.h"
#include "platform/client/answers.h"

// What the failure events carry: the answer, and what was to happen on success, so that a handler can try again.
namespace Purrlane {

template <class Answer>
struct RemoteErrorEventArgs {
    Answer RemoteData;
    Callback<> InterruptedAction;

    bool HasErrors() const { return RemoteData.HasErrors(); }
    bool IsSuccessStatusCode() const { return RemoteData.IsSuccessStatusCode; }
    int StatusCode() const { return RemoteData.StatusCode; }
    const std::vector<Lumaro::ErrorCode>& Errors() const { return RemoteData.errors; }
};

struct LoginErrorEventArgs {
    /// None when an outside sign-in failed.
    std::optional<Lumaro::LoginData> LoginData;
    Callback<> InterruptedAction;
};

struct AddAccountErrorEventArgs {
    Lumaro::EmptyData AddAccountData;
};

struct RecoverUserErrorEventArgs {
    Lumaro::RecoveredUserData RecoveredUserData;
    Callback<const std::vector<Lumaro::RecoveredUser>&> InterruptedAction;
};

struct PlatformSettingsErrorEventArgs {
    Lumaro::JsonData Data;
    Callback<> InterruptedAction;
};

/// A failure to tell the player about. The texts are ready to show; closing the dialogue runs the action, if any.
struct RemoteErrorWithActionEventArgs {
    std::string ErrorTitle;
    std::string ErrorDescription;
    Callback<> OnHandledAction;
};

struct PersistenceErrorEventArgs {
    Lumaro::UserData UserData;
    Callback<> InterruptedAction;
};

}  // namespace Purrlane
