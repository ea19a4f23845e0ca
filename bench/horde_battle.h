// A real battle of a full team against a horde in which nobody falls, so that its size holds while it is measured.
#pragma once

#include "drive/game_run.h"

namespace emberwick::bench {

class HordeBattle {
 public:
  explicit HordeBattle(int monsters);

  // The team stands and fights for two seconds, then moves for one, and so on. Returns the game's milliseconds of the
  // frame, without the server's turn.
  double RunFrame();
  double MeanFrame(int frames);
  // Has the leader start one cast that will kill every monster.
  void CastKillingBlow();
  int LiveMonsters() const;
  // Monsters still in the battle, the dead whose bodies still lie included.
  int BodiesLeft() const;

  drive::GameRun& Run() { return m_run; }

 private:
  void Steer() const;

  drive::GameRun m_run;
  int m_frame = 0;
};

}  // namespace emberwick::bench
