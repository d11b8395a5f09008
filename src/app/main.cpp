// tinta: the colouring book, in a window or headless from a script.
#include "app/App.h"

int main(int argc, char** argv) {
    return tinta::RunTinta(std::vector<std::string>(argv + 1, argv + argc));
}
