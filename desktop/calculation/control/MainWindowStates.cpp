/*
 * Holds the current pair of outer and inner state and brings the main window in line with it. A
 * request enters through setState, which drops repeats and steps ahead of an unfinished operation,
 * stores the pair, then updates the input areas, the menu actions, the report preview and the
 * status line in that order. The update methods take no arguments and read the stored pair, so a
 * state accepted while one of them runs is the one the later steps show. The texts and enabling
 * rules are tables and free functions indexed or ordered by the enumerators' values.
 */
#include "calculation/control/MainWindowStates.h"

#include "foundation/gui/GuiHelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyle>

namespace {

using S = QMainWindowStates;

// Both counts are the last enumerator plus one (ResultExport is 6, Error is 7). A new state needs
// its count raised and its table entries added at the matching position, as the enumerator is used
// directly as the index; an entry left out would be a null pointer.
constexpr int kOuterCount = 7;
constexpr int kInnerCount = 8;

//! The status line of every pair: the outer state's phase and the inner
//! state's word, each pair its own source text for the translators.
const char* const kStatusTexts[kOuterCount][kInnerCount] = {
    {QT_TRANSLATE_NOOP("QMainWindowStates", "Initialization initializing."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Initialization ready."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Initialization pending."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Initialization running."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Initialization finished."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Initialization done."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Initialization canceled."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Initialization error.")},
    {QT_TRANSLATE_NOOP("QMainWindowStates", "Cycle selection initializing."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Cycle selection ready."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Cycle selection pending."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Cycle selection running."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Cycle selection finished."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Cycle selection done."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Cycle selection canceled."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Cycle selection error.")},
    {QT_TRANSLATE_NOOP("QMainWindowStates", "Selection calculation initializing."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Selection calculation ready."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Selection calculation pending."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Selection calculation running."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Selection calculation finished."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Selection calculation done."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Selection calculation canceled."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Selection calculation error.")},
    {QT_TRANSLATE_NOOP("QMainWindowStates", "Design calculation initializing."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Design calculation ready."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Design calculation pending."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Design calculation running."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Design calculation finished."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Design calculation done."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Design calculation canceled."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Design calculation error.")},
    {QT_TRANSLATE_NOOP("QMainWindowStates", "Seasonal calculation initializing."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Seasonal calculation ready."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Seasonal calculation pending."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Seasonal calculation running."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Seasonal calculation finished."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Seasonal calculation done."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Seasonal calculation canceled."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Seasonal calculation error.")},
    {QT_TRANSLATE_NOOP("QMainWindowStates", "Report generation initializing."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Report generation ready."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Report generation pending."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Report generation running."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Report generation finished."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Report generation done."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Report generation canceled."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Report generation error.")},
    {QT_TRANSLATE_NOOP("QMainWindowStates", "Result export initializing."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Result export ready."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Result export pending."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Result export running."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Result export finished."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Result export done."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Result export canceled."),
     QT_TRANSLATE_NOOP("QMainWindowStates", "Result export error.")},
};

//! The status line's "validation" per inner state.
const char* const kStatusValidation[kInnerCount] = {"warning", "warning", "warning", "none",
                                                    "valid",   "valid",   "error",   "error"};

//! The inner states in which an operation's own action may start it again.
bool restartable(S::InnerState inner)
{
    // Finished and Done are left out, so an operation that completed is not offered again until
    // the state moves back, for example to Ready.
    return inner == S::Init || inner == S::Ready || inner == S::Pending || inner == S::Canceled || inner == S::Error;
}

//! Whether `action` may be used in (outer, inner), Running aside.
bool action_enabled(const QString& name, S::OuterState outer, S::InnerState inner)
{
    // Usable before the operation is reached, or within it while restartable. For
    // DesignCalculation (3), AutoSelection (2) with any inner state passes, (DesignCalculation,
    // Canceled) passes, (DesignCalculation, Finished) does not, and SeasonalCalculation (4) does
    // not.
    const auto own_operation = [&](S::OuterState operation) {
        return outer < operation || (outer == operation && restartable(inner));
    };
    if (name == QLatin1String("actionSelectCondensingUnit") || name == QLatin1String("actionCalculate"))
        return own_operation(S::DesignCalculation);
    if (name == QLatin1String("actionSeasonal"))
        return own_operation(S::SeasonalCalculation);
    if (name == QLatin1String("actionCreateReport"))
        return own_operation(S::ReportGeneration);
    // Needs a completed report, or the export phase that follows it. This is the same condition
    // under which setState shows the report preview, so the two have to be changed together.
    if (name == QLatin1String("actionExportPdf") || name == QLatin1String("actionExportPrint") ||
        name == QLatin1String("actionExportExcel"))
        return outer == S::ResultExport || (outer == S::ReportGeneration && (inner == S::Finished || inner == S::Done));
    // Any other action, including one without an object name, becomes usable from AutoSelection
    // on.
    return outer != S::InitialState && outer != S::CycleSelection;
}

//! The actions whose enabling no state changes.
bool fixed_action(const QString& name)
{
    // These names are skipped by updateActionStates and keep whatever enabling they have. Without
    // the entry for actionCancel, the Running rule would disable it just while there is something
    // to cancel.
    static const QStringList fixed{"actionAbout", "actionDocumentation", "actionCancel",
                                   "actionClose", "actionExit",          "actionOpen"};
    return fixed.contains(name);
}

} // namespace

QMainWindowStates::QMainWindowStates(QObject* parent, StateWidgets widgets)
    : QObject(parent),
      widgets_(std::move(widgets))
{}

QString QMainWindowStates::statusText(int outer, int inner)
{
    // The parameters are plain integers, so a value outside the enumerations can arrive here and
    // must not reach the table.
    if (outer < 0 || outer >= kOuterCount || inner < 0 || inner >= kInnerCount)
        return QCoreApplication::translate("QMainWindowStates", "Undefined behavior.");
    // The table holds only marked source texts; the lookup happens on each call, under the same
    // context name the marks use, so the text follows the translators installed at that moment.
    return QCoreApplication::translate("QMainWindowStates", kStatusTexts[outer][inner]);
}

QStringList QMainWindowStates::standingStages() const
{
    // Only Finished asks the callback. Done, and a missing callback, give an empty list and with
    // it the plain table text.
    if (inner_ != Finished || !widgets_.standingStages)
        return {};
    if (outer_ == DesignCalculation)
        return widgets_.standingStages(false);
    if (outer_ == SeasonalCalculation)
        return widgets_.standingStages(true);
    return {};
}

QString QMainWindowStates::currentStatusText() const
{
    const QStringList standing = standingStages();
    if (standing.isEmpty())
        return statusText(outer_, inner_);
    const QString stages = standing.join(QStringLiteral(", "));
    // A non-empty list comes only from the design or the seasonal state, so the second branch can
    // only be seasonal. With LT and MT standing after a design run, the line ends in "deliver
    // nothing: LT, MT."
    return outer_ == DesignCalculation
               ? QCoreApplication::translate("QMainWindowStates",
                                             "Design calculation finished, but with stages that deliver nothing: %1.")
                     .arg(stages)
               : QCoreApplication::translate(
                     "QMainWindowStates",
                     "Seasonal calculation finished, but with stages that deliver nothing in some bins: %1.")
                     .arg(stages);
}

QString QMainWindowStates::currentStatusValidation() const
{
    // Standing stages turn the "valid" that Finished would give into "error".
    return standingStages().isEmpty() ? QString::fromLatin1(kStatusValidation[inner_]) : QStringLiteral("error");
}

void QMainWindowStates::setState(OuterState outer, InnerState inner)
{
    // InitialState and Init also count as unchanged, so (InitialState, Init) is ignored in every
    // state, and Init for the current operation does not reset it.
    const bool same_outer = outer == outer_ || outer == InitialState;
    const bool same_inner = inner == inner_ || inner == Init;
    if (same_outer && same_inner)
        return;
    // An operation that is still pending or running keeps later operations
    // from starting; an earlier one may always be requested. One that ended,
    // also by a cancel or a failure, lets the next start, so the inputs are
    // locked while that one runs.
    const bool operation = outer_ == AutoSelection || outer_ == DesignCalculation || outer_ == SeasonalCalculation;
    // Example: from (DesignCalculation, Running) a request for SeasonalCalculation is refused,
    // from (DesignCalculation, Canceled) it passes. A request for the same outer state, such as
    // Running to Finished, is never held back here.
    const bool ended = inner_ == Finished || inner_ == Done || inner_ == Canceled || inner_ == Error;
    if (outer > outer_ && operation && !ended)
        return;

    // Both members are set before any widget is touched, because the updates below read them and
    // may let another request in.
    outer_ = outer;
    inner_ = inner;
    updateWidgetStates();
    updateActionStates();

    // Taken from the members rather than the arguments, since updateWidgetStates may have let a
    // newer state in.
    const bool report =
        (outer_ == ReportGeneration && (inner_ == Finished || inner_ == Done)) || outer_ == ResultExport;
    if (widgets_.showReport)
        widgets_.showReport(report);
    if (widgets_.exportTable != nullptr)
        widgets_.exportTable->setEnabled(report);

    updateStatusText();

    // The ended states are left out, so marks set on the inputs during a run stay visible after it
    // finishes, fails or is canceled.
    if (inner_ == Init || inner_ == Ready || inner_ == Pending || inner_ == Running) {
        for (QWidget* area : qAsConst(widgets_.inputAreas))
            reset_validation(area);
    }
    settle_events();
}

void QMainWindowStates::releaseInputFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return;
    // Entries of both lists must not be null, as they are used unchecked here and in
    // updateWidgetStates.
    for (const QVector<QWidget*>* areas : {&widgets_.inputAreas, &widgets_.seasonalWidgets})
        for (QWidget* area : *areas)
            if (area == focus || area->isAncestorOf(focus)) {
                focus->clearFocus();
                // Only one widget has the focus, and the lost focus may already have processed
                // events, so nothing is looked at afterwards.
                return;
            }
}

void QMainWindowStates::updateWidgetStates()
{
    // Disabling the input that holds the keyboard focus moves the focus on,
    // and a unit-count editor that loses it commits its count, which
    // processes events. A state taken then, in the middle of disabling,
    // would be overwritten by the rest of this one, and the widgets disabled
    // after it would stay greyed under an enabled parent. So the focus
    // leaves the inputs before any is disabled, and the enabling follows the
    // state as it stands after that.
    if (inner_ == Running)
        releaseInputFocus();
    const bool enabled = inner_ != Running;
    for (QWidget* widget : qAsConst(widgets_.inputAreas))
        widget->setProperty("enabled", enabled);
    for (QWidget* widget : qAsConst(widgets_.seasonalWidgets))
        widget->setProperty("enabled", enabled);
}

void QMainWindowStates::updateActionStates()
{
    // The menu itself does not depend on Running; the actions are switched one by one below.
    if (widgets_.actionsMenu != nullptr)
        widgets_.actionsMenu->setProperty("enabled", outer_ != InitialState && outer_ != CycleSelection);

    // The search covers nested menus too. An action reached by more than one path just receives
    // the same value again, and without a menu bar the list stays empty.
    QList<QAction*> actions;
    if (widgets_.menuBar != nullptr)
        for (QMenu* menu : widgets_.menuBar->findChildren<QMenu*>())
            collect_menu_actions(menu, actions);
    for (QAction* action : qAsConst(actions)) {
        const QString name = action->objectName();
        if (fixed_action(name))
            continue;
        action->setProperty("enabled", inner_ != Running && action_enabled(name, outer_, inner_));
    }
}

void QMainWindowStates::updateStatusText()
{
    QLabel* status = widgets_.status;
    if (status == nullptr)
        return;
    // Text and mark each query standingStages, so in a finished design or seasonal state the
    // callback runs twice per update and should give the same answer both times.
    status->setProperty("text", currentStatusText());
    status->setProperty("validation", currentStatusValidation());
    repolish_widget(status);
    settle_events();
}

void reset_validation(QWidget* widget)
{
    if (widget == nullptr)
        return;
    const auto reset_one = [](QWidget* w) {
        // A widget that never had the property is skipped, which spares it the restyling.
        if (!w->property("validation").isValid())
            return;
        w->setProperty("validation", QString::fromLatin1("none"));
        // Style sheet rules that select on a property are not evaluated again when it changes;
        // removing and reapplying the style makes the cleared mark show.
        w->style()->unpolish(w);
        w->style()->polish(w);
        w->update();
    };
    // findChildren returns only descendants, so the widget itself is handled separately.
    reset_one(widget);
    for (QWidget* child : widget->findChildren<QWidget*>())
        reset_one(child);
}
