#pragma once
// Where the LT and MT stage tables stand: on the compressor selection page,
// or, for the condensing units, on the Unit Selection page with the system
// drawing, beside it where the page is wide enough for both and above it
// where it is not.

struct Ui_MainWindow;

namespace glacimo::shell {

//! Puts the stage tables on the Unit Selection page with `cu`, else on the
//! compressor selection page; the Unit Selection page's column of tables
//! is shown with `cu` only.
void place_stage_tables(Ui_MainWindow& form, bool cu);

} // namespace glacimo::shell
