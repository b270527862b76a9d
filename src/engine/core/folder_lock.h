#pragma once

#include <filesystem>

namespace Engine {

/// Keeps other processes out of a folder, which it makes if need be. The lock goes with the process, however that ends.
class FolderLock {
public:
    /// Throws a `FileError` whose text is fit for the player.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _handle;
};

}  // namespace Engine
