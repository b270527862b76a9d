#pragma once

#include <any>
#include <deque>
#include <functional>
#include <future>

#include "engine/core/routine.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

struct BackgroundWorkerQueueItem {
    std::any DoWorkArgument;
    std::function<std::any(std::any)> DoWork;
    Callback<const std::any&> OnComplete;
};

/// Runs jobs one at a time off the main thread, and hands each result back on it. A job that throws has no result.
/// Destroying the queue waits for the running job and drops the rest.
class BackgroundWorkerQueue : public Object {
public:
    void Enqueue(std::any doWorkArgument, std::function<std::any(std::any)> doWork,
                 Callback<const std::any&> onComplete = {});

private:
    Routine WorkThroughItems();

    // Only the main thread touches this: the worker gets a copy of its job.
    std::deque<BackgroundWorkerQueueItem> _items;
    std::future<std::any> _worker;
};

}  // namespace Quillmoor
