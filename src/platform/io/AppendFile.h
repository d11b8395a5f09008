// A file that grows by appends, for logs whose every record must outlive a crash of the app: an
// append is one write call (the kernel keeps it once the call returns), Sync makes what was
// appended survive a power cut as well. Append and Sync may run on different threads.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tinta {

class AppendFile {
public:
    // Takes over an open descriptor; DataFolder::OpenAppend makes them.
    explicit AppendFile(int fd) : fd(fd) {}
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // False when the bytes were not all written; whatever part was written is then cut off again,
    // so the file never ends in half a record the next append would follow.
    bool Append(std::span<const uint8_t> bytes);
    bool Sync();

private:
    int fd = -1;
    uint64_t size = 0;  // bytes known to be written
    friend class DataFolder;
};

}  // namespace tinta
