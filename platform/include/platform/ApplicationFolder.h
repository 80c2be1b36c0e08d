#pragma once
//! The application folder: the folder holding the running executable.
//!
//! Run-time libraries, the selection server's catalogue and the fluid folder
//! are all located relative to it.

#include <string>

namespace glacimo::platform {

//! Absolute path of the running executable's folder, without a trailing '/'.
//! Empty if the operating system cannot tell.
std::string applicationFolder();

//! `applicationFolder()` + "/" + `fileName`.
std::string inApplicationFolder(const std::string& fileName);

//! Absolute path of the folder holding the shared object (or executable) that
//! contains `addressInside`, without a trailing '/'. Empty if unknown.
std::string moduleFolder(const void* addressInside);

} // namespace glacimo::platform
