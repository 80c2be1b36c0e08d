#pragma once
// The application style sheet (resource ":/vantor_style.css"): fonts, group
// boxes, progress bar, headlines, the colours of the dynamic properties
// "validation", "font-color" and "background-color", the plots' line classes
// and the report's table classes.

#include <QtCore/QString>

namespace glacimo::shell {

//! The style sheet's text up to its first NUL, read as Latin-1; empty when
//! the resource is missing.
QString application_style_sheet();

} // namespace glacimo::shell
