// tinta: the colouring book, in a window or headless from a script.
#include <iostream>

#include "app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = tinta::ParseAppOptions(args, error);
    if (!options) {
        std::cerr << "tinta: " << error << "\n" << tinta::AppUsage;
        return 2;
    }
    return options->headless ? tinta::RunHeadless(*options) : tinta::RunWindowed(*options);
}
