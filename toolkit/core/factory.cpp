#include "toolkit/core/factory.h"

#include <utility>

namespace VUVUre {

VUVUreObjectFactory& VUVUreObjectFactory::Instance()
{
    static VUVUreObjectFactory factory;
    return factory;
}

void VUVUreObjectFactory::Register(std::string className, std::shared_ptr<ICreator> creator)
{
    m_creators.try_emplace(std::move(className), std::move(creator));
}

std::shared_ptr<BaseGUIObject> VUVUreObjectFactory::Create(const std::string& className) const
{
    const auto found = m_creators.find(className);
    return found == m_creators.end() ? nullptr : found->second->Create();
}

} // namespace VUVUre
