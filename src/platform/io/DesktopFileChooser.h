// The desktop's own file chooser for a picture, run as a program of its own (zenity) beside the app,
// so the frame loop goes on while the user looks for the file.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <sys/types.h>

namespace tinta {

class DesktopFileChooser {
public:
    DesktopFileChooser() = default;
    ~DesktopFileChooser();
    DesktopFileChooser(const DesktopFileChooser&) = delete;
    DesktopFileChooser& operator=(const DesktopFileChooser&) = delete;

    // Opens the chooser; false when the machine has none or one is open already.
    bool Start(const std::string& title);
    // Once the chooser has closed: the chosen file's path, or "" when the user cancelled.
    std::optional<std::string> Take();

private:
    void Wait(int output);

    std::mutex mutex;
    std::thread worker;
    pid_t child = -1;  // the chooser while it is open
    bool open = false;
    std::optional<std::string> answer;  // set when it closed, until taken
};

}  // namespace tinta
