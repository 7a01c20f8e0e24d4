#pragma once

#include "tests/support/modal_user.h"

#include <QString>

#include <optional>
#include <vector>

namespace test {

/// Answers the dialogs of a web page's alert(), confirm() and prompt() while it exists, with the mouse and the keys.
/// It takes every modal dialog for one, so that no test waits for ever.
class PageDialogUser : public ModalAnswerer
{
public:
    enum class Answer { Accept, Decline };
    Answer answer = Answer::Accept;
    /// Ticks the box that stops the page's further dialogs, where there is one.
    bool stopsDialogs = false;
    /// Typed into a prompt's field in place of its text.
    std::optional<QString> types;

    struct Dialog {
        QString title;
        QString text;
        bool plainText;
        bool offersToStop;
    };
    /// Each dialog so far.
    std::vector<Dialog> seen;

private:
    void noticed(QDialog& dialog) override;
    void respond(QDialog& dialog) override;
};

} // namespace test
