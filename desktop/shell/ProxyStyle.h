#pragma once
// The application style: the platform's style, with spin-box arrows that
// start repeating only after being held for 5 s and then step once a second,
// so a held arrow cannot race a value through a range.

#include <QtWidgets/QProxyStyle>

class ProxyStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;
    ~ProxyStyle() override;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
