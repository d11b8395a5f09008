// Under node there is no window to open: the node program runs headless only.
#include <iostream>

#include "app/App.h"

namespace tinta {

int RunWindowed(const AppOptions&) {
    std::cerr << "tinta: node has no window; run with --headless --script FILE\n" << AppUsage;
    return 2;
}

}  // namespace tinta
