// Fits the catalogue's missing coefficients to the reference tables in the
// tool's data folder and writes them as the catalogue's data lines, each with
// its range, units, source and largest deviation, to the file named by the
// argument (standard output without one). Run by hand (target
// refrigerant_fit); the lines are copied into the catalogue's sources (the
// fitted members' lines into the table FittedData.txt as they stand).

#include "FittedMemberFits.h"
#include "LowTemperatureJoints.h"
#include "MemberCorrelationFits.h"
#include "ThirtyTwoTermFits.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace glacimo::refrigerant_fit;
    try {
        std::ofstream file;
        if (argc > 1) {
            file.open(argv[1]);
            if (!file) {
                std::cerr << "refrigerant fit: cannot write " << argv[1] << "\n";
                return 1;
            }
        }
        std::ostream& out = argc > 1 ? file : std::cout;
        for (const TMemberConstants& member : FittedMembersWithTables()) {
            WriteFittedMember(out, member, FitFittedMember(member));
        }
        for (const TLowEndFit& fit : FitLowTemperatureEnds()) {
            WriteLowEnd(out, fit);
        }
        for (const TThirtyTwoTermFit& fit : FitThirtyTwoTermMembers()) {
            WriteThirtyTwoTerm(out, fit);
        }
        for (const TCorrelationFit& fit : FitMemberCorrelations()) {
            WriteCorrelation(out, fit);
        }
    } catch (const std::exception& error) {
        std::cerr << "refrigerant fit: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
