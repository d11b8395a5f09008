#include "window/AppProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace tinta::testing {

AppProcess::AppProcess(const std::string& display, const std::filesystem::path& home,
                       std::vector<std::string> args) {
    std::vector<std::string> env = {
        "DISPLAY=" + display,
        "HOME=" + home.string(),
        "XDG_DATA_HOME=" + (home / "data").string(),
        "XDG_CONFIG_HOME=" + (home / "config").string(),
        "XDG_PICTURES_DIR=" + (home / "Pictures").string(),
        "LANG=en_US.UTF-8",
        // No sound card on a test machine; the app's sound still runs through SDL.
        "SDL_AUDIODRIVER=dummy",
        // Under the sanitizers: the X libraries SDL loads and unloads at run time leave allocations the
        // leak checker can no longer name; the app's own code is leak-checked in-process by the other
        // test programs.
        "ASAN_OPTIONS=detect_leaks=0",
    };
    if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
    args.insert(args.begin(), TINTA_PROGRAM);
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    for (std::string& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid = fork();
    if (pid == 0) {
        // A test that dies leaves no program behind on its server.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execve(TINTA_PROGRAM, argv.data(), envp.data());
        _exit(127);
    }
}

AppProcess::~AppProcess() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int AppProcess::WaitForExit(double seconds) {
    if (pid <= 0) return -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    return -1;
}

}  // namespace tinta::testing
