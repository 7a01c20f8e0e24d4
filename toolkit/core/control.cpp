#include "toolkit/core/control.h"

#include "toolkit/config/config.h"
#include "toolkit/controls/popups/prompts_popup.h"
#include "toolkit/core/base_impl_qt.h"

namespace VUVUre {

BaseGUIObject::BaseGUIObject(ControlType type)
    : control_type_(type)
{}

BaseGUIObject::~BaseGUIObject() = default;

bool BaseGUIObject::Create(QWidget* parent)
{
    parent_window_ = parent;
    return GetBaseImpl()->Create(parent);
}

QWidget* BaseGUIObject::GetPlatformWindow() const
{
    return GetBaseImpl()->GetPtr();
}

QWidget* BaseGUIObject::GetPlatformHandle() const
{
    return GetBaseImpl()->GetPtr();
}

QWidget* BaseGUIObject::GetParentWindow() const
{
    return parent_window_;
}

void BaseGUIObject::SetParentWindow(QWidget* parent)
{
    parent_window_ = parent;
}

QWidget* BaseGUIObject::GetTopLevelDlg() const
{
    return top_level_dlg_;
}

void BaseGUIObject::SetTopLevelDlg(QWidget* dialog)
{
    top_level_dlg_ = dialog;
}

void BaseGUIObject::Show(bool show, bool repaint)
{
    GetBaseImpl()->Show(show, repaint);
}

bool BaseGUIObject::IsVisible() const
{
    return GetBaseImpl()->IsVisible();
}

void BaseGUIObject::Enable(bool enable, bool recursive)
{
    GetBaseImpl()->Enable(enable, recursive);
}

bool BaseGUIObject::IsEnabled() const
{
    return GetBaseImpl()->IsEnabled();
}

void BaseGUIObject::Update()
{
    GetBaseImpl()->Update();
}

void BaseGUIObject::Update(const Region& region)
{
    GetBaseImpl()->Update(region);
}

void BaseGUIObject::Repaint()
{
    GetBaseImpl()->Repaint();
}

void BaseGUIObject::Repaint(const Region& region)
{
    GetBaseImpl()->Repaint(region);
}

Size BaseGUIObject::IdealSize() const
{
    return GetBaseImpl()->IdealSize();
}

Size BaseGUIObject::MinimumIdealSize() const
{
    return GetBaseImpl()->MinimumIdealSize();
}

Size BaseGUIObject::MinimumSize() const
{
    return GetBaseImpl()->MinimumSize();
}

Size BaseGUIObject::MaximumSize() const
{
    return GetBaseImpl()->MaximumSize();
}

void BaseGUIObject::SetMinimumSize(const Size& size)
{
    GetBaseImpl()->SetMinimumSize(size);
}

void BaseGUIObject::SetMaximumSize(const Size& size)
{
    GetBaseImpl()->SetMaximumSize(size);
}

SizePolicy BaseGUIObject::GetSizePolicy() const
{
    return GetBaseImpl()->GetSizePolicy();
}

void BaseGUIObject::SetSizePolicy(const SizePolicy& policy)
{
    GetBaseImpl()->SetSizePolicy(policy);
}

void BaseGUIObject::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    GetBaseImpl()->MoveWindow(x, y, width, height, repaint);
}

void BaseGUIObject::MoveWindowUnscaled(int x, int y, int width, int height, bool repaint)
{
    GetBaseImpl()->MoveWindow(x, y, width, height, repaint);
}

Rect BaseGUIObject::GetWindowRect() const
{
    return GetBaseImpl()->GetWindowRect();
}

Rect BaseGUIObject::GetWindowRectUnscaled() const
{
    return GetBaseImpl()->GetWindowRect();
}

Rect BaseGUIObject::GetClientRect() const
{
    return GetBaseImpl()->GetClientRect();
}

Point BaseGUIObject::ScreenToClient(Point point) const
{
    return GetBaseImpl()->ScreenToClient(point);
}

Point BaseGUIObject::ClientToScreen(Point point) const
{
    return GetBaseImpl()->ClientToScreen(point);
}

int BaseGUIObject::GetFrarmeWidth() const
{
    return GetBaseImpl()->GetFrameWidth();
}

int BaseGUIObject::GetLogicalPixelsX() const
{
    return GetBaseImpl()->GetLogicalPixelsX();
}

int BaseGUIObject::GetLogicalPixelsY() const
{
    return GetBaseImpl()->GetLogicalPixelsY();
}

int BaseGUIObject::GetWidthForText(const std::wstring& text, const FontData* font) const
{
    return GetBaseImpl()->GetWidthForText(text, font);
}

void BaseGUIObject::SetEventProcedure(const EventHandler& procedure)
{
    if (!procedure) {
        event_procedure_ = nullptr;
        return;
    }
    // The event bridge calls a copy, which must share whatever state the procedure keeps between events.
    event_procedure_ = [shared = std::make_shared<EventHandler>(procedure)](BaseGUIObject* control, Event* event) {
        return (*shared)(control, event);
    };
}

void BaseGUIObject::SetPreTranslateMessage(const MessageHook& hook)
{
    pre_translate_message_ = hook;
}

int BaseGUIObject::SetTimer(unsigned int id, unsigned int elapseMs)
{
    return GetBaseImpl()->SetTimer(id, elapseMs);
}

void BaseGUIObject::KillTimer(unsigned int id)
{
    GetBaseImpl()->KillTimer(id);
}

void BaseGUIObject::SetAcceptDrops(bool accept)
{
    GetBaseImpl()->SetAcceptDrop(accept);
}

bool BaseGUIObject::IsAcceptDrops() const
{
    return GetBaseImpl()->IsAcceptDrop();
}

void BaseGUIObject::SetTrackMouseEvent()
{
    GetBaseImpl()->SetTrackMouseEvent();
}

void BaseGUIObject::InsertContextMenu(const std::shared_ptr<ContextMenu>& menu)
{
    context_menu_ = menu;
}

void BaseGUIObject::RemoveContextMenu()
{
    context_menu_.reset();
}

std::shared_ptr<ContextMenu> BaseGUIObject::GetContextMenu() const
{
    return context_menu_;
}

std::shared_ptr<PromptsPopup> BaseGUIObject::InsertPromptsPopup(const std::wstring& text, int unused, int timeoutMs,
                                                                bool hideOnInput)
{
    prompts_popup_ = std::make_shared<PromptsPopup>();
    prompts_popup_->Create(GetPlatformWindow(), text, unused, timeoutMs, hideOnInput);
    return prompts_popup_;
}

void BaseGUIObject::ShowPromptsPopup(const std::shared_ptr<PromptsPopup>& popup, bool show)
{
    if (popup)
        popup->Show(show);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& text, const std::wstring& iconPath, bool flag, bool persistent)
{
    return GetBaseImpl()->ShowBalloonTipEx(text, iconPath, flag, persistent);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& text, const unsigned char* icon, int size, bool flag,
                                     bool persistent)
{
    return GetBaseImpl()->ShowBalloonTipEx(text, icon, size, flag, persistent);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& text, BalloonTipIconType icon, bool flag, bool persistent)
{
    return GetBaseImpl()->ShowBalloonTipEx(text, icon, flag, persistent);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const std::wstring& iconPath,
                                     bool flag, bool persistent)
{
    return GetBaseImpl()->ShowBalloonTipEx(title, text, iconPath, flag, persistent);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const unsigned char* icon,
                                     int size, bool flag, bool persistent)
{
    return GetBaseImpl()->ShowBalloonTipEx(title, text, icon, size, flag, persistent);
}

bool BaseGUIObject::ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon,
                                     bool flag, bool persistent)
{
    return GetBaseImpl()->ShowBalloonTipEx(title, text, icon, flag, persistent);
}

bool BaseGUIObject::HideBalloonTipEx()
{
    return GetBaseImpl()->HideBalloonTipEx();
}

bool BaseGUIObject::IsBalloonTipDisplayed() const
{
    return GetBaseImpl()->IsBalloonTipDisplayed();
}

SkinManager* BaseGUIObject::GetSkinManager() const
{
    return GetGlobalSkinManager();
}

bool BaseGUIObject::SetSkinMode(SkinMode, bool)
{
    return false;
}

} // namespace VUVUre
