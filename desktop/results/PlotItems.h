#pragma once
// Plot items that carry one of the program's own type values, by which groups
// of items (markers, state points, cycle curves) are found and removed.

#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

//! The program's plot-item type values, above Qwt's user range.
enum CustomRtti : int {
    RTTI_MARKER = 1100,      //!< markers added in SI
    RTTI_STATE_POINT = 1101, //!< state-point markers of the p-h diagram
    RTTI_CYCLE_CURVE = 1102, //!< cycle-part curves of the p-h diagram
};

//! Mixin holding a CustomRtti given at construction.
class CustomRttiObject {
public:
    explicit CustomRttiObject(CustomRtti rtti) : rtti_(rtti) {}
    virtual ~CustomRttiObject() = default;
    virtual int rtti() const { return rtti_; }

private:
    CustomRtti rtti_;
};

//! A marker with an empty title whose item type is its CustomRtti.
class CustomMarker : public QwtPlotMarker, public CustomRttiObject {
public:
    explicit CustomMarker(CustomRtti rtti) : QwtPlotMarker(QwtText()), CustomRttiObject(rtti) {}
    int rtti() const override { return CustomRttiObject::rtti(); }
};

//! An untitled curve whose item type is its CustomRtti.
class CustomCurve : public QwtPlotCurve, public CustomRttiObject {
public:
    explicit CustomCurve(CustomRtti rtti) : QwtPlotCurve(), CustomRttiObject(rtti) {}
    int rtti() const override { return CustomRttiObject::rtti(); }
};
