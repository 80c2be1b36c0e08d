/*
 * Drives the splash message's colour from timer ticks, each of which moves the brightness, shows
 * the message and lets pending events run.
 */
#include "shell/SplashPulse.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QSplashScreen>

namespace glacimo::shell {

int splash_width(std::optional<int> primary_screen_width_px)
{
    return primary_screen_width_px ? *primary_screen_width_px / 5 : 450;
}

void SplashPulse::advance()
{
    // The step starts at 0, so the first call sets the direction: brightness becomes 5 and the
    // colour (4, 78, 142). Turning exactly at 0 and 255 keeps the channels within range.
    if (brightness <= 0)
        step = 5;
    else if (brightness >= 255)
        step = -5;
    brightness += step;
    const auto channel = [this](int from, int to) { return from + (to - from) * brightness / 255; };
    colour = QColor(channel(base.red(), target.red()), channel(base.green(), target.green()),
                    channel(base.blue(), target.blue()), 255);
}

void splash_pulse(SplashPulse& pulse)
{
    if (pulse.splash == nullptr || !pulse.splash->isVisible()) {
        if (pulse.timer != nullptr)
            pulse.timer->stop();
        return;
    }
    pulse.advance();
    pulse.splash->showMessage(pulse.message, Qt::AlignLeft, pulse.colour);
    QCoreApplication::processEvents();
}

} // namespace glacimo::shell
