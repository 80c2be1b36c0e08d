#pragma once
// Client of the compressor-selection server: connects once when made, then
// asks the server by late-bound calls, one at a time under its own lock.

#include <comshim/Dispatch.h>

#include <memory>
#include <mutex>
#include <string>

namespace QuarryLib {

class Wrapper {
public:
    //! Connects to the server; a missing or failing server leaves the wrapper
    //! invalid (never an exception).
    Wrapper();
    ~Wrapper();
    Wrapper(const Wrapper&) = delete;
    Wrapper& operator=(const Wrapper&) = delete;

    //! True when connected: the server object and its selector both exist.
    bool isValid() const;

    //! The server's data, schema and library versions in decimal, or
    //! "Error in QuarryLib" when the wrapper is invalid or the server fails to answer.
    std::string getDataVersion();
    std::string getSchemaVersion();
    std::string getLibraryVersion();

    //! Language of the server's texts ("en" from construction). Always true.
    bool setLanguage(std::string language);

    //! The text of the last failure recorded, for diagnosis; empty when none.
    std::string errorText() const;

private:
    std::string versionText(comshim::DispId id);

    mutable std::recursive_mutex lock_;
    comshim::ClassFactoryPtr class_factory_;
    comshim::DispatchPtr server_;
    //! The selector lives as long as the server object; the wrapper keeps no reference of its own.
    std::weak_ptr<comshim::Dispatch> selector_;
    std::string error_text_;
    std::string language_ = "en";
};

//! The process-wide client, made during static initialisation on the main
//! thread (which it initialises for the automation layer) and kept until exit.
extern std::shared_ptr<Wrapper> selection_client;

//! Held by the compressor table model around its calls of selection_client;
//! the client never takes it.
extern std::mutex selection_call_mutex;

} // namespace QuarryLib
