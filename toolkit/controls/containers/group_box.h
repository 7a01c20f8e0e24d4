#pragma once

#include "toolkit/core/control.h"

#include <memory>
#include <string>

namespace VUVUre {

/// A titled frame around other controls. Forms call it "QGroupBox".
class GroupBox : public BaseGUIObject
{
public:
    class impl;

    GroupBox();

    void SetText(const std::wstring& text);
    std::wstring GetText() const;

    /// The look is the style's: this changes nothing.
    void SetColors(unsigned long first, unsigned long second);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
