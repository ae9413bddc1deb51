// A flag or value set for a piece of work: the old value comes back when the
// work ends, also when it returns early or throws.
#pragma once

#include <utility>

template <class T> class ScopedValue
{
public:
    ScopedValue(T &target, T value) : target_(target), old_(target) { target_ = std::move(value); }
    ~ScopedValue() { target_ = std::move(old_); }
    ScopedValue(const ScopedValue &) = delete;
    ScopedValue &operator=(const ScopedValue &) = delete;

private:
    T &target_;
    T old_;
};
