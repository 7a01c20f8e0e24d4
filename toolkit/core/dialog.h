#pragma once

#include "toolkit/core/control.h"

#include <memory>
#include <string>

namespace VUVUre {

/// A window whose content comes from an enciphered Qt Designer form, translated into the current language.
///
///     Dialog dialog(formPath, mainWindow);
///     const auto remember = std::dynamic_pointer_cast<CheckBox>(dialog.GetElementByName(L"remember"));
///     remember->Clicked.connect([&] { dialog.Done(Dialog::Accepted); });
///     dialog.DoModal();
///
/// Closing deletes the window with all its widgets, so a dialog runs once. Destroying the Dialog leaves the window be.
class Dialog : public BaseGUIObject
{
public:
    class impl;

    /// The result of a dialog. Applications may use further values.
    enum DoneState : int { Rejected = 0, Accepted = 1 };

    /// The answer of FilterDone() that keeps the dialog open.
    static constexpr int kKeepOpen = -1;

    /// Added to the window flags, this lets the user resize and maximise the window.
    static constexpr unsigned long kResizable = 0x80;

    Signal<> OnResized;

    /// Builds the window; throws AgnosticUIException when the form cannot be read, is no QDialog or asks for more than
    /// any real form does (elements nested a thousand deep, a table or list of over ten thousand rows or entries).
    /// `flags` are Qt::WindowFlags, with 0 for the default style. `screenFraction` is the share of the screen's width
    /// and height beyond which a form that consists of a scroll area starts to scroll.
    explicit Dialog(const std::wstring& uiFile, QWidget* parent = nullptr, unsigned long flags = 0,
                    double screenFraction = 0.9);
    ~Dialog() override;

    /// A dialog window with a title, a system menu and a close button.
    static unsigned long GetDefaultDialogStyle();

    /// The form's first control of that object name, or nothing.
    std::shared_ptr<BaseGUIObject> GetElementByName(const std::wstring& name) const;

    // Running

    /// Called before each of the ways to show the dialog below, for a subclass to fill its controls.
    virtual bool InitializeControls();
    /// Runs the dialog, application-modal, and answers its result; 0 when the window is gone.
    int DoModal();
    /// With `stayOnTop`, a dialog that has a parent floats above other windows while the application is active.
    void DoModeless(bool stayOnTop);
    /// Moves the dialog to `parent` first. Under a new parent it is a child widget, and no window of its own.
    void DoModeless(QWidget* parent, bool stayOnTop);
    /// Shows the dialog as a plain child of `parent`. The flag is not used.
    virtual void CreateTabWindow(QWidget* parent, bool flag);
    /// Shows the dialog in the place of a control, whose widget is deleted if it is in a layout. The flag is not used.
    virtual void CreateTabWindowEx(BaseGUIObject* placeholder, bool flag);
    virtual void ShowButKeepHiddenChildren(bool show);

    /// Closes with the result that FilterDone() makes of `state`. Throws AgnosticUIException when the window is gone.
    void Done(DoneState state);
    /// Asked before the dialog closes: answers the result to close with, or kKeepOpen. For the title bar's close button
    /// only kKeepOpen counts. An exception keeps the dialog open too: it reaches a caller of Done(), and is logged
    /// otherwise.
    virtual int FilterDone(int result);

    // The window

    /// The window, or null when it is gone. With Qt the handle is the window too.
    QWidget* GetWndPtr() const;
    QWidget* GetHandle() const;
    void SetWindowTitle(const std::wstring& title);
    /// 0xRRGGBB; an alpha byte is ignored.
    void SetBackgroundColor(int rgb);
    /// 0xFFRRGGBB.
    int GetBackgroundColor() const;
    /// Records the path; nothing is built again.
    void SetUIPath(const std::wstring& path);
    /// A dialog has no skin of its own: this does nothing.
    void SetSkinManager(const SkinManager& manager, bool repaint);
    /// Schedules a repaint.
    void UpdateWindow();

    /// Fits a dialog that consists of a scroll area to its content and to the screen. The event bridge calls this with
    /// each control whose layout has changed.
    void ResizeDialogAccordingScreen(const BaseGUIObject* control);

    // Its controls

    /// Adds a tool tip to the control, or to the dialog when there is none, for `area` or for the whole client area.
    /// Text and title are rich text. With a `maxWidth` above 0, a wider text is broken into lines.
    void SetToolTip(const std::shared_ptr<BaseGUIObject>& control, const std::wstring& text, const std::wstring& title,
                    int maxWidth, const QRect* area);
    /// Makes Return press this Button. With null, Return presses none, however often the dialog is shown.
    void SetDefaultButton(BaseGUIObject* button);
    void SetFocusToCtrl(BaseGUIObject* control);
    std::shared_ptr<BaseGUIObject> GetFocusedCtrlPtr() const;

    // The mouse cursor

    /// Overrides the cursor of the whole application, until CursorTypes::Restore.
    void SetCursorType(CursorTypes type);
    /// Loads the picture for CursorTypes::Custom. On failure the previous one stays.
    bool LoadCustomCursor(const std::wstring& imagePath, int hotX, int hotY);
    /// The same from memory; only PNG is accepted.
    bool LoadCustomCursor(const unsigned char* data, int size, int hotX, int hotY, ImageTypes type);

    /// The constructor has placed the window already, so this only answers true.
    bool Create(QWidget* parent) override;
    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;
    // Unlike a control's, these do nothing when the window is gone.
    void Update() override;
    void Update(const Region& region) override;
    void Repaint() override;
    void Repaint(const Region& region) override;

private:
    double screen_fraction_;
    std::wstring ui_file_;
    bool modal_ = false;
    bool positioned_ = false;
    ImplPtr<impl> d;
};

} // namespace VUVUre
