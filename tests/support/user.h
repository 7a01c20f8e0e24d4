#pragma once

/// \file
/// What a user does in the windows of the development host.

#include "devhost/ui/desktop.h"

#include <QMessageBox>

#include <vector>

namespace test {

/// Opens a main window, which becomes the current one, and lets its first events pass.
devhost::MainWindow& openWindow(devhost::Desktop& desktop);

/// Selects the first occurrence of \p text in the active document by dragging the mouse over it, which also brings up
/// the floating toolbar. TextSelection::selectFirst() selects without either.
[[nodiscard]] bool dragOver(devhost::Desktop& desktop, const std::wstring& text);

/// Clicks a button of the floating toolbar or the ribbon, or picks an entry of the assistant ball, by its name.
/// False when the current window has no such thing, or it is disabled.
[[nodiscard]] bool press(devhost::Desktop& desktop, const QString& name);

/// The names of the plug-in's buttons on the floating toolbar, in order; empty while it is hidden.
std::vector<QString> floatButtons(devhost::Desktop& desktop);

/// Answers every message box that appears while it exists.
class MessageAnswerer : public QObject
{
public:
    explicit MessageAnswerer(QMessageBox::StandardButton answer, bool tickCheckBox = false);

    /// The text of each box so far.
    const std::vector<QString>& texts() const { return m_texts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QMessageBox& box) const;

    QMessageBox::StandardButton m_answer;
    bool m_tickCheckBox;
    std::vector<QString> m_texts;
};

} // namespace test
