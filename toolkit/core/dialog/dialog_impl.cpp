#include "toolkit/core/dialog/dialog_impl.h"

#include "toolkit/core/colors.h"
#include "toolkit/core/dialog/event_bridge.h"
#include "toolkit/core/enum_conversions.h"
#include "toolkit/core/pictures.h"
#include "toolkit/core/strings.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>

namespace VUVUre {

Dialog::impl::impl(Dialog& owner, QWidget* parent, std::uint32_t windowFlags)
    : ControlImpl(owner, new DialogQt(parent))
    , window_flags_(QFlag(windowFlags))
    , event_helper_(std::make_unique<EventHelper>(link()))
{}

Dialog::impl::~impl() = default;

void Dialog::impl::AddControl(std::wstring name, std::shared_ptr<BaseGUIObject> control)
{
    controls_.try_emplace(std::move(name), control);
    m_allControls.push_back(std::move(control));
}

std::shared_ptr<BaseGUIObject> Dialog::impl::GetElementByName(const std::wstring& name) const
{
    const auto found = controls_.find(name);
    return found != controls_.end() ? found->second : nullptr;
}

std::shared_ptr<BaseGUIObject> Dialog::impl::controlNamedLike(const QObject* object) const
{
    return object ? GetElementByName(toWString(object->objectName())) : nullptr;
}

/// Lets the dialog fill its controls, and answers whether there is a window to show afterwards.
bool Dialog::impl::initialize()
{
    if (widget() && owner())
        owner()->InitializeControls();
    return widget() && owner();
}

int Dialog::impl::runModal()
{
    if (!initialize())
        return Rejected;
    widget()->setWindowModality(Qt::ApplicationModal);
    return widget()->exec();
}

void Dialog::impl::showModeless(bool stayOnTop)
{
    if (!initialize())
        return;
    if (stayOnTop && widget()->parentWidget())
        SetWindowsToStayOnTop();
    Show(true, true);
}

void Dialog::impl::embedIn(QWidget* parent)
{
    withWidget([parent](QWidget& window) {
        window.setParent(parent, Qt::Widget);
        // Qt gives even a child widget the close-button hint, with which Escape would close the embedded part alone.
        if (parent)
            window.overrideWindowFlags(Qt::Widget);
    });
}

bool Dialog::impl::takePlaceOf(QWidget& placeholder)
{
    if (!widget())
        return false;

    QWidget* parent = placeholder.parentWidget();
    if (QLayout* layout = parent ? parent->layout() : nullptr) {
        const std::unique_ptr<QLayoutItem> replaced(layout->replaceWidget(&placeholder, widget()));
        if (!replaced)
            return false;
        placeholder.setParent(nullptr);
        placeholder.deleteLater();
    }
    embedIn(parent);
    return true;
}

bool Dialog::impl::Close()
{
    return std::exchange(closed_, true) || withWidgetOr(true, &QWidget::close);
}

void Dialog::impl::SetWindowsToStayOnTop()
{
    withWidget(&QWidget::setWindowFlag, Qt::WindowStaysOnTopHint, true);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &impl::applicationStateChanged,
            Qt::UniqueConnection);
}

void Dialog::impl::DisconnectApp()
{
    if (qApp)
        disconnect(qApp, &QGuiApplication::applicationStateChanged, this, &impl::applicationStateChanged);
}

void Dialog::impl::applicationStateChanged(Qt::ApplicationState state)
{
    DialogQt* window = widget();
    if (!window || !window->isVisible())
        return;
    if (!stay_on_top_managed_ && !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;

    const auto keepAlive = shared_from_this();
    stay_on_top_managed_ = true;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, state == Qt::ApplicationActive); // This hides the window.
    if (widget())
        Show(true, true);
}

void Dialog::impl::SetWindowTitle(const std::wstring& title)
{
    withWidget(&QWidget::setWindowTitle, toQString(title));
}

void Dialog::impl::SetBackgroundColor(int rgb)
{
    withWidget(fillBackground, static_cast<QRgb>(rgb));
}

int Dialog::impl::GetBackgroundColor() const
{
    return withWidget([](QWidget& window) { return static_cast<int>(window.palette().color(QPalette::Window).rgb()); });
}

void Dialog::impl::SetDefaultButton(BaseGUIObject* button)
{
    if (button) {
        if (auto* pushButton = qobject_cast<QPushButton*>(button->GetPlatformWindow())) {
            pushButton->setDefault(true);
            default_button_chosen_ = true;
        }
        return;
    }

    default_button_chosen_ = false;
    withWidget([](QWidget& window) {
        for (QPushButton* pushButton : window.findChildren<QPushButton*>()) {
            pushButton->setDefault(false);
            pushButton->setAutoDefault(false);
        }
    });
}

void Dialog::impl::SetFocusToCtrl(BaseGUIObject* control)
{
    if (QWidget* target = control ? control->GetPlatformWindow() : nullptr)
        target->setFocus(Qt::OtherFocusReason);
}

std::shared_ptr<BaseGUIObject> Dialog::impl::GetFocusedControl() const
{
    return controlNamedLike(QApplication::focusWidget());
}

void Dialog::impl::SetCursorType(CursorTypes type)
{
    if (type == CursorTypes::Custom && !custom_cursor_.pixmap().isNull()) {
        QApplication::setOverrideCursor(custom_cursor_);
    } else if (type != CursorTypes::Restore) {
        QApplication::setOverrideCursor(VUVUreUtils::GetPlattformCursorType(type));
    } else {
        // While the window has a cursor of its own, restoring leaves the overrides as they are.
        if (widget() && widget()->cursor().shape() != Qt::ArrowCursor)
            QApplication::setOverrideCursor(VUVUreUtils::GetPlattformCursorType(CursorTypes::Arrow));
        QApplication::restoreOverrideCursor();
    }
}

bool Dialog::impl::LoadCustomCursor(const std::wstring& imagePath, int hotX, int hotY)
{
    return setCustomCursor(QPixmap(toQString(imagePath)), hotX, hotY);
}

bool Dialog::impl::LoadCustomCursor(const unsigned char* data, int size, int hotX, int hotY, ImageTypes type)
{
    return type == ImageTypes::Png && setCustomCursor(decodePicture(data, size, type), hotX, hotY);
}

bool Dialog::impl::setCustomCursor(const QPixmap& picture, int hotX, int hotY)
{
    if (picture.isNull())
        return false;
    custom_cursor_ = QCursor(picture, hotX, hotY);
    return true;
}

Point Dialog::impl::ScreenToClient(Point point) const
{
    return fromQt(withWidget(&QWidget::mapFromGlobal, toQt(point)));
}

Point Dialog::impl::ClientToScreen(Point point) const
{
    return fromQt(withWidget(&QWidget::mapToGlobal, toQt(point)));
}

} // namespace VUVUre
