#include "foundation/solver/SolverWrapper.h"

#include "platform/ApplicationFolder.h"

#include <QDebug>

#include <limits>

namespace glacimo::desktop {

const char* const kSolverLibraryFileName = client::SolverLibraryFileName;
const char* const kSolverNotLoadedText =
    "CSOLVER is not loaded, make sure you call this function after loading the library.";

namespace {

//! Calls an export when it is resolved and maps its result; 1 without a call
//! when it is not.
template <typename Fn, typename... Args>
CSolverStatus call_export(Fn fn, Args... args)
{
    if (fn == nullptr) {
        return CSOLVER_UNEXPECTED_ERROR;
    }
    return solver_status_from_result(fn(args...));
}

} // namespace

CSolverStatus solver_status_from_result(int32_t result) noexcept
{
    if (result < CSOLVER_SUCCESS || result > CSOLVER_COMPONENT_LIBRARY_ERROR) {
        return CSOLVER_UNEXPECTED_ERROR;
    }
    return static_cast<CSolverStatus>(result);
}

CSolverWrapper::CSolverWrapper(const std::string& path)
{
    unload();
    if (!load(path)) {
        // The cause (the path tried and the loader's text) went to the debug log.
        errorText_ = kSolverNotLoadedText;
        return;
    }
    resolveExports();
}

CSolverWrapper::~CSolverWrapper()
{
    unload();
}

bool CSolverWrapper::isLoaded() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return library_.isLoaded();
}

bool CSolverWrapper::load(const std::string& path)
{
    const std::lock_guard<std::mutex> guard(lock_);
    if (library_.isLoaded()) {
        return true;
    }
    // Always by absolute path: a library of the same name elsewhere on the
    // search path must never be picked up instead.
    const std::string file = path.empty() ? platform::inApplicationFolder(kSolverLibraryFileName) : path;
    platform::DynamicLibrary library(file);
    if (!library.isLoaded()) {
        errorText_ = "Could not load CSOLVER from \"" + file + "\": " + library.errorText();
        qDebug().noquote() << "CSolverWrapper:" << QString::fromStdString(errorText_);
        return false;
    }
    library_ = std::move(library);
    modulePath_ = file;
    return true;
}

bool CSolverWrapper::unload()
{
    const std::lock_guard<std::mutex> guard(lock_);
    library_.close();
    exports_ = client::SolverFunctions{};
    return true;
}

void CSolverWrapper::resolveExports()
{
    const std::lock_guard<std::mutex> guard(lock_);
    // An export the library lacks stays empty; its call then answers 1.
    exports_ = client::ResolveSolverFunctions(library_);
}

CSolverStatus CSolverWrapper::GetCurrentConstants(CSolverCycleIoObj& constants) const
{
    return call_export(exports_.GetCurrentConstants, int32_t{CSOLVER_CONSTANT_COUNT}, constants.values.data());
}

CSolverStatus CSolverWrapper::ProjectCreate(int32_t& projectId, CSolverCycle cycleType) const
{
    return call_export(exports_.ProjectCreate, &projectId, static_cast<int32_t>(cycleType));
}

CSolverStatus CSolverWrapper::ProjectClose(int32_t projectId) const
{
    return call_export(exports_.ProjectClose, projectId);
}

CSolverStatus CSolverWrapper::AddProductToStage(int32_t projectId, CSolverStage stage, long productId) const
{
    // Truncating a wider id could add a different compressor: refuse it.
    if (productId < std::numeric_limits<int32_t>::min() || productId > std::numeric_limits<int32_t>::max()) {
        return CSOLVER_UNEXPECTED_ERROR;
    }
    return call_export(exports_.AddProductToStage, projectId, static_cast<int32_t>(stage),
                       static_cast<int32_t>(productId));
}

CSolverStatus CSolverWrapper::Calculate(int32_t projectId, const CSolverCycleInputs& inputs,
                                        const CSolverCycleIoObj& constants) const
{
    const ::CSolverCycleInputs& record = inputs;
    return call_export(exports_.Calculate, projectId, &record, int32_t{CSOLVER_CONSTANT_COUNT},
                       constants.values.data());
}

CSolverStatus CSolverWrapper::CancelCalculation(int32_t projectId) const
{
    return call_export(exports_.CancelCalculation, projectId);
}

} // namespace glacimo::desktop
