#include "app/App.h"

#include <iostream>
#include <string_view>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures (pages of the atlas, card faces unpacked, the files read at start-up) are big and
    // short-lived. Left to itself glibc raises the size it maps alone each time such a block is
    // freed, so the next ones come from the heap and stay resident as holes; a fixed size gives
    // each back when freed. One arena: the few threads allocate little and briefly, and each
    // arena of its own would keep pages of its own.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const int status = chan::runApp(args, std::cout, std::cerr);
    // A summary or help text lost on a full disk is a failure, not a success.
    if (!std::cout.flush()) {
        std::cerr << "chan: cannot write standard output\n";
        return 1;
    }
    return status;
}
