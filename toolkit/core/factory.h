#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace VUVUre {

class BaseGUIObject;

/// Makes the controls of one class.
class ICreator
{
public:
    virtual ~ICreator() = default;

    /// A new control, whose widget has no parent yet.
    virtual std::shared_ptr<BaseGUIObject> Create() = 0;
};

/// The creator of a control class that has a default constructor.
template<typename T>
class Creator : public ICreator
{
public:
    std::shared_ptr<BaseGUIObject> Create() override { return std::make_shared<T>(); }
};

/// Turns the class name of a widget in a form into a new control. It is empty until the toolkit's configuration is
/// first used, which registers the toolkit's own controls (config/control_registration.cpp).
class VUVUreObjectFactory
{
public:
    static VUVUreObjectFactory& Instance();

    /// The first creator registered under a name stays; later ones are dropped.
    void Register(std::string className, std::shared_ptr<ICreator> creator);

    /// A new control, or null when nothing is registered under exactly that name.
    std::shared_ptr<BaseGUIObject> Create(const std::string& className) const;

private:
    VUVUreObjectFactory() = default;

    std::unordered_map<std::string, std::shared_ptr<ICreator>> m_creators;
};

} // namespace VUVUre
