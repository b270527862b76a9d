/*
 * Claims a folder by holding an open handle on it with an exclusive `flock`, which ends when the
 * handle is closed.
 */
#include "engine/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/format.h"

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    _handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_handle < 0) throw FileError(Format("The data folder {0} cannot be made or opened", folder.string()));
    if (flock(_handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the handle is closed here.
        close(_handle);
        throw FileError(Format("Another copy is already running on the data folder {0}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(_handle);
}

}  // namespace Engine
