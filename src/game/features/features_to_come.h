// What each feature that is not built yet will hook in, by its registration function. Its slots already stand in
// step_order.h, and its buttons stay hidden until it registers an entry for them; a page's slot in the bottom row
// opens by itself. Each feature brings its events as an enumeration of its own. Each line goes when its feature
// registers.
#pragma once

// TODO(card-pulls): PullCardManager: Init, Logout (ClearData), Dispose; PullCardDispatcher::SendDataInit on EnterGame.
// TODO(card-pulls): PullCardBtn (1017) opens UIPullCardPanel; its dot is PullCardRedDot on MAIN_UI_PULLCARD.
// TODO(quests): QuestManager: Init, Logout (ClearData), Dispose.
// TODO(quests): QuestBtn (1012) opens UIQuestPanel; its dot is QuestBtnRedDot on MAIN_UI_QUEST.
// TODO(shops): DailyLimitShopManager and PayRechargeManager: Init, Logout (ClearInfoData, ClearData) and Dispose.
// TODO(shops): ShopBtn opens UIShopPanel; RealMoneyBorder (1010), made tappable, opens it with viewIndex 1.
// TODO(treasure-box): ActiveTreasureBoxManager: Boot, and RequestInit on EnterGame.
// TODO(treasure-box): the page kMenuTreasureBox, ChestBtn (unlock TREASUREBOX_UNLOCK_ID), shows
// UIActiveTreasureBoxPanel, dot MAIN_UI_BAOXIANG.
// TODO(seven-day): SevenDayMgr: Init, Logout (OnLogout), Dispose.
// TODO(seven-day): SevenDayBtn (1024) opens UISevenDayPanel with TabIndex 1, and shows while
// SevenDayMgr::IsCanGetReward, checked again on SevenDayEnd; its dot is SevenDayRedDot on MAIN_UI_SEVENDAY.
// TODO(activities): ActivityManager::InitWithServerData on LoadRole, ClearData on Logout.
// TODO(activities): an activity battle mode for the activity manager's battle item: server battle type 2, Leave and
// FightAgain by ActivityManager::ExitGame and RestartBattle.
// TODO(gifts): GrowthGiftManager, CherishGiftManager: Init, Logout (ClearData), Dispose.
// TODO(passport): PassportAchievementMgr: Init, RequestInitData on EnterGame, Logout (ClearData), Dispose; the
// counter of item 91040001, the Point of passport 1001.
// TODO(gifts): FirstGiftManager, GrowthGiftManager, SpecialGiftManager, MonthCardManager: Init,
// Logout (ClearData), Dispose; FirstGiftManager::RequestGetFirstGift, MonthCardManager::RequestData and
// SpecialGiftManager::RequestInitData on EnterGame.
// TODO(gifts): FirstGiftManager, SpecialGiftManager, CherishGiftManager: Init, Logout (ClearData), Dispose;
// FirstGiftManager::RequestGetFirstGift and SpecialGiftManager::RequestInitData on EnterGame.
// TODO(gifts): FirstGiftBtn (1019) opens UIFirstGiftPanel, then calls FirstGiftManager::UpdateFirstClickTime; it
// shows while FirstGiftManager::HaveAnyGift, checked again on FirstGiftUpdate; its dot is on MAIN_UI_FIRST_GIFT.
// TODO(gifts): SpecialModule of the main screen is a UISpecialGiftModuleView, refreshed when the screen is.
// TODO(dungeons): DailyCopyMapManager: Init, RequestInitData on EnterGame, Logout (ClearData), Dispose; the
// counters of the tickets 91030001 to 91030003, the Count of the daily dungeons 1001 to 1003.
// TODO(dungeons): a daily dungeon battle mode: server battle type 4, no ShowsResList, Leave by
// DailyCopyMapManager::ExitGame, FightAgain by RequestRestartBattle; in the boss copy it counts OnMonsterHit, gives
// Boss progress, holds ReadyToGo while hero picks are left, and its end is a win paying its last stage's FinalRewards.
// TODO(dungeons): the page kMenuDungeons, ActivityBtn (unlock DAILY_COPY_MAP_NA_UNLOCK_ID), shows
// UIDailyCopyMapPanel, dot MAIN_UI_DAILY_COPY_MAP.
// TODO(friends): FriendManager: Init, Logout (ClearData), Dispose.
// TODO(mail): MailBoxManager: Init, RequestAllMail on EnterGame, Logout (ClearData), Dispose.
// TODO(mail): MailBoxBtn (1015) opens UIMailBoxPanel; its dot is MailBoxRedDot on MAIN_UI_MAIL.
// TODO(friends): SocialBtn (1018) opens UISocialPanel over the main screen, with TabIndex 1; its dot is SocialRedDot
// on MAIN_UI_SOCIAL.
// TODO(feedback): FeedBackManager: Init, Logout (ClearData), Dispose; FeedbackBtn opens UIFeedbackPanel over the main
// screen.
// TODO(gift-codes): GiftCodeManager: Init, Logout (ClearData), Dispose; GiftCodeBtn of UIRolePanel opens
// UIGiftCodePanel.
// TODO(announcements): GameAnnouncement: Init and Dispose; RequestEntryContent on EnterCity, once every guide scene
// is finished; AnnouncementBtn of UIRolePanel calls GameAnnouncement::RequestContent.
// TODO(channel-sdk): LogoutBtn of UIRolePanel shows where the platform can log out.
