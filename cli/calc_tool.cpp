// ravune-calc as a whole, over streams.
#include "cli/calc_tool.h"

#include <istream>
#include <ostream>
#include <string>

#include "cli/batch.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/settings_check.h"
#include "cli/shown_calculation.h"

namespace {

void ShowMessage(std::ostream& err, std::string_view message) {
    err << kCalcToolName << ": " << message << '\n';
}

int CalculateOnce(const CalcToolOptions& options, const CalculationSettings& settings,
                  std::ostream& out, std::ostream& err) {
    const ShownCalculation shown = CalculateShown(options.operands[0], options.operands[1],
                                                  settings, options.operations, options.raw);
    if (shown.problem) {
        ShowMessage(err, *shown.problem);
        return kExitBadOperand;
    }
    for (const ShownResult& result : shown.results) out << result.label << result.text << '\n';
    return kExitDone;
}

}  // namespace

int RunCalcTool(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                std::ostream& err, bool flushEachLine) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    switch (parsed.action) {
        case CalcToolAction::kUsageError:
            ShowMessage(err, parsed.usageError);
            err << kHelpHint << '\n';
            return kExitUsage;
        case CalcToolAction::kShowHelp:
            out << HelpText();
            break;
        case CalcToolAction::kShowVersion:
            out << VersionText() << '\n';
            break;
        case CalcToolAction::kCalculate:
            break;
    }
    int status = kExitDone;
    if (parsed.action == CalcToolAction::kCalculate) {
        const CalcToolOptions& options = parsed.options;
        const SettingsCheck check = CheckSettings(options.digitsText, options.radixText);
        for (const SettingsPrompt& prompt : check.prompts)
            ShowMessage(err, std::string(prompt.option) + ": " + prompt.text);
        if (!check.settings) return kExitUsage;

        if (options.operands.empty()) {
            const BatchSummary summary = RunBatch(
                in, out, err, {*check.settings, options.operations, options.raw, flushEachLine});
            if (summary.badLines > 0) status = kExitBadOperand;
        } else {
            status = CalculateOnce(options, *check.settings, out, err);
        }
    }
    // A result that never reached its reader must not end as success.
    out.flush();
    if (!out) {
        ShowMessage(err, "cannot write the results to standard output.");
        return kExitBadOperand;
    }
    return status;
}
