#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

/// What the user sees of a page's alert(), confirm() or prompt(). The page's text is shown as it stands, never as
/// markup, and the title names the assistant, never an address, so that no page can pass its question off as the
/// editor's.
/// \code
/// PageDialog dialog(PageDialog::Kind::Prompt, "Your name?", "Ada", view);
/// if (dialog.exec() == QDialog::Accepted)
///     use(dialog.value());
/// \endcode
class PageDialog : public QDialog
{
public:
    /// Leave is the engine's question whether the user wants to leave a document that asked it to, with
    /// onbeforeunload. It looks like a Confirm.
    enum class Kind { Alert, Confirm, Prompt, Leave };

    /// \p value is what a prompt's field holds at first. The other kinds have no field.
    PageDialog(Kind kind, const QString& message, const QString& value, QWidget* parent);

    /// Adds a check box, unticked, by which the user stops the page's further dialogs.
    void offerToStop();
    /// Whether that check box is ticked. The user may tick it and still answer either way.
    bool stopsFurtherDialogs() const;

    /// What a prompt's field holds, exactly as the user left it; empty for the other kinds.
    QString value() const;

private:
    QLineEdit* m_field = nullptr;
    QCheckBox* m_stop = nullptr;
};
