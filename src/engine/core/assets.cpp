/*
 * Reads baked files from the host's assets folder, as text, as JSON or as a list of names. The
 * theme is kept in a runtime object, whose construction reads it.
 */
#include "engine/core/assets.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/host.h"
#include "engine/core/runtime.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

struct LoadedTheme : Object {
    Json Value = ReadJson("theme.json");
};

}  // namespace

fs::path PathOf(std::string_view asset) {
    return Host::Current().AssetsFolder / asset;
}

std::optional<std::string> Read(std::string_view asset) {
    return Files::Read(PathOf(asset));
}

Json ReadJson(std::string_view asset) {
    const auto text = Read(asset);
    if (!text) throw JsonError(Format("{0}: there is no such file", asset));
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        // The parser does not know which file its text came from, so the name is added here.
        throw JsonError(Format("{0}: {1}", asset, error.what()));
    }
}

std::vector<std::string> ListJson(std::string_view folder) {
    const fs::path root = PathOf(folder);
    std::vector<std::string> names;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty list. Below the root,
    // "a/b.json" is listed as "a/b".
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().lexically_relative(root).replace_extension());
        }
    }
    // The file system promises no order.
    std::ranges::sort(names);
    return names;
}

const Json& Theme() {
    return Runtime::Get<LoadedTheme>().Value;
}

}  // namespace Engine::Assets
