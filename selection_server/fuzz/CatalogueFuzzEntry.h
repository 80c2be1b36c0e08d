#pragma once
//! The entry of the catalogue's fuzz target: one input read as the server
//! reads its catalogue file. Whatever the input, it returns; a catalogue
//! refused with its error is no failure, any other exception is.

#include <cstddef>
#include <cstdint>

namespace selection_server {

void read_catalogue_input(const std::uint8_t* data, std::size_t size);

} // namespace selection_server
