// A library opened by name: its functions are called through what find() returns, and a
// missing file or function is an error that names it.

#include "platform/SharedLibrary.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using platform::SharedLibrary;

TEST(SharedLibraryTest, FindsFunctionsThatWork) {
    const SharedLibrary libc("libc.so.6");
    std::size_t (*length)(const char*) = nullptr;
    libc.find(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("Chắn"), 6u);
}

TEST(SharedLibraryTest, MissingFilesAndFunctionsAreNamedInTheError) {
    const auto message = [](auto&& attempt) {
        try {
            attempt();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([] {
                  SharedLibrary missing("libchan-not-there.so.1");
              }).find("libchan-not-there.so.1"),
              std::string::npos);
    const SharedLibrary libc("libc.so.6");
    int (*none)() = nullptr;
    const std::string error = message([&] { libc.find(none, "chan_no_such_function"); });
    EXPECT_NE(error.find("chan_no_such_function"), std::string::npos) << error;
    EXPECT_NE(error.find("libc.so.6"), std::string::npos) << error;
}

} // namespace
