// What each feature that is not built yet will hook in, by its registration function. Its slots already stand in
// step_order.h, and its buttons stay hidden until it registers an entry for them; a page's slot in the bottom row
// opens by itself. Each feature brings its events as an enumeration of its own. Each line goes when its feature
// registers.
#pragma once

// TODO(friends): SocialBtn (1018) opens UISocialPanel over the main screen, with TabIndex 1; its dot is SocialRedDot
// on MAIN_UI_SOCIAL.
// TODO(feedback): FeedBackManager: Init, Logout (ClearData), Dispose; FeedbackBtn opens UIFeedbackPanel over the main
// screen.
// TODO(gift-codes): GiftCodeManager: Init, Logout (ClearData), Dispose; GiftCodeBtn of UIRolePanel opens
// UIGiftCodePanel.
// TODO(announcements): GameAnnouncement: Init and Dispose; RequestEntryContent on EnterCity, once every guide scene
// is finished; AnnouncementBtn of UIRolePanel calls GameAnnouncement::RequestContent.
// TODO(channel-sdk): LogoutBtn of UIRolePanel shows where the platform can log out.
