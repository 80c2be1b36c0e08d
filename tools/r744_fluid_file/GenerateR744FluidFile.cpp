//! glacimo-r744-fluid-file: fits the fluid record of R744 to the solver's
//! R744 model, checks it against the model on an independent grid, and writes
//! it enciphered as the fluid file the fluid library reads.
//!
//! Usage: glacimo-r744-fluid-file --output <R744.ref> [--report <file>]
//!                                [--date <text>] [--version <text>]
//! The accuracy report goes to the report file when one is given, else to
//! standard output. The same arguments always give the same file: the
//! initialisation vector is derived from the record text.

#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "R744AccuracyReport.h"
#include "R744FluidFile.h"
#include "R744RecordBuilder.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

namespace {

struct Arguments {
    std::string output;
    std::string report;
    glacimo::r744file::RecordTexts texts{"2026-12-14", "0.1.0"};
};

bool parse(int argc, char** argv, Arguments& args)
{
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        if (key == "--output") {
            args.output = value;
        } else if (key == "--report") {
            args.report = value;
        } else if (key == "--date") {
            args.texts.date = value;
        } else if (key == "--version") {
            args.texts.gui_version = value;
        } else {
            return false;
        }
    }
    return !args.output.empty();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace glacimo::r744file;
    Arguments args;
    if (!parse(argc, argv, args)) {
        std::cerr << "usage: glacimo-r744-fluid-file --output <R744.ref> [--report <file>] "
                     "[--date <text>] [--version <text>]\n";
        return 2;
    }
    try {
        const R744Reference reference;
        const R744FluidFile file = make_r744_fluid_file(reference, FitSettings{}, args.texts);
        const AccuracyReport report = check_r744_record(*file.read_back, reference);
        if (args.report.empty()) {
            report.print(std::cout);
        } else {
            std::ofstream out(args.report, std::ios::trunc);
            report.print(out);
            if (!out) {
                throw std::runtime_error("cannot write the accuracy report " + args.report);
            }
        }
        write_r744_fluid_file(args.output, file);
        std::cout << "R744 fluid file " << args.output << ": " << file.json.size()
                  << " bytes of record text; accuracy targets " << (report.all_targets_met() ? "met" : "MISSED")
                  << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "glacimo-r744-fluid-file: " << e.what() << "\n";
        return 1;
    }
}
