/*
 * Turns the program's enumeration values into texts of the current language and, for drawing
 * elements, finds the element again from a text. English source texts stand in constant tables,
 * marked for the translation tools; a function takes the enumeration value as table index or
 * switch label, picks the source text and translates it at that moment. Nothing is cached, so a
 * changed language shows with the next call. The tables have no keys, so their order must follow
 * the enumeration values, and each table lookup checks its range first and has a fallback for
 * values it does not know.
 */
#include "foundation/texts/EnumerationTexts.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Table entries arrive here as run-time pointers, which Qt's extraction tool lupdate cannot
// follow, so QT_TRANSLATE_NOOP registers them where they are written. The context must stay the
// same "QObject" as in those macros: with another one the lookup finds no translation and returns
// the English source text.
QString tr(const char* source)
{
    return QCoreApplication::translate("QObject", source);
}

// Each text is a source text of its own, so that translators see it whole.
const char* const calc_type_sources[] = {
    QT_TRANSLATE_NOOP("QObject", "climate data bin 0 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 0 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 1 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 1 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 2 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 2 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 3 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 3 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 4 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 4 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 5 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 5 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 6 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 6 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 7 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 7 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 8 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 8 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 9 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 9 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 10 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 10 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 11 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 11 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 12 conditions (daytime)"),
    QT_TRANSLATE_NOOP("QObject", "climate data bin 12 conditions (nighttime)"),
    QT_TRANSLATE_NOOP("QObject", "automatic selection"),
    QT_TRANSLATE_NOOP("QObject", "design conditions"),
    QT_TRANSLATE_NOOP("QObject", "valve sizing conditions for HPV"),
    QT_TRANSLATE_NOOP("QObject", "valve sizing conditions for BPV"),
    QT_TRANSLATE_NOOP("QObject", "minimum capacity"),
    QT_TRANSLATE_NOOP("QObject", "maximum capacity"),
    QT_TRANSLATE_NOOP("QObject", "special conditions"),
};

// One row per system configuration, holding untranslated source texts. The row is found by
// subtracting STANDARD_BOOSTER from the configuration, so the rows must keep the order of the
// CSolverCycle values and those values must run without a gap.
struct SystemDescription {
    const char* first;
    const char* second;
};

// Placeholders that the translation files replace by the real descriptions.
const SystemDescription system_descriptions[] = {
    {QT_TRANSLATE_NOOP("QObject", "Short description of the Standard Booster system configuration, 1st paragraph."),
     QT_TRANSLATE_NOOP("QObject", "Short description of the Standard Booster system configuration, 2nd paragraph.")},
    {QT_TRANSLATE_NOOP("QObject", "Short description of the Booster Parallel system configuration, 1st paragraph."),
     QT_TRANSLATE_NOOP("QObject", "Short description of the Booster Parallel system configuration, 2nd paragraph.")},
    {QT_TRANSLATE_NOOP("QObject", "Short description of the Tavrin QVI ECO system configuration, 1st paragraph."),
     QT_TRANSLATE_NOOP("QObject", "Short description of the Tavrin QVI ECO system configuration, 2nd paragraph.")},
    {QT_TRANSLATE_NOOP("QObject", "Short description of the Tavrin QVI Flashtank system configuration, 1st paragraph."),
     QT_TRANSLATE_NOOP("QObject",
                       "Short description of the Tavrin QVI Flashtank system configuration, 2nd paragraph.")},
    {QT_TRANSLATE_NOOP("QObject",
                       "Slightly longer description of the Condensing Unit system configuration, which should "
                       "have space for about 1500 characters needed in some languages, 1st paragraph."),
     QT_TRANSLATE_NOOP("QObject",
                       "Slightly longer description of the Condensing Unit system configuration, which should "
                       "have space for about 1500 characters needed in some languages, 2nd paragraph.")},
};

// Indexed directly by SvgElementId, so a name inserted in the middle shifts all names behind it
// and needs the same insertion in the enumeration. Compressors stand in blocks: 19 to 24 are the
// scroll compressors MT1 to MT6, 25 to 30 the QVI ones, 31 to 36 the reciprocating ones. The last
// entry, 50, belongs to SVG_ID_LENGTH itself: it can be read by id, but diagramElementByName stops
// before it.
const char* const element_names[] = {
    QT_TRANSLATE_NOOP("QObject", "invalid ID, not used."),
    QT_TRANSLATE_NOOP("QObject", "basic cycle"),
    QT_TRANSLATE_NOOP("QObject", "hot gas bypass"),
    QT_TRANSLATE_NOOP("QObject", "heat reclaim"),
    QT_TRANSLATE_NOOP("QObject", "liquid injection"),
    QT_TRANSLATE_NOOP("QObject", "LT desuperheater"),
    QT_TRANSLATE_NOOP("QObject", "LT suction internal heat exchanger"),
    QT_TRANSLATE_NOOP("QObject", "LT suction line completion"),
    QT_TRANSLATE_NOOP("QObject", "inverter for PC1"),
    QT_TRANSLATE_NOOP("QObject", "inverter for MT1"),
    QT_TRANSLATE_NOOP("QObject", "inverter for LT1"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor AC1"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor AC2"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor AC1"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor AC2"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor PC1"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor PC2"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor PC1"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor PC2"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor MT1"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor MT2"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor MT3"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor MT4"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor MT5"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor MT6"),
    QT_TRANSLATE_NOOP("QObject", "QVI scroll compressor MT1"),
    QT_TRANSLATE_NOOP("QObject", "QVI scroll compressor MT2"),
    QT_TRANSLATE_NOOP("QObject", "QVI scroll compressor MT3"),
    QT_TRANSLATE_NOOP("QObject", "QVI scroll compressor MT4"),
    QT_TRANSLATE_NOOP("QObject", "QVI scroll compressor MT5"),
    QT_TRANSLATE_NOOP("QObject", "QVI scroll compressor MT6"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor MT1"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor MT2"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor MT3"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor MT4"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor MT5"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor MT6"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor LT1"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor LT2"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor LT3"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor LT4"),
    QT_TRANSLATE_NOOP("QObject", "scroll compressor LT5"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor LT1"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor LT2"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor LT3"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor LT4"),
    QT_TRANSLATE_NOOP("QObject", "reciprocating compressor LT5"),
    QT_TRANSLATE_NOOP("QObject", "air conditioning load"),
    QT_TRANSLATE_NOOP("QObject", "economizer heat exchanger"),
    QT_TRANSLATE_NOOP("QObject", "QVI cycle with flash tank"),
    QT_TRANSLATE_NOOP("QObject", "Short description"),
};
// Only the number of entries is checked, 51 names for a SVG_ID_LENGTH of 50. Two names in swapped
// order still compile and label the wrong elements.
static_assert(std::size(element_names) == SVG_ID_LENGTH + 1, "one name per drawing element");

//! Element descriptions that are longer than the short name.
const char* element_description_source(SvgElementId id)
{
    // Returns the untranslated source text, so that a null pointer can mean "no longer text"; the
    // caller translates.
    switch (id) {
    case SVG_HEAT_RECLAIM:
        return QT_TRANSLATE_NOOP("QObject", "The hot compressor discharge gas passes through a heat exchanger before "
                                            "entering the gas cooler.");
    case SVG_LIQUID_INJECTION:
        return QT_TRANSLATE_NOOP("QObject", "The MT suction temperature is reduced by adding liquid refrigerant to the "
                                            "LT discharge.");
    case SVG_LT_DISCHARGE_INTHX:
        return QT_TRANSLATE_NOOP("QObject", "The LT discharge passes through a heat exchanger before reaching the MT "
                                            "suction line.");
    case SVG_LT_SUCTION_INTHX:
        return QT_TRANSLATE_NOOP("QObject", "The LT suction line exchanges heat with the refrigerant going to the LT "
                                            "expansion valve.");
    case SVG_AC: return QT_TRANSLATE_NOOP("QObject", "An air conditioning heat exchanger is present in the system.");
    case SVG_ECO: return QT_TRANSLATE_NOOP("QObject", "An economizer heat exchanger is mounted after the gas cooler.");
    // Ids outside the enumeration end up here too, which leaves the range check to
    // diagramElementName.
    default: return nullptr;
    }
}

// Indexed by status, 0 to 13, the range that solver_status_from_result is documented to keep. The
// null entry only holds the place of status 0, so that the index needs no offset; solverErrorText
// returns before it could read that entry.
const char* const solver_error_sources[] = {
    nullptr, // 0: "OK", not translated
    QT_TRANSLATE_NOOP("QObject", "An unexpected error occurred."),
    QT_TRANSLATE_NOOP("QObject", "A refrigerant property error occurred."),
    QT_TRANSLATE_NOOP("QObject", "The calculation project could not be found."),
    QT_TRANSLATE_NOOP("QObject", "The calculation element could not be found."),
    QT_TRANSLATE_NOOP("QObject", "The calculation element limit has been reached."),
    QT_TRANSLATE_NOOP("QObject", "Invalid stage settings."),
    QT_TRANSLATE_NOOP("QObject", "Too low gas cooler capacity or condenser capacity."),
    QT_TRANSLATE_NOOP("QObject", "One of the calculation stages is empty."),
    QT_TRANSLATE_NOOP("QObject", "Invalid system type encountered."),
    QT_TRANSLATE_NOOP("QObject", "Pressure levels in system incorrect."),
    QT_TRANSLATE_NOOP("QObject", "Conditions out of range for one or more compressors."),
    QT_TRANSLATE_NOOP("QObject", "Unknown error code received."),
    QT_TRANSLATE_NOOP("QObject", "Error in communicating with component data library."),
};

// Indexed by the number of the warning bit, 0 to 12. Unlike the element names, this table has no
// compile-time check of its length; a bit without an entry gets the numbered text of
// solverWarningText.
const char* const solver_warning_sources[] = {
    QT_TRANSLATE_NOOP("QObject", "Too low compressor capacity detected."),
    QT_TRANSLATE_NOOP("QObject", "Could not find the high-side operating temperature, please check condenser or flash "
                                 "tank settings."),
    QT_TRANSLATE_NOOP("QObject", "Could not find the low-side operating temperature, please check evaporator or flash "
                                 "tank settings."),
    QT_TRANSLATE_NOOP("QObject", "Flashing conditions occurred in one of the liquid lines, please check subcooling "
                                 "settings."),
    QT_TRANSLATE_NOOP("QObject", "Too low superheat. Calculation done with artificial internal heat exchanger, please "
                                 "check your operating conditions."),
    QT_TRANSLATE_NOOP("QObject", "Operating conditions do not match compressor envelopes, please check your settings."),
    QT_TRANSLATE_NOOP("QObject", "Operating conditions with too low superheat detected, please check your superheat "
                                 "settings."),
    QT_TRANSLATE_NOOP("QObject", "Compressor pack cycling on-off. Performance penalty will be applied in seasonal "
                                 "calculation."),
    QT_TRANSLATE_NOOP("QObject", "Injection pressure limited. Bypass valve opened, or economizer pinch temperature "
                                 "decreased."),
    QT_TRANSLATE_NOOP("QObject",
                      "As Medium Temperature pack cycles on off, results are estimated from nearest capacity "
                      "step, and may be inaccurate."),
    QT_TRANSLATE_NOOP("QObject", "Flash tank pressure changed. Please check evaporator or flash tank settings."),
    QT_TRANSLATE_NOOP("QObject", "Discharge temperature of one or more compressors higher than requested limit. Please "
                                 "check your operating conditions."),
    QT_TRANSLATE_NOOP("QObject", "Compressor speed changed. Please check requested compressor speed and your operating "
                                 "conditions."),
};

} // namespace

// The table begins with two entries per climate bin, so bin n stands at 2n for daytime and 2n + 1
// for nighttime: value 7 gives bin 3 (nighttime). Bins 0 to 12 fill 0 to 25, and the seven other
// job types follow from 26, "automatic selection", to 32, "special conditions".
QString calcTypeText(WENLO::calc_types type)
{
    // Both bounds matter, because a number cast to the enumeration can hold a value without an
    // entry; 33 is the first one above the table.
    if (type < 0 || type >= static_cast<int>(std::size(calc_type_sources)))
        return QCoreApplication::translate("QObject", "unknown calculation type");
    return tr(calc_type_sources[type]);
}

// The translations go into the HTML unescaped. A translation may therefore carry markup of its
// own, but a literal "<" or "&" in it has to be written as an entity.
QString systemDescriptionHtml(CSolverCycle cycle)
{
    const QString paragraph = QStringLiteral("<p>%1</p>");
    // Names the first and the last configuration with a row. One added behind COND_UNIT_QVI needs
    // a new row and a new upper bound here; until then it shows the fallback paragraph.
    if (cycle < STANDARD_BOOSTER || cycle > COND_UNIT_QVI)
        return paragraph.arg(QCoreApplication::translate("QObject", "No description available."));
    const SystemDescription& description = system_descriptions[cycle - STANDARD_BOOSTER];
    // Each paragraph fills its own copy of the pattern. With chained arg() calls on one string, a
    // "%1" inside the first translated text would be taken for a placeholder by the second call.
    return paragraph.arg(tr(description.first)) + paragraph.arg(tr(description.second));
}

QString diagramElementName(SvgElementId id)
{
    // The upper bound is inclusive because the table has an entry at SVG_ID_LENGTH. Id 50 gives
    // "Short description", id 51 an empty string.
    if (id < 0 || id > SVG_ID_LENGTH)
        return QString();
    return tr(element_names[id]);
}

// Six elements have a sentence of their own; the others show their short name. An id outside the
// table passes through both steps and gives an empty string.
QString diagramElementText(SvgElementId id)
{
    const char* description = element_description_source(id);
    return description != nullptr ? tr(description) : diagramElementName(id);
}

QString solverErrorText(CSolverStatus status)
{
    // Must come before the table access, since entry 0 is a null pointer. "OK" is the same in
    // every language.
    if (status == CSOLVER_SUCCESS)
        return QStringLiteral("OK");
    // Replacing the status instead of returning a text keeps the wording in one place, the table.
    // A status of 14 or -1 is therefore shown like a cancelled calculation.
    if (status < 0 || status >= static_cast<int>(std::size(solver_error_sources)))
        status = CSOLVER_CANCELLED_OR_NO_RESULTS; // "Unknown error code received."
    return tr(solver_error_sources[status]);
}

// Takes the position of the bit, not its mask: the warning with mask 8 is bit 3, "Flashing
// conditions occurred...", while passing 8 itself would give the text about the injection
// pressure. A caller with a whole warning word has to call once per set bit.
QString solverWarningText(unsigned int bit)
{
    // The parameter is unsigned, so one comparison covers the whole range.
    if (bit < std::size(solver_warning_sources))
        return tr(solver_warning_sources[bit]);
    // The number is filled in after the translation, so a translated text must keep the %1. Bit 13
    // gives "Unknown cycle solver warning: 13."
    return QCoreApplication::translate("QObject", "Unknown cycle solver warning: %1.").arg(bit);
}

QString systemTypeName(CSolverCycle cycle)
{
    // There is no default label, so a compiler that checks switches over enumerations can report a
    // configuration without a name. Other values leave the switch and get the text behind it.
    switch (cycle) {
    case STANDARD_BOOSTER: return QCoreApplication::translate("QObject", "Standard Booster");
    case BOOSTER_PARALLEL: return QCoreApplication::translate("QObject", "Booster Parallel");
    case TAVRIN_QVI_ECO: return QCoreApplication::translate("QObject", "Tavrin QVI ECO");
    case TAVRIN_QVI_FLASHTANK: return QCoreApplication::translate("QObject", "Tavrin QVI Flashtank");
    // This name shares no wording with the description table, which speaks of a Condensing Unit,
    // so name and description belong together only through the enumeration value.
    case COND_UNIT_QVI: return QCoreApplication::translate("QObject", "Vantor Corvella");
    }
    return QCoreApplication::translate("QObject", "Unknown cycle type");
}

SvgElementId diagramElementByName(const QString& text)
{
    // In the current language, and in ascending order: a short name that
    // occurs inside a longer one ("scroll compressor MT1" in "QVI scroll
    // compressor MT1") wins for the longer one too.
    for (int id = SVG_NO_ID; id < SVG_ID_LENGTH; ++id) {
        // The name is translated anew for each id, so a text stored in one language is generally
        // not found after a change to another.
        const QString name = diagramElementName(static_cast<SvgElementId>(id));
        // The comparison respects case, and the name may stand anywhere in the text. With the
        // English names, "QVI scroll compressor MT1" gives id 19 and not 25, because 19 is tried
        // first.
        if (text == name || text.contains(name, Qt::CaseSensitive))
            return static_cast<SvgElementId>(id);
    }
    // The same value also results from a text containing the name of entry 0, so callers cannot
    // tell the two cases apart.
    return SVG_NO_ID;
}

QString unitSystemName(ORVEK::Units::unit_systems system)
{
    switch (system) {
    case ORVEK::Units::SI: return QCoreApplication::translate("QObject", "SI units");
    case ORVEK::Units::METRIC: return QCoreApplication::translate("QObject", "Metric units");
    case ORVEK::Units::IMPERIAL: return QCoreApplication::translate("QObject", "Imperial units");
    case ORVEK::Units::UNKNOWN_UNIT_SYSTEM: return QCoreApplication::translate("QObject", "Unknown unit system");
    }
    // Reached only by a number that is none of the four enumerators. It gives an empty string,
    // whereas UNKNOWN_UNIT_SYSTEM has a text of its own.
    return QString();
}
