#pragma once

#include <string>

namespace platform {

// A shared library opened by its file name when it is first needed, in place of linking it:
// the program does not resolve it, nor the libraries under it, on its way to the first frame,
// nor at all in a session that never needs it. It is never unmapped: libraries under it may
// keep threads or exit handlers that must not outlive their code.
class SharedLibrary {
public:
    // Throws std::runtime_error naming the file and the loader's reason.
    explicit SharedLibrary(std::string file);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    const std::string& file() const { return file_; }

    // Points `entry` at the library's function `name`; throws std::runtime_error naming the
    // library and the function when it has none.
    template <class Function> void find(Function*& entry, const char* name) const {
        entry = reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name) const;

    std::string file_;
    void* handle_ = nullptr;
};

} // namespace platform
