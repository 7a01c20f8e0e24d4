#pragma once

#include <type_traits>
#include <utility>

namespace sdk {

/// Owns a host object, and hands it to the entry \p destroy when it goes out of scope.
///
/// It converts to the handle, so it is passed to entries as it is:
/// \code
/// const sdk::PdfSaver saver(HostPdfSaverNew(document));
/// return HostPdfSaverSave(saver, path.c_str(), sdk::kSaveCopy);
/// \endcode
template<typename Object, const auto& destroy>
class Owned
{
public:
    Owned() = default;
    explicit Owned(Object* handle)
        : m_handle(handle)
    {}
    Owned(Owned&& other) noexcept
        : m_handle(other.release())
    {}
    Owned& operator=(Owned&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~Owned() { reset(); }

    operator Object*() const { return m_handle; }
    Object* get() const { return m_handle; }

    /// The handle's address, for the entries that fill an object which the caller made.
    Object** out() { return &m_handle; }

    /// Gives the object up without destroying it.
    [[nodiscard]] Object* release() { return std::exchange(m_handle, nullptr); }

    void reset(Object* handle = nullptr)
    {
        if (Object* old = std::exchange(m_handle, handle))
            destroy(old);
    }

private:
    Object* m_handle = nullptr;
};

} // namespace sdk
