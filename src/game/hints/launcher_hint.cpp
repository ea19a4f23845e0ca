/*
 * Drives the launcher's dialog, building it from its template at the first OpenUI and reusing it
 * afterwards. Both SetHint forms pack their arguments into a Hint for Present, which adds the
 * common title and refreshes the widgets. Hiding the view clears its actions.
 */
#include "game/hints/launcher_hint.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_root_instance.h"

namespace emberwick::game {

void LauncherHintView::OnHide() {
  Hint& hint = Current();
  // Releases whatever the actions captured; the texts stay until the next hint.
  hint.LeftAction = hint.CenterAction = hint.RightAction = nullptr;
}

LauncherHintCtrl& LauncherHintCtrl::OpenUI() {
  if (!m_view.IsLoaded()) {
    const auto pattern = engine::World::Current().Assets().Require<engine::Template>(ResourceName);
    m_view.Init(pattern->Instantiate(framework::UIRootInstance::Instance().Canvas()->GetNode()));
  }
  m_view.Show();
  return *this;
}

LauncherHintCtrl& LauncherHintCtrl::CloseUI() {
  // Before the first OpenUI there is no view to hide, and the call does nothing.
  if (m_view.IsLoaded()) m_view.Hide();
  return *this;
}

void LauncherHintCtrl::SetHint(std::string content, std::string centerText, Delegate<> centerAction) {
  Present({.GHintType = HintType::Text | HintType::Center,
           .Content = std::move(content),
           .CenterText = std::move(centerText),
           .CenterAction = std::move(centerAction)});
}

void LauncherHintCtrl::SetHint(std::string content, std::string leftText, Delegate<> leftAction, std::string rightText,
                               Delegate<> rightAction) {
  Present({.GHintType = HintType::Text | HintType::Both,
           .Content = std::move(content),
           .LeftText = std::move(leftText),
           .LeftAction = std::move(leftAction),
           .RightText = std::move(rightText),
           .RightAction = std::move(rightAction)});
}

void LauncherHintCtrl::Present(Hint hint) {
  hint.Title = framework::Localize("ui_launcher_check_hint");
  // Replaces the whole Hint, so a one-button hint after a two-button one keeps no old side texts
  // or actions.
  m_view.Current() = std::move(hint);
  m_view.UpdateShow();
}

void LauncherHintCtrl::OnDispose() {
  // The root is fetched before Dispose and destroyed after it, so the view lets go while its nodes
  // still exist. It may be null if the dialog was not opened.
  engine::Node* root = m_view.Root();
  m_view.Dispose();
  if (root) root->Destroy();
}

}  // namespace emberwick::game
