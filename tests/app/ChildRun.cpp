/*
 * Starts a program as a child process, waits for it and returns its exit status with what it wrote
 * to standard output and standard error. runChild does the work: it merges the environment, sends
 * both streams to files in the scratch directory, then reads and removes them once the child has
 * ended. runWithFault builds the game's command and the shim's variables and hands them to
 * runChild. The two file names are fixed, so calls that overlap need separate scratch directories,
 * and the directory must exist already.
 */
#include "ChildRun.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace chan::test {

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

fs::path gameBinary() {
    return fs::path(CHAN_BINARY_DIR) / "app" / "chan";
}

fs::path faultShim() {
    return fs::path(CHAN_BINARY_DIR) / "tests" / "faultshim" / "faultshim.so";
}

ChildResult runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                     const fs::path& scratch) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        environment.emplace_back(*e);
    }
    for (const std::string& extra : env) {
        // The name keeps its "=": an extra "A=1" replaces "A=0" but leaves "AB=0" alone.
        const std::string name = extra.substr(0, extra.find('=') + 1);
        std::erase_if(environment, [&](const std::string& e) { return e.starts_with(name); });
        environment.push_back(extra);
    }
    // The arrays hold pointers into argv and environment, so neither may change until the spawn.
    // The cast only fits the call's parameter type.
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    // With files there is no pipe to fill up, so the child cannot block on its output while this
    // process waits.
    const fs::path outFile = scratch / "child.out";
    const fs::path errFile = scratch / "child.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    // The call returns the error number instead of setting errno, hence strerror(rc) below.
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        throw std::runtime_error(std::string("cannot start ") + argv[0] + ": " + std::strerror(rc));
    }
    int wstatus = 0;
    // A signal handled in this process can interrupt the wait, which is then started again.
    while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    ChildResult result;
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.out = slurp(outFile);
    result.err = slurp(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return result;
}

ChildResult runWithFault(const std::vector<std::string>& gameArgs, const std::string& fault,
                         const fs::path& scratch) {
    std::vector<std::string> argv{gameBinary().string()};
    argv.insert(argv.end(), gameArgs.begin(), gameArgs.end());
    // runChild replaces a variable whole, so options already set are joined in here: "a=1" becomes
    // "a=1:verify_asan_link_order=0".
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The shim comes before the sanitiser's runtime in the list of loaded libraries.
    const std::string asanOptions = std::string("ASAN_OPTIONS=") +
                                    (asan ? std::string(asan) + ":" : "") +
                                    "verify_asan_link_order=0";
    return runChild(argv,
                    {"LD_PRELOAD=" + faultShim().string(), "CHAN_FAULT=" + fault, asanOptions,
                     "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
                    scratch);
}

} // namespace chan::test
