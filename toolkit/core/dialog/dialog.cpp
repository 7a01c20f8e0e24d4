#include "toolkit/core/dialog.h"

#include "toolkit/core/dialog/dialog_impl.h"
#include "toolkit/core/dialog/screen_fit.h"
#include "toolkit/core/dialog/tool_tip_text.h"
#include "toolkit/core/strings.h"
#include "toolkit/i18n/translator.h"

#include <QScrollArea>

namespace VUVUre {
namespace {

// The places that the exceptions name are part of their texts, which therefore stay the same from build to build.
constexpr const char* kBuildFailureFile = "../src/Dialog";
constexpr int kBuildFromFileLine = 65;
constexpr int kBuildFromTranslationLine = 69;
constexpr const char* kDoneFailureFile = "../include/Qt/DialogImplQt";
constexpr int kDoneFailureLine = 649;

} // namespace

Dialog::Dialog(const std::wstring& uiFile, QWidget* parent, unsigned long flags, double screenFraction)
    : BaseGUIObject(ControlType::Dialog)
    , screen_fraction_(screenFraction)
    , ui_file_(uiFile)
    , d(*this, parent, static_cast<std::uint32_t>(flags ? flags : GetDefaultDialogStyle()))
{
    BaseGUIObject::SetParentWindow(parent);

    const std::wstring translated = Translator::GetInstance()->TranslateUIFile(ui_file_);
    const bool built =
        translated.empty() ? d->CreateFromUI(ui_file_, parent) : d->CreateFromUI(translated, translated.size(), parent);
    if (!built) {
        throw AgnosticUIException(kBuildFailureFile,
                                  translated.empty() ? kBuildFromFileLine : kBuildFromTranslationLine,
                                  "Create from ui fails");
    }
}

Dialog::~Dialog()
{
    d->withWidget(disconnectWidgetSignals);
    d->DisconnectApp();
}

unsigned long Dialog::GetDefaultDialogStyle()
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

std::shared_ptr<BaseGUIObject> Dialog::GetElementByName(const std::wstring& name) const
{
    return d->GetElementByName(name);
}

bool Dialog::InitializeControls()
{
    return true;
}

int Dialog::DoModal()
{
    modal_ = true;
    return d->runModal();
}

void Dialog::DoModeless(bool stayOnTop)
{
    modal_ = false;
    d->showModeless(stayOnTop);
}

// Moving a window hides it, and a procedure may destroy the dialog on that: each of the three goes on only if the
// dialog is still there.

void Dialog::DoModeless(QWidget* parent, bool stayOnTop)
{
    const auto self = d.shared();
    self->withWidget(qOverload<QWidget*>(&QWidget::setParent), parent);
    if (self->owner())
        DoModeless(stayOnTop);
}

void Dialog::CreateTabWindow(QWidget* parent, bool)
{
    const auto self = d.shared();
    self->embedIn(parent);
    if (self->owner())
        DoModeless(false);
}

void Dialog::CreateTabWindowEx(BaseGUIObject* placeholder, bool)
{
    if (!placeholder)
        return;
    const auto self = d.shared();
    QWidget* place = placeholder->GetPlatformWindow();
    if ((!place || self->takePlaceOf(*place)) && self->owner())
        DoModeless(false);
}

void Dialog::ShowButKeepHiddenChildren(bool show)
{
    d->Show(show, true);
}

void Dialog::Done(DoneState state)
{
    DialogQt* window = d->widget();
    if (!window)
        throw AgnosticUIException(kDoneFailureFile, kDoneFailureLine, "Invalid Control!");
    window->done(state);
}

int Dialog::FilterDone(int result)
{
    return result;
}

QWidget* Dialog::GetWndPtr() const
{
    return GetPlatformWindow();
}

QWidget* Dialog::GetHandle() const
{
    return GetPlatformHandle();
}

void Dialog::SetWindowTitle(const std::wstring& title)
{
    d->SetWindowTitle(title);
}

void Dialog::SetBackgroundColor(int rgb)
{
    d->SetBackgroundColor(rgb);
}

int Dialog::GetBackgroundColor() const
{
    return d->GetBackgroundColor();
}

void Dialog::SetUIPath(const std::wstring& path)
{
    ui_file_ = path;
}

void Dialog::SetSkinManager(const SkinManager&, bool) {}

void Dialog::UpdateWindow()
{
    d->withWidget(qOverload<>(&QWidget::update));
}

void Dialog::ResizeDialogAccordingScreen(const BaseGUIObject* control)
{
    const auto self = d.shared();
    QScrollArea* area = self->withWidget(leadingScrollArea);
    if (!area || !control || (control != this && control->GetParentWindow() != area))
        return;

    // Showing and resizing run handlers, which may destroy the dialog.
    self->Show(true, true);
    if (self->owner() && self->withWidget(fitToScreen, screen_fraction_, !positioned_) && self->owner())
        positioned_ = true;
}

void Dialog::SetToolTip(const std::shared_ptr<BaseGUIObject>& control, const std::wstring& text,
                        const std::wstring& title, int maxWidth, const QRect* area)
{
    const BaseGUIObject& target = control ? *control : *this;
    const QRect where = area ? *area : toQt(target.GetClientRect());
    if (QWidget* widget = control ? control->GetPlatformWindow() : nullptr)
        widget->setAccessibleName(toQString(text));
    target.GetBaseImpl()->addToolTip({toolTipText(text, title, maxWidth), where});
}

void Dialog::SetDefaultButton(BaseGUIObject* button)
{
    d->SetDefaultButton(button);
}

void Dialog::SetFocusToCtrl(BaseGUIObject* control)
{
    d->SetFocusToCtrl(control);
}

std::shared_ptr<BaseGUIObject> Dialog::GetFocusedCtrlPtr() const
{
    return d->GetFocusedControl();
}

void Dialog::SetCursorType(CursorTypes type)
{
    d->SetCursorType(type);
}

bool Dialog::LoadCustomCursor(const std::wstring& imagePath, int hotX, int hotY)
{
    return d->LoadCustomCursor(imagePath, hotX, hotY);
}

bool Dialog::LoadCustomCursor(const unsigned char* data, int size, int hotX, int hotY, ImageTypes type)
{
    return d->LoadCustomCursor(data, size, hotX, hotY, type);
}

bool Dialog::Create(QWidget*)
{
    return true;
}

std::shared_ptr<BaseImplQt> Dialog::GetBaseImpl() const
{
    return d.base();
}

void Dialog::Update()
{
    UpdateWindow();
}

void Dialog::Update(const Region& region)
{
    d->withWidget(qOverload<const QRegion&>(&QWidget::update), region.area);
}

void Dialog::Repaint()
{
    d->withWidget(qOverload<>(&QWidget::repaint));
}

void Dialog::Repaint(const Region& region)
{
    d->withWidget(qOverload<const QRegion&>(&QWidget::repaint), region.area);
}

} // namespace VUVUre
