/*
 * Maps the mains frequency to display text and to hertz.
 */
#include "base/CompressorTypes.h"

namespace glacimo {

std::string FrequencyText(TFrequency F)
{
    return F == f60 ? "60Hz" : "50Hz";
}

int FrequencyHz(TFrequency F)
{
    return F == f60 ? 60 : 50;
}

} // namespace glacimo
