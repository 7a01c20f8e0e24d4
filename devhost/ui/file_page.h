#pragma once

#include "sdk/handles.h"

#include <QFrame>

class QLabel;
class QToolBar;

namespace devhost {

/// What the ribbon's first tab shows in place of the documents: the file commands, and facts about the current file.
class FilePage : public QFrame
{
public:
    FilePage();

    void addCommand(QAction* action);
    /// \p document may be null.
    void describe(const _t_ZK_Document* document);

private:
    QToolBar* m_commands;
    QLabel* m_title;
    QLabel* m_facts;
};

} // namespace devhost
