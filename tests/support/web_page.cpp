/*
 * Drives a page inside a web view by running scripts in it and waiting for their results. run()
 * turns the engine's asynchronous answer into a return value by spinning the event loop, and
 * nearly everything else builds on it. Calls go to the plug-in through the page's external object,
 * while a recorder injected by the constructor collects what the plug-in pushes back.
 */
#include "tests/support/web_page.h"

#include "tests/support/qt.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <memory>
#include <optional>
#include <stdexcept>

namespace test {
namespace {

/// Records the pushes, and passes them on to whatever dispatch function the page has, or sets later.
constexpr char kRecorder[] = R"js(
if (!window.testPushes) {
    window.testPushes = [];
    let own = window.__dispatchFun;
    const record = message => {
        testPushes.push(message);
        own?.(message);
    };
    Object.defineProperty(window, '__dispatchFun', {get: () => record, set: dispatch => own = dispatch});
}
)js";

QJsonValue parse(const QString& json)
{
    // QJsonDocument is given an array so that bare values parse too: 5 is read as [5]. Empty or
    // broken text gives an undefined value.
    return QJsonDocument::fromJson('[' + json.toUtf8() + ']').array().at(0);
}

QString find(const QString& selector)
{
    return QStringLiteral("document.querySelector(%1)").arg(WebPage::quoted(selector));
}

} // namespace

WebPage::WebPage(QWidget* container)
{
    const auto* view = container ? container->findChild<QWebEngineView*>() : nullptr;
    if (!view)
        throw std::logic_error("There is no web view");
    m_page = view->page();

    QWebEngineScript recorder;
    recorder.setSourceCode(kRecorder);
    recorder.setInjectionPoint(QWebEngineScript::DocumentCreation);
    recorder.setWorldId(QWebEngineScript::MainWorld);
    // Serves documents loaded from now on, while the next line serves the one already there. The
    // recorder's own check keeps it from being set up twice.
    m_page->scripts().insert(recorder);
    m_page->runJavaScript(kRecorder);
}

void WebPage::waitUntilLoaded()
{
    waitUntil("location.protocol === 'http:' && document.readyState === 'complete'");
    const auto isLoading = [this] { return m_page && m_page->action(QWebEnginePage::Stop)->isEnabled(); };
    EXPECT_TRUE(test::waitUntil([&] { return !isLoading(); }));
}

void WebPage::waitUntil(const QString& expression)
{
    // Boolean() lets any truthy value count, such as an element, which would not convert to a true
    // QVariant.
    const QString script = QStringLiteral("Boolean(%1)").arg(expression);
    EXPECT_TRUE(test::waitUntil([&] { return run(script).toBool(); })) << "Never true: " << qPrintable(expression);
}

QVariant WebPage::run(const QString& script)
{
    if (!m_page)
        return {};

    // Shared with the callback, which may still come after the wait has timed out. The optional
    // tells a script that returned undefined from one yet to answer.
    const auto result = std::make_shared<std::optional<QVariant>>();
    m_page->runJavaScript(script, [result](const QVariant& value) { *result = value; });
    EXPECT_TRUE(test::waitUntil([&] { return result->has_value() || !m_page; })) << qPrintable(script.left(200));
    return result->value_or(QVariant());
}

QString WebPage::call(const QString& name, const QString& params)
{
    return run(QStringLiteral("external.DispatchFun('test', %1, %2)").arg(quoted(name), quoted(params))).toString();
}

QJsonValue WebPage::callJson(const QString& name, const QString& params)
{
    return parse(call(name, params));
}

QJsonValue WebPage::callAsync(const QString& name, const QString& params)
{
    // Clears the last reply, which would otherwise end the wait at once. The array around the new
    // one makes even an empty reply truthy.
    run(QStringLiteral("window.testReply = null;"
                       "window.testCallback = reply => window.testReply = [reply];"
                       "external.DispatchFunAsync('test', %1, %2, 'testCallback')")
            .arg(quoted(name), quoted(params)));
    waitUntil("window.testReply");
    return parse(run("JSON.stringify(testReply[0])").toString());
}

QStringList WebPage::pushNames()
{
    return run("testPushes.map(push => push.name)").toStringList();
}

QJsonValue WebPage::waitForPush(const QString& name)
{
    const QString index = QStringLiteral("window.testPushes?.findIndex(push => push.name === %1)").arg(quoted(name));
    waitUntil(index + " >= 0");
    // Takes the push out of the record, so a second wait for the same name needs a new push.
    return parse(run(QStringLiteral("if (%1 >= 0) JSON.stringify(testPushes.splice(%1, 1)[0])").arg(index)).toString());
}

void WebPage::click(const QString& selector)
{
    waitUntil(find(selector) + "?.offsetWidth");
    // The braces keep "box" local, so that a later click can declare it again. A box at (10, 20)
    // of 100 by 30 gives (60, 35).
    const QVariantList centre = run(QStringLiteral("{ %1.scrollIntoView({block: 'nearest'});"
                                                   "  const box = %1.getBoundingClientRect();"
                                                   "  [box.x + box.width / 2, box.y + box.height / 2] }")
                                        .arg(find(selector)))
                                    .toList();
    ASSERT_EQ(centre.size(), 2);

    // The engine drops input until it has drawn the document, so move the mouse until the page feels it.
    const QPoint point = QPointF(centre[0].toReal(), centre[1].toReal()).toPoint();
    const auto input = [this] { return m_page->view()->focusProxy(); };
    ASSERT_TRUE(test::waitUntil([&] {
        QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(input(), &move);
        return run(find(selector) + ".matches(':hover')").toBool();
    }));
    QTest::mouseClick(input(), Qt::LeftButton, {}, point);
}

QString WebPage::text(const QString& selector)
{
    return run(find(selector) + "?.innerText").toString();
}

QString WebPage::quoted(const QString& text)
{
    // Encodes the text as an array of one and strips the brackets, which leaves a script literal
    // with its quotes and escapes.
    return QString(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

} // namespace test
