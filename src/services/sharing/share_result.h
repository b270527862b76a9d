#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// Where a picture is shared to.
NAMED_ENUM(SharePlatform, Facebook, Twitter, Instagram, Native);

/// How a share ended. Only `Success` means the picture went out.
NAMED_ENUM(ShareResult, Success, Cancelled, SourceFileError, ServerPostError, ServerResponseError, InvalidProvider,
           LogInError);

/// Hears how a share ended, with a text for the log.
using ShareResultCallback = Callback<ShareResult, const std::string&>;

}  // namespace Quillmoor
