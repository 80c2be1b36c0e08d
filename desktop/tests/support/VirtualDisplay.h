#pragma once
// A virtual X display (Xvfb) for the checks that start the whole program, and
// what its X server knows of a top-level window.

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <xcb/xcb.h>

#include <cstdlib>

namespace desktop_test {

//! What the X server knows of the top-level window whose title begins with
//! `title`, and of the screen it stands on.
struct WindowState {
    bool found = false;
    bool viewable = false;
    //! The window's place on its screen; without a window manager, its
    //! frame's. Units: px.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    //! The size of the screen. Units: px.
    int screen_width = 0;
    int screen_height = 0;
};

//! The window on the screen that `display` (":N" or ":N.S") names.
inline WindowState find_window(const QByteArray& display, const QByteArray& title)
{
    WindowState state;
    int screen_number = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screen_number);
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int s = 0; s < screen_number && screens.rem > 0; ++s)
            xcb_screen_next(&screens);
        const xcb_window_t root = screens.data->root;
        state.screen_width = screens.data->width_in_pixels;
        state.screen_height = screens.data->height_in_pixels;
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
                        state.x = geometry->x;
                        state.y = geometry->y;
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

//! Starts an Xvfb server with screens of `screens` (each "WxHxD"; one of
//! 1920 x 1080 unless given) on a display number the server picks itself (it
//! writes the number once it accepts connections), with the server's further
//! `options` (as "-dpi", "96"). Returns the display name (":N"; screen S is
//! ":N.S"), empty when Xvfb is missing or did not start.
inline QString start_virtual_display(QProcess& server, const QStringList& screens = {QStringLiteral("1920x1080x24")},
                                     const QStringList& options = {})
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return {};
    // Nothing reads the server's diagnostics (keymap compiler warnings): a
    // full pipe would stall the server. Without -noreset the server resets
    // whenever its last client leaves and refuses connections meanwhile.
    server.setStandardErrorFile(QProcess::nullDevice());
    QStringList arguments = {QStringLiteral("-displayfd"), QStringLiteral("1")};
    for (int s = 0; s < screens.size(); ++s)
        arguments << QStringLiteral("-screen") << QString::number(s) << screens[s];
    arguments << options << QStringLiteral("-nolisten") << QStringLiteral("tcp") << QStringLiteral("-noreset");
    server.start(xvfb, arguments);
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
