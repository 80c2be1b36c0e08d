// The desktop program: the main window with its form in metric units.

#include "shell/DisplayCheck.h"
#include "shell/MainWindow.h"

#include <QtWidgets/QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (!display_available(argc, argv)) {
        std::fputs(no_display_message(), stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1("Glacimo"));

    MainWindow window;
    window.set_current_unit_system(ORVEK::Units::METRIC);
    window.show();
    return QApplication::exec();
}
