#pragma once
//! The library's named spdlog loggers and the source-position prefix of its
//! messages.

#include <spdlog/spdlog.h>

#include <memory>
#include <string>

namespace VAPRIX {

using Logger = std::shared_ptr<spdlog::logger>;

//! Name of the one logger every part of the library writes to.
inline constexpr const char* kLibraryLoggerName = "VAPRIX";

//! The logger registered under `name`, created on first request: a
//! multi-threaded colour console logger on standard output (colours only on a
//! terminal), or with `to_file` a rotating file "<name>.log" of 4 MiB, 3 files.
//! An existing logger is returned as it is and `to_file` is then ignored.
Logger get_logger(const std::string& name, bool to_file);

//! The library's shared handle to the logger "VAPRIX"; filled at load.
extern Logger library_logger;

//! `library_logger`, filled first when it is still empty.
Logger& ensure_library_logger();

//! Part of a compiled-in source path after its last '/' or '\'.
constexpr const char* source_base_name(const char* path)
{
    const char* base = path;
    for (const char* p = path; *p != '\0'; ++p) {
        if (*p == '/' || *p == '\\') {
            base = p + 1;
        }
    }
    return base;
}

} // namespace VAPRIX

//! Warning with the prefix "[file] [Lline] " that every message of the library
//! carries (except those of the fluid-file container).
#define VAPRIX_LOG_WARN(logger, format, ...)                                                                           \
    (logger)->warn("[{}] [L{}] " format, ::VAPRIX::source_base_name(__FILE__), __LINE__, ##__VA_ARGS__)

//! Information with the same prefix.
#define VAPRIX_LOG_INFO(logger, format, ...)                                                                           \
    (logger)->info("[{}] [L{}] " format, ::VAPRIX::source_base_name(__FILE__), __LINE__, ##__VA_ARGS__)
