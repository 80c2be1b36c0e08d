#pragma once
// A list of system-drawing elements in drawing order, without duplicates;
// travels between the drawing's controller and its renderer by value.

#include "foundation/names/SvgElementId.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>

using SvgStringIds = QList<SvgElementId>;

Q_DECLARE_METATYPE(SvgElementId)
Q_DECLARE_METATYPE(SvgStringIds)
