/*
 * Keeps undo steps as PNG files, with the slow work done in order on one worker thread. Store,
 * Remove and Clear hand jobs to Queue, while Load and Has call Finish first, so they see the
 * result of every earlier call. The mutex guards the job queue and the two flags, and one
 * condition variable serves both the worker and those waiting in Finish. Without a worker, Queue
 * runs each job at once and Finish finds nothing to wait for.
 */
#include "paint/UndoHistory.h"

#include <system_error>
#include <vector>

#include "core/StoredKeys.h"
#include "paint/PaintStore.h"
#include "platform/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Png.h"
#include "platform/render/Texture.h"

namespace tinta {

UndoHistory::UndoHistory(DataFolder& data) : data(data) {
    try {
        worker = std::thread([this] { Work(); });
    } catch (const std::system_error&) {
        // No thread to be had (a browser without them): each call does its work itself.
    }
}

UndoHistory::~UndoHistory() {
    {
        std::lock_guard lock(mutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stop = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
}

void UndoHistory::Queue(std::function<void()> job) {
    if (!worker.joinable()) {
        job();
        return;
    }
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    changed.notify_all();
}

void UndoHistory::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stop || !jobs.empty(); });
        // Reached with an empty queue only when stop is set; jobs still queued at that point are
        // run first.
        if (jobs.empty()) return;  // stopping, with nothing left
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Set before the lock is released: otherwise Finish could see an empty queue and return
        // while this job is still writing.
        working = true;
        // Jobs run unlocked, so the caller can queue more during a long encode.
        lock.unlock();
        job();
        lock.lock();
        working = false;
        changed.notify_all();
    }
}

void UndoHistory::Finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !working; });
}

void UndoHistory::Store(int step, const Texture& texture) {
    const int width = texture.Width(), height = texture.Height(), channels = texture.BytesPerPixel();
    // The job owns this copy, so the caller may paint on while the step waits.
    std::vector<uint8_t> pixels(texture.Bytes().begin(), texture.Bytes().end());
    Queue([this, step, width, height, channels, pixels = std::move(pixels)] {
        const std::string folder = stored::UndoFolder(data);
        if (!data.FolderExists(folder)) data.CreateFolder(folder);
        const std::vector<uint8_t> png = EncodePng(width, height, channels, pixels);
        if (png.empty() || !data.Write(stored::UndoPath(data, step), png))
            LogLine("UndoHistory: could not write step " + std::to_string(step));
        // Storing step 12 deletes step 2 and leaves 3 to 12. For steps 0 to 9 the number is
        // negative and the check below skips the deletion.
        const std::string dropped = stored::UndoPath(data, step - KeptSteps);
        if (step >= KeptSteps && data.FileExists(dropped)) data.Delete(dropped);
    });
}

bool UndoHistory::Load(int step, Texture& texture) {
    Finish();
    return step >= 0 && LoadPngFile(data, stored::UndoPath(data, step), texture);
}

bool UndoHistory::Has(int step) {
    Finish();
    return step >= 0 && data.FileExists(stored::UndoPath(data, step));
}

// Queued rather than done at once, so that it also removes a step whose Store is still waiting.
void UndoHistory::Remove(int step) {
    Queue([this, step] {
        if (step >= 0 && data.FileExists(stored::UndoPath(data, step)))
            data.Delete(stored::UndoPath(data, step));
    });
}

void UndoHistory::Clear() {
    Queue([this] {
        const std::string folder = stored::UndoFolder(data);
        if (data.FolderExists(folder)) data.DeleteFolder(folder);
    });
}

}  // namespace tinta
