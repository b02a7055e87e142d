// Batch mode of ravune-calc.
#include "cli/batch.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>

#include "cli/help_text.h"
#include "cli/shown_calculation.h"

namespace {

bool SplitsALine(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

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
            for (std::size_t i = 0; i < shown.results.size() && !problem; ++i) {
                if (i > 0) output += '\t';
                output += shown.results[i].text;
                // Raw bytes 9, 10 and 13 (the digits 217, 218 and 221) would split the line; the
                // visible table shows them as control pictures.
                if (options.raw && SplitsALine(shown.results[i].text)) {
                    problem = "The result " + std::string(shown.results[i].label) +
                              " holds a tab or line-end byte, which a raw batch line cannot carry; "
                              "leave out --raw to see it.";
                    output.clear();
                }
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
