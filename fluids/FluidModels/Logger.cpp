#include "FluidModels/Logger.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace VAPRIX {

Logger library_logger;

namespace {

constexpr std::size_t kMaxLogFileBytes = 4194304;
constexpr std::size_t kMaxLogFiles = 3;

Logger create_logger(const std::string& name, bool to_file)
{
    Logger logger = to_file ? spdlog::rotating_logger_mt(name, name + ".log", kMaxLogFileBytes, kMaxLogFiles, false)
                            : spdlog::stdout_color_mt(name, spdlog::color_mode::automatic);
    // spdlog's default line layout, ended by CR LF.
    logger->set_formatter(
        std::make_unique<spdlog::pattern_formatter>("%+", spdlog::pattern_time_type::local, std::string("\r\n")));
    return logger;
}

} // namespace

Logger get_logger(const std::string& name, bool to_file)
{
    if (Logger existing = spdlog::get(name)) {
        return existing;
    }
    try {
        return create_logger(name, to_file);
    } catch (const spdlog::spdlog_ex&) {
        // Another thread registered the name between the look-up and the
        // creation; its logger is the one to share.
        if (Logger existing = spdlog::get(name)) {
            return existing;
        }
        throw;
    }
}

Logger& ensure_library_logger()
{
    if (!library_logger) {
        library_logger = get_logger(kLibraryLoggerName, false);
    }
    return library_logger;
}

} // namespace VAPRIX
