/* Preloaded into the app by the crash-point test: counts the write-class calls on regular files
 * (write, pwrite, fsync, fdatasync, close) and every rename, and at the k-th one kills the process
 * or makes the call fail.
 *
 *   TINTA_SHIM_KILL_AT=k          SIGKILL at the k-th call, before it is made
 *   TINTA_SHIM_FAIL_AT=k          the k-th call fails instead ...
 *   TINTA_SHIM_FAIL_ON=1          ... and every call after it too
 *   TINTA_SHIM_ERRNO=n            with this errno (default EIO)
 *   TINTA_SHIM_COUNT_FILE=path    the number of calls seen is written there at exit
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

static long killAt, failAt, failOn, failErrno = EIO;
static long calls;

__attribute__((constructor)) static void ReadSettings(void) {
    const char* v;
    if ((v = getenv("TINTA_SHIM_KILL_AT"))) killAt = atol(v);
    if ((v = getenv("TINTA_SHIM_FAIL_AT"))) failAt = atol(v);
    if ((v = getenv("TINTA_SHIM_FAIL_ON"))) failOn = atol(v);
    if ((v = getenv("TINTA_SHIM_ERRNO"))) failErrno = atol(v);
}

__attribute__((destructor)) static void WriteCount(void) {
    const char* path = getenv("TINTA_SHIM_COUNT_FILE");
    if (!path) return;
    char text[32];
    const int n = snprintf(text, sizeof text, "%ld\n", __atomic_load_n(&calls, __ATOMIC_SEQ_CST));
    const int fd = (int)syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    syscall(SYS_write, fd, text, (size_t)n);
    syscall(SYS_close, fd);
}

static int OnRegularFile(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

/* 0: go on with the call; -1: it fails with failErrno. */
static int Count(void) {
    const long k = __atomic_add_fetch(&calls, 1, __ATOMIC_SEQ_CST);
    if (killAt && k == killAt) syscall(SYS_kill, getpid(), SIGKILL);
    if (failAt && (k == failAt || (failOn && k > failAt))) {
        errno = (int)failErrno;
        return -1;
    }
    return 0;
}

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

ssize_t write(int fd, const void* buffer, size_t size) {
    if (OnRegularFile(fd) && Count() < 0) return -1;
    return REAL(write)(fd, buffer, size);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    if (OnRegularFile(fd) && Count() < 0) return -1;
    return REAL(pwrite)(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off64_t offset) {
    if (OnRegularFile(fd) && Count() < 0) return -1;
    return REAL(pwrite64)(fd, buffer, size, offset);
}

int fsync(int fd) {
    if (Count() < 0) return -1;
    return REAL(fsync)(fd);
}

int fdatasync(int fd) {
    if (Count() < 0) return -1;
    return REAL(fdatasync)(fd);
}

int rename(const char* from, const char* to) {
    if (Count() < 0) return -1;
    return REAL(rename)(from, to);
}

int close(int fd) {
    /* A close that fails still releases the descriptor, as on Linux. */
    if (OnRegularFile(fd) && Count() < 0) {
        REAL(close)(fd);
        errno = (int)failErrno;
        return -1;
    }
    return REAL(close)(fd);
}
