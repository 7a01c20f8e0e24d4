#pragma once

#include <QtGlobal>

#include <memory>

namespace VUVUre {

class AUIObject;

/// The private side of an AUIObject.
class AUIObjectImpl
{
public:
    explicit AUIObjectImpl(AUIObject* owner)
        : owner_(owner)
    {}
    virtual ~AUIObjectImpl() = default;

    AUIObject* owner() const { return owner_; }

private:
    AUIObject* owner_;
};

/// The root of the toolkit's class tree. Its objects have an identity: they are neither copied nor moved.
class AUIObject
{
public:
    AUIObject() = default;
    Q_DISABLE_COPY_MOVE(AUIObject)
    virtual ~AUIObject() = default;

private:
    std::unique_ptr<AUIObjectImpl> impl_ = std::make_unique<AUIObjectImpl>(this);
};

} // namespace VUVUre
