#pragma once
// A hook of a state struct: the way core code reaches a window or a part of the program that is
// filled in later. It is wiring, not state: two states are equal whatever their hooks are, so a
// struct holding hooks still compares by its values alone.
#include <cstddef>
#include <functional>

namespace vexel {

template <class Signature>
class Hook : public std::function<Signature> {
public:
    using std::function<Signature>::function;
    using std::function<Signature>::operator=;
    Hook() = default;
    Hook(const std::function<Signature>& f) : std::function<Signature>(f) {}
    Hook(std::function<Signature>&& f) : std::function<Signature>(std::move(f)) {}

    friend bool operator==(const Hook&, const Hook&) { return true; }
    bool operator==(std::nullptr_t) const { return !static_cast<bool>(*this); }
};

}  // namespace vexel
