/*
 * Shows the plug-in's task panes one at a time, in a frame with a heading and a close button above
 * a stack of holder widgets. A pane starts as a callback record; its widget is made inside its
 * holder when the pane is first opened, and is kept when the pane closes. Opening closes the pane
 * that shows, makes the widget if there is none, switches the stack and then tells the plug-in.
 * The name of the shown pane is emptied before the plug-in hears of a closing, so a call that
 * comes back finds the pane closed.
 */
#include "devhost/ui/task_panes.h"

#include "devhost/ui/widgets.h"

#include <QStackedWidget>

#include <utility>

namespace devhost {
namespace {

using Record = _zk_taskpaneview_callbacks_;

/// Half of what the plug-in adds to the width of its page.
constexpr int kMargin = 6;

// Passes the record's client pointer first, then the arguments. A null record or an empty slot
// gives a default result, null for a pointer and 0 for a number, so callers test only the result.
template<typename Result, typename... Arguments>
Result call(const Record* record, Result (*Record::*slot)(void*, Arguments...), Arguments... arguments)
{
    return record && record->*slot ? (record->*slot)(record->client, arguments...) : Result();
}

} // namespace

TaskPanes::TaskPanes()
    : m_title(styledLabel("heading"))
    , m_holders(new QStackedWidget)
{
    setObjectName("taskPanes");
    QToolButton* close = closeButton();
    connect(close, &QToolButton::clicked, this, &TaskPanes::closeOnRequest);

    QBoxLayout* header = tightLayout(QBoxLayout::LeftToRight);
    header->setContentsMargins(kMargin, kMargin, 0, kMargin);
    header->addWidget(m_title, 1);
    header->addWidget(close);
    QBoxLayout* layout = tightLayout(QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(kMargin, 0, kMargin, kMargin);
    layout->addLayout(header);
    layout->addWidget(m_holders, 1);
    hide();
}

TaskPanes::~TaskPanes()
{
    // The base class deletes the holders after m_panes is gone, so the destroyed handlers must be
    // cut off here or they would use a dead map.
    for (const auto& [name, pane] : m_panes) {
        if (pane.widget)
            pane.widget->disconnect(this);
    }
}

void TaskPanes::add(const Record* record)
{
    const char* name = call(record, &Record::OnTaskPaneViewGetName);
    if (!name)
        return;
    // Closed while the old record is still in place, so that it is the one to hear of the closing.
    if (m_shown == name)
        closeShownPane();

    Pane& pane = m_panes[name];
    // The destroyed handler finds its pane by name: a late end of the old widget would clear the
    // new pane's pointer.
    if (pane.widget)
        pane.widget->disconnect(this);
    pane = {record, new QWidget, nullptr};
    tightLayout(QBoxLayout::TopToBottom, pane.holder);
    m_holders->addWidget(pane.holder);
}

void TaskPanes::clear()
{
    closeShownPane();
    for (auto& [name, pane] : m_panes) {
        // Without its record the pane is ignored by showPane(), even while the calls below run.
        const Record* record = std::exchange(pane.record, nullptr);
        if (!pane.widget)
            continue;
        call(record, &Record::OnTaskPaneViewDestroyHwnd, pane.widget.data());
        call(record, &Record::OnTaskPaneViewOnDestroy);
    }
}

void TaskPanes::showPane(const std::string& name, bool show)
{
    const auto found = m_panes.find(name);
    if (found == m_panes.end() || !found->second.record)
        return;
    if (show)
        open(found->first, found->second);
    else if (m_shown == name)
        closeShownPane();
}

QWidget* TaskPanes::paneWidget(const std::string& name) const
{
    const auto found = m_panes.find(name);
    return found == m_panes.end() ? nullptr : found->second.widget.data();
}

void TaskPanes::setPaneWidth(int width)
{
    m_width = width;
    Q_EMIT widthWanted();
}

void TaskPanes::open(const std::string& name, Pane& pane)
{
    if (m_shown != name)
        closeShownPane();
    if (!pane.widget && !createWidget(name, pane))
        return;

    const wchar_t* title = call(pane.record, &Record::OnTaskPaneViewGetTitle);
    m_title->setText(title ? QString::fromWCharArray(title) : QString());
    m_holders->setCurrentWidget(pane.holder);
    m_shown = name;
    // Closing the previous pane hid the frame, so a switch asks for the width again; opening the
    // pane that already shows does not.
    if (isHidden()) {
        show();
        Q_EMIT widthWanted();
    }
    // The plug-in may delete the widget during either call, so the guarded pointer is tested
    // before each.
    if (pane.widget)
        call(pane.record, &Record::OnTaskPaneViewOnShowTaskPane, pane.widget.data(), 1);
    if (pane.widget)
        call(pane.record, &Record::OnTaskPaneViewOnActive, pane.widget.data());
}

bool TaskPanes::createWidget(const std::string& name, Pane& pane)
{
    pane.widget = call(pane.record, &Record::OnTaskPaneViewCreateHwnd, pane.holder);
    if (!pane.widget)
        return false;
    pane.holder->layout()->addWidget(pane.widget);
    connect(pane.widget, &QObject::destroyed, this, [this, name] {
        // A guarded pointer still holds a widget that emits this.
        m_panes.at(name).widget.clear();
        if (m_shown == name)
            closeShownPane();
    });
    return true;
}

void TaskPanes::closeShownPane()
{
    if (m_shown.empty())
        return;
    const Pane& pane = m_panes.at(std::exchange(m_shown, {}));
    hide();
    if (pane.widget)
        call(pane.record, &Record::OnTaskPaneViewOnShowTaskPane, pane.widget.data(), 0);
}

void TaskPanes::closeOnRequest()
{
    // A record without this slot answers 0, which keeps the pane open.
    if (!m_shown.empty() && call(m_panes.at(m_shown).record, &Record::OnTaskPaneViewCanClose))
        closeShownPane();
}

} // namespace devhost
