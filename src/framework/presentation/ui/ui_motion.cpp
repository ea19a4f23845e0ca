/*
 * Both effects end the node's running tweens before they set its scale, so that no older tween
 * writes over the new start.
 */
#include "framework/presentation/ui/ui_motion.h"

namespace emberwick::framework {

using engine::Ease;
using engine::Node;

engine::Tween PopIn(MaybeNode node, float seconds, float delay) {
  Node* target = node;
  if (!target) return {};
  engine::KillTweens(*target);
  // Set at once, which keeps the node invisible during the delay.
  target->SetLocalScale(kZero);
  return TweenScale(*target, kOne, seconds).SetEase(Ease::OutBack).SetDelay(delay);
}

engine::Tween Punch(MaybeNode node) {
  Node* target = node;
  if (!target) return {};
  engine::KillTweens(*target);
  // A punch that was cut short may have left the node at an odd size.
  target->SetLocalScale(kOne);
  return TweenPunchScale(*target, Vec3(0.2f), 0.2f).SetEase(Ease::OutBack);
}

}  // namespace emberwick::framework
