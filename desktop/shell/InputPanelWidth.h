#pragma once
// The input panel as wide as its contents ask, whatever changed them: a
// unit system whose values are longer, a language, a configuration's
// inputs. Its width was set only when the window was resized or a language
// chosen, so after a change of units the panel kept its old width and
// scrolled its pages across.

class MainWindow;

namespace glacimo::shell {

//! From now on the window's input panel takes the width of its contents
//! whenever they ask for a new layout.
void follow_input_panel_contents(MainWindow& window);

} // namespace glacimo::shell
