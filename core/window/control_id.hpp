#pragma once
// A control or menu item as a typed handle. Each window's design declares the handles of its
// controls once, beside its table; the rules reach controls only through them, so a misspelt
// handle does not compile and each control name is spelt in its design alone.

#include <string>
#include <string_view>

namespace quiz::ui {

class ControlId {
public:
    constexpr explicit ControlId(const char* name) : name_(name) {}

    constexpr std::string_view name() const { return name_; }
    // The control name, as the design rows, the focus order and the renderer hold it.
    operator std::string() const { return std::string(name_); }

    friend constexpr bool operator==(ControlId a, ControlId b) { return a.name_ == b.name_; }
    // An event's control name against a handle: `if (control == player::ask)`.
    friend constexpr bool operator==(ControlId a, std::string_view name) { return a.name_ == name; }

private:
    std::string_view name_;
};

} // namespace quiz::ui
