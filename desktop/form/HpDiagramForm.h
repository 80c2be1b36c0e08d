#pragma once

// "h-p Diagram": the pressure-enthalpy diagram is the page itself.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

class PlotThermoWidgetBooster;

struct HpDiagramForm {
    PlotThermoWidgetBooster* tab_hp_diagram;

    //! Creates the objects named above.
    void buildHpDiagram();
};
