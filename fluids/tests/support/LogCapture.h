#pragma once
// Captures the lines written to the library logger "VAPRIX" during a test, at
// warning level and above (the library keeps the logger off otherwise).

#include "FluidModels/Logger.h"

#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace vaprix_test {

class LogCapture {
public:
    explicit LogCapture(spdlog::level::level_enum level = spdlog::level::info)
        : logger_(VAPRIX::get_logger(VAPRIX::kLibraryLoggerName, false)),
          sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_)),
          previous_level_(logger_->level())
    {
        sink_->set_pattern("%v");
        logger_->sinks().push_back(sink_);
        logger_->set_level(level);
    }
    ~LogCapture()
    {
        auto& sinks = logger_->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
        logger_->set_level(previous_level_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return stream_.str(); }
    //! Number of lines holding `fragment`.
    int count(const std::string& fragment) const
    {
        int n = 0;
        std::istringstream lines(stream_.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find(fragment) != std::string::npos) {
                ++n;
            }
        }
        return n;
    }
    int lines() const { return count(""); }

private:
    VAPRIX::Logger logger_;
    std::ostringstream stream_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
    spdlog::level::level_enum previous_level_;
};

} // namespace vaprix_test
