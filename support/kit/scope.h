// Undoing at the end of a scope what has no owner type of its own.
#pragma once

#include <utility>

template <class Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};

// Gives a variable a value for a scope.
template <class T>
class [[nodiscard]] ScopedValue
{
public:
    ScopedValue(T& variable, T value) : m_variable(variable), m_previous(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = std::move(m_previous); }

private:
    T& m_variable;
    T m_previous;
};
