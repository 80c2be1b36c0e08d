#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "R744FluidFile.h"

#include "FileFormats/RecordReader.h"
#include "FileWriter/FluidFileWriter.h"
#include "FileWriter/FluidRecordWriter.h"

#include <stdexcept>

namespace glacimo::r744file {

R744FluidFile make_r744_fluid_file(const R744Reference& reference, const FitSettings& settings,
                                   const RecordTexts& texts)
{
    const VAPRIX::EquationsPtr record = build_r744_record(reference, settings, texts);
    R744FluidFile file;
    file.json = ORVEK::fluid_record_json(*record);
    file.read_back = VAPRIX::read_fluid_record(file.json);
    // The record's equality compares texts, limits, counts, flags and the
    // kind of every slot, so any key the reader skipped shows up here.
    if (!file.read_back || *file.read_back != *record || !file.read_back->eos) {
        throw std::runtime_error("the R744 record does not read back as written");
    }
    return file;
}

std::uint64_t initialisation_vector_origin(const std::string& json)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : json) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

void write_r744_fluid_file(const std::string& path, const R744FluidFile& file)
{
    ORVEK::write_fluid_file(path, file.json, initialisation_vector_origin(file.json));
}

} // namespace glacimo::r744file
