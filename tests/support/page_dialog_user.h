#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QDialog;

namespace test {

/// Answers the dialogs of a web page's alert(), confirm() and prompt() while it exists, with the mouse and the keys.
/// It takes every modal dialog for one, so that no test waits for ever.
class PageDialogUser : public QObject
{
public:
    PageDialogUser();

    enum class Answer { Accept, Decline };
    Answer answer = Answer::Accept;
    /// Ticks the box that stops the page's further dialogs, where there is one.
    bool stopsDialogs = false;
    /// Typed into a prompt's field in place of its text.
    std::optional<QString> types;
    /// Happens while the next dialog is open, before it is answered.
    std::function<void()> meanwhile;

    struct Dialog {
        QString title;
        QString text;
        bool plainText;
        bool offersToStop;
    };
    /// Each dialog so far.
    std::vector<Dialog> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerIt(QDialog& dialog) const;
};

} // namespace test
