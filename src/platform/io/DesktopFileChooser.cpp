/*
 * Runs a desktop file dialog as a child process while the caller goes on. Start spawns the first
 * chooser that can be started and a worker thread; the worker reads the child's output to its end,
 * reaps the child and stores the answer under the mutex, where Take picks it up once. One dialog
 * is open at a time.
 */
#include "platform/io/DesktopFileChooser.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

extern char** environ;

namespace tinta {

DesktopFileChooser::~DesktopFileChooser() {
    {
        std::lock_guard lock(mutex);
        if (open && child > 0) kill(child, SIGTERM);
    }
    // Joined outside the lock, because Wait takes the mutex for its last step and could otherwise
    // never finish.
    if (worker.joinable()) worker.join();
}

namespace {

// The choosers tried in turn, GNOME's then KDE's; each prints the chosen path and exits with 0.
std::vector<std::vector<std::string>> ChooserCommands(const std::string& title) {
    return {
        {"zenity", "--file-selection", "--title=" + title,
         "--file-filter=PNG, JPEG, SVG | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.svg *.SVG"},
        {"kdialog", "--title", title, "--getopenfilename", ".", "*.png *.jpg *.jpeg *.svg|PNG, JPEG, SVG"}};
}

// Starts the program with its output into `output`; its process id, or -1 when it is not installed.
pid_t Spawn(std::vector<std::string> args, int output) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // An argument vector, never a shell: the title cannot change what runs.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

}  // namespace

bool DesktopFileChooser::Start(const std::string& title) {
    std::lock_guard lock(mutex);
    if (open) return false;
    // With open false, an earlier worker is done with the mutex, so joining it under the lock
    // cannot deadlock. Assigning over a thread that is still joinable would end the program.
    if (worker.joinable()) worker.join();
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    pid_t pid = -1;
    for (auto& command : ChooserCommands(title))
        if ((pid = Spawn(std::move(command), pipeEnds[1])) > 0) break;
    // While this process held a write end, the read in Wait would never return 0, even after the
    // child exits.
    close(pipeEnds[1]);
    if (pid <= 0) {
        close(pipeEnds[0]);
        return false;
    }
    child = pid;
    open = true;
    answer.reset();
    worker = std::thread([this, output = pipeEnds[0]] { Wait(output); });
    return true;
}

void DesktopFileChooser::Wait(int output) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(output, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(output);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool chosen = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::lock_guard lock(mutex);
    // An empty string means the chooser ended without a choice; no value means there is no answer
    // yet or Take already has it.
    answer = chosen ? text : std::string();
    open = false;
    child = -1;
}

std::optional<std::string> DesktopFileChooser::Take() {
    std::lock_guard lock(mutex);
    return std::exchange(answer, std::nullopt);
}

}  // namespace tinta
