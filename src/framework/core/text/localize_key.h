// Localisation keys that several features use.
#pragma once

namespace emberwick::framework {

// Gives names to table keys, so that callers share one spelling of each. The constants hold keys
// and not texts: Localize or LocalizationManager::GetValue turns one into the current language's
// wording, and a key that the table lacks comes back unchanged and can end up on screen. Names and
// keys do not follow one pattern, so search the table by the string and not by the constant. As
// static constexpr members they are implicitly inline, and the header can be included in many
// places without a separate definition.
struct LocalizeKey {
  static constexpr char COMMON_ID_CONFIRM[] = "common_confirm";
  static constexpr char COMMON_ID_CANCEL[] = "common_cancel";
  static constexpr char COMMON_ID_BUY[] = "common_buy";
  static constexpr char TIPS_MONEY_CHANGE_ADD_GEM[] = "tips_m_change_get_gem";
  static constexpr char TIPS_MONEY_CHANGE_COST_GEM[] = "tips_m_change_cost_gem";
  // The capital S belongs to the key, unlike the level_star of its neighbours; the map of texts
  // compares keys exactly.
  static constexpr char TIPS_HERO_LEVEL_STAR_UPGRADE_SUCCESS[] = "ui_hero_m_levelStar";
  static constexpr char TIPS_HERO_LEVEL_STAR_UPGRADE_FAIL_LEVEL_MAX[] = "ui_hero_m_level_star_max";
  // A text of its own: only the closing 2 tells this key from the one above.
  static constexpr char TIPS_HERO_LEVEL_STAR_MAX_LEVEL[] = "ui_hero_m_level_star_max2";
  static constexpr char TIPS_HERO_LEVEL_STAR_UPGRADE_FAIL_ITEM_NOT_ENOUGH[] = "ui_hero_m_level_star_not_enough_item";
  static constexpr char TIPS_HERO_UNLOCK_SUCCESS[] = "ui_hero_m_unlock";
  static constexpr char TIPS_HERO_UNLOCK_FAIL_ITEM_NOT_ENOUGH[] = "ui_hero_m_unlock_not_enough_item";
  static constexpr char TIPS_HERO_LEVEL_UPGRADE_SUCCESS[] = "ui_hero_m_level_upgrade_success";
  // This key and the three failures below it begin with ui_hero_tips_, while the success above
  // keeps ui_hero_m_.
  static constexpr char TIPS_HERO_LEVEL_UPGRADE_FAIL_LEVEL_MAX[] = "ui_hero_tips_level_max";
  static constexpr char TIPS_HERO_LEVEL_UPGRADE_FAIL_ITEM_NOT_ENOUGH[] = "ui_hero_tips_level_not_enough_item";
  static constexpr char TIPS_HERO_LEVEL_UPGRADE_FAIL_GOLD_NOT_ENOUGH[] = "ui_hero_tips_level_not_enough_gold";
  static constexpr char TIPS_HERO_LEVEL_UPGRADE_FAIL_HEROEXP_NOT_ENOUGH[] = "ui_hero_tips_level_not_enough_heroexp";
  static constexpr char TIPS_CREATE_ROLE_SUCCESS[] = "tips_create_role_success";
  static constexpr char TIPS_CREATE_ROLE_NAME_EMPTY[] = "tips_create_role_empty";
  static constexpr char TIPS_CREATE_ROLE_NEED[] = "tips_create_role_need";
  static constexpr char TIPS_CREATE_ROLE_LENGTH[] = "tips_create_role_length";
  static constexpr char TIPS_CREATE_ROLE_NAME_EXIST[] = "tips_create_role_exist";
  static constexpr char TIPS_WAVE_TIP_FIRST[] = "tips_wave_tip_first";
  static constexpr char TIPS_WAVE_TIP_NEXT[] = "tips_wave_tip";
  static constexpr char TIPS_GATHER_ALREADY[] = "tips_gather_already";
  static constexpr char TIPS_RECHARGE_SUCCESS[] = "tips_recharge_success";
  static constexpr char TIPS_RECHARGE_SUCCESS_REWARD[] = "tips_recharge_success_reward";
  static constexpr char TIPS_HERO_GO_BATTLE_SUCCESS[] = "ui_hero_go_battle_success";
  static constexpr char TIPS_HERO_GO_BATTLE_FAIL_ALREADY_BATTLE[] = "ui_hero_go_battle_fail_already_battle";
  static constexpr char UI_RECHARGE_GEM_PRICE[] = "ui_recharge_gem_price";
  static constexpr char UI_RECHARGE_GEM_PRICE_EXTENDS[] = "ui_recharge_gem_extends";
  static constexpr char UI_RECHARGE_PRICE_UNIT[] = "ui_recharge_price_unit";
  static constexpr char TIPS_NEED_CHOPPER_COUNT[] = "tips_need_chopper_count";
  static constexpr char UI_FIGHT_TARGET_ALIVE_HERO[] = "ui_fight_level_target_heroalive";
  static constexpr char UI_FIGHT_TARGET_KILL_MONSTER[] = "ui_fight_level_target_kill_boss";
  static constexpr char UI_FIGHT_TARGET_KILL_BOSS_MONSTER[] = "ui_fight_level_target_kill_monster";
  // The same key as UI_FIGHT_TARGET_ALIVE_HERO, so a change to that row of the table shows in
  // both.
  static constexpr char UI_FIGHT_TARGET_ALIVE_UNIT[] = "ui_fight_level_target_heroalive";
  static constexpr char UI_FIGHT_TARGET_PROTECT_TOWER[] = "ui_fight_level_target_protect_tower";
  static constexpr char UI_FIGHT_TARGET_DEF_MONSTER_ESCAPE[] = "ui_fight_level_target_def_monster_escape";
  static constexpr char UI_LOADING_PROGRESS[] = "ui_loading_progress";
  static constexpr char UI_HERO_SELECT_MAX_LEVEL[] = "ui_select_hero_maxlevel";
  static constexpr char UI_HERO_SELECT_LV[] = "ui_select_hero_lv";
  static constexpr char UI_QUEST_COMPLETED[] = "ui_quest_completed";
  static constexpr char UI_SEVENDAY_TASKEND[] = "sevenday_taskend";
  static constexpr char UI_PULLCARD_PULLDES[] = "ui_pullcard_pullcount";
};

// Keys spelled exactly like their constants. Renaming a constant is free, but a changed string
// needs a matching key in the table.
struct LocalizeDefine {
  static constexpr char SceneName[] = "SceneName";
  static constexpr char SceneName_1[] = "SceneName_1";
};

}  // namespace emberwick::framework
