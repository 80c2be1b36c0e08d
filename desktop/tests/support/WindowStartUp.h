#pragma once
// Lets a new main window's late start-up passes run before a test goes on.

#include "foundation/gui/GuiHelpers.h"

//! After the main window is built, its start-up timers make it lay itself
//! out again and mark the design pending (emptying the result pages) 100,
//! 200 and 500 ms later. Timers of one thread fire in the order they fall
//! due, so a wait that ends after the last of them has let each one run:
//! none can empty the pages in the middle of a test.
inline void let_window_start_up_passes_run()
{
    //! Later than the last start-up pass at 500 ms with a coarse timer's
    //! 5 % slack. Units: ms.
    constexpr int kAfterStartUpPasses_ms = 600;
    delay_ms(kAfterStartUpPasses_ms);
}
