// Batch mode of ravune-calc.
#include "cli/batch.h"

#include <algorithm>
#include <istream>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/character_names.h"
#include "calc/sentences.h"
#include "cli/calculation_messages.h"
#include "cli/descriptor_streams.h"
#include "cli/help_text.h"
#include "cli/line_reader.h"

namespace ravune {

namespace {

// A tab would read as the border between two results, a line feed as the end of the line, and a
// final carriage return would be dropped by a reader that works like SplitBatchLine.
bool SplitsALine(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
}

// Takes off blanks only, so a tab at either end stays and can still separate A and B. The result
// is a view into the same bytes.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Drops one '\r' at most, so lines ending in CR LF read like those ending in LF; a second one
// before it stays part of the text.
std::string_view WithoutCarriageReturn(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// The output of one line, or why there is none.
struct LineOutcome {
    // Left implicit so that functions can return {text, reason} directly, and with defaults so
    // that an empty outcome needs no arguments.
    LineOutcome(std::string shown = {}, std::optional<std::string> why = std::nullopt)
        : output(std::move(shown)), problem(std::move(why)) {}

    std::string output;
    std::optional<std::string> problem;
    std::vector<std::string> cuts;       // what the digit count cut
    std::vector<std::string> overflows;  // why each OVERFLOW, when explained
    // Exact mode's repeating parts the digit count cut, each with what it says when measured.
    std::vector<std::optional<std::string>> cutPeriods;
    bool overflow = false;  // the output shows OVERFLOW

    // Empty again for the next line, with the storage its texts had.
    void Clear() {
        output.clear();
        problem.reset();
        cuts.clear();
        overflows.clear();
        cutPeriods.clear();
        overflow = false;
    }
};

// Fills a cleared outcome; the calculator's storage and the outcome's texts come from the
// previous line, so that a line of numbers no longer than the last asks for no memory.
void CalculateLine(std::string_view line, const BatchOptions& options, Calculator& calculator,
                   LineOutcome& outcome) {
    const CalculationSettings& settings = calculator.Settings();
    const bool blanks = BlanksSeparate(settings);
    const auto fields = SplitBatchLine(line, blanks);
    if (!fields) {
        outcome.problem = blanks ? "No tab or blank between A and B." : "No tab between A and B.";
        return;
    }
    const CalculationOutcome& calculated =
        calculator.Calculate(fields->a, fields->b, options.operations);
    if (calculated.problem) {
        outcome.problem = OperandProblemSentence(*calculated.problem);
        const std::string_view text = calculated.problem->operand == "B" ? fields->b : fields->a;
        if (const auto other = OtherAlphabetMessage(*calculated.problem, text, settings))
            *outcome.problem += " (" + *other + ")";
        return;
    }
    AddCutMessages(calculated, settings, outcome.cuts);
    outcome.overflow = calculated.Overflow();
    // The whole line in one piece: its results, the tabs between them and the line end that
    // RunBatch adds.
    std::size_t length = calculated.results.size();
    for (const CalculationResult& result : calculated.results) length += result.text.size();
    outcome.output.reserve(length);
    for (std::size_t i = 0; i < calculated.results.size(); ++i) {
        const CalculationResult& result = calculated.results[i];
        if (i > 0) outcome.output += '\t';
        outcome.output += result.text;
        if (result.overflow) outcome.overflows.push_back(OverflowMessage(*result.overflow));
        if (result.cutRepeatingPart) {
            outcome.cutPeriods.push_back(
                RepeatingPartMessage(*result.cutRepeatingPart, result.Label()));
        }
        // Raw bytes 9, 10 and 13 (the digits 217, 218 and 221) would split the line; every
        // alphabet writes them as something else.
        if (settings.raw && SplitsALine(result.text)) {
            outcome.Clear();
            outcome.problem = "The result " + std::string(result.Label()) +
                              " holds a tab or line-end byte, which a raw batch line cannot "
                              "carry; --alphabet values carries every result.";
            return;
        }
    }
}

LineOutcome ConvertLine(std::string_view line, Calculator& calculator) {
    line = WithoutCarriageReturn(line);
    const CalculationSettings& settings = calculator.Settings();
    const std::string_view number = BlanksSeparate(settings) ? TrimBlanks(line) : line;
    Result<ConvertedNumber, OperandProblem> converted = calculator.Convert(number);
    if (!converted) {
        std::string problem = OperandProblemSentence(converted.error());
        if (const auto other = OtherAlphabetMessage(converted.error(), number, settings))
            problem += " (" + *other + ")";
        return {{}, std::move(problem)};
    }
    if (settings.raw && SplitsALine(converted.value().text)) {
        return {{},
                "The number holds a tab or line-end byte, which a raw batch line cannot "
                "carry; --alphabet values carries every number."};
    }
    LineOutcome outcome(std::move(converted.value().text));
    if (const auto& cut = converted.value().cutRepeatingPart) {
        outcome.cutPeriods.push_back(RepeatingPartMessage(*cut, "the number"));
    }
    return outcome;
}

LineOutcome ExpressionLine(std::string_view line, Calculator& calculator) {
    line = WithoutCarriageReturn(line);
    const ExpressionResult& result = calculator.Evaluate(line);
    LineOutcome outcome(result.text);
    AddCutMessages(line, result, calculator.Settings(), outcome.cuts);
    if (result.cutRepeatingPart) outcome.cutPeriods.push_back(RepeatingPartMessage(line, result));
    if (!result.problem) return outcome;
    outcome.problem = ExpressionProblemMessage(line, result, std::nullopt);
    // A refused operation still shows OVERFLOW on its line, and is no unusable line.
    outcome.overflow = result.problem->kind == ExpressionProblem::Kind::kRefused;
    return outcome;
}

constexpr const char* kNoMemoryForLine = "There is not enough memory for this line.";

// A limit of whole mebibytes is told as such, so the default of 256 << 20 reads "256 MiB"; 1000
// reads "1000 bytes".
std::string TooLongLine(std::size_t longest) {
    return longest % (std::size_t{1} << 20) == 0
               ? "The line is longer than " + std::to_string(longest >> 20) +
                     " MiB, the longest a batch line may be."
               : "The line is longer than " + std::to_string(longest) +
                     " bytes, the longest a batch line may be.";
}

}  // namespace

bool BlanksSeparate(const CalculationSettings& settings) {
    return !settings.raw && (settings.alphabet != Alphabet::kTable || settings.radix <= 240);
}

std::optional<BatchLineFields> SplitBatchLine(std::string_view line, bool blanksSeparate) {
    line = WithoutCarriageReturn(line);
    // Trimming first keeps a leading blank from being taken as the separator, and ensures that a
    // blank found later has something after it.
    if (blanksSeparate) line = TrimBlanks(line);
    std::size_t split = line.find('\t');
    // When no tab is found this wraps to 0, but the value is then either replaced below or left
    // unused by the return.
    std::size_t resume = split + 1;
    // A tab wins over blanks wherever it stands: "1 2\t3" gives A as "1 2" and B as "3". Only the
    // first tab splits, so later ones stay in B.
    if (split == std::string_view::npos && blanksSeparate) {
        split = line.find(' ');
        if (split == std::string_view::npos) return std::nullopt;
        // Always finds a character, since the trimmed line cannot end in a blank.
        resume = line.find_first_not_of(' ', split);
    }
    if (split == std::string_view::npos) return std::nullopt;
    BatchLineFields fields{line.substr(0, split), line.substr(resume)};
    if (blanksSeparate) {
        fields.a = TrimBlanks(fields.a);
        fields.b = TrimBlanks(fields.b);
    }
    return fields;
}

BatchSummary RunBatch(std::istream& in, std::string_view fileName, std::ostream& out,
                      std::ostream& err, const BatchOptions& options) {
    BatchSummary summary;
    // The name as given may hold control characters: the messages show them, not act on them.
    const std::string name = PrintableText(fileName);
    // A line's messages go out in one write: the error stream is unbuffered, and a batch of
    // explained lines writes messages on every line.
    std::string told;
    const auto tell = [&](std::string_view message) {
        told.append(kCalcToolName).append(": line ").append(std::to_string(summary.lines));
        if (!name.empty()) told.append(" of ").append(name);
        told.append(": ").append(message).append(1, '\n');
    };
    LineReader reader(*in.rdbuf(), options.longestLine);
    // Made again after memory ran out, so that what its storage held goes back, and once the
    // first cut repeating part is told.
    CalculationSettings settings = options.settings;
    settings.explainOverflows = options.explain;
    std::optional<Calculator> calculator;
    LineOutcome outcome;
    std::string_view line;
    for (;;) {
        LineReader::Outcome read;
        try {
            read = reader.Next(line);
        } catch (const ReadFailure& failure) {
            err << kCalcToolName << ": " << (name.empty() ? "-" : name) << ": "
                << failure.code().message() << '\n';
            summary.readFailed = true;
            break;
        }
        if (read == LineReader::Outcome::kEnd) break;
        ++summary.lines;
        outcome.Clear();
        if (read == LineReader::Outcome::kTooLong) {
            outcome.problem = TooLongLine(options.longestLine);
        } else if (read == LineReader::Outcome::kNoMemory) {
            outcome.problem = kNoMemoryForLine;
        } else {
            try {
                if (!calculator) calculator.emplace(settings);
                if (options.expressions) {
                    outcome = ExpressionLine(line, *calculator);
                } else if (options.convert) {
                    outcome = ConvertLine(line, *calculator);
                } else {
                    CalculateLine(line, options, *calculator, outcome);
                }
            } catch (const std::bad_alloc&) {
                calculator.reset();
                outcome = {{}, kNoMemoryForLine};
            }
        }
        if (outcome.overflow) ++summary.overflowLines;
        if (outcome.problem && !options.expressions) outcome.output.clear();
        // The line goes first, so that where it is flushed (a terminal, --line-buffered) its
        // messages follow it.
        outcome.output += '\n';
        out.write(outcome.output.data(), static_cast<std::streamsize>(outcome.output.size()));
        if (options.flushEachLine) out.flush();
        // An expression's refused operation is told on its line, with its reason under
        // --explain, but the line was used: it shows OVERFLOW.
        if (outcome.problem) {
            if (!outcome.overflow) ++summary.badLines;
            tell(*outcome.problem);
        }
        for (const std::string& cut : outcome.cuts) {
            if (summary.cutOperands++ == 0) tell(cut);
        }
        for (const std::string& overflow : outcome.overflows) tell(overflow);
        for (const std::optional<std::string>& period : outcome.cutPeriods) {
            if (summary.cutPeriods++ == 0 && period) tell(*period);
        }
        if (summary.cutPeriods > 0 && settings.measureCutPeriods) {
            // The first is told how long it is; the later ones need not work that out.
            settings.measureCutPeriods = false;
            calculator.reset();
        }
        if (!told.empty()) {
            err.write(told.data(), static_cast<std::streamsize>(told.size()));
            told.clear();
        }
    }
    if (summary.cutOperands > 1) {
        err << kCalcToolName << ": " << (summary.cutOperands - 1) << " more operand"
            << (summary.cutOperands == 2 ? " was" : "s were") << " cut to the digit count";
        if (!name.empty()) err << " in " << name;
        err << '\n';
    }
    if (summary.cutPeriods > 1) {
        err << kCalcToolName << ": " << (summary.cutPeriods - 1) << " more repeating part"
            << (summary.cutPeriods == 2 ? " was" : "s were") << " cut at the digit count";
        if (!name.empty()) err << " in " << name;
        err << '\n';
    }
    return summary;
}

}  // namespace ravune
