#pragma once
//! The catalogue that new server objects use: by default the file beside the
//! server library, loaded on first use; tests may point it elsewhere.

#include "Catalogue.h"

#include <string>

namespace selection_server {

//! The current catalogue, loading the default one on first use. Raises
//! CatalogueError when it cannot be loaded.
CataloguePtr current_catalogue();

//! Loads the catalogue at `absolute_path` (empty: the default beside the
//! library) and makes it current for server objects created from now on.
//! Raises CatalogueError and keeps the current one when loading fails.
void use_catalogue(const std::string& absolute_path);

//! Absolute path of the default catalogue beside the server library.
std::string default_catalogue_path();

} // namespace selection_server
