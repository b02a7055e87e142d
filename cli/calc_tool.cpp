// ravune-calc as a whole, over streams.
#include "cli/calc_tool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <new>
#include <optional>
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

// The messages of one run, each after the results written before it where the results are
// flushed as they come (a terminal, --line-buffered): a message speaks of the result above it.
// Elsewhere the results wait for their block, as a pipe's reader wants them.
class Messages {
public:
    Messages(std::ostream& out, std::ostream& err, bool afterResults)
        : out_(out), err_(err), afterResults_(afterResults) {}

    // Writes "ravune-calc: " + text, as ShowMessage does; nothing for no text.
    void Tell(const std::optional<std::string>& text) {
        if (!text) return;
        if (afterResults_) out_.flush();
        ShowMessage(err_, *text);
    }

    // The same for a text shown visibly already, whose line ends are its own (a caret line).
    void TellAsWritten(std::string_view text) {
        if (afterResults_) out_.flush();
        err_ << kCalcToolName << ": " << text << '\n';
    }

private:
    std::ostream& out_;
    std::ostream& err_;
    bool afterResults_;
};

// Orders the statuses by severity, apart from their numeric values, for WorseExitStatus. Success
// and any status not named here rank lowest.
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
    // O_CLOEXEC keeps the descriptor from being inherited by a program this process might start.
    explicit InputFile(const std::string& name)
        : descriptor_(open(name.c_str(), O_RDONLY | O_CLOEXEC)), error_(errno) {}
    ~InputFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    int Descriptor() const { return descriptor_; }
    int OpenError() const { return error_; }  // errno of the open, when Descriptor() is -1

private:
    // The order of these two members matters: they are initialised as declared, so open has run
    // before errno is read into error_.
    int descriptor_;
    int error_;
};

// Sets badbit among the stream's exceptions while it lives, so that the first write that fails
// ends the run instead of every later one failing unseen.
class ThrowOnFailedWrites {
public:
    // Setting the exceptions throws at once if the stream is already bad. RunCalcTool therefore
    // creates this object inside its outer try, where that counts as a write error.
    explicit ThrowOnFailedWrites(std::ostream& out) : out_(out), saved_(out.exceptions()) {
        out.exceptions(saved_ | std::ios::badbit);
    }
    ~ThrowOnFailedWrites() {
        try {
            // Restoring the mask can throw just as setting it can, and an exception leaving a
            // destructor would end the program, hence the catch.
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
    // Codes in these two categories carry an errno-like reason such as a full disk. A failure
    // raised by the stream itself has the iostream category, whose text does not tell the cause.
    if (failure.code().category() == std::generic_category() ||
        failure.code().category() == std::system_category()) {
        return failure.code().message();
    }
    return "the output stream refused the results";
}

int CalculateOnce(const CalcToolOptions& options, const CalculationSettings& settings,
                  std::ostream& out, Messages& messages) {
    Calculator calculator(settings);
    if (options.convert) {
        const Result<ConvertedNumber, OperandProblem> converted =
            calculator.Convert(options.operands[0]);
        if (!converted) {
            messages.Tell(OperandProblemSentence(converted.error()));
            messages.Tell(OtherAlphabetMessage(converted.error(), options.operands[0], settings));
            return kExitBadOperand;
        }
        if (converted->alphabetNote) messages.Tell(AlphabetNoteMessage(*converted->alphabetNote));
        out << converted->text << '\n';
        if (converted->cutRepeatingPart) {
            messages.Tell(RepeatingPartMessage(*converted->cutRepeatingPart, "the number"));
        }
        return kExitDone;
    }
    const CalculationOutcome& outcome =
        calculator.Calculate(options.operands[0], options.operands[1], options.operations);
    if (outcome.problem) {
        messages.Tell(OperandProblemSentence(*outcome.problem));
        const std::string& text = options.operands[outcome.problem->operand == "B" ? 1 : 0];
        messages.Tell(OtherAlphabetMessage(*outcome.problem, text, settings));
        return kExitBadOperand;
    }
    for (const AlphabetNote& note : outcome.alphabetNotes) messages.Tell(AlphabetNoteMessage(note));
    std::vector<std::string> cuts;
    AddCutMessages(outcome, settings, cuts);
    for (const std::string& cut : cuts) messages.Tell(cut);
    for (const CalculationResult& result : outcome.results) {
        out << result.Label() << '=' << result.text << '\n';
        if (result.overflow) messages.Tell(OverflowMessage(*result.overflow));
        if (result.cutRepeatingPart) {
            messages.Tell(RepeatingPartMessage(*result.cutRepeatingPart, result.Label()));
        }
    }
    return outcome.Overflow() ? kExitOverflow : kExitDone;
}

int EvaluateEach(const CalcToolOptions& options, const CalculationSettings& settings,
                 std::ostream& out, Messages& messages) {
    int status = kExitDone;
    const std::string prefix = std::string(kCalcToolName) + ": ";
    std::optional<Calculator> calculator;
    std::vector<std::string> cuts;
    for (const std::string& expression : options.expressions) {
        const ExpressionResult* evaluated = nullptr;
        try {
            if (!calculator) calculator.emplace(settings);
            evaluated = &calculator->Evaluate(expression);
        } catch (const std::bad_alloc&) {
            // The expression ends here, and gives back what its storage held; the next goes on.
            calculator.reset();
            out << '\n';
            messages.Tell(QuoteAround(expression, 1).text + ": not enough memory");
            status = WorseExitStatus(status, kExitBadOperand);
            continue;
        }
        const ExpressionResult& result = *evaluated;
        out << result.text << '\n';
        messages.Tell(RepeatingPartMessage(expression, result));
        cuts.clear();
        AddCutMessages(expression, result, settings, cuts);
        for (const std::string& cut : cuts) messages.TellAsWritten(cut);
        if (result.problem) {
            messages.TellAsWritten(ExpressionProblemMessage(expression, result, prefix));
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
        Messages messages(out, err, streams.flushEachLine || options.lineBuffered);
        if (!options.expressions.empty()) {
            status = EvaluateEach(options, *check.settings, out, messages);
        } else if (options.operands.empty()) {
            status = RunBatches(options, *check.settings, in, out, err, streams);
        } else {
            status = CalculateOnce(options, *check.settings, out, messages);
        }
    }
    return status;
}

}  // namespace

// On equal ranks the first argument is returned, so a status already held is kept.
int WorseExitStatus(int a, int b) { return StatusRank(a) >= StatusRank(b) ? a : b; }

int RunCalcTool(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                std::ostream& err, StandardStreams streams) {
    // The outer try handles failed writes and the inner one memory, so after memory runs out
    // control still reaches the flush, while a failed write skips it.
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
        // Must run while failedWritesThrow lives: buffered results may meet their first write
        // error here, and it would otherwise pass for success.
        out.flush();
        return status;
    } catch (const std::ios_base::failure& failure) {
        // The status computed so far is given up, since results that were not delivered outweigh
        // it, even a kExitDone.
        ShowMessage(err, "write error: " + WriteErrorReason(failure));
        return kExitBadOperand;
    }
}

}  // namespace ravune
