/*
 * Keeps one notice box per cause and avoids repeating it. raise stores the text and shows it at
 * once, or leaves it waiting while holds_ is above zero; the last release then shows what waits.
 * An empty stored text means nothing has been said, which is why clear and forget_said empty it.
 */
#include "shell/InputNotices.h"

#include "shell/MessageBoxes.h"

#include <QtWidgets/QMessageBox>

namespace glacimo::shell {

InputNotices::InputNotices(QWidget& window) : window_(window)
{}

void InputNotices::raise(InputNotice cause, const QString& title, const QString& text)
{
    Said& said = said_[cause];
    // This also applies after the user has closed the box, so the same text does not reappear.
    if (said.text == text)
        return;
    said.title = title;
    said.text = text;
    said.waiting = true;
    if (holds_ == 0)
        show(said);
}

void InputNotices::clear(InputNotice cause)
{
    const auto found = said_.find(cause);
    if (found == said_.end())
        return;
    Said& said = found->second;
    said.text.clear();
    said.waiting = false;
    if (!said.box.isNull())
        said.box->close();
}

void InputNotices::close_all()
{
    for (auto& [cause, said] : said_)
        if (!said.box.isNull())
            said.box->close();
}

void InputNotices::forget_said()
{
    for (auto& [cause, said] : said_) {
        said.text.clear();
        said.waiting = false;
    }
}

void InputNotices::hold()
{
    ++holds_;
}

void InputNotices::release()
{
    // A release without a hold leaves the count at zero.
    if (holds_ == 0 || --holds_ > 0)
        return;
    for (auto& [cause, said] : said_)
        if (said.waiting)
            show(said);
}

void InputNotices::show(Said& said)
{
    if (!said.box.isNull())
        said.box->close();
    said.waiting = false;
    said.box = show_notice(&window_, said.title, said.text);
}

} // namespace glacimo::shell
