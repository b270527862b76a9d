#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "services/sharing/share_result.h"

namespace Quillmoor {

/// What a native share plug-in's result message says: pieces joined by "-", the action's name, then the result
/// ("success" or "cancelled", in any case), then the blocks "Reason:..." and "Data:...".
struct ShareCallbackMessage {
    static constexpr const char* InvalidFormat = "Invalid format";

    std::string ActionName;
    ShareResult Result = ShareResult::ServerPostError;
    std::string Reason;
    std::string Data;

    static ShareCallbackMessage Parse(std::string_view message);
    /// The block's value when it is "name:value" with that name in any case; "Invalid format" otherwise.
    static std::string ReadBlock(std::string_view block, std::string_view name);
};

/// The scene object that a native share plug-in calls by name with its result. It remembers what it was made for and
/// hands that back with the result.
template <class T>
class ShareCallbackObject : public Component {
public:
    void Initialise(T originalObject) { _originalObject = std::move(originalObject); }

    void OnResultCallback(const std::string& message) {
        ActionName.clear();
        Result = ShareResult::ServerPostError;
        Reason.clear();
        Data.clear();
        Log::Info("ShareCallbackObject received message \"{0}\"", message);
        const ShareCallbackMessage parsed = ShareCallbackMessage::Parse(message);
        ActionName = parsed.ActionName;
        Result = parsed.Result;
        Reason = parsed.Reason;
        Data = parsed.Data;
        Log::Info("ShareCallbackObject:\nActionName:{0}\nResult:{1}\nReason:{2}\nData:{3}", ActionName,
                  EnumName(Result), Reason, Data);
        OnResultReceived.Raise(_originalObject, ActionName, Result, Reason, Data);
    }

    std::string ActionName;
    ShareResult Result = ShareResult::ServerPostError;
    std::string Reason;
    std::string Data;

    Event<const T&, const std::string&, ShareResult, const std::string&, const std::string&> OnResultReceived;

private:
    T _originalObject{};
};

}  // namespace Quillmoor
