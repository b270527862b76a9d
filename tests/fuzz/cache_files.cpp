// The platform client's cache files in the data folder. A file of any bytes reads as nothing or as text, never as a
// failure; text written reads back as it was; and a queue or a cached answer of any text is read without a failure.
#include <cstdlib>

#include "engine/core/files.h"
#include "fuzz_support.h"
#include "platform/client/answers.h"
#include "platform/client/platform_cache.h"

namespace {

using namespace Lumaro;

const PlatformCache& Cache() {
    FuzzSupport::SharedHost();
    static const PlatformCache cache("fuzzing-device",
                                     {"000102030405060708090a0b0c0d0e0f", "0f0e0d0c0b0a09080706050403020100"});
    return cache;
}

template <class Answer>
void ReadAnswer(const std::optional<std::string>& text) {
    ProcessResponse<Answer>(Engine::HttpResponse{.Status = 200, .Body = text.value_or("")});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PlatformCache& cache = Cache();
    const auto keys = Engine::EnumValues<CacheKey>();
    const auto [way, rest] = FuzzSupport::Choose(data, size, keys.size() * 2);
    const CacheKey key = keys[way / 2];
    if (way % 2 == 0) {
        // A file as a damaged disk or another program might leave it.
        Engine::Files::Write(cache.PathOf(key), rest);
    } else {
        cache.Write(key, rest);
        if (cache.Read(key) != std::string(rest)) std::abort();
    }
    const auto stored = cache.Read(key);
    cache.Queued(key);
    ReadAnswer<LoginData>(stored);
    ReadAnswer<UserData>(stored);
    ReadAnswer<EmptyData>(stored);
    cache.DeleteCacheFile(key);
    return 0;
}
