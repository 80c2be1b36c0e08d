#pragma once
// The desktop program's fixed vocabulary: system configurations, drawing
// elements, palette colours, compressor technical-data keys and drawing file
// stems. Built once, read-only afterwards, readable from any thread.

#include "foundation/names/SvgElementId.h"

#include <glacimo/GlacimoCycleSolver.h>

#include <QMap>
#include <QString>

#include <cstdint>
#include <map>
#include <string>

//! One entry of a name table: identifier, description, and a third text
//! that every table leaves empty.
struct NameTableEntry {
    std::string identifier;
    std::string description;
    std::string extra;
};

using NameTable = std::map<std::int32_t, NameTableEntry>;

//! System configurations by CSolverCycle (1 to 5): "STANDARD_BOOSTER" ...
const NameTable& system_configuration_table();

//! The configuration whose identifier equals `identifier` exactly; false when none.
bool system_configuration_by_identifier(const std::string& identifier, CSolverCycle& cycle);

//! Drawing elements by SvgElementId (0 to 50): the element ids in the system drawing.
const NameTable& svg_element_table();

//! Palette colours by index (0 to 21): name, and the colour as "#rrggbb" in the description.
const NameTable& colour_palette();

//! One technical datum of a compressor as the selection server keys it.
struct TechDataLabel {
    std::string key; //!< the server's technical-data key
    int value = -1;
    std::string caption;
    std::string extra;
};

using TechDataLabelTable = std::map<int, TechDataLabel>;

//! Technical-data keys 0 to 4: suction and discharge pressure limits (bar gauge),
//! displacement, drive frequency and speed ranges.
const TechDataLabelTable& TechDataLabelMap();

//! File stems of the system drawings by configuration.
const QMap<CSolverCycle, QString>& system_diagram_files();
