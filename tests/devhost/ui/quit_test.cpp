#include "devhost/ui/quit.h"
#include "tests/support/files.h"
#include "tests/support/test_host.h"
#include "tests/support/user.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

using devhost::Document;
using devhost::MainWindow;
using test::PdfBuilder;
using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// What the event loop gives back when the test has waited too long for the host to end.
constexpr int kTimedOut = 3;
constexpr int kLimitMs = 60'000;

/// The user, who answers every question with the same button, or with none. While the first one waits, the host is
/// sent signals, as `kill` in a terminal sends them.
class User : public QObject
{
public:
    User(QMessageBox::StandardButton answer, int signalsMeanwhile)
        : m_answer(answer)
        , m_signals(signalsMeanwhile)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    std::vector<QString> questions;
    /// Whether the first question was still there after the first signal.
    bool keptTheFirstQuestion = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (box) {
            questions.push_back(box->text());
            QTimer::singleShot(0, box, [this, box] { answer(box); });
        }
        return false;
    }

private:
    void answer(QMessageBox* box)
    {
        const QPointer<QMessageBox> question = box;
        const int count = std::exchange(m_signals, 0);
        for (int sent = 0; sent < count; ++sent) {
            std::raise(SIGTERM);
            // The handler has written to the host's pipe before raise() returns, and one pass of the event loop reads
            // it.
            QCoreApplication::processEvents();
            if (sent == 0)
                keptTheFirstQuestion = question && question->isVisible();
        }
        if (question && m_answer != QMessageBox::NoButton)
            question->button(m_answer)->click();
    }

    QMessageBox::StandardButton m_answer;
    int m_signals;
};

struct Closing {
    const char* what;
    std::function<void(MainWindow&)> begin;
};

/// How the user closes the document of a window: with Quit's shortcut, with the window's close button (the window
/// system then asks the window to close), or with the shortcut that closes the one document.
std::vector<Closing> waysToClose()
{
    return {
        {"Quit", [](MainWindow& window) { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); }},
        {"the close button",
         [](MainWindow& window) {
             QCloseEvent close;
             QCoreApplication::sendEvent(window.windowHandle(), &close);
         }},
        {"Close", [](MainWindow& window) { QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier); }},
    };
}

/// Two windows, each with a changed document; the first is the active one.
struct Desk {
    test::TestHost host;
    MainWindow& first = test::openWindow(host.desktop());
    Document* a = changed(host.open(PdfBuilder().pages(2), "a.pdf"));
    MainWindow& second = test::openWindow(host.desktop());
    Document* b = changed(host.open(PdfBuilder().pages(2), "b.pdf"));
    QString aQuestion = "Save the changes to " + a->title() + "?";
    QString bQuestion = "Save the changes to " + b->title() + "?";
    std::vector<std::pair<QString, QByteArray>> files{{a->path(), test::readFile(a->path())},
                                                      {b->path(), test::readFile(b->path())}};

    Desk()
    {
        first.activateWindow();
        EXPECT_TRUE(test::waitUntil([this] { return first.isActiveWindow(); }));
    }

    bool unchangedOnDisk() const
    {
        return std::all_of(files.begin(), files.end(),
                           [](const auto& file) { return test::readFile(file.first) == file.second; });
    }

    Document* changed(Document* document)
    {
        EXPECT_TRUE(host.editor().deletePages(*document, {0}));
        return document;
    }
};

TEST(QuitOnSignals, ASignalLeavesTheUsersQuestionToTheUserAndQuitsOnceItIsAnswered)
{
    for (const Closing& closing : waysToClose()) {
        SCOPED_TRACE(closing.what);
        const devhost::QuitOnSignals quitOnSignals;
        Desk desk;
        User user(QMessageBox::Discard, 1);
        closing.begin(desk.first);
        EXPECT_TRUE(user.keptTheFirstQuestion);
        // The rest is asked about as Quit asks.
        EXPECT_TRUE(test::waitUntil([&] { return !desk.first.isVisible() && !desk.second.isVisible(); }));
        EXPECT_THAT(user.questions, UnorderedElementsAre(desk.aQuestion, desk.bQuestion));
        EXPECT_TRUE(desk.unchangedOnDisk());
    }
}

TEST(QuitOnSignals, TheUsersRefusalRefusesTheQuitOfASignalThatCameMeanwhile)
{
    for (const Closing& closing : waysToClose()) {
        SCOPED_TRACE(closing.what);
        const devhost::QuitOnSignals quitOnSignals;
        Desk desk;
        User user(QMessageBox::Cancel, 1);
        closing.begin(desk.first);
        EXPECT_TRUE(user.keptTheFirstQuestion);
        test::flushEvents();
        // Quit may ask about either document first.
        EXPECT_THAT(user.questions, ElementsAre(AnyOf(desk.aQuestion, desk.bQuestion)));
        EXPECT_TRUE(desk.first.isVisible());
        EXPECT_TRUE(desk.second.isVisible());
        EXPECT_TRUE(desk.a->isModified());
        EXPECT_TRUE(desk.b->isModified());
    }
}

TEST(QuitOnSignals, ASecondSignalWhileTheUsersQuestionWaitsEndsTheHostWithTheChangesUnsaved)
{
    for (const Closing& closing : waysToClose()) {
        SCOPED_TRACE(closing.what);
        devhost::QuitOnSignals quitOnSignals;
        Desk desk;
        User user(QMessageBox::NoButton, 2);
        QObject run;
        QMetaObject::invokeMethod(
            &run, [&] { closing.begin(desk.first); }, Qt::QueuedConnection);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(kTimedOut); });
        limit.start(kLimitMs);

        EXPECT_EQ(quitOnSignals.exec(), EXIT_SUCCESS);
        EXPECT_TRUE(user.keptTheFirstQuestion);
        EXPECT_TRUE(desk.unchangedOnDisk());
    }
}

} // namespace
