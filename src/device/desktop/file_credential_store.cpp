/*
 * Keeps the secrets together in one JSON object. Nothing is cached: `Get` reads the file afresh,
 * and `Set` reads it, changes one entry and writes it all back.
 */
#include "device/desktop/file_credential_store.h"

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Purrlane {

using namespace Engine;

namespace {

std::filesystem::path StorePath() {
    return Host::Current().DataFolder / "credentials.json";
}

Json ReadStore() {
    try {
        // A store that does not exist yet counts as an empty object, so the first `Get` or `Set`
        // needs no special case.
        return Json::Parse(Files::Read(StorePath()).value_or("{}")).AsObject();
    } catch (const JsonError&) {
        Log::Warning("The stored credentials are unreadable");
        return Json::Object();
    }
}

}  // namespace

std::string FileCredentialStore::Get(std::string_view name) const {
    const Json store = ReadStore();
    return store[name].IsString() ? store[name].AsString() : "";
}

void FileCredentialStore::Set(std::string_view name, const std::string& secret) {
    Json store = ReadStore();
    // The old entry goes first and only a non-empty secret is added, so setting an empty one
    // deletes the entry.
    store.Remove(name);
    if (!secret.empty()) store.Set(name, secret);
    try {
        Files::Write(StorePath(), store.ToString(), Files::Access::OwnerOnly);
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

}  // namespace Purrlane
