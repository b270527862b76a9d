#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/net/http.h"
#include "platform/client/constants.h"

namespace Lumaro {

/// What every answer of the platform has, whether it came from the server or was made up offline.
struct ReturnedData {
    /// The code of an answer whose body cannot be read.
    static constexpr ErrorCode Unreadable = ErrorCode::ERROR_UNKNOWN;

    std::vector<ErrorCode> errors;
    /// 0 for an answer made offline, and when none came.
    int StatusCode = 0;
    bool IsSuccessStatusCode = false;

    bool HasErrors() const { return !IsSuccessStatusCode || !errors.empty(); }
    /// With `inOfflineMode`, an answer from the cache or a refusal for being offline is no error.
    bool HasErrors(bool inOfflineMode) const;
    /// Each listed code excuses one occurrence.
    bool HasErrors(std::span<const ErrorCode> ignoredErrors) const;
    bool HasError(ErrorCode code) const;

    void Fields(Archive& archive) { archive("errors", errors); }
};

/// The record for an HTTP answer. The body of a failed one is not read; one that cannot be read leaves the record
/// empty but for the code `unreadable`.
template <class Answer>
Answer ProcessResponse(const HttpResponse& response, ErrorCode unreadable = Answer::Unreadable) {
    Answer answer;
    try {
        if (response.IsSuccess()) FromJsonText(response.Body, answer, JsonForm::Wire);
    } catch (const JsonError&) {
        // The parser's message quotes the body, which may hold a token, so it is not logged.
        answer = {};
        answer.errors = {unreadable};
    }
    answer.StatusCode = response.Status;
    answer.IsSuccessStatusCode = response.IsSuccess();
    return answer;
}

/// An answer that the client gives in the server's place.
template <class Answer>
Answer OfflineAnswer(std::optional<ErrorCode> code, Answer answer = {}) {
    answer.StatusCode = 0;
    answer.IsSuccessStatusCode = true;
    if (code) answer.errors.push_back(*code);
    return answer;
}

}  // namespace Lumaro
