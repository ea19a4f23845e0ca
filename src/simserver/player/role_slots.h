// What a service keeps for each role: a typed slot that the service declares in its own folder, and that every role
// fills as it is made. The role knows no service by name.
#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace emberwick::simserver {

class SRolePlayer;

struct RoleState {
  virtual ~RoleState() = default;
};

template <class T>
struct HeldState final : RoleState {
  template <class... Arguments>
  explicit HeldState(Arguments&&... arguments) : value(std::forward<Arguments>(arguments)...) {}

  T value;
};

// One declared slot, whatever its type. Slots live as long as the program, from before main.
class RoleSlotBase {
 public:
  RoleSlotBase(const RoleSlotBase&) = delete;
  virtual ~RoleSlotBase() = default;

  // The slot's place in every role.
  size_t Index() const { return m_index; }
  virtual std::unique_ptr<RoleState> Make(SRolePlayer& player) const = 0;

  // In the order of their declaration, which is also the order in which a role makes them.
  static const std::vector<const RoleSlotBase*>& All();

 protected:
  // Declares the slot.
  RoleSlotBase();

 private:
  static std::vector<const RoleSlotBase*>& Declared();

  size_t m_index = 0;
};

// The state is made from the role when it takes one, such as a manager that keeps a reference to its role, and is
// made empty otherwise. The role it is made for is not whole yet: a state keeps it, and uses it later.
template <class T>
class RoleSlot final : public RoleSlotBase {
 public:
  RoleSlot() = default;

  std::unique_ptr<RoleState> Make(SRolePlayer& player) const override {
    if constexpr (std::constructible_from<T, SRolePlayer&>) {
      return std::make_unique<HeldState<T>>(player);
    } else {
      return std::make_unique<HeldState<T>>();
    }
  }
};

}  // namespace emberwick::simserver
