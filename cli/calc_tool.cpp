// ravune-calc as a whole, over streams.
#include "cli/calc_tool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "calc/character_names.h"
#include "calc/sentences.h"
#include "cli/batch.h"
#include "cli/calculation_messages.h"
#include "cli/descriptor_streams.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/settings_check.h"

namespace ravune {

namespace {

// Every message is shown printable: arguments and file names come from outside and may hold
// control characters that would act on the terminal.
void ShowMessage(std::ostream& err, std::string_view message) {
    err << kCalcToolName << ": " << PrintableText(message) << '\n';
}

int StatusRank(int status) {
    switch (status) {
        case kExitUsage:
            return 3;
        case kExitBadOperand:
            return 2;
        case kExitOverflow:
            return 1;
        default:
            return 0;
    }
}

// A -f file, open for reading while it lives.
class InputFile {
public:
    explicit InputFile(const std::string& name)
        : descriptor_(open(name.c_str(), O_RDONLY | O_CLOEXEC)), error_(errno) {}
    ~InputFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    int Descriptor() const { return descriptor_; }
    int OpenError() const { return error_; }  // errno of the open, when Descriptor() is -1

private:
    int descriptor_;
    int error_;
};

// Sets badbit among the stream's exceptions while it lives, so that the first write that fails
// ends the run instead of every later one failing unseen.
class ThrowOnFailedWrites {
public:
    explicit ThrowOnFailedWrites(std::ostream& out) : out_(out), saved_(out.exceptions()) {
        out.exceptions(saved_ | std::ios::badbit);
    }
    ~ThrowOnFailedWrites() {
        try {
            out_.exceptions(saved_);
        } catch (const std::ios_base::failure&) {
            // The stream was bad and the caller's exceptions ask to hear it: it has been told.
        }
    }
    ThrowOnFailedWrites(const ThrowOnFailedWrites&) = delete;
    ThrowOnFailedWrites& operator=(const ThrowOnFailedWrites&) = delete;

private:
    std::ostream& out_;
    std::ios::iostate saved_;
};

// The reason of a failed write: the system's, or for a stream that gave none a plain one.
std::string WriteErrorReason(const std::ios_base::failure& failure) {
    if (failure.code().category() == std::generic_category() ||
        failure.code().category() == std::system_category()) {
        return failure.code().message();
    }
    return "the output stream refused the results";
}

int CalculateOnce(const CalcToolOptions& options, const CalculationSettings& settings,
                  std::ostream& out, std::ostream& err) {
    Calculator calculator(settings);
    if (options.convert) {
        const Result<std::string, OperandProblem> converted =
            calculator.Convert(options.operands[0]);
        if (!converted) {
            ShowMessage(err, OperandProblemSentence(converted.error()));
            return kExitBadOperand;
        }
        out << *converted << '\n';
        return kExitDone;
    }
    const CalculationOutcome& outcome =
        calculator.Calculate(options.operands[0], options.operands[1], options.operations);
    if (outcome.problem) {
        ShowMessage(err, OperandProblemSentence(*outcome.problem));
        return kExitBadOperand;
    }
    std::vector<std::string> cuts;
    AddCutMessages(outcome, settings, cuts);
    for (const std::string& cut : cuts) ShowMessage(err, cut);
    for (const CalculationResult& result : outcome.results) {
        out << result.Label() << '=' << result.text << '\n';
        if (result.overflow) ShowMessage(err, OverflowMessage(*result.overflow));
    }
    return outcome.Overflow() ? kExitOverflow : kExitDone;
}

int EvaluateEach(const CalcToolOptions& options, const CalculationSettings& settings,
                 std::ostream& out, std::ostream& err) {
    int status = kExitDone;
    const std::string prefix = std::string(kCalcToolName) + ": ";
    Calculator calculator(settings);
    std::vector<std::string> cuts;
    for (const std::string& expression : options.expressions) {
        const ExpressionResult& result = calculator.Evaluate(expression);
        out << result.text << '\n';
        cuts.clear();
        AddCutMessages(expression, result, settings, cuts);
        for (const std::string& cut : cuts) err << prefix << cut << '\n';
        if (result.problem) {
            err << prefix << ExpressionProblemMessage(expression, result, prefix) << '\n';
            status =
                WorseExitStatus(status, result.problem->kind == ExpressionProblem::Kind::kRefused
                                            ? kExitOverflow
                                            : kExitBadOperand);
        }
    }
    return status;
}

int RunBatches(const CalcToolOptions& options, const CalculationSettings& settings,
               std::istream& in, std::ostream& out, std::ostream& err, StandardStreams streams) {
    const BatchOptions batch{settings,
                             options.operations,
                             options.convert,
                             options.expressionLines,
                             streams.flushEachLine || options.lineBuffered,
                             options.explain};
    std::uint64_t badLines = 0;
    std::uint64_t overflowLines = 0;
    int status = kExitDone;
    const auto run = [&](std::istream& lines, std::string_view name) {
        const BatchSummary summary = RunBatch(lines, name, out, err, batch);
        badLines += summary.badLines;
        overflowLines += summary.overflowLines;
        if (summary.readFailed) status = kExitBadOperand;
    };
    const auto fromStandardInput = [&] {
        if (streams.inputIsTerminal) {
            ShowMessage(err, options.expressionLines
                                 ? "reading one expression a line from the terminal; end with "
                                   "Ctrl-D"
                             : options.convert
                                 ? "reading one number a line from the terminal; end with Ctrl-D"
                                 : "reading lines \"A B\" (a tab or blanks between) from the "
                                   "terminal; end with Ctrl-D");
        }
        run(in, "");
    };
    if (options.files.empty()) fromStandardInput();
    for (const std::string& name : options.files) {
        if (name == "-") {
            fromStandardInput();
            continue;
        }
        const InputFile file(name);
        if (file.Descriptor() < 0) {
            ShowMessage(err, name + ": " + std::strerror(file.OpenError()));
            status = kExitBadOperand;
            continue;
        }
        // A FIFO or a device may wait for its input: the results so far go out first.
        DescriptorInput buffer(file.Descriptor(), out.rdbuf());
        std::istream input(&buffer);
        run(input, name);
    }
    if (badLines > 0) status = kExitBadOperand;
    return WorseExitStatus(status, overflowLines > 0 ? kExitOverflow : kExitDone);
}

int Run(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
        std::ostream& err, StandardStreams streams) {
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
            out << VersionText();
            break;
        case CalcToolAction::kCalculate:
            break;
    }
    int status = kExitDone;
    if (parsed.action == CalcToolAction::kCalculate) {
        const CalcToolOptions& options = parsed.options;
        const SettingsCheck check = CheckSettings(options);
        for (const std::string& message : check.messages) ShowMessage(err, message);
        if (!check.settings) return kExitUsage;
        if (!options.expressions.empty()) {
            status = EvaluateEach(options, *check.settings, out, err);
        } else if (options.operands.empty()) {
            status = RunBatches(options, *check.settings, in, out, err, streams);
        } else {
            status = CalculateOnce(options, *check.settings, out, err);
        }
    }
    return status;
}

}  // namespace

int WorseExitStatus(int a, int b) { return StatusRank(a) >= StatusRank(b) ? a : b; }

int RunCalcTool(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                std::ostream& err, StandardStreams streams) {
    try {
        // A result that never reached its reader must not end as success.
        const ThrowOnFailedWrites failedWritesThrow(out);
        int status = kExitDone;
        try {
            status = Run(arguments, in, out, err, streams);
        } catch (const std::bad_alloc&) {
            // What was computed still goes out.
            ShowMessage(err, "not enough memory");
            status = kExitBadOperand;
        }
        out.flush();
        return status;
    } catch (const std::ios_base::failure& failure) {
        ShowMessage(err, "write error: " + WriteErrorReason(failure));
        return kExitBadOperand;
    }
}

}  // namespace ravune
