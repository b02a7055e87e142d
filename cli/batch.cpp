// Batch mode of ravune-calc.
#include "cli/batch.h"

#include <istream>
#include <ostream>
#include <string>

#include "cli/help_text.h"
#include "cli/shown_calculation.h"

std::optional<BatchLineFields> SplitBatchLine(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    return BatchLineFields{line.substr(0, tab), line.substr(tab + 1)};
}

BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err,
                      const BatchOptions& options) {
    BatchSummary summary;
    std::string line;  // reused, so that a long stream runs in the memory of its longest line
    std::string output;
    while (std::getline(in, line)) {
        ++summary.lines;
        output.clear();
        std::optional<std::string> problem;
        if (const auto fields = SplitBatchLine(line)) {
            const ShownCalculation shown = CalculateShown(fields->a, fields->b, options.settings,
                                                          options.operations, options.raw);
            problem = shown.problem;
            for (std::size_t i = 0; i < shown.results.size(); ++i) {
                if (i > 0) output += '\t';
                output += shown.results[i].text;
            }
        } else {
            problem = "No tab between A and B.";
        }
        if (problem) {
            ++summary.badLines;
            err << kCalcToolName << ": line " << summary.lines << ": " << *problem << '\n';
        }
        output += '\n';
        out.write(output.data(), static_cast<std::streamsize>(output.size()));
        if (options.flushEachLine) out.flush();
    }
    return summary;
}
