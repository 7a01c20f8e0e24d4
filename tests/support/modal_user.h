#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QDialog;

namespace test {

/// Deals with every modal dialog that appears while it exists, whatever it asks. For tests that cannot know what comes.
class ModalUser : public QObject
{
public:
    /// What is chosen in a file dialog.
    ModalUser(QString file, QString folder);

    /// Whether dialogs are accepted or cancelled.
    bool agrees = true;
    /// Happens while the next dialog is open, before it is answered.
    std::function<void()> meanwhile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QDialog& dialog) const;

    QString m_file;
    QString m_folder;
};

} // namespace test
