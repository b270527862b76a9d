#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Files {

enum class Access { Everyone, OwnerOnly };

bool Exists(const std::filesystem::path& path);
/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Replaces the file by write, sync and rename, making its folder if need be: whatever happens, the path holds all of
/// the old bytes or all of the new. Throws `FileError`.
void Write(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Everyone);
/// True when the file is gone afterwards.
bool Delete(const std::filesystem::path& path);

}  // namespace Files

/// A fresh private folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path Path;
};

}  // namespace Engine
