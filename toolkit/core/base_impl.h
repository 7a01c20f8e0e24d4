#pragma once

#include "toolkit/core/types.h"

#include <string>

namespace VUVUre {

/// What a back end does for a control. BaseGUIObject forwards to these operations, and documents them.
class BaseImpl
{
public:
    virtual ~BaseImpl() = default;

    virtual void Show(bool show, bool repaint) = 0;
    virtual bool IsVisible() const = 0;
    virtual void Enable(bool enable, bool recursive) = 0;
    virtual bool IsEnabled() const = 0;
    virtual int GetLogicalPixelsX() const = 0;
    virtual int GetLogicalPixelsY() const = 0;
    virtual Rect GetWindowRect() const = 0;
    virtual Rect GetClientRect() const = 0;
    virtual Point ScreenToClient(Point point) const = 0;
    virtual Point ClientToScreen(Point point) const = 0;
    virtual Size IdealSize() const = 0;
    virtual Size MinimumIdealSize() const = 0;
    virtual Size MinimumSize() const = 0;
    virtual Size MaximumSize() const = 0;
    virtual void SetMinimumSize(const Size& size) = 0;
    virtual void SetMaximumSize(const Size& size) = 0;
    virtual void MoveWindow(int x, int y, int width, int height, bool repaint) = 0;
    virtual int GetFrameWidth() const = 0;
    virtual int SetTimer(unsigned int id, unsigned int elapseMs) = 0;
    virtual void KillTimer(unsigned int id) = 0;
    virtual void Update() = 0;
    virtual void Update(const Region& region) = 0;
    virtual void Repaint() = 0;
    virtual void Repaint(const Region& region) = 0;
    virtual SizePolicy GetSizePolicy() const = 0;
    virtual void SetSizePolicy(const SizePolicy& policy) = 0;
    virtual void SetAcceptDrop(bool accept) = 0;
    virtual bool IsAcceptDrop() const = 0;
    virtual void SetTrackMouseEvent() = 0;
    virtual bool GetMouseLeaveTraction() const = 0;
    virtual void SetMouseLeaveTraction(bool track) = 0;
    virtual int GetWidthForText(const std::wstring& text, const FontData* font) const = 0;
    virtual bool ShowBalloonTipEx(const std::wstring& text, const std::wstring& iconPath, bool flag,
                                  bool persistent) = 0;
    virtual bool ShowBalloonTipEx(const std::wstring& text, const unsigned char* icon, int size, bool flag,
                                  bool persistent) = 0;
    virtual bool ShowBalloonTipEx(const std::wstring& text, BalloonTipIconType icon, bool flag, bool persistent) = 0;
    virtual bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const std::wstring& iconPath,
                                  bool flag, bool persistent) = 0;
    virtual bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, const unsigned char* icon,
                                  int size, bool flag, bool persistent) = 0;
    virtual bool ShowBalloonTipEx(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon,
                                  bool flag, bool persistent) = 0;
    virtual bool HideBalloonTipEx() = 0;
    virtual bool IsBalloonTipDisplayed() const = 0;
    /// The colours of a skin manager that this object owns have changed.
    virtual void SetSkinManagerChangeColorFlag() = 0;
    /// Shows a tool tip that the control itself has for this place; false when it has none.
    virtual bool ShowTooltip(Point screenPosition) = 0;
};

} // namespace VUVUre
