#pragma once

// Runs the built game as a child process, with extra environment variables, for the tests that
// need a process of its own: a preloaded fault shim, a private tiny file system, a second copy.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace chan::test {

struct ChildResult {
    int status = -1; // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// The game binary and the fault shim of this build.
std::filesystem::path gameBinary();
std::filesystem::path faultShim();

// argv[0] is the program; env entries are NAME=VALUE, added to this process's environment.
ChildResult runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                     const std::filesystem::path& scratch);

// The game under the fault shim with CHAN_FAULT=fault.
ChildResult runWithFault(const std::vector<std::string>& gameArgs, const std::string& fault,
                         const std::filesystem::path& scratch);

} // namespace chan::test
