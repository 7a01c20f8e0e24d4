#pragma once

/// \file
/// Controls under test, in a dialog that is built the real way.
///
///     test::Form form(test::widgetXml("QCheckBox", "box", test::textProperty("text", "Remember me")));
///     form.show();
///     QTest::keyClick(form.widget("box"), Qt::Key_Space);
///     EXPECT_EQ(form.control<CheckBox>("box")->GetCheck(), CheckBoxStates::Checked);

#include "tests/toolkit/support/values.h"
#include "toolkit/core/dialog.h"

#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

/// A widget element. `content` holds its properties, its layout or its children.
QString widgetXml(const QString& className, const QString& name, const QString& content = {});

/// A property whose value is an element such as "bool", "number", "enum" or "set".
QString property(const QString& name, const QString& type, const QString& value);
QString textProperty(const QString& name, const QString& text);

/// A vertical layout of the widget elements.
QString columnXml(const std::vector<QString>& widgets);

/// A whole form: a QDialog named "dialog" around `content`.
QString formXml(const QString& content);

/// An enciphered form in a temporary folder.
class FormFile
{
public:
    explicit FormFile(const QString& xml);

    std::wstring path() const;

private:
    QTemporaryDir m_dir;
};

/// A dialog with its window, both of which it cleans up.
class Form
{
public:
    /// A dialog of one widget element, or of a column of them.
    explicit Form(const QString& widget);
    explicit Form(std::initializer_list<QString> widgets);
    explicit Form(std::unique_ptr<VUVUre::Dialog> dialog);
    Q_DISABLE_COPY_MOVE(Form)
    ~Form();

    /// The dialog of a whole form.
    static Form fromXml(const QString& xml);
    /// The dialog of tests/toolkit/gallery/NAME.ui.
    static Form fromGallery(const QString& name);

    VUVUre::Dialog& dialog() const { return *m_dialog; }
    /// Null once it is deleted.
    QWidget* window() const { return m_window; }

    /// Shows the dialog and waits until it is the active window.
    void show();

    /// Throws, and so fails the test, when the form has no such control.
    template<typename Control = VUVUre::BaseGUIObject>
    std::shared_ptr<Control> control(const QString& name) const
    {
        return found(std::dynamic_pointer_cast<Control>(m_dialog->GetElementByName(name.toStdWString())), name);
    }

    template<typename Widget = QWidget>
    Widget* widget(const QString& name) const
    {
        return found(dynamic_cast<Widget*>(m_window->findChild<QWidget*>(name)), name);
    }

    /// Deletes every widget, and leaves the controls.
    void destroyWidgets();
    /// Destroys the Dialog, and leaves the widgets. Each keeps its control: use Placed to see a widget without one.
    void destroyDialog();

    /// Saves the window as NAME.png in the folder that the environment variable GALLERY_DIR names, if it is set.
    void savePicture(const QString& name) const;

private:
    template<typename Pointer>
    static Pointer found(Pointer pointer, const QString& name)
    {
        if (!pointer)
            throw std::logic_error("The form has no \"" + name.toStdString() + "\" of that class.");
        return pointer;
    }

    std::unique_ptr<VUVUre::Dialog> m_dialog;
    QPointer<QWidget> m_window;
};

/// Shows the window and waits until it is active.
void showAndActivate(QWidget& window);

/// A control made directly, alone in a plain window. The test owns it, and may destroy it or its widget.
template<typename Control, typename Widget = QWidget>
struct Placed {
    Placed() { control->Create(&window); }

    void show() { showAndActivate(window); }
    Control* operator->() const { return control.get(); }

    QWidget window;
    std::shared_ptr<Control> control = std::make_shared<Control>();
    Widget* widget = dynamic_cast<Widget*>(control->GetPlatformWindow());
};

} // namespace test
