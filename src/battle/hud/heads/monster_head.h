// The heads of monsters: a bar, and the numbers that float up from it.
#pragma once

#include <string>

#include "battle/hud/heads/head.h"
#include "engine/ui/canvas_element.h"

namespace emberwick::battle {

class FloatingNumbers;
enum class NumberKind : uint8_t;

class MonsterHead : public Head {
 public:
  MonsterHead();
  ~MonsterHead() override;

  void UpdateHp() override;
  bool StandsClear() const override { return false; }
  bool CanWaitToBeDestroyed() const override { return true; }
  // Once let go: its bar is hidden, and no number hangs under it.
  bool ShowsNothing() const override;
  // The bar and what goes with it, without the numbers that rise from it and come and go with every blow.
  const engine::Node& TakesRoom() const override { return m_infoRoot ? *m_infoRoot : *GetNode(); }
  // Shows or hides the bar; the numbers stay.
  void SetActiveHp(bool active);

  // Ask for the memory that launching a number reads of the head, ahead of a walk that launches many: the head's node
  // and parts, and then what the parts lead to.
  void PrefetchLaunch() const;
  // Asks for the memory that letting the head go and destroying it read, a level of pointers for each level from 0 up,
  // each reading only what the one before it asked for.
  void AskAheadOfRelease(int level) const;
  void PrefetchParts() const;

  // The numbers in the air over the head; null when its template has no place for them.
  const FloatingNumbers* Numbers() const { return m_numbers.Get(); }

  void Crit(const std::string& text);
  void NormalDamage(const std::string& text);
  void Miss();

 protected:
  void OnAwake() override;
  // A head first brought up by a killing blow keeps its bar hidden, and whatever shows the bar again fills it anew.
  void OnStart() override;

 private:
  void OnUpdate(float deltaTime) override { m_bar.Update(deltaTime); }
  void OnRelease() override;
  void Float(NumberKind kind, const std::string& text = {});
  // Launches a number as the head stands, or as it stood when it was `shown` or not.
  void Launch(NumberKind kind, const std::string& text, int32_t stray, bool shown);
  // A number that waited for the fixed steps to end, unless its head is going.
  static void LaunchWaiting(MonsterHead& head, NumberKind kind, const std::string& text, int32_t stray, bool headShown);

  // Whether the bar is switched on and not faded out.
  bool ShowsHp() const;

  TrailingBar m_bar;
  BarFlash m_flash;
  Handle<engine::Node> m_infoRoot;
  Handle<engine::CanvasGroup> m_infoFade;
  // The numbers in the air, drawn over the rest of the head.
  Handle<FloatingNumbers> m_numbers;
  // Only ever asked for ahead of a walk.
  const FloatingNumbers* m_numbersAt = nullptr;
};

// Carries the boss's name beneath its bar. A boss is one, and stands three times as tall as a hero, so its bar would
// reach up under the HUD's top rows: unlike the bars of a horde, it keeps clear of them as the team's heads do.
class MonsterHeadBoss final : public MonsterHead {
 public:
  void UpdateHp() override;
  bool StandsClear() const override { return true; }
  // Its name listens for a change of language.
  bool CanWaitToBeDestroyed() const override { return false; }

 private:
  void OnAwake() override;
  void OnStart() override;

  Handle<engine::TweenAnimation> m_bossIconRoot;
};

}  // namespace emberwick::battle
