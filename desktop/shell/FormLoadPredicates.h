#pragma once
// Which loads the main form asks for: an input counts when it and its group
// box are visible and enabled relative to their parents, it shows a value
// above 1e-10 and it has the quantity named. The system drawing's controller,
// the calculation and the result pages all ask these.

class MainWindow;

bool form_has_ac_load(MainWindow& window);
//! The AC capacity input holds the parallel-compression share instead.
bool form_has_parallel_compression(MainWindow& window);
bool form_has_lt_load(MainWindow& window);
//! An MT load, or an LT load (which the MT stage carries as well).
bool form_has_mt_load(MainWindow& window);
