#pragma once

// A real HTTP (or HTTPS) server on 127.0.0.1 for the tests that speak to one: the small Python
// server beside this file, started on a free port and stopped (by its id) when this goes. For
// HTTPS a self-signed certificate for 127.0.0.1 is made at start with openssl.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace chan::test {

class TestServer {
public:
    // tls: HTTPS; files: served under /file/NAME (default: a fresh folder, dir()).
    explicit TestServer(bool tls = false, const std::filesystem::path& files = {}) {
        dir_ = std::filesystem::temp_directory_path() /
               ("chan-http-" + std::to_string(::getpid()) + "-" + std::to_string(++count()));
        std::filesystem::create_directories(dir_);
        std::vector<std::string> args = {"python3", CHAN_SOURCE_DIR "/tests/support/http_server.py",
                                         "--files", (files.empty() ? dir_ : files).string()};
        if (tls) {
            cert_ = (dir_ / "cert.pem").string();
            const std::string key = (dir_ / "key.pem").string();
            run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                 "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                 cert_});
            args.insert(args.end(), {"--cert", cert_, "--key", key});
        }
        int out[2];
        if (::pipe(out) != 0) {
            throw std::runtime_error("no pipe for the test server");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const int status = spawn(args, &actions);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (status != 0) {
            ::close(out[0]);
            throw std::runtime_error("cannot start the test server");
        }
        std::string line;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n') {
            line += c;
        }
        ::close(out[0]);
        if (line.empty()) {
            stop();
            throw std::runtime_error("the test server did not start");
        }
        base_ = std::string(tls ? "https" : "http") + "://127.0.0.1:" + line;
    }
    ~TestServer() {
        stop();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // The address of a path on this server ("/ok" gives http://127.0.0.1:PORT/ok).
    std::string url(const std::string& path) const { return base_ + path; }
    // The server's certificate (HTTPS only), for a client that is to trust it.
    const std::string& certificate() const { return cert_; }
    const std::filesystem::path& dir() const { return dir_; }

private:
    static int& count() {
        static int n = 0;
        return n;
    }
    int spawn(const std::vector<std::string>& args, posix_spawn_file_actions_t* actions) {
        std::vector<std::string> copy = args;
        std::vector<char*> argv;
        for (std::string& a : copy) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        return posix_spawnp(&pid_, argv[0], actions, nullptr, argv.data(), environ);
    }
    void run(const std::vector<std::string>& args) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int status = spawn(args, &actions);
        posix_spawn_file_actions_destroy(&actions);
        int exit = -1;
        if (status != 0 || ::waitpid(pid_, &exit, 0) != pid_ || exit != 0) {
            pid_ = 0;
            throw std::runtime_error("cannot make the test certificate with " + args[0]);
        }
        pid_ = 0;
    }
    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            pid_ = 0;
        }
    }

    std::filesystem::path dir_;
    std::string base_;
    std::string cert_;
    pid_t pid_ = 0;
};

} // namespace chan::test
