#pragma once
// A virtual X display (Xvfb) for the checks that start the whole program, and
// what its X server knows of a top-level window.

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>

#include <xcb/xcb.h>

#include <cstdlib>

namespace desktop_test {

//! What the X server knows of the top-level window whose title begins with
//! `title`.
struct WindowState {
    bool found = false;
    bool viewable = false;
    int width = 0;
    int height = 0;
};

inline WindowState find_window(const QByteArray& display, const QByteArray& title)
{
    WindowState state;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
        if (tree != nullptr) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree) && !state.found; ++i) {
                xcb_get_property_reply_t* name = xcb_get_property_reply(
                    connection,
                    xcb_get_property(connection, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                    nullptr);
                if (name != nullptr && QByteArray(static_cast<const char*>(xcb_get_property_value(name)),
                                                  xcb_get_property_value_length(name))
                                           .startsWith(title)) {
                    state.found = true;
                    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                        connection, xcb_get_window_attributes(connection, children[i]), nullptr);
                    xcb_get_geometry_reply_t* geometry =
                        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr);
                    if (attributes != nullptr)
                        state.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
                    if (geometry != nullptr) {
                        state.width = geometry->width;
                        state.height = geometry->height;
                    }
                    std::free(attributes);
                    std::free(geometry);
                }
                std::free(name);
            }
            std::free(tree);
        }
    }
    xcb_disconnect(connection);
    return state;
}

//! Starts an Xvfb server of 1920 x 1080 on a display number the server picks
//! itself (it writes the number once it accepts connections). Returns the
//! display name (":N"), empty when Xvfb is missing or did not start.
inline QString start_virtual_display(QProcess& server)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return {};
    // Nothing reads the server's diagnostics (keymap compiler warnings): a
    // full pipe would stall the server. Without -noreset the server resets
    // whenever its last client leaves and refuses connections meanwhile.
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server.waitForStarted(10000))
        return {};
    for (int wait = 0; wait < 6 && server.state() == QProcess::Running && !server.canReadLine(); ++wait)
        server.waitForReadyRead(5000);
    if (!server.canReadLine())
        return {};
    return QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed();
}

//! Ends a child process: asked first, killed when it does not end.
inline void end_process(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace desktop_test
