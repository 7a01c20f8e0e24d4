/*
 * Builds trees from text outlines, sends mouse input to them and turns their signals into text.
 * The constructor connects a logging handler to each watched signal; the handler passes the
 * arguments through the describe overloads into a shared log, which signalled() hands over and
 * empties. build() and outlineBelow() are the two directions of one outline format. Input helpers
 * take points worked out from an item's visible row, so the form is shown, and fill() expands the
 * items, before a test asks for a place.
 */
#include "tests/toolkit/views/tree/tree_fixture.h"

#include "toolkit/views/tree/tree_model.h"

#include <QRegularExpression>
#include <QToolTip>

#include <stdexcept>

using namespace VUVUre;

namespace test {
namespace {

QString describe(const QStandardItem* item)
{
    return item ? item->text() : "null";
}

QString describe(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

QString describe(const VirtTreeItem* node)
{
    return describe(node->GetText());
}

QString describe(const std::vector<QStandardItem*>& items)
{
    QStringList texts;
    for (const QStandardItem* item : items)
        texts << describe(item);
    return texts.join(' ');
}

QString describe(bool after)
{
    return after ? "after" : "into";
}

QString describe(Event::Key key)
{
    return QString::number(static_cast<int>(key));
}

// Without this overload an editor pointer would convert to bool and be logged as "after".
QString describe(const Edit*)
{
    return "edit";
}

// Recurses through column 0 and adds parentheses where a row has children, which gives back the
// format that build() reads.
QString outlineBelow(const QAbstractItemModel& model, const QModelIndex& parent)
{
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        parts << child.data().toString()
                     + (model.hasChildren(child) ? '(' + outlineBelow(model, child) + ')' : QString());
    }
    return parts.join(' ');
}

/// `add` takes a text and a parent, null at the top level, and gives the new item.
template<typename Item, typename Add>
void build(const QString& outline, Add add)
{
    // A stack of open parents with null at the bottom for the top level. For "A(A1 A2) B", A goes
    // under null, "(" pushes A so that A1 and A2 go under it, ")" pops it, and B is at the top
    // level again. Parentheses must balance, or back() would meet an empty stack.
    std::vector<Item*> parents{nullptr};
    Item* last = nullptr;
    // A token is one parenthesis or a run of other characters, so a text cannot contain spaces or
    // parentheses.
    for (auto tokens = QRegularExpression(R"([()]|[^() ]+)").globalMatch(outline); tokens.hasNext();) {
        const QString token = tokens.next().captured();
        if (token == "(")
            parents.push_back(last);
        else if (token == ")")
            parents.pop_back();
        else
            last = add(token.toStdWString(), parents.back());
    }
}

} // namespace

// Needs a describe overload for each argument type of the signal. The template can stay in this
// file because its calls are all in the constructor below.
template<typename... Args>
void TreeFixture::watch(Signal<Args...>& signal, const QString& name)
{
    // Holds its own share of the log instead of this. m_log is the last member and so is destroyed
    // first, and the tree may still signal while it is being torn down.
    signal.connect([log = m_log, name](const Args&... args) {
        const QStringList arguments{describe(args)...};
        *log << (arguments.isEmpty() ? name : name + '(' + arguments.join(", ") + ')');
    });
}

TreeFixture::TreeFixture()
{
    watch(tree->ItemClicked, "clicked");
    watch(tree->ItemExpanded, "expanded");
    watch(tree->ItemCollapsed, "collapsed");
    watch(tree->CheckBoxClicked, "box");
    watch(tree->KeyReleased, "key");
    watch(tree->ItemSelectionChanged, "selection");
    watch(tree->ItemRightClicked, "right");
    watch(tree->ItemDoubleClicked, "double");
    watch(tree->ItemsAboutToMove, "moving");
    watch(tree->ItemsMoved, "moved");
    watch(tree->ItemTextChanged, "text");
    watch(tree->ItemTextEdited, "edited");
    watch(tree->EditStarted, "editStarted");
    watch(tree->EditorCreated, "editor");
    watch(tree->EditFinished, "editFinished");
    watch(tree->ItemRemoved, "removed");
    watch(tree->AllItemsRemoved, "allRemoved");
    watch(tree->MultiSelectionStarted, "start");
    watch(tree->MultiSelectionFinished, "finish");
    watch(tree->VirtualItemClicked, "nodeClicked");
    watch(tree->VirtualItemExpanded, "nodeExpanded");
    watch(tree->VirtualItemCollapsed, "nodeCollapsed");
    watch(tree->VirtualItemSelectionChanged, "nodeSelection");
    watch(tree->VirtualItemRightClicked, "nodeRight");

    view->setFixedSize(300, 400);
    form.show();
}

void TreeFixture::fill(const QString& outline)
{
    // The mode decides which kind of tree is built, so a test must switch modes before it calls
    // this.
    if (tree->IsVirtualModeEnabled()) {
        tree->RemoveAllVirtualItems();
        build<VirtTreeItem>(outline, [this](const std::wstring& text, VirtTreeItem* parent) {
            return tree->AddVirtualTreeItem(text, parent, text);
        });
        tree->UpdateVirtualView();
    } else {
        tree->RemoveAllItems(false);
        build<QStandardItem>(outline, [this](const std::wstring& text, QStandardItem* parent) {
            return tree->InsertItem(text, parent, TreeItemLast, text);
        });
    }
    // Expanding and handling pending events come before the clear, so signals caused by the
    // filling do not reach the test's first check.
    view->expandAll();
    flushEvents();
    m_log->clear();
}

std::string TreeFixture::outline() const
{
    return outlineBelow(*view->model(), {}).toStdString();
}

QModelIndex TreeFixture::index(const QString& text) const
{
    const QAbstractItemModel* model = view->model();
    // Searches depth first from the top row and stops at the first exact match, so among items
    // with equal texts the topmost is found.
    const auto found =
        model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        throw std::logic_error("The tree has no \"" + text.toStdString() + "\".");
    return found.first();
}

QStandardItem* TreeFixture::item(const QString& text) const
{
    return view->itemOf(index(text));
}

VirtTreeItem* TreeFixture::node(const QString& text) const
{
    return TreeModel::ItemFromIndex(index(text));
}

std::string TreeFixture::names(const std::list<QStandardItem*>& items)
{
    // Keeps the order of the list, which lets tests check the order of selection as well.
    return describe(std::vector(items.begin(), items.end())).toStdString();
}

QPoint TreeFixture::label(const QString& text) const
{
    // The item must not be inside a collapsed parent, as visualRect then gives no usable
    // rectangle. The point is near the right end, away from a check box on the left.
    const QRect row = view->visualRect(index(text));
    return {row.right() - 3, row.center().y()};
}

QPoint TreeFixture::box(const QString& text) const
{
    const QRect row = view->visualRect(index(text));
    return {row.left() + 9, row.center().y()};
}

QPoint TreeFixture::expander(const QString& text) const
{
    const QRect row = view->visualRect(index(text));
    // The row's rectangle starts after the indentation, so the expander lies to the left of it.
    return {row.left() - 8, row.center().y()};
}

QPoint TreeFixture::emptySpace() const
{
    // Near the bottom edge, so it is empty as long as the rows do not reach that far down.
    return {50, view->viewport()->height() - 5};
}

void TreeFixture::press(const QPoint& point, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    // Moves the real cursor too, so code that asks for its position agrees with the event. Events
    // from the move are handled before the press.
    QCursor::setPos(view->viewport()->mapToGlobal(point));
    flushEvents();
    QTest::mousePress(view->viewport(), button, modifiers, point);
}

void TreeFixture::release(const QPoint& point, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    QTest::mouseRelease(view->viewport(), button, modifiers, point);
}

void TreeFixture::click(const QPoint& point, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    press(point, modifiers, button);
    release(point, modifiers, button);
}

void TreeFixture::doubleClick(const QPoint& point)
{
    // A full click comes first, which is why the log shows clicked(B) before double(B).
    click(point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
}

bool TreeFixture::hover(const QPoint& point)
{
    // An earlier tip must be gone first, or it would be taken for the answer. The help event is
    // then sent directly, with no wait for the usual delay.
    QToolTip::hideText();
    EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
    QHelpEvent event(QEvent::ToolTip, point, view->viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(view->viewport(), &event);
    return QToolTip::isVisible();
}

std::string TreeFixture::signalled()
{
    // Swaps out the contents and keeps the list object, so the connected handlers go on writing to
    // the same log.
    return std::exchange(*m_log, {}).join(' ').toStdString();
}

} // namespace test
