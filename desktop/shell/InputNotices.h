#pragma once
// The boxes that name inputs the form cannot work with as they stand (the
// gas cooler's control trigger points, or its pressure limits, too close
// together). Each cause is named once while it stands, in a box that blocks
// nothing: the window stays usable, and can be closed, while it is shown.
// While the window reads project values (and until it is on the screen) the
// boxes are held back; once the last hold has gone, what still stands is
// shown, each cause once.

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <map>

class QMessageBox;
class QWidget;

namespace glacimo::shell {

//! The causes the form names in a box of their own.
enum class InputNotice { TriggerPoints, PressureLimits };

class InputNotices {
public:
    //! The boxes are children of `window`.
    explicit InputNotices(QWidget& window);
    InputNotices(const InputNotices&) = delete;
    InputNotices& operator=(const InputNotices&) = delete;

    //! Names `cause` in a box titled `title` that says `text`: nothing when
    //! `text` is what was last said of the cause and it has stood since;
    //! otherwise shown now, or once the boxes are no longer held. A box of
    //! the cause still shown gives way to the new one.
    void raise(InputNotice cause, const QString& title, const QString& text);
    //! The cause no longer stands: its box goes (or, held back, is dropped),
    //! and what it says next is shown.
    void clear(InputNotice cause);
    //! Closes the boxes still shown.
    void close_all();
    //! Forgets what was said: every cause that stands from now on is named
    //! anew (new values were read, which the user has not been told about).
    void forget_said();

    //! Holds the boxes back until release() (holds nest).
    void hold();
    //! Ends a hold; the last shows what was held back.
    void release();

    //! A hold for as long as it lives.
    class Hold {
    public:
        explicit Hold(InputNotices& notices) : notices_(notices) { notices_.hold(); }
        ~Hold() { notices_.release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        InputNotices& notices_;
    };

private:
    struct Said {
        QString title;
        QString text;
        //! Raised while held, not shown yet.
        bool waiting = false;
        QPointer<QMessageBox> box;
    };

    void show(Said& said);

    QWidget& window_;
    std::map<InputNotice, Said> said_;
    int holds_ = 0;
};

} // namespace glacimo::shell
