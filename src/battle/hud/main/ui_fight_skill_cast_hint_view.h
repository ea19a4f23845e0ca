// The banner that slides across the battle screen when a hero casts a great skill.
#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::battle {

class UIFightSkillCastHintView : public framework::UIPanelView {
 public:
  // The banner rests where this sibling stands, which follows the screen's shape.
  void SetStopPos(engine::Node* marker) { m_stopMarker = marker; }
  void StartSkillCastHint();
  // An empty name keeps the last head.
  void SetHeroHead(std::string_view atlas, std::string_view sprName);
  bool IsHinting() const { return m_isHinting; }

 private:
  // A piece that follows the banner in from the left.
  struct Piece {
    const char* key;
    float distance;
    float delay;
    float seconds;
    engine::Ease ease;
    Vec3 restPos{0};
  };

  void OnInit() override;
  void OnHide() override;
  void OnStop() { Hide(); }

  std::vector<Piece> m_pieces;
  Handle<engine::Node> m_stopMarker;
  bool m_isHinting = false;
};

}  // namespace emberwick::battle
