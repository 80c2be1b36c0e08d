#pragma once
// Which third-stage load the form describes: an air-conditioning load (a
// cooling capacity above zero) or parallel compression (a compressor
// share), each only while its input and group are shown and enabled.

#include <glacimo/GlacimoCycleSolver.h>

struct BasicInputsForm;

namespace glacimo::shell {

//! `doubleSpinBox_capacity_ac` carries a thermal power above 1e-10 W and it
//! and `groupBox_tab1_ac` are visible and enabled relative to their parents.
bool form_has_ac_load(const BasicInputsForm &ui);
//! The same with the compressor share (a vapour quality) above 1e-10.
bool form_has_parallel_compression(const BasicInputsForm &ui);
//! Configurations 3 and 4.
bool is_tavrin_qvi_system(CSolverCycle cycle);

} // namespace glacimo::shell
