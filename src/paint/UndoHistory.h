// The undo steps on disk: Undo/Photo<s>.png holds the paint texture after step s; ten are kept.
// Storing a step only copies its pixels: a worker thread encodes and writes them in the order the
// calls came, so the frame of a fill does not pay for the PNG. Every call that reads the folder first
// waits for the work queued before it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tinta {

class DataFolder;
class Texture;

class UndoHistory {
public:
    static constexpr int KeptSteps = 10;

    explicit UndoHistory(DataFolder& data);
    // Finishes what is queued.
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Writes step s (replacing a file of that name) and drops step s − 10.
    void Store(int step, const Texture& texture);
    // Decodes step s into the texture; false when it is missing or damaged (the texture is unchanged).
    bool Load(int step, Texture& texture);
    bool Has(int step);
    void Remove(int step);
    // Deletes the folder with every step.
    void Clear();
    // Returns once everything queued is done.
    void Finish();

private:
    void Queue(std::function<void()> job);
    void Work();

    DataFolder& data;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool working = false;  // the worker runs a job it has taken off the queue
    bool stop = false;
    std::thread worker;
};

}  // namespace tinta
