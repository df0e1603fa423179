#include "platform/SharedLibrary.h"

#include <dlfcn.h>
#include <stdexcept>

namespace platform {

namespace {

std::string loaderError() {
    const char* reason = dlerror();
    return reason ? reason : "unknown reason";
}

} // namespace

SharedLibrary::SharedLibrary(std::string file) : file_(std::move(file)) {
    // Local: its names stay out of the way of the program's; no delete: see the class comment.
    handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_) {
        throw std::runtime_error("cannot load " + file_ + ": " + loaderError());
    }
}

SharedLibrary::~SharedLibrary() {
    dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name) const {
    dlerror();
    void* found = dlsym(handle_, name);
    if (!found) {
        throw std::runtime_error(file_ + " has no " + name + ": " + loaderError());
    }
    return found;
}

} // namespace platform
