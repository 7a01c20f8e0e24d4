#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace VUVUre {

/// A value of any copyable type, or nothing. A copy never shares what it holds.
///
///     combo->AddItem(L"Letter", PaperSize::Letter);
///     const any data = combo->GetItemData(0);
///     if (const auto* size = any_cast<PaperSize>(&data))
///         use(*size);
class any
{
public:
    any() = default;

    template<typename T, typename = std::enable_if_t<!std::is_same_v<std::decay_t<T>, any>>>
    any(T value)
        : m_content(std::make_unique<holder<T>>(std::move(value)))
    {}

    any(const any& other)
        : m_content(other.m_content ? other.m_content->clone() : nullptr)
    {}
    any(any&&) noexcept = default;
    ~any() = default;

    any& operator=(any other) noexcept
    {
        m_content = std::move(other.m_content);
        return *this;
    }

    bool empty() const { return !m_content; }

    /// The type of the held value; `void` when there is none.
    const std::type_info& type() const { return m_content ? m_content->type() : typeid(void); }

private:
    struct placeholder {
        virtual ~placeholder() = default;
        virtual const std::type_info& type() const = 0;
        virtual std::unique_ptr<placeholder> clone() const = 0;
    };

    template<typename T>
    struct holder final : placeholder {
        explicit holder(T value)
            : held(std::move(value))
        {}

        const std::type_info& type() const override { return typeid(T); }
        std::unique_ptr<placeholder> clone() const override { return std::make_unique<holder>(held); }

        T held;
    };

    template<typename T>
    friend const T* any_cast(const any* value);

    std::unique_ptr<placeholder> m_content;
};

/// The held value, or null when it is not exactly a `T`.
template<typename T>
const T* any_cast(const any* value)
{
    if (!value || value->type() != typeid(T))
        return nullptr;
    return &static_cast<const any::holder<T>&>(*value->m_content).held;
}

/// A copy of the held value. Throws std::bad_cast when it is not exactly a `T`.
template<typename T>
T any_cast(const any& value)
{
    if (const T* held = any_cast<T>(&value))
        return *held;
    throw std::bad_cast();
}

} // namespace VUVUre
