#pragma once

#include "toolkit/core/control.h"

#include <memory>
#include <string>

namespace VUVUre {

/// What an application keeps with the radio buttons of one group. It derives its own record from this one.
struct GroupInfo {
    virtual ~GroupInfo() = default;
};

/// One choice among the radio buttons that share its parent, with a text or a picture. Forms call it "QRadioButton".
class RadioButton : public BaseGUIObject
{
public:
    class impl;

    /// The user has clicked the button, checked or not.
    Signal<> Clicked;

    /// Follows Clicked when the button has been turned on since the click before, be it by this click or by SetCheck().
    Signal<> CheckedByClick;

    RadioButton();

    void SetText(const std::wstring& text);
    std::wstring GetText() const;

    /// Checks this button and unchecks its siblings.
    virtual void SetCheck();
    virtual bool Checked() const;

    /// Replaces the text with a picture that is scaled to the control's present size, or with nothing when the picture
    /// cannot be read. `iconSize` chooses among the pictures of an icon.
    virtual void LoadPicture(const std::wstring& path, ScalePicture scale, int iconSize);
    virtual void LoadPicture(const unsigned char* data, int length, ImageTypes type, ScalePicture scale, int iconSize);

    /// Only kept: it plays no part in which buttons exclude each other.
    void SetGroupInfo(std::shared_ptr<GroupInfo> info);
    std::shared_ptr<GroupInfo> GetGroupInfo() const;

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    std::shared_ptr<GroupInfo> m_groupInfo;
    ImplPtr<impl> d;
};

} // namespace VUVUre
