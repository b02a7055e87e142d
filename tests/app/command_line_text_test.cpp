// The one-text command line built from the arguments.
#include <gtest/gtest.h>

#include "platform/shell/command_line_text.h"

namespace {

// Compares JoinCommandLine's single text with the expected one for each argument list. An argument
// that is empty or holds a blank, tab or quote is put in quotes. Backslashes are doubled only
// before a quote: a\"b becomes "a\\\"b", while a\b stays as it is.
TEST(JoinCommandLine, QuotesWhatHoldsBlanksAsTheUsualSplittingExpects) {
    static const struct {
        std::vector<std::string> arguments;
        const char* line;
    } cases[] = {
        {{"ravune"}, "ravune"},
        {{"/usr/bin/ravune", "-RegServer"}, "/usr/bin/ravune -RegServer"},
        {{"/opt/my apps/ravune", "/regserver"}, "\"/opt/my apps/ravune\" /regserver"},
        {{"ravune", "-RegServer "}, "ravune \"-RegServer \""},  // the blank stays inside
        {{"ravune", ""}, "ravune \"\""},
        {{"ravune", "tab\there"}, "ravune \"tab\there\""},
        {{"ravune", "say \"hi\""}, "ravune \"say \\\"hi\\\"\""},
        {{"ravune", "a\\b c\\"}, "ravune \"a\\b c\\\\\""},  // a backslash before the closing quote
        {{"ravune", "a\\\"b"}, "ravune \"a\\\\\\\"b\""},
        {{"ravune", "a\\b"}, "ravune a\\b"},
    };
    for (const auto& c : cases) {
        // The expected line serves as the row's name in a failure.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(JoinCommandLine(c.arguments), c.line);
    }
}

}  // namespace
