/*
 * Finds the folder of the running program or of a loaded module, so that files can be located
 * beside it whatever the working directory is. An unknown folder comes back as an empty string.
 */
#include "platform/ApplicationFolder.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>

namespace glacimo::platform {

namespace {

std::string parentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return {};
    }
    // "/opt/x/app" gives "/opt/x"; a file directly under the root keeps "/" instead of becoming
    // empty.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace

std::string applicationFolder()
{
    std::array<char, 4096> buffer{};
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) {
        return {};
    }
    // readlink writes no terminator, so the returned length marks the end of the path.
    return parentFolder(std::string(buffer.data(), static_cast<std::size_t>(length)));
}

std::string inApplicationFolder(const std::string& fileName)
{
    return applicationFolder() + "/" + fileName;
}

std::string moduleFolder(const void* addressInside)
{
    Dl_info info{};
    if (::dladdr(addressInside, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    const std::string file = info.dli_fname;
    if (file.empty() || file.front() != '/') {
        // The main executable reports its name as given on the command line.
        return applicationFolder();
    }
    return parentFolder(file);
}

} // namespace glacimo::platform
