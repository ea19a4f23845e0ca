// The one seam between the game and its features. Each feature folder exports one function that declares, here, all
// that the rest of the game needs of it: its steps through the role hub, its panels, its push handlers, its entries
// on the main screen, its counter items and its event buses. The shell calls each such function once, at boot, and
// the role hub, the registries and the main screen walk what was declared. A feature that is not built declares
// nothing: its steps are skipped and its buttons stay hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/event_controller.h"
#include "framework/core/singleton.h"
#include "game/features/go_to.h"

namespace emberwick::engine {
class ComponentRegistry;
}  // namespace emberwick::engine
namespace emberwick::framework {
class UIParams;
}  // namespace emberwick::framework

namespace emberwick::game {

class PushHandlers;

// The steps through which the game takes every feature, one verb each.
enum class Step {
  Boot,       // once, when the game's managers are made, before any login
  Init,       // once, when the role hub starts: register handlers, read tables
  LoadRole,   // the role record has just taken the entry data
  EnterGame,  // each time the role enters: send the first requests
  EnterCity,  // each time the city's screens come up, once every guide scene is finished
  Logout,     // clear all that belongs to the role, so that another may log in
  Dispose,    // once, when the hub is torn down
  Update,     // every frame while the hub lives
};

// A button that a feature brings to one of the shell's screens.
struct ScreenEntry {
  // The screen, "UIMainPanel" or "UIRolePanel", and the button's node under it.
  std::string screen = "UIMainPanel";
  std::string button;
  // The unlock that opens it, or 0 when it is always open.
  int32_t unlockId = 0;
  // A page of the bottom row has its place there, a panel that it shows while selected, and no `open`.
  std::optional<int32_t> page;
  std::string panel;
  // What a tap on a side button does, once unlocked.
  std::function<void()> open;
  // Whether the main screen makes way for what `open` shows.
  bool hidesMainScreen = true;
  // The red-dot path lit on the button, and the dot's node when it is not the button's own "RedDot".
  std::string redDot;
  std::string dotNode;
  // Whether the button shows at all; unset: always.
  std::function<bool()> shows;
  // The atlases that its screen draws on opening. The main screen loads them ahead while it is shown, so that the
  // screen's first frame need not wait for its pictures.
  std::vector<std::string_view> atlases;
};

class FeatureRegistry : public framework::Singleton<FeatureRegistry> {
 public:
  using Hook = std::function<void()>;

  // Whether no feature has declared anything yet.
  bool Empty() const { return m_panels.empty() && m_pushes.empty() && m_entries.empty(); }

  // `slot` is the name under which the hook runs in that step's order (step_order.h). A slot that the order does not
  // know, or one that is taken already, throws std::logic_error: the order is part of the game, not of whoever
  // registers first.
  void OnStep(Step step, std::string_view slot, Hook hook);
  // Runs the step's hooks in its order.
  void Run(Step step) const;
  // The slots of a step that some feature has filled, in order.
  std::vector<std::string_view> FilledSlots(Step step) const;

  void Panels(std::function<void(engine::ComponentRegistry&)> add) { m_panels.push_back(std::move(add)); }
  void AddPanelsTo(engine::ComponentRegistry& components) const;

  void Pushes(std::function<void(PushHandlers&)> add) { m_pushes.push_back(std::move(add)); }
  void AddPushesTo(PushHandlers& handlers) const;

  // An entry whose button on its screen another entry has claimed throws std::logic_error.
  void Entry(ScreenEntry entry);
  std::vector<const ScreenEntry*> EntriesOf(std::string_view screen) const;
  const ScreenEntry* FindEntry(std::string_view screen, std::string_view button) const;

  // An item whose count a feature keeps outside the bag, such as a ticket or points. Claimed once.
  void Counter(int32_t itemId, std::function<int64_t()> count);
  std::optional<int64_t> Count(int32_t itemId) const;

  // How a feature answers an unlock condition of its kind: whether `target` is reached, or why it cannot tell.
  using UnlockCheck = std::function<bool(int32_t target, std::string& error)>;
  void Unlock(int32_t kind, UnlockCheck check);
  // Unset when no feature answers that kind.
  std::optional<bool> CheckUnlock(int32_t kind, int32_t target, std::string& error) const;

  // What a panel that is opened by its name alone is given.
  void PanelParams(std::string panel, std::function<std::shared_ptr<framework::UIParams>()> make);
  std::shared_ptr<framework::UIParams> MakeParams(std::string_view panel) const;

  // What others open of a feature without naming it (go_to.h).
  GoToTargets& GoTo() { return m_goTo; }

  // A feature's own event bus, `registry.Events<HeroEvent>()`, so that whoever counts or clears subscriptions finds
  // it beside the game's.
  template <class Enum>
  void Events() {
    m_buses.push_back([]() -> framework::EventTable* { return framework::ExistingBusOf<Enum>(); });
  }
  // Those of the feature buses that exist now.
  std::vector<framework::EventTable*> EventBuses() const;

 private:
  void OnDispose() override;

  struct Filled {
    std::string_view slot;
    Hook hook;
  };

  std::vector<Filled> m_steps[8];
  std::vector<std::function<void(engine::ComponentRegistry&)>> m_panels;
  std::vector<std::function<void(PushHandlers&)>> m_pushes;
  std::vector<ScreenEntry> m_entries;
  std::vector<std::pair<int32_t, std::function<int64_t()>>> m_counters;
  std::vector<std::function<framework::EventTable*()>> m_buses;
  std::vector<std::pair<int32_t, UnlockCheck>> m_unlocks;
  std::vector<std::pair<std::string, std::function<std::shared_ptr<framework::UIParams>()>>> m_params;
  GoToTargets m_goTo;
};

// The hub's registry, for a feature's registration function.
inline FeatureRegistry& Features() { return FeatureRegistry::Instance(); }

}  // namespace emberwick::game
