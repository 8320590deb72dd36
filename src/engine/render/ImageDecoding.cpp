#include "engine/render/ImageDecoding.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace eng {

namespace {

// Beside the main thread, which decodes too while it waits.
constexpr unsigned kMostWorkers = 3;

struct Queue {
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::packaged_task<DecodedImage()>> tasks;
    unsigned workers = 0;

    Queue() {
        // A forked child keeps the queue but none of the threads: the lock is freed (the
        // parent's prepare took it) and the workers counted afresh.
        pthread_atfork([] { queue().mutex.lock(); }, [] { queue().mutex.unlock(); },
                       [] {
                           queue().mutex.unlock();
                           queue().workers = 0;
                       });
    }
    // Static destruction waits for the last worker to leave.
    ~Queue() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return workers == 0; });
    }

    static Queue& queue() {
        static Queue shared;
        return shared;
    }

    // Takes the oldest task; false when there is none.
    bool take(std::packaged_task<DecodedImage()>& task) {
        std::lock_guard lock(mutex);
        if (tasks.empty()) return false;
        task = std::move(tasks.front());
        tasks.pop_front();
        return true;
    }

    void work() {
        for (;;) {
            std::packaged_task<DecodedImage()> task;
            {
                std::lock_guard lock(mutex);
                if (tasks.empty()) {
                    --workers;
                    idle.notify_all();
                    return;
                }
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            task();
        }
    }
};

unsigned mostWorkers() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMostWorkers);
}

}  // namespace

std::future<DecodedImage> ImageDecoding::decode(std::vector<std::uint8_t> file,
                                                std::vector<std::uint8_t> store) {
    std::packaged_task<DecodedImage()> task(
        [file = std::move(file), store = std::move(store)]() mutable {
            DecodedImage out;
            out.image = Image::tryDecodePng(file.data(), file.size(), out.error, std::move(store));
            return out;
        });
    std::future<DecodedImage> result = task.get_future();
    Queue& queue = Queue::queue();
    std::lock_guard lock(queue.mutex);
    queue.tasks.push_back(std::move(task));
    if (queue.workers < mostWorkers()) {
        try {
            std::thread([&queue] { queue.work(); }).detach();
            ++queue.workers;
        } catch (const std::system_error&) {
            // No thread to be had: the picture is decoded by whoever waits for it.
        }
    }
    return result;
}

void ImageDecoding::runQueued() {
    Queue& queue = Queue::queue();
    std::packaged_task<DecodedImage()> task;
    while (queue.take(task)) task();
}

}  // namespace eng
