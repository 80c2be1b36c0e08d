#pragma once
// The overview pages arranged by the room they have: the result groups side
// by side where the page is wide enough for all of them, in more rows where
// it is not (a long language's captions and titles, imperial units' longer
// values, a small screen).

struct Ui_MainWindow;

namespace glacimo::shell {

//! From now on, the condensing units' Overview shows its four groups side
//! by side, or two by two; the booster Overview its column of system figures
//! beside the stage groups, or under the last of them beside the drawing.
//! Each keeps its groups' titles whole where one of its arrangements holds
//! them, and lets them give way (shortened, whole in their tool tips) in its
//! narrower arrangement where none does.
void arrange_overviews_by_room(Ui_MainWindow& form);

} // namespace glacimo::shell
