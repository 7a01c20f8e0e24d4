#pragma once

#include <QJsonValue>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWebEnginePage>

class QWidget;

namespace test {

/// Drives the page in a web view from the inside, as its own scripts would. Whatever waits fails the running test when
/// it waits in vain. It reaches the view only through Qt, so it works on the loaded library's views too.
/// \code
/// test::WebPage page(dialog);
/// page.waitUntilLoaded();
/// EXPECT_EQ(page.callJson("getMetaData")["data"]["pageCount"], 3);
/// EXPECT_EQ(page.waitForPush("changeDoc")["data"]["fileName"], "report.pdf");
/// \endcode
class WebPage
{
public:
    /// A page that does nothing, not even call "onReady", to serve in place of the stand-in.
    static constexpr char kBlank[] = "<!doctype html><title>Blank</title>";

    /// The page of the first web view inside \p container. Pushes are recorded from now on, in later documents too.
    explicit WebPage(QWidget* container);

    QWebEnginePage* engine() const { return m_page; }

    /// Until a served document has loaded, and the view has been told so.
    void waitUntilLoaded();
    /// Until the expression is true in the page.
    void waitUntil(const QString& expression);

    /// The value of the script's last statement; invalid when the view is deleted meanwhile.
    QVariant run(const QString& script);

    /// Calls a bridge function, and answers the reply's text.
    QString call(const QString& name, const QString& params = {});
    /// The same, with the reply parsed; undefined when that is no JSON.
    QJsonValue callJson(const QString& name, const QString& params = {});
    /// Calls with a callback, and waits for what that is given.
    QJsonValue callAsync(const QString& name, const QString& params = {});

    /// The names of the present document's pushes that have not been taken yet, oldest first.
    QStringList pushNames();
    /// Waits for a push of that name, and takes the oldest.
    QJsonValue waitForPush(const QString& name);

    /// Clicks the element that a CSS selector finds, with the mouse. The view has to be visible.
    void click(const QString& selector);
    QString text(const QString& selector);

    /// \p text as a string literal for a script.
    static QString quoted(const QString& text);

private:
    QPointer<QWebEnginePage> m_page;
};

} // namespace test
