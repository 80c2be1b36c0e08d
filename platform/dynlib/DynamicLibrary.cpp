/*
 * Owns a dlopen handle and looks up symbols in it. Loading errors do not throw: they leave the
 * handle null and a text in error_, so callers must check that the library is loaded. The
 * destructor closes the handle, so addresses from symbol() must not be relied on after the object
 * is gone unless something else keeps the library mapped.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace glacimo::platform {

DynamicLibrary::DynamicLibrary(const std::string& absolutePath) : path_(absolutePath)
{
    // dlopen searches the system's library folders for a bare name, so only a path from the root
    // fixes which file is loaded.
    if (absolutePath.empty() || absolutePath.front() != '/') {
        error_ = "refusing to load a library by relative path: \"" + absolutePath + "\"";
        return;
    }
    // RTLD_LOCAL keeps the library's symbols out of the global namespace, so two
    // loaded libraries can never resolve each other's internals.
    handle_ = ::dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = ::dlerror();
        error_ = why != nullptr ? why : "cannot load " + absolutePath;
    }
}

DynamicLibrary::~DynamicLibrary()
{
    close();
}

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_))
{}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept
{
    if (this != &other) {
        // The handle held so far must be released before it is overwritten, or it would stay open.
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

void* DynamicLibrary::symbol(const char* name)
{
    if (handle_ == nullptr || name == nullptr) {
        error_ = "library not loaded";
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(handle_, name);
    if (address == nullptr) {
        const char* why = ::dlerror();
        error_ = why != nullptr ? why : std::string("symbol not found: ") + name;
    } else {
        error_.clear();
    }
    return address;
}

void DynamicLibrary::close() noexcept
{
    if (handle_ != nullptr) {
        ::dlclose(handle_);
        // A null handle makes a repeated close do nothing.
        handle_ = nullptr;
    }
}

} // namespace glacimo::platform
