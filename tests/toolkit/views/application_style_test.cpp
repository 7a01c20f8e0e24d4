/*
 * Checks that the styles of a tree and of a list's header are proxies over the application's
 * style, by switching that style and reading the class name of each proxy's base.
 */
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"

#include <QApplication>
#include <QHeaderView>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTreeView>

#include <gtest/gtest.h>

namespace VUVUre {
namespace {

const char* baseStyleOf(const QWidget& widget)
{
    const auto* proxy = qobject_cast<const QProxyStyle*>(widget.style());
    return proxy ? proxy->baseStyle()->metaObject()->className() : "no proxy";
}

TEST(ViewStyles, DrawOverTheApplicationsStyle)
{
    // Setting a style deletes the former one, so its name is kept and not a pointer. The forms are
    // declared after the guard and so go before the style is put back.
    const QString before = QApplication::style()->objectName();
    QApplication::setStyle("Windows");
    const auto restore = qScopeGuard([&before] { QApplication::setStyle(before); });

    const test::Form tree(test::widgetXml("QTreeView", "tree"));
    const test::Form list(test::widgetXml("QTableWidget", "list"));
    EXPECT_STREQ(baseStyleOf(*tree.widget("tree")), "QWindowsStyle");
    EXPECT_STREQ(baseStyleOf(*list.widget<QTableWidget>("list")->horizontalHeader()), "QWindowsStyle");
}

} // namespace
} // namespace VUVUre
