#pragma once
//! A shared library loaded at run time by absolute path.
//!
//! Libraries the system loads at run time (the cycle solver, the
//! compressor-selection server) live in the application folder and are opened
//! by their full path, never through the library search path, so that a file of
//! the same name elsewhere can never be picked up instead.

#include <string>

namespace glacimo::platform {

class DynamicLibrary {
public:
    DynamicLibrary() = default;
    //! Opens the library at `absolutePath`. A relative path is refused.
    explicit DynamicLibrary(const std::string& absolutePath);
    ~DynamicLibrary();

    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;

    //! True when the library is open.
    bool isLoaded() const noexcept { return handle_ != nullptr; }
    //! Why the last open or symbol look-up failed; empty after success.
    const std::string& errorText() const noexcept { return error_; }
    const std::string& path() const noexcept { return path_; }

    //! Address of an exported symbol, or nullptr (with errorText set).
    void* symbol(const char* name);

    //! Typed variant of symbol() for function pointers.
    template <typename Fn>
    Fn function(const char* name)
    {
        return reinterpret_cast<Fn>(symbol(name));
    }

    //! Closes the library; further symbol look-ups fail.
    void close() noexcept;

private:
    void* handle_ = nullptr;
    std::string path_;
    std::string error_;
};

} // namespace glacimo::platform
