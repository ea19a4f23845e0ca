// The one seam between the game and its features. Each feature folder exports one function that declares, here, all
// that the rest of the game needs of it: its managers' lives, its panels, its push handlers, its entries on the main
// screen and its counter items. The shell calls each such function once, at boot, and the role hub,
// the registries and the main screen walk what was declared. A feature that is not built declares nothing: its
// managers are never taken through a step and its buttons stay hidden.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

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

// The steps through which the game takes every manager, one verb each.
enum class Step {
  Boot,       // once, in the game's start-up chain, right after the role hub started; before any login
  Init,       // once, when the role hub starts: register handlers, read tables
  LoadRole,   // the role record has just taken the entry data
  EnterGame,  // each time the role enters: send the first requests
  EnterCity,  // each time the city's screens come up, once every guide scene is finished
  Logout,     // clear all that belongs to the role, so that another may log in
  Dispose,    // once, when the hub is torn down, at the application's end
  Update,     // every frame while the hub lives
};
inline constexpr size_t kStepCount = 8;

// A manager's place in the fixed orders of the steps: each step takes the managers in its own list of places
// (FixedOrder), and a declaration names its one place. A list holds a place at most once; the start-up chain calls each
// place of its list at its own point. The hub's managers first, as it holds them, then those that it reaches elsewhere.
enum class Place : uint8_t {
  None,
  Hero,
  Package,
  DailyLimitShop,
  PayRecharge,
  Quest,
  OfflineReward,
  PullCard,
  Guide,
  SceneGuide,
  Friend,
  MailBox,
  FirstGift,
  GrowthGift,
  SpecialGift,
  MonthCard,
  DailyGoal,
  DailyCopyMap,
  FeedBack,
  Passport,
  SevenDay,
  GiftCode,
  Announcement,
  CherishGift,
  RoleDispatcher,
  RedDots,
  Sound,
  MainLevels,
  TreasureBox,
  Chat,
  Activities,
};
inline constexpr size_t kPlaceCount = static_cast<size_t>(Place::Activities) + 1;

// The places that a step takes, in the order in which it takes them.
std::span<const Place> FixedOrder(Step step);
std::string_view StepName(Step step);

// A manager, known by its class: `ManagerOf<MailBoxManager>()`.
class ManagerId {
 public:
  template <class T>
  static ManagerId Of() {
    return ManagerId(typeid(T));
  }
  // The class's name, for errors and for those who watch the steps.
  const std::string& Name() const;
  bool operator==(const ManagerId& other) const { return *m_type == *other.m_type; }

 private:
  explicit ManagerId(const std::type_info& type) : m_type(&type) {}
  const std::type_info* m_type;
};

template <class T>
ManagerId ManagerOf() {
  return ManagerId::Of<T>();
}

// When the registry starts a manager and whether it ends it.
enum class Start {
  WithHub,    // its init when the role hub starts, its dispose when the hub is torn down
  AtBoot,     // its init at Step::Boot, and it stays for the whole process: the chat keeps its lines across logins
  Elsewhere,  // made on first use, or started by the shell: the registry only takes it through its other steps
};

// What a feature declares of one of its managers: `registry.Manager<MailBoxManager>({.place = Place::MailBox, ...})`.
template <class T>
struct Life {
  // A step's call. Unset, the manager's own member stands for it where it has one: Init() for init, ClearData() for
  // logout and Dispose() for dispose; the other steps have none. nullptr: nothing at that step.
  using Call = std::optional<std::function<void(T&)>>;

  // Where the steps take it. Every step at which it has a call must list this place.
  Place place = Place::None;
  Start start = Start::WithHub;
  // Where the manager is; T::Instance() when unset.
  std::function<T&()> instance;
  Call init;
  Call loadRole;
  Call enterGame;
  Call enterCity;
  Call logout;
  Call dispose;
  Call update;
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
  // An interface effect that plays on the button whenever its screen shows.
  std::string effect;
  // The atlases that its screen draws on opening. The main screen loads them ahead while it is shown, so that the
  // screen's first frame need not wait for its pictures.
  std::vector<std::string_view> atlases;
  // Those of them that follow the role's progress, as the current chapter's map: asked for whenever the main screen
  // loads ahead.
  std::function<std::vector<std::string>()> currentAtlases;
  // The templates that its screen is made from. Once the main screen has stood for a moment it decodes them, one a
  // frame, so that the tap that opens the screen need not.
  std::vector<std::string_view> templates;
};

class FeatureRegistry : public framework::Singleton<FeatureRegistry> {
 public:
  using Hook = std::function<void()>;

  // Whether no feature has declared anything yet.
  bool Empty() const { return m_managers.empty() && m_panels.empty() && m_pushes.empty() && m_entries.empty(); }

  // Declares a manager's life. A manager or a place declared twice throws std::logic_error, as does a call that its
  // start leaves no step for (an init or dispose of one started elsewhere, or the dispose of one that stays), and a
  // call at a step whose fixed order does not hold the manager's place: the shell declares every feature at boot.
  template <class T>
  void Manager(Life<T> life);

  // Runs the step's calls in its fixed order. A place that no feature declares, or whose manager has nothing to do at
  // that step, is passed over.
  void Run(Step step) const;
  // Runs the call of the manager at that place alone, for the steps whose caller interleaves them with its own.
  void Run(Step step, Place place) const;
  // The managers that a step calls, in the order in which it calls them.
  std::vector<ManagerId> Takes(Step step) const;
  // Told of each call just before it is made.
  void Watch(std::function<void(Step, const ManagerId&)> watcher) { m_watcher = std::move(watcher); }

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

 private:
  void OnDispose() override;

  struct Managed {
    ManagerId id;
    Place place;
    std::array<Hook, kStepCount> calls;
  };
  void AddManager(Managed managed);
  void Call(Step step, const Managed& managed) const;

  std::vector<Managed> m_managers;
  // Indices into m_managers by place.
  std::array<std::optional<size_t>, kPlaceCount> m_byPlace;
  std::function<void(Step, const ManagerId&)> m_watcher;
  std::vector<std::function<void(engine::ComponentRegistry&)>> m_panels;
  std::vector<std::function<void(PushHandlers&)>> m_pushes;
  std::vector<ScreenEntry> m_entries;
  std::vector<std::pair<int32_t, std::function<int64_t()>>> m_counters;
  std::vector<std::pair<int32_t, UnlockCheck>> m_unlocks;
  std::vector<std::pair<std::string, std::function<std::shared_ptr<framework::UIParams>()>>> m_params;
  GoToTargets m_goTo;
};

// The hub's registry, for a feature's registration function.
inline FeatureRegistry& Features() { return FeatureRegistry::Instance(); }

template <class T>
void FeatureRegistry::Manager(Life<T> life) {
  const ManagerId id = ManagerOf<T>();
  if (life.start == Start::Elsewhere && (life.init || life.dispose)) {
    throw std::logic_error(id.Name() + " is started elsewhere, and so has no init or dispose here");
  }
  if (life.start == Start::AtBoot && life.dispose) {
    throw std::logic_error(id.Name() + " stays for the whole process, and so has no dispose");
  }
  std::function<T&()> instance = std::move(life.instance);
  if (!instance) {
    if constexpr (requires { T::Instance(); }) {
      instance = []() -> T& { return T::Instance(); };
    } else {
      throw std::logic_error(id.Name() + " has no Instance(), so its life must say where it is");
    }
  }
  // The declared call, else the member that stands for it.
  const auto or_ = [](typename Life<T>::Call& call, std::function<void(T&)> member) {
    return call ? std::move(*call) : std::move(member);
  };
  std::function<void(T&)> init, logout, dispose;
  if constexpr (requires(T& manager) { manager.Init(); }) init = [](T& manager) { manager.Init(); };
  if constexpr (requires(T& manager) { manager.ClearData(); }) logout = [](T& manager) { manager.ClearData(); };
  if constexpr (requires(T& manager) { manager.Dispose(); }) dispose = [](T& manager) { manager.Dispose(); };
  if (life.start == Start::Elsewhere) init = dispose = nullptr;
  if (life.start == Start::AtBoot) dispose = nullptr;

  Managed managed{id, life.place, {}};
  const auto bind = [&](Step step, std::function<void(T&)> call) {
    if (call) managed.calls[static_cast<size_t>(step)] = [instance, call = std::move(call)] { call(instance()); };
  };
  bind(life.start == Start::AtBoot ? Step::Boot : Step::Init, or_(life.init, std::move(init)));
  bind(Step::LoadRole, or_(life.loadRole, nullptr));
  bind(Step::EnterGame, or_(life.enterGame, nullptr));
  bind(Step::EnterCity, or_(life.enterCity, nullptr));
  bind(Step::Logout, or_(life.logout, std::move(logout)));
  bind(Step::Dispose, or_(life.dispose, std::move(dispose)));
  bind(Step::Update, or_(life.update, nullptr));
  AddManager(std::move(managed));
}

}  // namespace emberwick::game
