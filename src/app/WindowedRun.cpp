#include <iostream>

#include "app/App.h"

namespace tinta {

// FIXME: the SDL window backend replaces this.
int RunWindowed(const AppOptions&) {
    std::cerr << "tinta: this build has no window yet; use --headless --script FILE\n";
    return 2;
}

}  // namespace tinta
