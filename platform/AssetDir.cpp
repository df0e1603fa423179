#include "platform/AssetDir.h"

#include <system_error>

namespace platform {

std::filesystem::path AssetDir::choose(const std::optional<std::string>& fromEnvironment,
                                       const std::filesystem::path& program,
                                       const std::filesystem::path& builtIn) {
    if (fromEnvironment && !fromEnvironment->empty()) {
        return *fromEnvironment;
    }
    if (!program.empty()) {
        const std::filesystem::path installed =
            (program.parent_path() / INSTALLED).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_regular_file(installed / MARKER, error)) {
            return installed;
        }
    }
    return builtIn;
}

std::filesystem::path AssetDir::runningProgram() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

} // namespace platform
