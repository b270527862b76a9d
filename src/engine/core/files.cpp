/*
 * Reads, replaces and deletes files through POSIX calls, with writes also able to run on threads
 * of their own. Each replacement takes the same steps: a draft beside the target, a sync, a
 * rename, a sync of the folder. Background writes are listed by path in one table for the process,
 * and each waits for the one before it on that path, so waiting for the listed one covers them
 * all. The key is the path as given, so the order holds between calls that spell it alike.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/core/format.h"
#include "engine/core/host.h"
#include "engine/core/lateness.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct OpenFile {
    OpenFile(const fs::path& path, int flags, mode_t mode = 0) : Handle(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (Handle >= 0) close(Handle);
    }
    const int Handle;
};

bool WriteAndSync(const fs::path& path, std::string_view bytes, Files::Access access) {
    unlink(path.c_str());  // A leftover would keep its old permissions.
    // The umask still narrows 0666, while 0600 keeps everyone else out from the moment the file
    // exists. With O_EXCL the open fails if the name is taken again after the unlink.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL, access == Files::Access::OwnerOnly ? 0600 : 0666);
    if (file.Handle < 0) return false;
    // `write` may take only a part: of 10 bytes with 4 taken, the next turn offers the other 6. An
    // interrupted call is tried again.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Handle, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.Handle) == 0;
}

using Outcome = std::optional<std::string>;

/// The writes in the background that may not have finished, by path.
struct PendingWrites {
    std::mutex Lock;
    std::map<fs::path, std::shared_future<Outcome>> ByPath;

    // Hands out a copy of the future, so that the caller waits without holding the lock. An
    // invalid one means that nothing is listed.
    std::shared_future<Outcome> Of(const fs::path& path) {
        const std::lock_guard hold(Lock);
        const auto found = ByPath.find(path);
        return found == ByPath.end() ? std::shared_future<Outcome>() : found->second;
    }

    // The caller must hold `Lock`, as this does not take it. A wait of zero seconds only asks
    // whether the write is done.
    void ForgetFinished() {
        std::erase_if(ByPath, [](const auto& entry) {
            return entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }
};

PendingWrites& Pending() {
    // Never destroyed: a folder made static, or a save at exit, still waits on it after static destructors ran.
    static auto* const pending = new PendingWrites;
    return *pending;
}

// What this process has asked to write, it reads back.
void WaitForWritesTo(const fs::path& path) {
    if (const auto write = Pending().Of(path); write.valid()) write.wait();
}

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "purrlane-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FileError("Could not make a temporary folder");
    return pattern;
}

}  // namespace

bool Files::Exists(const fs::path& path) {
    WaitForWritesTo(path);
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Files::Read(const fs::path& path) {
    WaitForWritesTo(path);
    const OpenFile file(path, O_RDONLY);
    if (file.Handle < 0) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    for (ssize_t count; (count = read(file.Handle, block, sizeof block)) != 0;) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

namespace {

// Does not wait for pending writes: a background write calls this while its own entry is listed,
// and would wait for itself. The draft's name is fixed by the path, so writes to one path must not
// overlap.
void WriteSafely(const fs::path& path, std::string_view bytes, Files::Access access) {
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path draft = path.string() + ".tmp";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (!WriteAndSync(draft, bytes, access) || rename(draft.c_str(), path.c_str()) != 0) {
        // Taken before the unlink, which may set errno anew.
        const std::string reason = std::generic_category().message(errno);
        unlink(draft.c_str());
        throw FileError(Format("Could not write {0}: {1}", path.string(), reason));
    }
    // The rename is only durable once the folder is.
    if (const OpenFile parent(folder, O_RDONLY | O_DIRECTORY); parent.Handle >= 0) fsync(parent.Handle);
}

}  // namespace

void Files::Write(const fs::path& path, std::string_view bytes, Access access) {
    WaitForWritesTo(path);
    WriteSafely(path, bytes, access);
}

bool Files::Delete(const fs::path& path) {
    WaitForWritesTo(path);
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool Files::CanWriteIn(const fs::path& folder) {
    const fs::path probe = folder / ".write-check";
    try {
        WriteSafely(probe, "ok", Access::OwnerOnly);
    } catch (const FileError&) {
        return false;
    }
    unlink(probe.c_str());
    return true;
}

bool Files::BackgroundWrite::IsFinished() const {
    if (!_outcome.valid()) return true;
    if (Host::Current().IsVirtual()) _outcome.wait();
    return _outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Files::BackgroundWrite Files::WriteInBackground(const fs::path& path, std::string bytes, Access access) {
    PendingWrites& pending = Pending();
    // Held from reading the previous write to storing the new one, so that two callers on one path
    // cannot chain to the same predecessor.
    const std::lock_guard hold(pending.Lock);
    // Must come before the reference below is taken, since it may erase this path's entry.
    pending.ForgetFinished();
    std::shared_future<Outcome>& latest = pending.ByPath[path];
    auto write = [path, bytes = std::move(bytes), access, before = latest]() mutable -> Outcome {
        Lateness::Delay();
        if (before.valid()) before.wait();
        before = {};  // Else each write would keep the one before it, and all their bytes, alive.
        Outcome outcome;
        try {
            WriteSafely(path, bytes, access);
        } catch (const FileError& error) {
            outcome = error.what();
        }
        std::string().swap(bytes);
        return outcome;
    };
    latest = std::async(std::launch::async, std::move(write)).share();
    return BackgroundWrite(latest);
}

void Files::FinishBackgroundWrites() {
    PendingWrites& pending = Pending();
    std::map<fs::path, std::shared_future<Outcome>> writes;
    {
        const std::lock_guard hold(pending.Lock);
        writes = pending.ByPath;
    }
    // Waited for without the lock, so other threads can list new writes meanwhile; those are not
    // in the copy and are not waited for.
    for (const auto& [path, write] : writes) write.wait();
    const std::lock_guard hold(pending.Lock);
    pending.ForgetFinished();
}

TemporaryFolder::TemporaryFolder() : Path(MakeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    Files::FinishBackgroundWrites();  // A write still under way would make the folder again.
    std::error_code ignored;
    fs::remove_all(Path, ignored);
}

}  // namespace Engine
