#include "foundation/selection/QuarryLibWrapper.h"

#include "quarry/QuarryDispatchIds.h"

#include <comshim/Com.h>
#include <comshim/ServerExports.h>

#include <QtCore/QDebug>
#include <QtCore/QString>

#include <exception>

namespace QuarryLib {
namespace {

namespace quarry = glacimo::quarry;

constexpr const char* ERROR_IN_QUARRYLIB = "Error in QuarryLib";

//! Runs one connection step; an exception out of it becomes `prefix` and its
//! message in `error_text`, and the result false.
template <typename Step>
bool run_step(const char* prefix, std::string& error_text, Step&& step)
{
    try {
        step();
        return true;
    } catch (const comshim::ComError& e) {
        error_text = prefix + e.message();
    } catch (const std::exception& e) {
        error_text = std::string(prefix) + e.what();
    }
    return false;
}

} // namespace

std::shared_ptr<Wrapper> selection_client = std::make_shared<Wrapper>();
std::mutex selection_call_mutex;

Wrapper::Wrapper()
{
    {
        const std::lock_guard<std::recursive_mutex> guard(lock_);

        // Apartment-threaded, as the GUI thread that makes every call; a
        // thread that is already initialised counts as success.
        const comshim::HRESULT initialised =
            comshim::co_initialize_ex(comshim::COINIT_APARTMENTTHREADED | comshim::COINIT_DISABLE_OLE1DDE);
        if (comshim::failed(initialised)) {
            record_failure("Could not initialise the component layer: ", initialised);
            return;
        }

        comshim::Guid clsid;
        if (comshim::failed(comshim::clsid_from_progid(comshim::QUARRY_PROGID, clsid)))
            clsid = comshim::CLSID_QuarryApi;
        if (clsid == comshim::GUID_NULL) {
            error_text_ = "Could not set clsid for QuarryLib.QuarryApi, aborting.";
            return;
        }

        // The class factory of an in-process server: loading the server
        // library happens here.
        const bool factory_step = run_step("Could not initialize class factory in COM: ", error_text_, [this, &clsid] {
            class_factory_.reset();
            const comshim::HRESULT loaded =
                comshim::co_get_class_object(clsid, comshim::CLSCTX_INPROC_SERVER, class_factory_);
            if (comshim::failed(loaded)) {
                class_factory_.reset();
                record_failure(std::string("Could not load the compressor-selection server ") +
                                   comshim::SELECTION_SERVER_LIBRARY + ": ",
                               loaded);
            }
        });
        if (!factory_step)
            class_factory_.reset();

        // The server object for IQuarryAPI; the factory is kept with it. The
        // server reads its catalogue here: an unspecified failure is one it
        // cannot read, and the server's text names the file and the reason.
        if (class_factory_) {
            const bool server_step =
                run_step("Could not get interface from class factory in COM: ", error_text_, [this] {
                    std::string reason;
                    const comshim::HRESULT created =
                        class_factory_->create_instance(comshim::IID_IQuarryAPI, server_, reason);
                    if (comshim::failed(created)) {
                        server_.reset();
                        record_failure(created == comshim::E_FAIL
                                           ? std::string("The compressor-selection server cannot read its catalogue ") +
                                                 comshim::CATALOGUE_FILE + ": "
                                           : std::string("The compressor-selection server did not start: "),
                                       created, reason);
                    }
                });
            if (!server_step || !server_) {
                class_factory_.reset();
                server_.reset();
            }
        }

        // The selector. A server that cannot give it leaves the
        // wrapper invalid rather than failing its maker.
        if (server_) {
            if (!run_step("Could not get the selector of QuarryLib: ", error_text_,
                          [this] { selector_ = comshim::get_object(server_, quarry::server::Selector); }))
                selector_.reset();
        }
    }

    if (!setLanguage(language_))
        error_text_ = "Language setting failed";
    // The program's log: the reason a user's "Error in QuarryLib" stands for.
    if (!error_text_.empty())
        qDebug().noquote() << "QuarryLib:" << QString::fromStdString(error_text_);
}

void Wrapper::record_failure(const std::string& what, comshim::HRESULT code, const std::string& reason)
{
    error_text_ = what + (reason.empty() ? comshim::describe_hresult(code) : reason);
}

Wrapper::~Wrapper()
{
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    class_factory_.reset();
    server_.reset();
}

bool Wrapper::isValid() const
{
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    return server_ != nullptr && !selector_.expired();
}

std::string Wrapper::versionText(comshim::DispId id)
{
    if (!isValid())
        return ERROR_IN_QUARRYLIB;
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    try {
        return std::to_string(get(server_, id).as_i4());
    } catch (const comshim::ComError&) {
        // The About text and its callers expect a text, never an exception.
        return ERROR_IN_QUARRYLIB;
    }
}

std::string Wrapper::getDataVersion()
{
    return versionText(quarry::server::DataVersion);
}
std::string Wrapper::getSchemaVersion()
{
    return versionText(quarry::server::SchemaVersion);
}
std::string Wrapper::getLibraryVersion()
{
    return versionText(quarry::server::LibraryVersion);
}

bool Wrapper::setLanguage(std::string language)
{
    // The server reports its texts' language but takes none: the choice is
    // kept for the operations that ask the server for texts.
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    language_ = std::move(language);
    return true;
}

std::string Wrapper::errorText() const
{
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    return error_text_;
}

std::uint64_t Wrapper::serverCallCount() const
{
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    return server_calls_;
}

comshim::Variant Wrapper::call(const comshim::DispatchPtr& object, comshim::DispId id, comshim::InvokeKind kind,
                               comshim::ArgList args)
{
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    ++server_calls_;
    return comshim::invoke(object, id, kind, std::move(args));
}

comshim::Variant Wrapper::get(const comshim::DispatchPtr& object, comshim::DispId id)
{
    return call(object, id, comshim::InvokeKind::PropertyGet);
}

void Wrapper::put(const comshim::DispatchPtr& object, comshim::DispId id, comshim::Variant value)
{
    call(object, id, comshim::InvokeKind::PropertyPut, {comshim::Arg(std::move(value))});
}

comshim::DispatchPtr Wrapper::getObject(const comshim::DispatchPtr& object, comshim::DispId id)
{
    comshim::DispatchPtr result = get(object, id).as_object();
    if (!result)
        throw comshim::ComError(comshim::E_POINTER);
    return result;
}

comshim::DispatchPtr Wrapper::selector() const
{
    comshim::DispatchPtr selector = selector_.lock();
    if (!selector)
        throw comshim::ComError(comshim::E_POINTER);
    return selector;
}

} // namespace QuarryLib
