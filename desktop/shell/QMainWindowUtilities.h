#pragma once
// The main window's service object for user messages, result fields and
// the per-user settings files.
//
// Messages are filed in the "messages" tab as a tree grouped by job type,
// coloured by level; the widgets a message concerns get the dynamic
// property "validation" that the style sheet colours, and the tab's icon
// shows the worst level seen since the last reset.

#include "foundation/names/CalcTypes.h"
#include "foundation/units/UnitTypes.h"
#include "glacimo/GlacimoCycleSolver.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>
#include <memory>

class MainWindow;
class QSettings;
struct project_read_issues;
class QTableWidget;
class QWidget;

class QMainWindowUtilities : public QObject {
    Q_OBJECT

public:
    explicit QMainWindowUtilities(MainWindow* window);

    //! "LT stage", "MT stage"; for stage 3 "AC stage" while the form has an
    //! air-conditioning load, else "PC stage" while it has parallel
    //! compression, else empty; empty for any other stage.
    QString getStagePrefix(CSolverStage stage) const;
    //! The prefix of the stage whose compressor table holds `related`; empty
    //! outside the three tables or for no widget.
    QString getStagePrefix(const QWidget* related) const;

    //! Clears the results below `parent`: every unit-aware widget gets the SI
    //! value NaN, every other label named "label_res_..." an empty text.
    static void resetUnitFields(QWidget* parent);

    //! The worst message level since the last reset: 0 none or debug,
    //! 1 info, 2 warning, 3 error.
    int worstLevel() const { return worst_level_; }

public slots:
    //! Fills the R744 saturation table in the unit system's display units;
    //! false for no table. Without the fluid's properties it keeps only its
    //! headers and files a warning.
    bool update_saturation_table(QTableWidget* table, ORVEK::Units::unit_systems unit_system);

    //! Files a message under its job type ("General issues" for
    //! NO_CALC_TYPE). Always true.
    bool addMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message);
    //! As above; a message about a widget also marks the widget.
    bool addMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message, QWidget* related);
    //! Marks each widget (and its descendants) with the message's
    //! "validation" value and prefixes the text with the stage of the last
    //! one ("MT stage: ...").
    bool addMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message, QVector<QWidget*> related);
    //! Empties the message list, the worst level and the tab icon (grey).
    bool resetMessages();
    //! While open, the messages filed come from the result pages' processing
    //! of a batch and are marked so: the processing can write them again.
    void setResultMessagesOpen(bool open) { result_messages_open_ = open; }
    //! Takes the messages of the result processing out of the list (their
    //! processing writes them again, in the language now chosen).
    void removeResultMessages();
    //! The list in the language now chosen: group headings and levels
    //! translated again; a message written in another language, which
    //! nothing can write again, keeps its text and says in which language.
    void retranslateMessages();
    //! The messages tab's icon for the worst level.
    bool update_message_tab_icon();
    //! Colours each group like its first message of the highest level and
    //! expands groups holding an error.
    bool update_tree_icon();
    bool update_tree_cols();

    //! Settings files: the header and the checked actions of the menus
    //! (the system configuration in project files, language and unit system
    //! in user files). False for no object or a foreign file; a write that
    //! failed leaves the file unchanged and tells why in `reason`.
    //! With `issues`, the values the file could not give are handed back.
    bool readProjectSettings(std::shared_ptr<QSettings> settings, project_read_issues* issues = nullptr);
    bool writeProjectSettings(std::shared_ptr<QSettings> settings, QString* reason = nullptr);
    bool readUserSettings(std::shared_ptr<QSettings> settings);
    bool writeUserSettings(std::shared_ptr<QSettings> settings, QString* reason = nullptr);

    //! Opens a project file the user chose: every input starts from its
    //! factory value and takes the file's value where it is usable. False,
    //! with the window unchanged, when the file is refused; `issues` tells
    //! why, or which values the file could not give. `values_reading` runs
    //! once the file was accepted, before its values are applied.
    bool openProjectFile(const QString& path, project_read_issues* issues,
                         const std::function<void()>& values_reading = {});
    //! Saves the project to a file the user chose, replacing it whole; false
    //! with `reason` when it could not be written (the file is then unchanged).
    bool saveProjectFile(const QString& path, QString* reason);

private:
    MainWindow* window_;
    int worst_level_ = 0;
    bool result_messages_open_ = false;
};
