// A glare over an icon that has changed.
#pragma once

#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/image.h"

namespace emberwick::battle {

// Shows the image in white, fades it and hides it again. Does nothing without one.
inline void FlashImage(engine::Image* image, float alpha, engine::Ease ease) {
  if (!image) return;
  engine::Node* node = image->GetNode();
  engine::KillTweens(*node);
  node->SetActive(true);
  image->SetColor({1, 1, 1, alpha});
  TweenAlpha(*image, 0, 0.3f).SetEase(ease).OnComplete({node, [node] { node->SetActive(false); }});
}

}  // namespace emberwick::battle
