/*
 * Runs a fixed set of jobs through the solver's exported functions and flattens everything read
 * back into a list of named numbers, which can be written to a text file, read again and compared.
 * Create sets up a project, Calculate runs a job on it, and ReadPoint and ReadStage pass each
 * output to a Collector, which appends it under the job's prefix. The names carry meaning beyond
 * labelling: their endings decide whether a value is compared exactly or within round-off. Several
 * jobs share one project, so their order is part of what the stored numbers represent.
 */
#include "GoldenResults.h"

#include "ExamplePoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace glacimo::test {

namespace {

constexpr double T0_K = 273.15;
constexpr int CompressorSlots = 10;
constexpr int FanSlots = 10;
//! Round-off of a stored value: relative, and absolute for values that
//! should be zero (empty slots, cancelled differences).
constexpr double RelativeTolerance = 1e-9;
constexpr double AbsoluteTolerance = 1e-12;

//! Collects the values of one calculated point under a common prefix.
class Collector {
public:
    // Holds a reference to the caller's list, so the list must outlive the collector; collectors
    // made one after another append to the same list in calculation order.
    Collector(std::vector<GoldenValue>& Out, std::string Prefix) : Out_(Out), Prefix_(std::move(Prefix)) {}

    // Prefix and name are joined by a space, giving for example "design 1 level 0 stage 1 Qe".
    void Add(const std::string& Name, double Value) { Out_.push_back({Prefix_ + " " + Name, Value}); }

private:
    std::vector<GoldenValue>& Out_;
    std::string Prefix_;
};

void ReadStage(const client::SolverFunctions& F, std::int32_t Id, int Level, int Stage, Collector& c)
{
    // Outputs start as NaN, and the integer codes as -1, so whatever the call leaves unwritten is
    // recorded as such and cannot pass for a calculated number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::array<double, 11> v;
    v.fill(nan);
    std::int32_t warnings = -1;
    std::array<std::int32_t, CompressorSlots> status;
    status.fill(-1);
    std::array<double, CompressorSlots> speed, cap;
    speed.fill(nan);
    cap.fill(nan);
    std::array<double, FanSlots> fans;
    fans.fill(nan);
    const std::int32_t rc =
        F.GetResults(Id, Stage, Level, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10],
                     &warnings, CompressorSlots, status.data(), speed.data(), cap.data(), FanSlots, fans.data());
    const std::string at = "level " + std::to_string(Level) + " stage " + std::to_string(Stage) + " ";
    c.Add(at + "status", rc);
    // names[k] labels v[k], so this order must match the order in which the pointers are passed to
    // GetResults.
    static const char* const names[11] = {"Qe",  "QComp",       "WComp",   "WFan", "Current", "COP",
                                          "f_Q", "PackCompCap", "runTime", "Tamb", "QeMin"};
    for (std::size_t k = 0; k < v.size(); ++k)
        c.Add(at + names[k], v[k]);
    c.Add(at + "Warnings", warnings);
    // The first capacity still NaN ends the list: if the call fills three, slots 0 to 2 are
    // recorded. The number of stored values therefore depends on what the call wrote. The index is
    // tested first, so a full array is not read past its end.
    for (int n = 0; n < CompressorSlots && !std::isnan(cap[n]); ++n) {
        const std::string comp = at + "compressor " + std::to_string(n) + " ";
        c.Add(comp + "CompStatus", status[n]);
        c.Add(comp + "speed", speed[n]);
        c.Add(comp + "capacity", cap[n]);
    }
    for (int n = 0; n < FanSlots && !std::isnan(fans[n]); ++n)
        c.Add(at + "fan " + std::to_string(n) + " speed", fans[n]);
}

// Reads whatever the project's last calculation left, so it must run before the next job on the
// same Id. A failed calculation is read out too, its status codes being part of the result.
void ReadPoint(const client::SolverFunctions& F, std::int32_t Id, std::int32_t CalculateStatus, Collector& c)
{
    c.Add("Calculate status", CalculateStatus);
    for (int level = 0; level < 3; ++level) {
        for (int stage = 1; stage <= 3; ++stage)
            ReadStage(F, Id, level, stage, c);
        for (int q = 1; q <= 4; ++q) {
            std::array<double, CSOLVER_MAX_STATE_POINTS> points;
            points.fill(std::numeric_limits<double>::quiet_NaN());
            const std::int32_t rc = F.GetStatePoints(Id, q, level, CSOLVER_MAX_STATE_POINTS, points.data());
            const std::string at = "level " + std::to_string(level) + " quantity " + std::to_string(q) + " ";
            c.Add(at + "status", rc);
            // Unlike the compressor slots, every point is recorded, with untouched ones as nan, so
            // the names here do not depend on the configuration.
            for (std::size_t n = 0; n < points.size(); ++n)
                c.Add(at + "point " + std::to_string(n), points[n]);
        }
    }
}

//! A project of Point's configuration with its compressors; -1 on failure.
std::int32_t Create(const client::SolverFunctions& F, const example::ExamplePoint& Point)
{
    std::int32_t id = -1;
    if (F.ProjectCreate(&id, Point.Cycle) != CSOLVER_SUCCESS)
        return -1;
    for (const example::StageProducts& s : Point.Stages)
        for (const std::int32_t product : s.Products)
            F.AddProductToStage(id, s.Stage, product);
    return id;
}

// Passes the library's current constants back unchanged with each job.
std::int32_t Calculate(const client::SolverFunctions& F, std::int32_t Id, const CSolverCycleInputs& In)
{
    std::array<double, CSOLVER_CONSTANT_COUNT> constants{};
    F.GetCurrentConstants(CSOLVER_CONSTANT_COUNT, constants.data());
    return F.Calculate(Id, &In, CSOLVER_CONSTANT_COUNT, constants.data());
}

std::string FormatValue(double Value)
{
    if (std::isnan(Value))
        return "nan";
    // Seventeen significant digits bring a double back exactly; the longest such text, with sign
    // and three-digit exponent, is 24 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", Value);
    return text;
}

//! The parallel configuration with a speed-controlled parallel compressor
//! (2011) offered the whole flash gas, across the ambients where it switches
//! on, at full and part loads, one project job after job: the stage results
//! of each point. The searches for the parallel switch and the bypass share
//! decide these values, so any change in them shows here.
void ParallelSwitchValues(const client::SolverFunctions& F, std::vector<GoldenValue>& Values)
{
    constexpr std::int32_t SpeedControlledParallel = 2011;
    constexpr int FromC = 30;
    constexpr int ToC = 45;
    example::ExamplePoint p = example::DesignPoint(BOOSTER_PARALLEL);
    // Drops the design point's own compressors of this stage, so that the one added below is its
    // only product.
    p.Stages.erase(std::remove_if(p.Stages.begin(), p.Stages.end(),
                                  [](const example::StageProducts& s) { return s.Stage == CSOLVER_STAGE_IT; }),
                   p.Stages.end());
    p.Stages.push_back({CSOLVER_STAGE_IT, {SpeedControlledParallel}});
    const std::int32_t id = Create(F, p);
    for (int amb_C = FromC; amb_C <= ToC; ++amb_C) {
        for (const int share_pct : {100, 60, 30}) {
            // Only the inputs are taken for the new ambient, 30 C becoming 303.15 K; the project
            // keeps the compressors it was created with. The 16 ambients and three loads make 48
            // jobs.
            CSolverCycleInputs in = example::DesignPoint(BOOSTER_PARALLEL, T0_K + amb_C).Inputs;
            in.QeReqIT = 1.0; // the share of the flash gas offered to the parallel compressor
            in.QeReqMT *= share_pct / 100.0;
            in.QeReqLT *= share_pct / 100.0;
            Collector c(Values, "parallel " + std::to_string(amb_C) + " C " + std::to_string(share_pct) + " %");
            c.Add("Calculate status", Calculate(F, id, in));
            for (int level = 0; level < 3; ++level)
                for (int stage = 1; stage <= 3; ++stage)
                    ReadStage(F, id, level, stage, c);
        }
    }
    F.ProjectClose(id);
}

} // namespace

std::vector<GoldenValue> CalculateGoldenValues(const client::SolverFunctions& F)
{
    std::vector<GoldenValue> values;
    for (std::int32_t cycle = 1; cycle <= 5; ++cycle) {
        const example::ExamplePoint p = example::DesignPoint(cycle);
        const std::int32_t id = Create(F, p);
        Collector c(values, "design " + std::to_string(cycle));
        // Calculate runs while the arguments are evaluated, so its results are in place when
        // ReadPoint starts reading.
        ReadPoint(F, id, Calculate(F, id, p.Inputs), c);
        F.ProjectClose(id);
    }
    // The year on one project, job after job, as a caller runs it (a job may
    // start from what the previous one left).
    const std::int32_t id = Create(F, example::DesignPoint(STANDARD_BOOSTER));
    for (int bin_C = -20; bin_C <= 40; bin_C += 5) {
        for (const int share_pct : {100, 60}) {
            CSolverCycleInputs in = example::DesignPoint(STANDARD_BOOSTER, T0_K + bin_C).Inputs;
            in.QeReqMT *= share_pct / 100.0;
            in.QeReqLT *= share_pct / 100.0;
            Collector c(values, "year " + std::to_string(bin_C) + " C " + std::to_string(share_pct) + " %");
            ReadPoint(F, id, Calculate(F, id, in), c);
        }
    }
    F.ProjectClose(id);
    ParallelSwitchValues(F, values);
    return values;
}

std::vector<GoldenValue> ReadPointValues(const client::SolverFunctions& F, std::int32_t Id,
                                         std::int32_t CalculateStatus)
{
    std::vector<GoldenValue> values;
    Collector c(values, "point");
    ReadPoint(F, Id, CalculateStatus, c);
    return values;
}

bool IsGoldenCode(const std::string& Name)
{
    // "Calculate status" matches the first ending, but the match is case-sensitive, so
    // "CompStatus" needs its own entry. Renaming a recorded value can change how it is compared.
    for (const char* suffix : {"status", "Warnings", "CompStatus"}) {
        const std::string s(suffix);
        if (Name.size() >= s.size() && Name.compare(Name.size() - s.size(), s.size(), s) == 0)
            return true;
    }
    return false;
}

bool SameGoldenValue(const GoldenValue& Expected, const GoldenValue& Actual)
{
    if (IsGoldenCode(Expected.Name))
        return Actual.Value == Expected.Value;
    // NaN equals nothing, itself included, so two NaNs are matched here explicitly; a NaN against
    // a number is a difference.
    if (std::isnan(Expected.Value) || std::isnan(Actual.Value))
        return std::isnan(Expected.Value) && std::isnan(Actual.Value);
    // Scaling by the larger magnitude makes the test symmetric. Around 1000 the allowance is about
    // 1e-6; around zero only the absolute 1e-12 remains, so 0 and 1e-13 still match.
    const double scale = std::max(std::fabs(Expected.Value), std::fabs(Actual.Value));
    return std::fabs(Expected.Value - Actual.Value) <= RelativeTolerance * scale + AbsoluteTolerance;
}

bool WriteGoldenFile(const std::string& Path, const std::vector<GoldenValue>& Values)
{
    std::ofstream out(Path, std::ios::trunc);
    for (const GoldenValue& v : Values)
        out << v.Name << '\t' << FormatValue(v.Value) << '\n';
    // Closing flushes the buffer, so a write that fails only at this point still shows in the
    // stream state returned below.
    out.close();
    return static_cast<bool>(out);
}

std::vector<GoldenValue> ReadGoldenFile(const std::string& Path)
{
    std::vector<GoldenValue> values;
    std::ifstream in(Path);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        // One line without a tab discards the whole file, so a damaged file gives an empty list
        // and not a partial one.
        if (tab == std::string::npos)
            return {};
        const std::string text = line.substr(tab + 1);
        const double value =
            text == "nan" ? std::numeric_limits<double>::quiet_NaN() : std::strtod(text.c_str(), nullptr);
        values.push_back({line.substr(0, tab), value});
    }
    return values;
}

} // namespace glacimo::test
