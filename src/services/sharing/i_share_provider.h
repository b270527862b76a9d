#pragma once

#include <string>

#include "services/sharing/share_result.h"

namespace Quillmoor {

/// One way of sharing a picture. A provider object serves a single share.
class IShareProvider {
public:
    virtual ~IShareProvider() = default;

    /// True when a share was started; the result callback hears how it ended, possibly later.
    virtual bool ShareLocalImage(const std::string& filePath, const std::string& fileDisplayName,
                                 const std::string& message, const std::string& hashTag,
                                 ShareResultCallback onResult) = 0;
    virtual bool IsLoggedInForShare() = 0;
};

}  // namespace Quillmoor
