/*
 * Keeps the values as one JSON object in memory and mirrors it to a file. Getters and setters
 * touch only the object; `Write` compares its text with `Written`, the text last handed over for
 * writing, and starts a background write if they differ. The destructor waits for that write and
 * makes the final one itself.
 */
#include "engine/os/preferences.h"

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Engine::Preferences {
namespace {

struct Store : Object {
    Store() {
        // With no file, or one that does not parse, `Values` stays an empty object. `Written` then
        // matches it, so the file is left alone until a value changes.
        try {
            if (const auto text = Files::Read(Path)) Values = Json::Parse(*text).AsObject();
        } catch (const JsonError& error) {
            Log::Warning("The preferences could not be read, so the defaults apply: {0}", error.what());
        }
        Written = Values.ToString();
        Runtime::Current().OnPause.Subscribe(this, &Store::Write);
    }
    ~Store() override {
        // An older write still under way could otherwise land after the final one. If it failed,
        // the emptied `Written` differs even from the "{}" of an empty object and forces a new
        // write.
        if (const auto failure = _lastWrite.Finish()) {
            Log::Warning(*failure);
            Written.clear();
        }
        const std::string text = Values.ToString();
        try {
            if (text != Written) Files::Write(Path, text);
        } catch (const FileError& error) {
            Log::Warning(error.what());
        }
    }

    /// On a thread: a screen that sets several values as it opens saves each time, and its frame waits for no disk.
    void Write() {
        ReportLastWrite();
        std::string text = Values.ToString();
        if (text == Written) return;
        // Set before the write has succeeded; `ReportLastWrite` clears it again on failure.
        Written = text;
        _lastWrite = Files::WriteInBackground(Path, std::move(text));
    }

    /// A write that failed is told once it has finished, and the next `Write` tries again.
    void ReportLastWrite() {
        if (!_lastWrite.IsFinished()) return;
        if (const auto failure = std::exchange(_lastWrite, {}).Finish()) {
            Log::Warning(*failure);
            Written.clear();
        }
    }

    const std::filesystem::path Path = Host::Current().PreferencesFolder / "preferences.json";
    Json Values = Json::Object();
    std::string Written;

private:
    Files::BackgroundWrite _lastWrite;
};

Json& Values() {
    return Runtime::Get<Store>().Values;
}

template <class T, class Read>
T Get(std::string_view key, T fallback, Read read) {
    // The readers throw on a value of another type, so a text stored under a key that `GetInt`
    // asks for gives the fallback.
    try {
        return HasKey(key) ? std::invoke(read, Values()[key]) : fallback;
    } catch (const JsonError&) {
        return fallback;
    }
}

}  // namespace

bool HasKey(std::string_view key) {
    return Values().Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, &Json::AsInt);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback, &Json::AsFloat);
}

std::string GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback), &Json::AsString);
}

void SetInt(std::string_view key, int value) {
    Values().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Values().Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Values().Set(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    Values().Remove(key);
}

// The file keeps the old values until the next `Write` or the end of the run.
void DeleteAll() {
    Values() = Json::Object();
}

void Save() {
    Runtime::Get<Store>().Write();
}

}  // namespace Engine::Preferences
