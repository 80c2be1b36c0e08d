#pragma once
//! Dates as day counts and their text form in settings files.

#include <string>

namespace glacimo {

//! Date and time: days since 1899-12-30, the fraction is the time of day.
using TDateTime = double;

//! "yyyy-mm-dd" of the day of `value`.
std::string DateToText(TDateTime value);
//! "hh:nn:ss" of the time of day of `value`.
std::string TimeToText(TDateTime value);
//! "yyyy-mm-dd hh:nn:ss".
std::string DateTimeToText(TDateTime value);

//! Parses "yyyy-mm-dd", "hh:nn[:ss]" or both separated by a blank; false for
//! any other text or an impossible date or time.
bool TextToDateTime(const std::string& text, TDateTime& value);

} // namespace glacimo
