#pragma once

#include "devhost/ui/document_tabs.h"
#include "devhost/ui/ribbon.h"
#include "devhost/ui/task_panes.h"

#include <QMainWindow>

class QLabel;
class QSplitter;
class QStackedWidget;

namespace devhost {

class Desktop;
class FilePage;

/// One window of the editor: ribbon, document tabs and task panes. It tells the plug-in of its size and state.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(Desktop& desktop);

    Desktop& desktop() const { return m_desktop; }
    Ribbon& ribbon() const { return *m_ribbon; }
    FilePage& filePage() const { return *m_filePage; }
    DocumentTabs& tabs() const { return *m_tabs; }
    TaskPanes& taskPanes() const { return *m_taskPanes; }

    // These talk to the user where they need to, and answer false on failure and on cancelling.
    bool openFile(const QString& path);
    bool save(Document& document);
    bool saveAs(Document& document);
    bool closeDocument(Document& document);

    void toggleFullScreen();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    /// Asks whether the changes are to be saved, and saves them if so. False when the document is to stay open.
    bool mayClose(Document& document);
    void showFilePage(bool shown);
    void showStatus();
    void reportState(Qt::WindowStates before);
    bool report(bool success, const QString& failure);

    Desktop& m_desktop;
    Ribbon* m_ribbon;
    FilePage* m_filePage;
    DocumentTabs* m_tabs;
    TaskPanes* m_taskPanes;
    QSplitter* m_splitter;
    QStackedWidget* m_body;
    QLabel* m_pageStatus;
    QLabel* m_zoomStatus;
};

} // namespace devhost
