#pragma once

#include "toolkit/core/control_impl.h"
#include "toolkit/core/factory.h"

#include <memory>

namespace test {

/// The least that makes a control, for testing the foundation with any kind of widget.
template<typename Widget, VUVUre::ControlType kType = VUVUre::ControlType::NotSet>
class Probe : public VUVUre::BaseGUIObject
{
public:
    using impl = VUVUre::ControlImpl<Probe, Widget>;

    Probe()
        : BaseGUIObject(kType)
        , d(*this)
    {}

    /// Lets forms use the control, and gives back the class name.
    static const char* registerAs(const char* className)
    {
        VUVUre::VUVUreObjectFactory::Instance().Register(className, std::make_shared<VUVUre::Creator<Probe>>());
        return className;
    }

    std::shared_ptr<VUVUre::BaseImplQt> GetBaseImpl() const override { return d.base(); }

    VUVUre::ImplPtr<impl> d;
};

} // namespace test
