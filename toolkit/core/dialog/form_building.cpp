#include "toolkit/config/config.h"
#include "toolkit/config/encrypter.h"
#include "toolkit/core/dialog/dialog_impl.h"
#include "toolkit/core/dialog/event_bridge.h"
#include "toolkit/core/dialog/form_limits.h"
#include "toolkit/core/dialog/form_loader.h"
#include "toolkit/core/dialog/form_properties.h"
#include "toolkit/core/strings.h"

#include <QApplication>
#include <QBuffer>
#include <QFrame>

namespace VUVUre {
namespace {

Qt::WindowFlags effectiveFlags(Qt::WindowFlags flags)
{
    constexpr auto resizable = static_cast<Qt::WindowType>(Dialog::kResizable);
    if (flags.testFlag(resizable)) {
        flags.setFlag(resizable, false);
    } else {
        flags.setFlag(Qt::WindowMaximizeButtonHint, false);
        flags |= Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    }
    if (!flags.testFlag(Qt::WindowTitleHint))
        flags |= Qt::FramelessWindowHint;
    return flags;
}

/// A frame has no "orientation" property, and Qt's loader makes up for that only for a QFrame that is no subclass.
void applyLineOrientation(QFrame& line, const QHash<QString, QString>& orientations)
{
    const QString orientation = orientations.value(line.objectName());
    if (orientation == QLatin1String("Qt::Vertical"))
        line.setFrameShape(QFrame::VLine);
    else if (orientation == QLatin1String("Qt::Horizontal"))
        line.setFrameShape(QFrame::HLine);
}

} // namespace

bool Dialog::impl::CreateFromUI(const std::wstring& uiFile, QWidget* parent)
{
    return CreateFromUI(Encrypter::ReadAndDecryptFile(uiFile), 0, parent);
}

bool Dialog::impl::CreateFromUI(const std::wstring& text, unsigned long, QWidget* parent)
{
    // Asked before loading, because it is the configuration's first use that fills the control factory.
    const bool rightToLeft = GetLayoutRTL();

    const QByteArray formXml = toQString(text).toUtf8();
    if (!loadForm(formXml, parent)) {
        delete widget();
        return false;
    }

    if (rightToLeft)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    setUpWindow(*widget());
    // Read once for all lines: a form of many lines would cost the square of its length.
    const QHash<QString, QString> lineOrientations = GetControlEnumProps(formXml, QStringLiteral("orientation"));
    for (const auto& control : m_allControls)
        setUpControl(control, lineOrientations);
    closed_ = false;
    return true;
}

bool Dialog::impl::loadForm(const QByteArray& formXml, QWidget* parent)
{
    if (formXml.isEmpty() || !widget() || exceedsFormLimits(formXml))
        return false;

    QBuffer buffer;
    buffer.setData(formXml);
    QWidget* root = ZqQUiLoader(this).load(&buffer, parent);
    if (root == widget())
        return true;
    delete root;
    return false;
}

void Dialog::impl::setUpWindow(DialogQt& window)
{
    connect(&window, &QObject::destroyed, tie(), [this] { fire(&Dialog::OnDestroyed, owner()); });
    owner()->SetTopLevelDlg(&window);

    window_flags_ = effectiveFlags(window_flags_);
    window.setWindowFlags(window_flags_);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.installEventFilter(event_helper_.get());
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_MouseTracking);
        child->installEventFilter(event_helper_.get());
    }
}

void Dialog::impl::setUpControl(const std::shared_ptr<BaseGUIObject>& control,
                                const QHash<QString, QString>& lineOrientations)
{
    QWidget* controlWidget = control->GetPlatformWindow();
    if (!controlWidget)
        return;

    if (auto* frame = qobject_cast<QFrame*>(controlWidget); frame && control->controlType() == ControlType::Line)
        applyLineOrientation(*frame, lineOrientations);
    if (GetElementByName(control->name()) == control)
        control->GetBaseImpl()->formLoaded(widget());

    // The connection's reference keeps the control for as long as its widget, even beyond the dialog.
    connect(controlWidget, &QObject::destroyed, [control] { control->OnDestroyed(control.get()); });
}

} // namespace VUVUre
