// The execution asset: the timeline that plays when a skill is cast.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/owner/attribute_types.h"
#include "combat/records/ctrl_point.h"
#include "engine/assets/asset.h"
#include "engine/base/maths.h"

namespace emberwick::combat {

enum class ExecuteClipType { CollisionExecute = 0, ActionEvent = 1, Animation = 2, Audio = 3, ParticleEffect = 4 };
enum class ExecutionTargetInputType { None = 0, Target = 1, Point = 2 };
enum class FireEventType { AssignEffect = 0, TriggerNewExecution = 1 };
// Any positive value n stands for the skill's n-th effect.
enum class EffectApplyType : int32_t { AllEffects = 0, Effect1 = 1, Effect2 = 2, Effect3 = 3, Other = 100 };
enum class CollisionExecuteType { OutOfHand = 0, InHand = 1 };
// Sector and Custom have no collider, and touch nothing.
enum class CollisionShape { Sphere = 0, Box = 1, Sector = 2, Custom = 3 };

enum class CollisionMoveType {
  SelectedPosition = 0,
  SelectedDirection = 1,
  TargetFly = 2,
  ForwardFly = 3,
  PathFly = 4,
  SelectedDirectionPathFly = 5,
  TargetDirectionPosition = 6,
};

struct ActionEventData {
  FireEventType ActionEventType = FireEventType::AssignEffect;
  EffectApplyType EffectApply = EffectApplyType::AllEffects;
  std::string NewExecution;  // Address of the follow-up execution.
};

struct CollisionExecuteData {
  // Which of the fields below the move type reads.
  bool ShowRangeDistance() const { return MoveType == CollisionMoveType::TargetDirectionPosition; }
  bool ShowDistance() const { return MoveType == CollisionMoveType::ForwardFly; }
  bool ShowSpeed() const { return MoveType == CollisionMoveType::TargetFly || ShowDistance() || ShowPoints(); }
  bool ShowPoints() const {
    return MoveType == CollisionMoveType::PathFly || MoveType == CollisionMoveType::SelectedDirectionPathFly;
  }

  // A copy of the points that holds their effective tangents.
  std::vector<CtrlPoint> GetCtrlPoints() const;

  CollisionExecuteType ExecuteType = CollisionExecuteType::OutOfHand;
  ActionEventData ActionData;  // What a hit does.
  CollisionShape Shape = CollisionShape::Sphere;
  float Radius = 0;
  Vec3 Center{};
  Vec3 Size{};
  CollisionMoveType MoveType = CollisionMoveType::SelectedPosition;
  std::string ObjAsset;  // Address of the template that shows the item.
  float Speed = 1;
  float FlyDistance = 30;
  float RangeDistance = 3;
  int32_t MaxCollisionLayer = 0;  // Hits before the item ends; 0 for no limit.
  std::vector<CtrlPoint> Points;
};

struct AudioData {
  std::string AudioClip;
};

struct ParticleEffectData {
  std::string ParticleEffectKey;
  EAttachPointType AttachPointType = EAttachPointType::UIPoint;
};

// One entry of the timeline. Its type says which of the records applies.
struct ExecuteClipData {
  float Duration() const { return EndTime - StartTime; }

  float StartTime = 0;  // Seconds, before attack speed.
  float EndTime = 0;
  combat::ExecuteClipType ExecuteClipType = combat::ExecuteClipType::CollisionExecute;
  combat::ActionEventData ActionEventData;
  combat::CollisionExecuteData CollisionExecuteData;
  combat::AudioData AudioData;
  combat::ParticleEffectData ParticleEffectData;
};

struct ExecutionObject {
  static constexpr std::string_view kKind = "execution";
  static engine::AssetPtr<ExecutionObject> Decode(engine::AssetFile& file);

  std::string Id;
  float TotalTime = 0;  // Seconds, before attack speed.
  ExecutionTargetInputType TargetInputType = ExecutionTargetInputType::None;
  std::vector<ExecuteClipData> ExecuteClips;
};

}  // namespace emberwick::combat
