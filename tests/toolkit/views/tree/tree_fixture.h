#pragma once

#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/views/tree/tree_view.h"
#include "toolkit/views/tree/tree_view_qt.h"

#include <gmock/gmock.h>

#include <list>
#include <memory>
#include <string>

namespace test {

/// A shown tree with a header, in a form. Items go by their texts, and trees by outlines such as "A(A1 A2) B".
class TreeFixture : public testing::Test
{
protected:
    using TreeView = VUVUre::TreeView;

    TreeFixture();

    /// Replaces the items or nodes, expands them all and empties the log. Each item has its text as its data.
    void fill(const QString& outline);
    std::string outline() const;

    /// Throws, and so fails the test, when there is none.
    QModelIndex index(const QString& text) const;
    QStandardItem* item(const QString& text) const;
    VUVUre::VirtTreeItem* node(const QString& text) const;

    std::string selected() const { return names(tree->SelectedItems()); }
    std::string checked() const { return names(tree->CheckedItems()); }
    static std::string names(const std::list<QStandardItem*>& items);

    // Places in the viewport.
    QPoint label(const QString& text) const;
    QPoint box(const QString& text) const;
    QPoint expander(const QString& text) const;
    QPoint emptySpace() const;

    void press(const QPoint& point, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton);
    void release(const QPoint& point, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton);
    void click(const QPoint& point, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(const QPoint& point);
    /// Whether a tool tip shows after the mouse has rested there.
    bool hover(const QPoint& point);

    QImage picture() const { return view->viewport()->grab().toImage(); }

    /// The signals since the last call, as in "selection(A) clicked(A)".
    std::string signalled();

    Form form{widgetXml("QTreeView", "tree")};
    std::shared_ptr<TreeView> tree = form.control<TreeView>("tree");
    VUVUre::TreeViewQt* view = form.widget<VUVUre::TreeViewQt>("tree");

private:
    template<typename... Args>
    void watch(VUVUre::Signal<Args...>& signal, const QString& name);

    std::shared_ptr<QStringList> m_log = std::make_shared<QStringList>();
};

} // namespace test
