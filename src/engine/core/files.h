#pragma once

#include <filesystem>
#include <future>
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
/// Whether a file can be written in the folder now: false when its disk is full or it is read-only. It tries, with a
/// small file that it removes again.
bool CanWriteIn(const std::filesystem::path& folder);

/// A `Write` that runs on a thread of its own, so that the frame which asked for it does not wait for the disk.
class BackgroundWrite {
public:
    BackgroundWrite() = default;
    explicit BackgroundWrite(std::shared_future<std::optional<std::string>> outcome) : _outcome(std::move(outcome)) {}

    /// Waits for the write: nothing once the file is in place, or the reason it is not.
    std::optional<std::string> Finish() const { return _outcome.valid() ? _outcome.get() : std::nullopt; }
    /// True once `Finish` would not wait. On a virtual clock the disk takes no time: a write has always finished when
    /// it is asked about (this waits for it), so that what the game does next never hangs on how busy the machine is.
    bool IsFinished() const;

private:
    std::shared_future<std::optional<std::string>> _outcome;
};

/// Writes to one path keep their order, and `Exists`, `Read`, `Write` and `Delete` of that path wait for them first.
BackgroundWrite WriteInBackground(const std::filesystem::path& path, std::string bytes,
                                  Access access = Access::Everyone);
/// Waits for every write in the background, as the process ends.
void FinishBackgroundWrites();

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
