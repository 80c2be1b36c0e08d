#pragma once
//! The entries of the fluid library's fuzz targets: one input read as the
//! library reads a fluid file, then the fluid functions evaluated on the
//! record when it was accepted. Whatever the input, each returns; a refused
//! input is no failure.

#include <cstddef>
#include <cstdint>

namespace vaprix_fuzz {

//! `data` as the deciphered text of a fluid file: read into a record, checked
//! and prepared as a load does; a record that passes is evaluated.
void read_fluid_record_input(const std::uint8_t* data, std::size_t size);

//! `data` as a whole fluid file (container with its vector, checksum tag and
//! ciphertext) in a fluid folder, looked up by name through the registry; a
//! record that loads is evaluated.
void read_fluid_container_input(const std::uint8_t* data, std::size_t size);

} // namespace vaprix_fuzz
