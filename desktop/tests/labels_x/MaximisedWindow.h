#pragma once
// The main window as the program shows it on a desktop's X display: from
// the factory defaults, maximised on a screen under a window manager whose
// title bar takes the top of the screen, in a language and a unit system a
// user chose from the menus, with the diagram's labels checked from what
// was painted (PaintedDiagram.h) as the window shows them and as the report
// prints them.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "results/PlotThermoWidgetBooster.h"

#include "support/PaintedDiagram.h"
#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>

#include <vector>

namespace maximised_window {

using namespace window_driving;
using namespace desktop_test;

//! The height the window manager's title bar takes from a maximised
//! window, as seen on a desktop's virtual display. Units: px.
constexpr int kTitleBar_px = 19;

//! The screens users run the program on, from the smallest.
constexpr QSize kScreens[] = {{1280, 800}, {1366, 768}, {1920, 1080}};

//! The window's inside as a maximised window has it on `screen`.
inline QSize maximised_inside(const QSize& screen)
{
    return screen - QSize(0, kTitleBar_px);
}

//! A window driven from the factory defaults on the X display, maximised.
class MaximisedWindowTest : public DrivenWindowTest {
protected:
    //! From the factory defaults: shown, active, in the language `locale`
    //! chosen from the Language menu, maximised on `screen`. With `si`, as a
    //! user who works in SI has it (the menu hides it): chosen in an earlier
    //! session, kept in the user settings and applied at the start.
    MainWindow& start_on(const char* locale, const QSize& screen, bool si = false)
    {
        if (si) {
            MainWindow& first = build();
            menu_action(*first.ui->menuUnits, "SI")->trigger();
            EXPECT_TRUE(first.close());
            window.reset();
        }
        MainWindow& w = build();
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        delay_ms(50);
        watch_batches(w);
        choose_language(w, locale);
        maximise(w, screen);
        return w;
    }

    //! From the factory defaults as `start_on`: the configuration of the
    //! welcome page's button `button` chosen, the compressors of `picks`
    //! typed into its stage tables.
    MainWindow& start_plant(const char* locale, const QSize& screen, bool si, const char* button, CSolverCycle cycle,
                            const std::vector<Pick>& picks)
    {
        MainWindow& w = start_on(locale, screen, si);
        if (!HasFatalFailure())
            choose_configuration(w, button, cycle);
        if (!HasFatalFailure())
            type_picks(w, picks);
        return w;
    }

    //! The window as maximised on `screen`: its inside below the title bar.
    static void maximise(MainWindow& w, const QSize& screen)
    {
        const QSize inside = maximised_inside(screen);
        w.move(0, kTitleBar_px);
        w.resize(inside);
        EXPECT_TRUE(wait_until([&w, inside] { return w.size() == inside; }, 10000))
            << "the window took " << w.width() << " x " << w.height();
        settle_events();
        screen_fit::settle_layout(w);
        settle_events();
    }

    bool calculate(MainWindow& w, CSolverCycle cycle) { return calculate_design(w, cycle); }

    //! Types the compressors of `picks` into the stage tables.
    void type_picks(MainWindow& w, const std::vector<Pick>& picks)
    {
        w.ui->tabWidget_centre->setCurrentWidget(w.ui->tab_compressor_selection);
        delay_ms(20);
        for (const Pick& pick : picks) {
            type_units(w, pick);
            if (HasFatalFailure())
                return;
        }
    }

    //! The diagram's labels as the window paints them, and as the report's
    //! images print them with `report`, checked; what fails saved as a
    //! picture (bin/diagram_label_screenshots).
    void expect_labels(MainWindow& w, const QString& what, bool report)
    {
        PlotThermoWidgetBooster& diagram = *w.ui->tab_hp_diagram;
        std::vector<std::pair<QString, PaintedDiagram>> paintings;
        paintings.emplace_back(what, painted_window_diagram(diagram));
        if (report)
            for (const double width_mm : {160.0, 125.0})
                paintings.emplace_back(QStringLiteral("%1, report %2 mm").arg(what).arg(width_mm),
                                       painted_report_diagram(diagram, width_mm));
        for (const auto& [name, painted] : paintings) {
            const DiagramLabelCheck check = check_diagram(painted, diagram);
            EXPECT_GE(check.point_labels, 8) << name.toStdString();
            EXPECT_EQ(check.faults, QStringList()) << name.toStdString();
            if (check.faults.isEmpty())
                continue;
            const QString folder =
                QCoreApplication::applicationDirPath() + QStringLiteral("/diagram_label_screenshots");
            ASSERT_TRUE(QDir().mkpath(folder));
            QString file = name;
            file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("_"));
            EXPECT_TRUE(w.grab().toImage().save(
                QStringLiteral("%1/x_%2_%3dpi.png").arg(folder, file).arg(diagram.logicalDpiX())));
        }
    }
};

} // namespace maximised_window
