#pragma once

#include "sdk/records/task_pane.h"

#include <QFrame>
#include <QPointer>

#include <map>
#include <string>

class QLabel;
class QStackedWidget;

namespace devhost {

/// The task panes at the right of one main window. One shows at a time; while none does, this widget is hidden.
///
/// A pane's widget is the plug-in's, which may delete it at any moment. The pane then closes, and its record is left
/// alone until the pane is asked for again.
class TaskPanes : public QFrame
{
    Q_OBJECT

public:
    TaskPanes();
    ~TaskPanes() override;

    /// Takes the place of an earlier pane of the same name.
    void add(const _zk_taskpaneview_callbacks_* record);
    /// Tells the panes that their time is up, and forgets their records.
    void clear();

    /// Does nothing for a name that was not added.
    void showPane(const std::string& name, bool show);
    /// Empty while none shows.
    const std::string& shownPane() const { return m_shown; }
    /// Null until the pane has been shown.
    QWidget* paneWidget(const std::string& name) const;

    void setPaneWidth(int width);
    int paneWidth() const { return m_width; }

Q_SIGNALS:
    /// The panes want paneWidth() pixels now.
    void widthWanted();

private:
    struct Pane {
        const _zk_taskpaneview_callbacks_* record = nullptr;
        QWidget* holder = nullptr;
        QPointer<QWidget> widget;
    };

    void open(const std::string& name, Pane& pane);
    bool createWidget(const std::string& name, Pane& pane);
    void closeShownPane();
    void closeOnRequest();

    QLabel* m_title;
    QStackedWidget* m_holders;
    std::map<std::string, Pane> m_panes; ///< Never shrinks, so that a pane outlasts any call into the plug-in.
    std::string m_shown;
    int m_width = 309;
};

} // namespace devhost
