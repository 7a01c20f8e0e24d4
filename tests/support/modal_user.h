#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QDialog;

namespace test {

/// Answers every modal dialog that appears while it exists, once the event loop runs after the dialog shows. One that
/// is still open after its answer is cancelled, so that no test waits for ever.
class ModalAnswerer : public QObject
{
public:
    /// Happens while the next dialog is open, before it is answered.
    std::function<void()> meanwhile;

protected:
    ModalAnswerer();

    /// As the dialog shows.
    virtual void noticed(QDialog& /*dialog*/) {}
    virtual void respond(QDialog& dialog) = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) final;
};

/// Deals with every modal dialog that appears while it exists, whatever it asks. For tests that cannot know what comes.
class ModalUser : public ModalAnswerer
{
public:
    /// What is chosen in a file dialog.
    ModalUser(QString file, QString folder);

    /// Whether dialogs are accepted or cancelled.
    bool agrees = true;

private:
    void respond(QDialog& dialog) override;

    QString m_file;
    QString m_folder;
};

} // namespace test
