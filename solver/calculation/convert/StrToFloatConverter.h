#pragma once
//! Conversion of number texts whatever decimal separator they were written
//! with: data files exported on machines with a comma locale and with a
//! full-stop locale both read correctly.

#include <string>

namespace glacimo {

//! The decimal separator of the user's default locale ('.' when the locale
//! cannot be determined).
char UserLocaleDecimalSeparator();

//! Converts texts to numbers, starting with a given decimal separator and
//! switching between comma and full stop when a text does not convert; the
//! separator that worked last is kept for later texts. Never raises.
class TkemStrToFloatConverter {
public:
    //! A converter that starts with the user's locale separator.
    TkemStrToFloatConverter();
    //! A converter that starts with `LocaleDecSep` (the separator the user's
    //! locale would give; injectable so the behaviour does not depend on the
    //! machine's locale).
    explicit TkemStrToFloatConverter(char LocaleDecSep);
    ~TkemStrToFloatConverter();

    //! The number in AStr. On failure with both separators Error() is true
    //! and DefaultValue() is returned.
    double Convert(const std::string& AStr);
    //! Ends the first-conversion state.
    void DoneConvert();

    //! The last conversion failed.
    bool Error() const { return FError; }
    double DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(double value) { FDefaultValue = value; }
    //! The decimal separator now in use.
    char TargetDecSep() const { return FTargetDecSep; }

private:
    char FLocaleDecSep;
    double FDefaultValue = 0.0;
    bool FError = false;
    char FTargetDecSep = '.';
    bool FFirstConvert = true;
};

//! Strict conversion of a whole text (surrounding blanks allowed) with the
//! decimal separator DecSep: optional sign, digits with at most one
//! separator, optional exponent. False when the text is not such a number
//! or its value is not finite.
bool TryTextToFloat(const std::string& AStr, char DecSep, double& Value);

} // namespace glacimo
