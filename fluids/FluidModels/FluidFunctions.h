#pragma once
//! All fluid functions of a fluid record: phases, forward functions, derived
//! properties and the one- and two-value inversions. Each takes the shared
//! record first, its inputs in the order of the letters of its name, then its
//! outputs, and returns an `ErrCodes`.

#include "FluidModels/DerivedProperties.h"
#include "FluidModels/FluidRootFinders.h"
#include "FluidModels/ForwardFunctions.h"
#include "FluidModels/Inversions.h"
#include "FluidModels/PhaseFromPairs.h"
#include "FluidModels/TwoPropertyInversions.h"
