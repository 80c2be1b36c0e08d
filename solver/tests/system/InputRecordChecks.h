#pragma once
//! What a caller checks on a plant calculated through the exports at a series
//! of ambients, each check counted apart:
//!  1. every node of the cycle balances in mass and energy within 0.5 % (of
//!     its largest flow, of the load), valves keep the enthalpy, the gas
//!     cooler rejects what enters the cycle, the economiser and the LT
//!     suction heat exchanger pass heat one way only, the high-pressure
//!     valve never raises the pressure (the receiver never lies above the
//!     gas cooler);
//!  2. every stage delivers its load within 1 % or carries a warning that
//!     says why, and its evaporators by the state points give its capacity;
//!  3. no stage reports a capacity, a power or a flow into a stage without
//!     flow, nor a capacity at no power; the MT evaporators never carry a
//!     negative flow;
//!  4. no negative (or non-finite) power, heat loss or capacity;
//!  5. every compressor's power less its heat loss is its flows' enthalpy
//!     rise, and its heat loss is its share of the power;
//!  6. no point fails (a status other than 0, or no MT operating point)
//!     between neighbours 1 mK, 10 mK or 0.1 K away that both solve;
//!  7. no stage falls short of its load where a warmer point of the plant
//!     meets it, unless its envelope or its discharge limit says why, or a
//!     subcooling that asks for a gas-cooler outlet below the triple point
//!     stops the plant (the window names it); the last two are noted;
//!  8. the plant's power does not jump by more than 20 % between neighbours
//!     0.1 K apart (or closer) that both meet their loads, unless the plant
//!     changes its mode there (the compressors running at a level, the
//!     gas cooler's regime, the paths that carry flow): such changes are
//!     noted by what changes;
//! and with every check (TCheckSet::Every):
//!  9. the pressure falls along the flow from the flash tank (or receiver)
//!     to the MT evaporators: the flash tank never lies below the MT
//!     suction;
//! 10. the gas cooler's outlet (point 5) never lies below the air that
//!     cools it;
//! 11. every point that carries flow has its temperature;
//! 12. a compressor on wet suction (below the dew line) says so
//!     (wSuperheatTooLow on its stage); the warned ones are noted;
//! 13. no point fails but for its inputs: a status other than 0 whose
//!     message is not a refusal of the inputs (status 10, the input checks'
//!     "Calculation input ...", a tandem condensing unit before another) is
//!     a failure, the solver's own result check's refusal among them,
//!     counted with its message;
//! 14 and 15. against the same plant with one field changed
//!     (InputRecordTwins.h): heat recovery never makes the plant cheaper at
//!     the same gas-cooler pressure, and the whole plant never stands at 0 W
//!     where it runs at another ambient or with a smaller or larger load on
//!     one stage, unless a stage names why;
//! 16. on configuration 4, check 7 with the envelope and the discharge limit
//!     as the only excuses;
//! 17. where the control law's trigger points are equal, the plant's power
//!     does not step by more than 5 % between neighbours 0.1 K apart (or
//!     closer) that meet their loads where only the gas cooler's rule,
//!     pressure or regime changes (the law is continuous there).
//! Checks 1, 3, 4, 5 and 9 to 12 run at every result level (the bracket
//! levels counted apart from the weighted one), check 2 at the weighted
//! level.
//! A plant with one field just outside its window range must either pass
//! every check or be refused (status 1, or 10 for pressure levels) with
//! nothing computed (GetResults then gives 12); its checks are counted apart,
//! as are those of a plant with a value only other callers of the exports
//! send.

#include "InputRecordDraws.h"
#include "../exports/ExportsTestSupport.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace glacimo::test::input_record {

//! One check over a sweep: how often it ran and failed, in how many plants,
//! and the first few failures (case line and figures).
struct Tally {
    long checked = 0;
    long failed = 0;
    long plants = 0;
    std::vector<std::string> examples;
};

//! The tallies of a sweep, and its notes: what is no failure but is worth
//! naming (the mode changes where the power jumps, plants refused at every
//! ambient).
class Tallies {
public:
    //! Listing: where each plant's failures go, one line per failing check
    //! (none when null).
    explicit Tallies(std::ostream* Listing = nullptr) : listing_(Listing) {}

    //! Starts a plant; Prefix names its checks apart ("outside: "), Label
    //! names the plant in the listing (how it was drawn).
    void BeginPlant(const std::string& Prefix, const std::string& Label = "");
    //! Counts one check of the plant; a failure keeps its case line and figures.
    void Count(const std::string& Check, bool Ok, const std::string& CaseLine, const std::string& Figures);
    //! Notes one occurrence of What; a Listed one goes to the listing as well.
    void Note(const std::string& What, const std::string& CaseLine, const std::string& Figures, bool Listed = false);
    //! Ends the plant: writes a line per failing check to the listing;
    //! returns the checks the plant fails, each with its failing points, the
    //! plant's label and its first case line and figures.
    std::map<std::string, std::string> EndPlant();

    const std::map<std::string, Tally>& Checks() const { return checks_; }
    const std::map<std::string, Tally>& Notes() const { return notes_; }

private:
    struct PlantFailure {
        long points = 0;
        std::string first;
    };
    std::ostream* listing_;
    std::string prefix_;
    std::string label_;
    std::map<std::string, Tally> checks_;
    std::map<std::string, Tally> notes_;
    std::map<std::string, PlantFailure> plant_;
};

//! Which checks a plant is held to: the last pass's (0 to 8), or every one
//! (0 to 17).
enum class TCheckSet { LastPass, Every };

//! Calculates the drawn plant at each of its ambients in a project of its own
//! and counts every check of Set at every level of every point and of the
//! series; returns the checks it fails (see Tallies::EndPlant).
std::map<std::string, std::string> CheckPlant(const SolverClient& S, const DrawnPlant& Plant, Tallies& T,
                                              TCheckSet Set = TCheckSet::LastPass);

//! The tallies as a table (check, failed, checked, plants) under a heading.
void PrintTallies(std::ostream& Out, const std::string& Heading, const Tallies& T);

} // namespace glacimo::test::input_record
