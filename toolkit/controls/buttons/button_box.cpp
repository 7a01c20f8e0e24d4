#include "toolkit/controls/buttons/button_box.h"

#include "toolkit/controls/buttons/button_box_qt.h"
#include "toolkit/core/control_impl.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace VUVUre {

class ButtonBox::impl : public ControlImpl<ButtonBox, ButtonBoxQt>
{
public:
    using ControlImpl::ControlImpl;

    void formLoaded(QDialog*) override { CreateWrapperButtons(); }

    std::shared_ptr<Button> GetButton(StandardButton which) const
    {
        const QPushButton* pushButton = withWidget(&ButtonBoxQt::pushButton, which);
        const auto found = std::find_if(m_wrappers.begin(), m_wrappers.end(), [pushButton](const auto& wrapper) {
            return wrapper->GetPlatformWindow() == pushButton;
        });
        return pushButton && found != m_wrappers.end() ? *found : nullptr;
    }

private:
    void CreateWrapperButtons()
    {
        withWidget(disconnectWidgetSignals);
        for (QPushButton* pushButton : withWidget(&ButtonBoxQt::translateButtons))
            m_wrappers.push_back(std::make_shared<Button>(pushButton));
    }

    std::vector<std::shared_ptr<Button>> m_wrappers;
};

ButtonBox::ButtonBox()
    : BaseGUIObject(ControlType::ButtonBox)
    , d(*this)
{}

void ButtonBox::SetOrientation(bool vertical)
{
    d->withWidget(&QDialogButtonBox::setOrientation, vertical ? Qt::Vertical : Qt::Horizontal);
}

std::shared_ptr<Button> ButtonBox::GetButton(StandardButton which) const
{
    return d->GetButton(which);
}

std::shared_ptr<BaseImplQt> ButtonBox::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
