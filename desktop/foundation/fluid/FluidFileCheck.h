#pragma once
//! Why the fluid library gives no properties of a fluid. The library says
//! only that a fluid failed to load (its result codes carry no reason), so
//! the program names the fluid folder or file itself and finds the reason
//! with the checks the library makes before it reads a file.

#include <string>

namespace glacimo::desktop {

//! The fluid folder of the program in `application_folder`: its subfolder
//! "VAPRIX_FLUIDS", with a trailing separator.
std::string program_fluid_folder(const std::string& application_folder);

//! Empty when the fluid library gives the properties of `fluid`. Otherwise
//! one sentence that names the fluid folder `folder`, or the fluid file of
//! `fluid` in it, and why it is not read: missing, not a folder, a folder, no
//! regular file, too large, or refused by the library as damaged or as no
//! fluid file.
std::string fluid_file_problem(const std::string& folder, const std::string& fluid);

} // namespace glacimo::desktop
