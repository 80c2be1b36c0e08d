/*
 * Returns descriptive texts through caller buffers: fields of a fluid's record, and fixed texts
 * about the library. The record texts share one helper that looks the fluid up, loading it if
 * needed, and copies the field picked by a pointer to member. The library texts need no fluid and
 * leave the registry alone.
 */
#include "vaprix/TextExports.h"

#include "SharedLibrary/ExportText.h"
#include "SharedLibrary/FluidRegistry.h"

#include <string>

namespace {

// The same number is written out again in the notice below, so the two must change together.
constexpr char kLibraryVersion[] = "5.2.3.0";
constexpr char kLibraryInfo[] = "VAPRIX64 fluid property library version 5.2.3.0: fitted equations of state for "
                                "refrigerants. Copyright (c) 2026 the Glacimo team";
// sizeof also counts the terminating zero, hence the minus one. A version or name of another
// length stops the build until the text has 128 characters again.
static_assert(sizeof(kLibraryInfo) - 1 == 128, "the library notice is 128 characters long");

//! Copies one text field of the named fluid's record; 65535 for an unknown
//! fluid, a null name or a failed load.
unsigned short record_text(const char* fluid, char* buffer, std::string VAPRIX::Equations::*field)
{
    try {
        // The shared copy keeps the field's string alive while it is copied, even if another
        // thread empties the registry.
        const VAPRIX::EquationsPtr record = VAPRIX::find_fluid(fluid);
        if (!record) {
            return VAPRIX::kUnknownFluidText;
        }
        return VAPRIX::copy_text_to_buffer((*record).*field, buffer);
    } catch (...) {
        // An exception must not leave through the C interface; it gives the same code as an
        // unknown fluid.
        return VAPRIX::kUnknownFluidText;
    }
}

} // namespace

extern "C" {

unsigned short fluid_file_author(const char* fluid, char* buffer)
{
    return record_text(fluid, buffer, &VAPRIX::Equations::author);
}

unsigned short fluid_file_date(const char* fluid, char* buffer)
{
    return record_text(fluid, buffer, &VAPRIX::Equations::date);
}

unsigned short fluid_file_gui_version(const char* fluid, char* buffer)
{
    return record_text(fluid, buffer, &VAPRIX::Equations::gui_version);
}

unsigned short fluid_file_fluid_name(const char* fluid, char* buffer)
{
    return record_text(fluid, buffer, &VAPRIX::Equations::fluid_name);
}

unsigned short fluid_file_data_source_eos(const char* fluid, char* buffer)
{
    return record_text(fluid, buffer, &VAPRIX::Equations::data_source_eos);
}

unsigned short fluid_file_data_version_eos(const char* fluid, char* buffer)
{
    return record_text(fluid, buffer, &VAPRIX::Equations::data_version_eos);
}

// The trs texts are stored in the record's transport fields, beside the separate eos pair.
unsigned short fluid_file_data_source_trs(const char* fluid, char* buffer)
{
    return record_text(fluid, buffer, &VAPRIX::Equations::data_source_transport);
}

unsigned short fluid_file_data_version_trs(const char* fluid, char* buffer)
{
    return record_text(fluid, buffer, &VAPRIX::Equations::data_version_transport);
}

unsigned short fluid_file_description(const char* fluid, char* buffer)
{
    return record_text(fluid, buffer, &VAPRIX::Equations::description);
}

// Without a look-up there is no unknown-fluid result: the code is whatever the copy returns.
unsigned short library_version(char* buffer)
{
    return VAPRIX::copy_text_to_buffer(kLibraryVersion, buffer);
}

unsigned short library_info(char* buffer)
{
    return VAPRIX::copy_text_to_buffer(kLibraryInfo, buffer);
}

} // extern "C"
