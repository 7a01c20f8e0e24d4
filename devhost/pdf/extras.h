#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace devhost::pdf {

/// What other parts of the host keep with a document or a page: one object of each type, made when first asked for.
class Extras
{
public:
    template<typename T, typename Owner>
    T& get(Owner& owner)
    {
        std::shared_ptr<void>& extra = m_extras[typeid(T)];
        if (!extra)
            extra = std::make_shared<T>(owner);
        return *static_cast<T*>(extra.get());
    }

    void clear() { m_extras.clear(); }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_extras;
};

} // namespace devhost::pdf
