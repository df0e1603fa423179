#include "app/App.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const int status = chan::runApp(args, std::cout, std::cerr);
    // A summary or help text lost on a full disk is a failure, not a success.
    if (!std::cout.flush()) {
        std::cerr << "chan: cannot write standard output\n";
        return 1;
    }
    return status;
}
