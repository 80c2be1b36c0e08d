#pragma once
// The overview pages arranged by the room they have: the result groups side
// by side where the page is wide enough for all of them, in more rows where
// it is not (a long language's captions, imperial units' longer values, a
// small screen).

struct Ui_MainWindow;

namespace glacimo::shell {

//! From now on, the condensing units' Overview shows its four groups side
//! by side, or two by two; the booster Overview its column of system figures
//! beside the stage groups, or under the last of them beside the drawing.
void arrange_overviews_by_room(Ui_MainWindow& form);

} // namespace glacimo::shell
