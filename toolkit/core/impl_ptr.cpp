/*
 * Resets the impl's tie as its control goes; other holders may still keep the impl alive.
 */
#include "toolkit/core/impl_ptr.h"

#include "toolkit/core/base_impl_qt.h"

namespace VUVUre {

ImplPtrBase::~ImplPtrBase()
{
    m_impl->m_tie.reset();
}

} // namespace VUVUre
