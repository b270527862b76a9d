#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "platform/client/platform_config.h"

namespace Lumaro {

class InvalidDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes and reads the client's files in the data folder: the text enciphered, then three decimal digits a byte.
class ReturnedDataSerialiser {
public:
    explicit ReturnedDataSerialiser(const CacheCipher& cipher, bool enc = Constants::ENCRYPT_CACHE);

    /// Only the file's owner can read it. The disk's part of the write runs on a thread, safe against a kill as
    /// `Files::Write` is, and a read of the same file waits for it. A failure is logged, by a later call, and goes no
    /// further.
    void Serialise(std::string_view saveme, std::string_view fileName) const;
    /// Deletes a file that cannot be read, and throws `InvalidDataException`.
    std::string Deserialise(std::string_view cacheFileName) const;

    /// File names begin with a slash.
    static std::filesystem::path PathOf(std::string_view fileName);

private:
    std::string Encode(std::string_view text) const;
    std::string Decode(std::string_view digits) const;
    /// Logs the failures of the writes that have finished, and forgets them.
    void ReportFinishedWrites() const;

    std::string _key;
    std::string _vector;
    bool _isEncrypting;
    mutable std::vector<Engine::Files::BackgroundWrite> _writes;
};

}  // namespace Lumaro
