/*
 * Copies a picture into the host's pictures folder under a cleaned, time-stamped name and tells
 * how it went. The share sheet and the social post both go through `SaveCopy`, which reads the
 * source whole, finds a free name and writes the bytes there. The share sheet drops the returned
 * path, so `OnCopySaved` is how its success becomes known; the social post also turns the path
 * into an answer for the next frame.
 */
#include "device/desktop/desktop_picture_share.h"

#include <cctype>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/task_runner.h"

namespace Purrlane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LongestStem = 40;

// The parameters are taken by value because the coroutine resumes after `SharePicture` has
// returned, when references to its locals would dangle.
Engine::Routine AnswerNextFrame(Engine::Callback<bool, const std::string&> onAnswer, bool posted, std::string text) {
    co_await Engine::NextFrame();
    onAnswer(posted, text);
}

}  // namespace

// With the stamp "T", "My cat.jpg" becomes "My-cat-T.png", and "!a.png" becomes "Picture-a-T.png":
// a name never starts with '-'.
std::string DesktopPictureShare::CopyNameFor(const fs::path& source, const std::string& timeStamp) {
    std::string stem;
    for (const char c : source.stem().string()) {
        if (stem.size() == LongestStem) break;
        // `std::isalnum` is undefined for negative values, hence the cast for bytes above 127.
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        stem += plain ? c : '-';
    }
    if (stem.empty() || stem.front() == '-') stem.insert(0, "Picture");
    return stem + "-" + timeStamp + ".png";
}

std::optional<fs::path> DesktopPictureShare::SaveCopy(const fs::path& source) {
    const std::optional<std::string> bytes = Engine::Files::Read(source);
    if (!bytes) {
        Engine::Log::Warning("There is no picture at {0} to keep a copy of", source.string());
        return std::nullopt;
    }
    const Engine::Host& host = Engine::Host::Current();
    const std::string stamp = host.UtcNow().ToLocalTime().ToString("yyyy-MM-dd-HHmmss");
    fs::path copy = host.PicturesFolder / CopyNameFor(source, stamp);
    // Two shares in one second keep both copies.
    for (int n = 2; Engine::Files::Exists(copy); ++n) {
        // The number joins the stamp, so the second copy ends in "-2.png" and the third in
        // "-3.png".
        copy = host.PicturesFolder / CopyNameFor(source, stamp + "-" + std::to_string(n));
    }
    try {
        Engine::Files::Write(copy, *bytes);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The copy of the picture could not be kept in {0}: {1}", host.PicturesFolder.string(),
                             error.what());
        return std::nullopt;
    }
    Engine::Log::Info("A copy of the picture is in {0}", copy.string());
    OnCopySaved.Raise(copy.string());
    return copy;
}

void DesktopPictureShare::Open(const ShareSheetRequest& request) {
    SaveCopy(request.FilePath);
}

void DesktopPictureShare::SharePicture(const std::string& filePath, const std::string& fileDisplayName,
                                       const std::string& message, const std::string& hashTag,
                                       Engine::Callback<bool, const std::string&> onAnswer) {
    Engine::Log::Info("Posting {0} with \"{1} {2}\"", fileDisplayName, message, hashTag);
    const std::optional<fs::path> copy = SaveCopy(filePath);
    Engine::TaskRunner::Run(this, AnswerNextFrame(std::move(onAnswer), copy.has_value(),
                                                  copy ? copy->string() : "the picture could not be copied"));
}

}  // namespace Purrlane
