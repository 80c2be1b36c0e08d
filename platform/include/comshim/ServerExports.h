#pragma once
//! The C entry points that the compressor-selection server library exports and
//! the automation layer looks up after loading it. Neither lets an exception
//! out: every failure is a result code.

#include "comshim/Dispatch.h"
#include "comshim/Guid.h"
#include "comshim/HResult.h"

#include <cstdint>

extern "C" {

//! The class factory for `clsid` in `*out`; CLASS_E_CLASSNOTAVAILABLE for a
//! class the library does not serve, E_POINTER for null arguments.
using ComshimGetClassObjectFn = comshim::HRESULT (*)(const comshim::Guid* clsid, comshim::ClassFactoryPtr* out);
//! Loads the catalogue at `absolute_path` (null or empty: the default beside
//! the library) for objects created from now on.
using ComshimUseCatalogueFn = comshim::HRESULT (*)(const char* absolute_path);
//! Test switch: non-zero holds the next rating until called with 0.
using ComshimHoldRatingsFn = comshim::HRESULT (*)(std::int32_t hold);
//! Test switch: 1 while a rating waits for its release.
using ComshimRatingWaitingFn = std::int32_t (*)();

} // extern "C"

namespace comshim {
constexpr const char* SERVER_GET_CLASS_OBJECT_SYMBOL = "comshim_server_get_class_object";
constexpr const char* SERVER_USE_CATALOGUE_SYMBOL = "comshim_server_use_catalogue";
constexpr const char* SERVER_HOLD_RATINGS_SYMBOL = "comshim_server_hold_ratings";
constexpr const char* SERVER_RATING_WAITING_SYMBOL = "comshim_server_rating_waiting";
//! File name of the fixture catalogue in the application folder.
constexpr const char* FIXTURE_CATALOGUE_FILE = "selection_fixture_catalogue.json";
//! File name of the product catalogue beside the server library.
constexpr const char* CATALOGUE_FILE = "selection_catalogue.json";
} // namespace comshim
