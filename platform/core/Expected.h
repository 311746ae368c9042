// SPDX-License-Identifier: MIT
#pragma once
// A value or the reason there is none, in the manner of std::expected (C++23), which the
// standard library of our compiler does not offer in C++20 mode.

#include <optional>
#include <utility>
#include <variant>

namespace kw {

template <class E>
struct Unexpected {
    E error;
};
template <class E>
Unexpected(E) -> Unexpected<E>;

template <class T, class E>
class [[nodiscard]] Expected {
public:
    Expected(T value) : m_State(std::in_place_index<0>, std::move(value)) {}
    Expected(Unexpected<E> failure) : m_State(std::in_place_index<1>, std::move(failure.error)) {}

    bool has_value() const noexcept { return m_State.index() == 0; }
    explicit operator bool() const noexcept { return has_value(); }

    T& operator*() { return std::get<0>(m_State); }
    T* operator->() { return &std::get<0>(m_State); }
    const E& error() const { return std::get<1>(m_State); }

private:
    std::variant<T, E> m_State;
};

template <class E>
class [[nodiscard]] Expected<void, E> {
public:
    Expected() = default;
    Expected(Unexpected<E> failure) : m_Error(std::move(failure.error)) {}

    bool has_value() const noexcept { return !m_Error.has_value(); }
    explicit operator bool() const noexcept { return has_value(); }

    const E& error() const { return *m_Error; }

private:
    std::optional<E> m_Error;
};

}  // namespace kw
