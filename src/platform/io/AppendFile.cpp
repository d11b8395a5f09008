/*
 * Writes each record at a tracked offset and advances size only once all its bytes are written.
 */
#include "platform/io/AppendFile.h"

#include <unistd.h>

#include <cerrno>

namespace tinta {

AppendFile::~AppendFile() {
    if (fd >= 0) close(fd);
}

bool AppendFile::Append(std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(size + done));
        // A signal interrupted the call before it wrote anything, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (done > 0 && ftruncate(fd, static_cast<off_t>(size)) != 0) return false;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    size += done;
    return true;
}

bool AppendFile::Sync() {
    return fdatasync(fd) == 0;
}

}  // namespace tinta
