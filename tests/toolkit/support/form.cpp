#include "tests/toolkit/support/form.h"

#include "tests/support/enciphered_files.h"
#include "tests/support/files.h"
#include "tests/support/qt.h"

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

namespace test {
namespace {

std::unique_ptr<VUVUre::Dialog> dialogOf(const QString& xml)
{
    return std::make_unique<VUVUre::Dialog>(FormFile(xml).path());
}

} // namespace

QString widgetXml(const QString& className, const QString& name, const QString& content)
{
    return QString(R"(<widget class="%1" name="%2">%3</widget>)").arg(className, name, content);
}

QString property(const QString& name, const QString& type, const QString& value)
{
    return QString(R"(<property name="%1"><%2>%3</%2></property>)").arg(name, type, value);
}

QString textProperty(const QString& name, const QString& text)
{
    return property(name, "string", text.toHtmlEscaped());
}

QString columnXml(const std::vector<QString>& widgets)
{
    QString items;
    for (const QString& widget : widgets)
        items += "<item>" + widget + "</item>";
    return R"(<layout class="QVBoxLayout">)" + items + "</layout>";
}

QString formXml(const QString& content)
{
    return R"(<ui version="4.0">)" + widgetXml("QDialog", "dialog", content) + "</ui>";
}

FormFile::FormFile(const QString& xml)
{
    writeEncipheredFile(QString::fromStdWString(path()), xml.toUtf8());
}

std::wstring FormFile::path() const
{
    return m_dir.filePath("form.ui.zq").toStdWString();
}

Form::Form(const QString& widget)
    : Form(dialogOf(formXml(columnXml({widget}))))
{}

Form::Form(std::initializer_list<QString> widgets)
    : Form(dialogOf(formXml(columnXml(widgets))))
{}

Form::Form(std::unique_ptr<VUVUre::Dialog> dialog)
    : m_dialog(std::move(dialog))
    , m_window(m_dialog->GetWndPtr())
{}

Form::~Form()
{
    // Handlers usually refer to locals of the test, which are gone by now. Without its dialog, the window delivers no
    // more events to them.
    destroyDialog();
    destroyWidgets();
}

Form Form::fromXml(const QString& xml)
{
    return Form(dialogOf(xml));
}

Form Form::fromGallery(const QString& name)
{
    return fromXml(QString::fromUtf8(readFile(fixturePath("toolkit/gallery/" + name + ".ui"))));
}

void Form::show()
{
    m_dialog->DoModeless(false);
    showAndActivate(*m_window);
}

void Form::destroyWidgets()
{
    delete m_window;
}

void Form::destroyDialog()
{
    m_dialog.reset();
}

void Form::savePicture(const QString& name) const
{
    const QString folder = qEnvironmentVariable("GALLERY_DIR");
    if (folder.isEmpty())
        return;

    flushEvents();
    EXPECT_TRUE(QDir().mkpath(folder) && m_window->grab().save(folder + '/' + name + ".png"));
}

void showAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(waitUntil([&] { return window.isActiveWindow(); }));
    flushEvents();
}

} // namespace test
