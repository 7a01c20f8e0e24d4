#pragma once

#include "toolkit/controls/buttons/button.h"
#include "toolkit/controls/buttons/standard_button.h"
#include "toolkit/core/control.h"

#include <memory>

namespace VUVUre {

/// A row or a column of standard buttons, in the order that is usual on the platform. Forms call it "QDialogButtonBox".
///
/// The connections that a form makes from the box are dropped, so it is the program that closes the dialog:
///
///     box->GetButton(StandardButton::Ok)->OnClick.connect([&] { dialog.Done(Dialog::Accepted); });
class ButtonBox : public BaseGUIObject
{
public:
    class impl;

    ButtonBox();

    void SetOrientation(bool vertical);

    /// Empty unless the box belongs to a form that gives it this button.
    std::shared_ptr<Button> GetButton(StandardButton which) const;

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
