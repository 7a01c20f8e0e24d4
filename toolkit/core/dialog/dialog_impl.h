#pragma once

#include "toolkit/core/control_impl.h"
#include "toolkit/core/dialog.h"
#include "toolkit/core/dialog/dialog_qt.h"

#include <QCursor>
#include <QHash>
#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace VUVUre {

class EventHelper;

/// The Qt side of a Dialog. Operations that Dialog has too are documented there.
class Dialog::impl : public QObject, public ControlImpl<Dialog, DialogQt>
{
    Q_OBJECT

public:
    impl(Dialog& owner, QWidget* parent, std::uint32_t windowFlags);
    ~impl() override;

    /// Builds the window's content from the text of a form; `length` is not used. A failed build deletes the window.
    bool CreateFromUI(const std::wstring& text, unsigned long length, QWidget* parent);
    /// The same from an enciphered file.
    bool CreateFromUI(const std::wstring& uiFile, QWidget* parent);

    /// Keeps the control. Of several with one name, look-ups find the first.
    void AddControl(std::wstring name, std::shared_ptr<BaseGUIObject> control);
    std::shared_ptr<BaseGUIObject> GetElementByName(const std::wstring& name) const;
    /// The control that has the object's name.
    std::shared_ptr<BaseGUIObject> controlNamedLike(const QObject* object) const;

    int runModal();
    void showModeless(bool stayOnTop);
    void embedIn(QWidget* parent);
    /// False, with nothing changed, when the placeholder's parent has a layout that does not hold it.
    bool takePlaceOf(QWidget& placeholder);
    /// Closes the window as its close button would, once. Later calls answer true.
    bool Close();

    void SetWindowsToStayOnTop();
    /// Stops following the application's state.
    void DisconnectApp();

    void SetWindowTitle(const std::wstring& title);
    void SetBackgroundColor(int rgb);
    int GetBackgroundColor() const;
    void SetDefaultButton(BaseGUIObject* button);
    bool wantsDefaultButton() const { return default_button_chosen_; }
    void SetFocusToCtrl(BaseGUIObject* control);
    std::shared_ptr<BaseGUIObject> GetFocusedControl() const;

    void SetCursorType(CursorTypes type);
    bool LoadCustomCursor(const std::wstring& imagePath, int hotX, int hotY);
    bool LoadCustomCursor(const unsigned char* data, int size, int hotX, int hotY, ImageTypes type);

    // Both answer the origin when the window is gone.
    Point ScreenToClient(Point point) const override;
    Point ClientToScreen(Point point) const override;

public Q_SLOTS:
    void applicationStateChanged(Qt::ApplicationState state);

private:
    bool loadForm(const QByteArray& formXml, QWidget* parent);
    void setUpWindow(DialogQt& window);
    /// The form's orientation of each line comes by object name.
    void setUpControl(const std::shared_ptr<BaseGUIObject>& control, const QHash<QString, QString>& lineOrientations);
    bool initialize();
    bool setCustomCursor(const QPixmap& picture, int hotX, int hotY);

    bool default_button_chosen_ = true;
    std::unordered_map<std::wstring, std::shared_ptr<BaseGUIObject>> controls_;
    /// In the order of the form, those with a name that was taken included.
    std::vector<std::shared_ptr<BaseGUIObject>> m_allControls;
    Qt::WindowFlags window_flags_;
    bool closed_ = true;
    std::unique_ptr<EventHelper> event_helper_;
    bool stay_on_top_managed_ = false;
    QCursor custom_cursor_;
};

} // namespace VUVUre
