// The typing limit of an edit.
#include "platform/dialog/typing_limit.h"

#include <QValidator>
#include <algorithm>

namespace {

// A line edit asks its validator about every change, typed or written by the program, before
// it takes it. A user change may not grow the text past the larger of the limit and the text's
// length before the change: what does not fit is dropped from the inserted characters, just
// before the cursor. A text the program writes longer than the limit stays, and from it the
// user can only shorten.
class TypingLimitValidator final : public QValidator {
public:
    TypingLimitValidator(QLineEdit& edit, int limit) : QValidator(&edit), limit_(limit) {
        heldLength_ = static_cast<int>(edit.text().size());
        connect(&edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { heldLength_ = static_cast<int>(text.size()); });
    }

    void setLimit(int limit) { limit_ = limit; }
    void setProgramWriting(bool writing) { programWriting_ = writing; }

    State validate(QString& input, int& position) const override {
        if (programWriting_) return Acceptable;
        const int allowed = std::max(limit_, heldLength_);
        const int excess = static_cast<int>(input.size()) - allowed;
        if (excess > 0) {
            const int cut = std::min(excess, position);
            input.remove(position - cut, cut);
            position -= cut;
            if (input.size() > allowed) return Invalid;
        }
        return Acceptable;
    }

private:
    int limit_;
    int heldLength_ = 0;
    bool programWriting_ = false;
};

TypingLimitValidator* TypingLimitOf(QLineEdit& edit) {
    return dynamic_cast<TypingLimitValidator*>(const_cast<QValidator*>(edit.validator()));
}

}  // namespace

void LimitEditTyping(QLineEdit& edit, int nChars) {
    if (TypingLimitValidator* validator = TypingLimitOf(edit)) {
        validator->setLimit(nChars);
    } else {
        edit.setValidator(new TypingLimitValidator(edit, nChars));
    }
}

void WriteEditText(QLineEdit& edit, const QString& text) {
    TypingLimitValidator* validator = TypingLimitOf(edit);
    if (validator) validator->setProgramWriting(true);
    edit.setText(text);
    if (validator) validator->setProgramWriting(false);
    // A written text is read from its start (the sign of a result), not scrolled to its end.
    edit.setCursorPosition(0);
}
