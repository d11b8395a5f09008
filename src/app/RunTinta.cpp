#include <iostream>

#include "app/App.h"
#include "platform/Log.h"

namespace tinta {

int RunTinta(const std::vector<std::string>& args) {
    std::string error;
    const auto options = ParseAppOptions(args, error);
    if (!options) {
        std::cerr << "tinta: " << error << "\n" << AppUsage;
        return 2;
    }
    if (options->help) {
        std::cout << AppHelp();
        return 0;
    }
    // A quiet console unless asked: the log carries diagnostics, never behaviour.
    SetLogEnabled(options->verbose);
    return options->headless ? RunHeadless(*options) : RunWindowed(*options);
}

}  // namespace tinta
