#pragma once
// The splash screen shown while the main window is built, with its message
// pulsing between the maker's blue and a light grey.

#include <QtCore/QString>
#include <QtGui/QColor>

#include <optional>

class QSplashScreen;
class QTimer;

namespace glacimo::shell {

//! Width of the splash image in pixels: a fifth of the primary screen's
//! width (integer division), 450 without a primary screen.
int splash_width(std::optional<int> primary_screen_width_px);

//! What one pulse tick changes: the brightness runs 0, 5, ..., 255, 250,
//! ..., 0 and repeats, and the message colour follows it.
struct SplashPulse {
    int brightness = 0;
    int step = 0;
    QColor base{0, 75, 141};
    QColor target{240, 240, 240};
    QColor colour{0, 75, 141};
    QString message;
    QSplashScreen* splash = nullptr;
    QTimer* timer = nullptr;

    //! Moves the brightness one step and sets the colour: each channel is
    //! base + (target - base) * brightness / 255, truncated toward zero.
    void advance();
};

//! One timer tick: stops the timer once the splash is hidden; otherwise
//! advances the pulse and shows the message left-aligned in its colour.
void splash_pulse(SplashPulse& pulse);

} // namespace glacimo::shell
