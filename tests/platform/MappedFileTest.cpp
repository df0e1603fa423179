#include "platform/MappedFile.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class MappedFileTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("chan-mapped-" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path file = dir / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
};

TEST_F(MappedFileTest, ShowsTheFilesBytesEvenAfterItIsRemoved) {
    const std::string bytes("font\0data\xff", 10);
    const fs::path file = write("font.ttf", bytes);
    const platform::MappedFile mapped(file);
    fs::remove(file);
    ASSERT_EQ(mapped.size(), bytes.size());
    EXPECT_EQ(std::string(static_cast<const char*>(mapped.data()), mapped.size()), bytes);
}

// A file that cannot be the font is an error naming it and saying why.
TEST_F(MappedFileTest, AMissingEmptyOrOddFileIsAnErrorNamingIt) {
    const struct {
        fs::path file;
        const char* why;
    } cases[] = {
        {dir / "none.ttf", "No such file"},
        {write("empty.ttf", ""), "empty"},
        {dir, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        try {
            platform::MappedFile mapped(c.file);
            ADD_FAILURE() << "mapped";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.file.string()));
            EXPECT_THAT(e.what(), HasSubstr(c.why));
        }
    }
}

} // namespace
