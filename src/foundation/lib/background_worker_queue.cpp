/*
 * Works through queued jobs with a single routine, which Enqueue starts when the queue was empty
 * and which ends when it is empty again. The front item stays queued while its job runs, so the
 * queue's size also tells whether the routine is active.
 */
#include "foundation/lib/background_worker_queue.h"

#include "engine/core/host.h"
#include "engine/core/lateness.h"
#include "engine/core/log.h"

namespace Quillmoor {
namespace {

std::any DoWork(const std::function<std::any(std::any)>& work, std::any argument) {
    Lateness::Delay();
    try {
        return work ? work(std::move(argument)) : std::any();
    } catch (const std::exception& exception) {
        Log::Warning("A background job failed: {0}", exception.what());
        return {};
    }
}

}  // namespace

void BackgroundWorkerQueue::Enqueue(std::any doWorkArgument, std::function<std::any(std::any)> doWork,
                                    Callback<const std::any&> onComplete) {
    _items.push_back({std::move(doWorkArgument), std::move(doWork), std::move(onComplete)});
    if (_items.size() == 1) StartRoutine(WorkThroughItems());
}

Routine BackgroundWorkerQueue::WorkThroughItems() {
    for (; !_items.empty(); _items.pop_front()) {
        _worker = std::async(std::launch::async, DoWork, _items.front().DoWork, _items.front().DoWorkArgument);
        co_await NextFrame();
        // On a virtual clock a job takes exactly one frame, so that runs repeat.
        co_await Until([this] {
            return Host::Current().IsVirtual() ||
                   _worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // The item is removed only after its callback. A job enqueued from inside the callback
        // thus finds the queue occupied and starts no second routine. On a virtual clock, get()
        // waits for a job that is still running.
        Guard([this] { _items.front().OnComplete(_worker.get()); });
    }
}

}  // namespace Quillmoor
