#include "devhost/ui/main_window.h"

#include "devhost/pdf/document.h"
#include "devhost/ui/assistant_ball.h"
#include "devhost/ui/commands.h"
#include "devhost/ui/desktop.h"
#include "devhost/ui/file_page.h"
#include "devhost/ui/icons.h"
#include "devhost/ui/message_box.h"
#include "devhost/ui/quit.h"
#include "devhost/ui/widgets.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>

namespace devhost {
namespace {

_ZK_WindowState_ stateAfter(Qt::WindowStates before, Qt::WindowStates now)
{
    if (now & Qt::WindowMinimized)
        return kWindowMinimized;
    if (before & Qt::WindowMinimized)
        return kWindowRestored;
    if (now & Qt::WindowFullScreen)
        return kWindowFullScreen;
    if (before & Qt::WindowFullScreen)
        return kWindowLeftFullScreen;
    return now & Qt::WindowMaximized ? kWindowMaximized : kWindowNormal;
}

bool needsPassword(const QString& path)
{
    pdf::OpenError error = pdf::OpenError::None;
    pdf::Document::open(path, {}, &error);
    return error == pdf::OpenError::WrongPassword;
}

/// Asks until the password is right, or the user cancels.
bool openWithPassword(Editor& editor, const QString& path, QWidget* parent)
{
    QString question = "Password for " + QFileInfo(path).fileName().toHtmlEscaped() + ':';
    for (;;) {
        bool entered = false;
        const QString password =
            QInputDialog::getText(parent, "Password", "<p>" + question, QLineEdit::Password, {}, &entered);
        if (!entered)
            return false;
        if (editor.open(path, password.toUtf8()))
            return true;
        question = "That password is wrong. Try again:";
    }
}

} // namespace

MainWindow::MainWindow(Desktop& desktop)
    : m_desktop(desktop)
    , m_ribbon(new Ribbon)
    , m_filePage(new FilePage)
    , m_tabs(new DocumentTabs)
    , m_taskPanes(new TaskPanes)
    , m_splitter(new QSplitter)
    , m_body(new QStackedWidget)
    , m_pageStatus(new QLabel)
    , m_zoomStatus(new QLabel)
{
    setWindowIcon(icon("document"));
    resize(1280, 820);
    buildLayout();
    new AssistantBall(&desktop.ballMenu(), m_tabs);
    addCommands(*this);

    connect(m_ribbon, &Ribbon::filePageToggled, this, &MainWindow::showFilePage);
    connect(m_tabs, &DocumentTabs::changed, this, &MainWindow::showStatus);
    connect(m_tabs, &DocumentTabs::picked, this, [this] { m_desktop.makeCurrent(*this); });
    connect(m_tabs, &DocumentTabs::closeRequested, this, [this](Document* document) { closeDocument(*document); });
    connect(m_taskPanes, &TaskPanes::widthWanted, this, [this] {
        const int width = m_taskPanes->paneWidth();
        m_splitter->setSizes({std::max(1, m_splitter->width() - m_splitter->handleWidth() - width), width});
    });
    showStatus();
}

void MainWindow::buildLayout()
{
    m_splitter->setObjectName("paneSplitter");
    m_splitter->setHandleWidth(1);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_tabs);
    m_splitter->addWidget(m_taskPanes);
    m_splitter->setStretchFactor(0, 1);
    m_body->addWidget(m_splitter);
    m_body->addWidget(m_filePage);

    setCentralWidget(new QWidget);
    QBoxLayout* layout = tightLayout(QBoxLayout::TopToBottom, centralWidget());
    layout->addWidget(m_ribbon);
    layout->addWidget(m_body, 1);

    statusBar()->setObjectName("statusBar");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setContentsMargins(10, 0, 10, 0);
    statusBar()->addWidget(m_pageStatus);
    statusBar()->addPermanentWidget(m_zoomStatus);
}

bool MainWindow::openFile(const QString& path)
{
    m_desktop.makeCurrent(*this);
    if (!QFileInfo::exists(path))
        return report(false, path + " does not exist.");
    const bool opened = m_desktop.editor().open(path);
    if (!opened && needsPassword(path))
        return openWithPassword(m_desktop.editor(), path, this);
    return report(opened, path + " could not be opened as a PDF.");
}

bool MainWindow::save(Document& document)
{
    return report(document.save(), document.title() + " could not be saved.");
}

bool MainWindow::saveAs(Document& document)
{
    const std::shared_ptr<Document> keepAlive = document.shared_from_this();
    const QString path = QFileDialog::getSaveFileName(this, "Save As", document.path(), kPdfFilter);
    return !path.isEmpty() && report(document.saveAs(path), path + " could not be written.");
}

bool MainWindow::closeDocument(Document& document)
{
    const std::shared_ptr<Document> keepAlive = document.shared_from_this();
    if (document.isModified() && !askBeforeClosing([&] { return mayClose(document); }))
        return false;
    m_desktop.editor().close(&document);
    return true;
}

bool MainWindow::mayClose(Document& document)
{
    Message question{"Save the changes to " + document.title() + "?",
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Question};
    const QMessageBox::StandardButton answer = question.show(this);
    return answer != QMessageBox::Cancel && (answer != QMessageBox::Save || save(document));
}

void MainWindow::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        reportState(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    } else if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow() && isVisible())
            m_desktop.makeCurrent(*this);
        m_desktop.editor().events().notify(&AppEvents::OnActivate, isActiveWindow());
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The plug-in hears of each document as one of the current window.
    m_desktop.makeCurrent(*this);
    while (Document* document = m_tabs->current()) {
        if (!closeDocument(*document))
            return event->ignore();
    }
    m_desktop.leave(*this);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_desktop.editor().events().notify(&AppEvents::MainFrameOnSize);
}

void MainWindow::showFilePage(bool shown)
{
    m_filePage->describe(m_tabs->current());
    m_body->setCurrentWidget(shown ? static_cast<QWidget*>(m_filePage) : m_splitter);
    m_desktop.editor().events().notify(shown ? &AppEvents::OnShowRibbonFilePage : &AppEvents::OnCloseRibbonFilePage);
}

void MainWindow::showStatus()
{
    Document* document = m_tabs->current();
    setWindowTitle((document ? document->title() + " – " : QString()) + m_desktop.facts().title);
    m_pageStatus->setText(
        document ? QStringLiteral("Page %1 of %2").arg(document->view()->currentPage() + 1).arg(document->pageCount())
                 : QString());
    m_zoomStatus->setText(document ? QStringLiteral("%1%").arg(qRound(document->view()->zoom() * 100)) : QString());
}

void MainWindow::reportState(Qt::WindowStates before)
{
    const Qt::WindowStates changes = (before ^ windowState()) & ~Qt::WindowActive;
    if (!changes)
        return;
    const Events& events = m_desktop.editor().events();
    if (changes & Qt::WindowFullScreen)
        events.notify(isFullScreen() ? &AppEvents::OnEnterFullScreen : &AppEvents::OnExitFullScreen);
    events.notify(&AppEvents::OnWindowStateChanged, stateAfter(before, windowState()));
}

bool MainWindow::report(bool success, const QString& failure)
{
    if (!success)
        Message{failure, QMessageBox::Ok, QMessageBox::Warning}.show(this);
    return success;
}

} // namespace devhost
