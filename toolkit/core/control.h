#pragma once

#include "toolkit/core/base_impl_qt.h"
#include "toolkit/core/impl_ptr.h"
#include "toolkit/core/object.h"
#include "toolkit/core/signal.h"
#include "toolkit/core/skin_manager.h"
#include "toolkit/core/types.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace VUVUre {

class ContextMenu;
class PromptsPopup;
struct Event;

/// The base of every control. Controls are held by shared pointers and used on the user-interface thread only.
///
/// A control has three layers, of which CheckBox is the model:
///  - the public class, derived from this one, with its Signals and, as its last member, `ImplPtr<impl> d`;
///  - its `impl`, derived from ControlImpl, which makes the widget, guards it and turns its Qt signals into Signals;
///  - the Qt widget, named like the control with "Qt" appended. If its handlers need the control, it derives from
///    ControlLink as well.
///
/// A handler of one of its Signals ends it through its dialog's Done() or by destroying the Dialog, and ends the widget
/// alone through deleteLater(), never by deleting it at once (Signal says why).
///
/// The widget belongs to its Qt parent, so either of control and widget may outlive the other. A widget without its
/// control behaves as the plain Qt widget. A control without its widget ignores setters and gives neutral values, but
/// for the operations of this class that work on the widget: they throw AgnosticUIException.
class BaseGUIObject : public AUIObject
{
public:
    /// Answers whether it has processed the event. The record is valid only during the call.
    using EventHandler = std::function<bool(BaseGUIObject*, Event*)>;
    using MessageHook = std::function<int(void*)>;

    /// The widget is being destroyed. Emitted for a dialog and for the controls of its form.
    Signal<BaseGUIObject*> OnDestroyed;

    ~BaseGUIObject() override;

    ControlType controlType() const { return control_type_; }

    /// The object name that the form gives the control; empty for a control that was made directly.
    const std::wstring& name() const { return name_; }

    /// Places the widget under `parent`, which from then on owns it and is the parent window.
    virtual bool Create(QWidget* parent);

    virtual std::shared_ptr<BaseImplQt> GetBaseImpl() const = 0;

    /// The widget, or null when it is gone. With Qt the handle is the widget too.
    QWidget* GetPlatformWindow() const;
    QWidget* GetPlatformHandle() const;

    virtual QWidget* GetParentWindow() const;
    /// Only records the window; the widget stays where it is.
    virtual void SetParentWindow(QWidget* parent);
    virtual QWidget* GetTopLevelDlg() const;
    virtual void SetTopLevelDlg(QWidget* dialog);

    // State and painting

    virtual void Show(bool show, bool repaint);
    virtual bool IsVisible() const;
    /// With `recursive`, every widget inside is switched individually.
    virtual void Enable(bool enable, bool recursive);
    virtual bool IsEnabled() const;
    /// Schedules a repaint.
    virtual void Update();
    virtual void Update(const Region& region);
    /// Paints at once.
    virtual void Repaint();
    virtual void Repaint(const Region& region);

    // Geometry. Qt does the scaling, so each "Unscaled" operation equals its plain twin.

    virtual Size IdealSize() const;
    virtual Size MinimumIdealSize() const;
    virtual Size MinimumSize() const;
    virtual Size MaximumSize() const;
    void SetMinimumSize(const Size& size);
    void SetMaximumSize(const Size& size);
    virtual SizePolicy GetSizePolicy() const;
    virtual void SetSizePolicy(const SizePolicy& policy);
    /// Moves and resizes. A framed widget lands further in by the width of its line.
    virtual void MoveWindow(int x, int y, int width, int height, bool repaint);
    virtual void MoveWindowUnscaled(int x, int y, int width, int height, bool repaint);
    /// The outer rectangle, on the screen.
    virtual Rect GetWindowRect() const;
    virtual Rect GetWindowRectUnscaled() const;
    /// The area inside the frame, placed at the origin.
    virtual Rect GetClientRect() const;
    virtual Point ScreenToClient(Point point) const;
    virtual Point ClientToScreen(Point point) const;
    int GetFrarmeWidth() const;
    virtual int GetLogicalPixelsX() const;
    virtual int GetLogicalPixelsY() const;
    /// The width of the text in the font's family and size, or in the widget's font when `font` is null.
    int GetWidthForText(const std::wstring& text, const FontData* font) const;

    // Events. They reach a dialog and the controls of its form.

    const EventHandler& EventProcedure() const { return event_procedure_; }
    /// An empty function removes the procedure.
    void SetEventProcedure(const EventHandler& procedure);
    /// Kept for the application; the toolkit never calls it.
    const MessageHook& PreTranslateMessage() const { return pre_translate_message_; }
    void SetPreTranslateMessage(const MessageHook& hook);
    /// Starts a repeating timer. `id` is not used: KillTimer() and TimerEvent go by the id that is returned.
    virtual int SetTimer(unsigned int id, unsigned int elapseMs);
    virtual void KillTimer(unsigned int id);
    void SetAcceptDrops(bool accept);
    bool IsAcceptDrops() const;
    /// Asks for the events of the mouse entering and leaving.
    void SetTrackMouseEvent();

    // Context menu

    void InsertContextMenu(const std::shared_ptr<ContextMenu>& menu);
    void RemoveContextMenu();
    std::shared_ptr<ContextMenu> GetContextMenu() const;

    // Prompts and balloon tips

    /// Makes a popup that points at the control, and holds it until the next one. See PromptsPopup::Create().
    std::shared_ptr<PromptsPopup> InsertPromptsPopup(const std::wstring& text, int unused, int timeoutMs,
                                                     bool hideOnInput);
    void ShowPromptsPopup(const std::shared_ptr<PromptsPopup>& popup, bool show);

    /// Shows a balloon at the control, for three seconds unless `persistent`; false when the widget is gone. One with
    /// a picture of its own also goes when the user works on the control. The first flag is not used.
    bool ShowBalloonTipEx(const std::wstring& text, const std::wstring& iconPath, bool flag, bool persistent);
    bool ShowBalloonTipEx(const std::wstring& text, const unsigned char* icon, int size, bool flag, bool persistent);
    bool ShowBalloonTipEx(const std::wstring& text, BalloonTipIconType icon, bool flag, bool persistent);
    bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const std::wstring& iconPath, bool flag,
                          bool persistent);
    bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const unsigned char* icon, int size,
                          bool flag, bool persistent);
    bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon, bool flag,
                          bool persistent);
    /// False only when no balloon was ever asked for.
    bool HideBalloonTipEx();
    bool IsBalloonTipDisplayed() const;

    // Skins

    /// The global skin manager, which all controls share.
    virtual SkinManager* GetSkinManager() const;
    /// A control has no skin of its own: this changes nothing and answers false.
    virtual bool SetSkinMode(SkinMode mode, bool repaint);

protected:
    explicit BaseGUIObject(ControlType type = ControlType::NotSet);

private:
    friend class ZqQUiLoader;

    std::wstring name_;
    const ControlType control_type_;
    QPointer<QWidget> parent_window_;
    EventHandler event_procedure_;
    MessageHook pre_translate_message_;
    QPointer<QWidget> top_level_dlg_;
    std::shared_ptr<PromptsPopup> prompts_popup_;
    std::shared_ptr<ContextMenu> context_menu_;
};

} // namespace VUVUre
