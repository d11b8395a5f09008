// The tinta program started as a desktop user starts it, on a given X display and in a private
// home, so a window test sees its real window and the files it leaves behind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tinta::testing {

class AppProcess {
public:
    // Starts the program with `args`; HOME, the XDG folders and the data folder lie below `home`.
    AppProcess(const std::string& display, const std::filesystem::path& home, std::vector<std::string> args);
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    bool Started() const { return pid > 0; }
    // Waits up to `seconds` for the program to end; its exit status, or -1 when it still runs.
    int WaitForExit(double seconds);

private:
    int pid = -1;
};

}  // namespace tinta::testing
