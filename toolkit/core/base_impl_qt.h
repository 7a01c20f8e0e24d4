#pragma once

#include "toolkit/core/base_impl.h"
#include "toolkit/core/types.h"

#include <QObject>
#include <QRect>
#include <QScopeGuard>
#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

namespace VUVUre {

class BaseGUIObject;
class BaseImplQt;
class PromptsPopup;

/// A tool tip for one area of a control.
struct ToolTip {
    QString text; ///< Rich text.
    QRect area;
};

/// Data that a back end may keep with a control. The Qt back end keeps none.
struct ZqGUIObjectData {
};

/// Exists exactly as long as a control does. Whatever leads from a widget to its control goes through the tie: each
/// ControlLink guards it, and it is the context of each Qt connection. Deleting it is what cuts the widget off.
class ControlTie : public QObject
{
public:
    ControlTie(BaseGUIObject& control, BaseImplQt& impl)
        : control(control)
        , impl(impl)
    {}

    BaseGUIObject& control;
    BaseImplQt& impl;
};

/// The Qt back end of what all controls have in common. A control's impl derives from it through ControlImpl.
class BaseImplQt : public BaseImpl, public std::enable_shared_from_this<BaseImplQt>
{
public:
    Q_DISABLE_COPY_MOVE(BaseImplQt)
    ~BaseImplQt() override;

    void Show(bool show, bool repaint) override;
    bool IsVisible() const override;
    void Enable(bool enable, bool recursive) override;
    bool IsEnabled() const override;
    int GetLogicalPixelsX() const override;
    int GetLogicalPixelsY() const override;
    Rect GetWindowRect() const override;
    Rect GetClientRect() const override;
    Point ScreenToClient(Point point) const override;
    Point ClientToScreen(Point point) const override;
    Size IdealSize() const override;
    Size MinimumIdealSize() const override;
    Size MinimumSize() const override;
    Size MaximumSize() const override;
    void SetMinimumSize(const Size& size) override;
    void SetMaximumSize(const Size& size) override;
    void MoveWindow(int x, int y, int width, int height, bool repaint) override;
    int GetFrameWidth() const override;
    int SetTimer(unsigned int id, unsigned int elapseMs) override;
    void KillTimer(unsigned int id) override;
    void Update() override;
    void Update(const Region& region) override;
    void Repaint() override;
    void Repaint(const Region& region) override;
    SizePolicy GetSizePolicy() const override;
    void SetSizePolicy(const SizePolicy& policy) override;
    void SetAcceptDrop(bool accept) override;
    bool IsAcceptDrop() const override;
    void SetTrackMouseEvent() override;
    bool GetMouseLeaveTraction() const override;
    void SetMouseLeaveTraction(bool track) override;
    int GetWidthForText(const std::wstring& text, const FontData* font) const override;
    bool ShowBalloonTipEx(const std::wstring& text, const std::wstring& iconPath, bool flag, bool persistent) override;
    bool ShowBalloonTipEx(const std::wstring& text, const unsigned char* icon, int size, bool flag,
                          bool persistent) override;
    bool ShowBalloonTipEx(const std::wstring& text, BalloonTipIconType icon, bool flag, bool persistent) override;
    bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const std::wstring& iconPath, bool flag,
                          bool persistent) override;
    bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const unsigned char* icon, int size,
                          bool flag, bool persistent) override;
    bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon, bool flag,
                          bool persistent) override;
    bool HideBalloonTipEx() override;
    bool IsBalloonTipDisplayed() const override;
    void SetSkinManagerChangeColorFlag() override;
    bool ShowTooltip(Point screenPosition) override;

    /// The widget, or null when it is gone. It is never deleted from here.
    virtual QWidget* GetPtr() const = 0;
    /// Places the widget under `parent`.
    virtual bool Create(QWidget* parent);
    virtual void SetGuiData(const ZqGUIObjectData& data);
    virtual ZqGUIObjectData& GuiData();

    /// Called on each named control of a form, once the whole form has been loaded into `dialog`.
    virtual void formLoaded(QDialog* dialog);

    /// Enables or disables the widget and, individually, every widget inside it.
    static void setEnable(QWidget* widget, bool enable);

    /// Raises the programmatic-change flag until the result goes out of scope. Such changes may nest.
    [[nodiscard]] auto programmaticChange()
    {
        return qScopeGuard([this, keepAlive = weak_from_this().lock(),
                            before = std::exchange(m_programmaticChange, true)] { m_programmaticChange = before; });
    }

    /// Whether the control itself, and not the user, is changing the widget's content right now.
    bool isProgrammaticChange() const { return m_programmaticChange; }

    /// The tool tips that the event bridge shows: the first whose area holds the mouse.
    const std::vector<ToolTip>& toolTips() const { return m_toolTips; }
    void addToolTip(ToolTip tip) { m_toolTips.push_back(std::move(tip)); }

protected:
    explicit BaseImplQt(BaseGUIObject& control);

    /// Null once the control is gone.
    ControlTie* tie() const { return m_tie.get(); }

    /// The popup behind ShowBalloonTipEx(), made on first use.
    const std::shared_ptr<PromptsPopup>& balloon();

private:
    friend class ImplPtrBase;

    QWidget& validWidget() const;
    QPoint clientOrigin() const;
    template<typename... Icon>
    bool showBalloon(const std::wstring* title, const std::wstring& text, bool persistent, const Icon&... icon);

    std::unique_ptr<ControlTie> m_tie;
    bool m_programmaticChange = false;
    std::vector<ToolTip> m_toolTips;
    ZqGUIObjectData m_guiData;
    QRect m_savedGeometry;
    bool m_tracksMouseLeave = false;
    bool m_acceptsDrops = false;
    std::shared_ptr<PromptsPopup> m_balloon;
};

/// Removes the connections of a widget's signals. Those of QObject's own stay: Qt's caches rely on `destroyed`.
void disconnectWidgetSignals(QWidget& widget);

} // namespace VUVUre
