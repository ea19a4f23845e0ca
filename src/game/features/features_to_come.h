// What each feature that is not built yet will hook in, by its registration function. Its slots already stand in
// step_order.h, and its buttons stay hidden until it registers an entry for them; a page's slot in the bottom row
// opens by itself. Each feature brings its events as an enumeration of its own. Each line goes when its feature
// registers.
#pragma once

// TODO(dungeons): DailyCopyMapManager: Init, RequestInitData on EnterGame, Logout (ClearData), Dispose; the
// counters of the tickets 91030001 to 91030003, the Count of the daily dungeons 1001 to 1003.
// TODO(dungeons): a daily dungeon battle mode: server battle type 4, no ShowsResList, Leave by
// DailyCopyMapManager::ExitGame, FightAgain by RequestRestartBattle; in the boss copy it counts OnMonsterHit, gives
// Boss progress, holds ReadyToGo while hero picks are left, and its end is a win paying its last stage's FinalRewards.
// TODO(dungeons): the page kMenuDungeons, ActivityBtn (unlock DAILY_COPY_MAP_NA_UNLOCK_ID), shows
// UIDailyCopyMapPanel, dot MAIN_UI_DAILY_COPY_MAP.
