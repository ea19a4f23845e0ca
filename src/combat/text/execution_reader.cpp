/*
 * Builds an ExecutionObject from an "execution" block: the block's own line gives the name and
 * length, each line beneath it becomes one clip, and the points beneath an item clip become its
 * points. Each of these lines gets a LineReader, which is handed down to the functions that know
 * the line's parts. Bare words are taken in the order of the Argument calls, while keys may be
 * read in any order. Finish refuses what nobody has asked for, so it has to follow the last read
 * of its line.
 */
#include "combat/text/asset_readers.h"
#include "combat/text/line_reader.h"

namespace emberwick::combat {
namespace {

// Long enough for a hit area to meet several physics steps. A clip without any length would ignore its start time.
constexpr float kDefaultClipLength = 0.1f;

// Without effect= the position stays 0 and is stored as such, while a written effect=0 is refused.
// With effect=2 the event holds the enum value 2.
void ReadEffectChoice(LineReader& line, ActionEventData& event) {
  int32_t position = 0;
  if (line.Read("effect", position) && position < 1) line.Fail("effects are counted from 1");
  event.EffectApply = static_cast<EffectApplyType>(position);
}

CtrlPoint ReadPoint(const Outline& source) {
  if (source.Word(0) != "point") source.Fail("only points belong beneath an item");
  LineReader line(source);
  CtrlPoint point{.position = line.Argument<Vec3>("a position")};
  const bool hasIn = line.Read("in", point.inTangent);
  const bool hasOut = line.Read("out", point.outTangent);
  // A tangent makes the point a bezierCorner, but type= is read afterwards and so overrides that
  // choice.
  if (hasIn || hasOut) point.type = BezierPointType::bezierCorner;
  line.Read("type", point.type);
  line.Finish();
  return point;
}

void ReadShape(LineReader& line, CollisionExecuteData& item) {
  const bool isSphere = line.Read("sphere", item.Radius);
  const bool isBox = line.Read("box", item.Size);
  const bool isHarmless = line.Flag("harmless");
  // The three answers add up as 0 or 1 each, so none at all gives 0, sphere= with box= gives 2,
  // and both are refused.
  if (isSphere + isBox + isHarmless != 1) line.Fail("an item needs one of sphere=, box= and harmless");
  item.Shape = isSphere ? CollisionShape::Sphere : isBox ? CollisionShape::Box : CollisionShape::Custom;
  // Asked for boxes only, so that Finish refuses center= on any other shape.
  if (isBox) line.Read("center", item.Center);
}

void ReadItem(LineReader& line, const Outline& source, CollisionExecuteData& item) {
  item.MoveType = line.Argument<CollisionMoveType>("a move type");
  ReadShape(line, item);
  line.Read("show", item.ObjAsset);
  if (item.ShowSpeed() && (!line.Read("speed", item.Speed) || item.Speed <= 0)) {
    line.Fail("a flying item needs speed= above 0");
  }
  if (item.ShowDistance()) line.Read("distance", item.FlyDistance);
  // Both kinds of distance share one key. An item that shows neither never asks for it, and Finish
  // then refuses distance=.
  if (item.ShowRangeDistance()) line.Read("distance", item.RangeDistance);
  // An item either starts another execution or applies an effect. With follow-up= present, effect=
  // and hits= are never asked for and count as mistakes.
  if (line.Read("follow-up", item.ActionData.NewExecution)) {
    item.ActionData.ActionEventType = FireEventType::TriggerNewExecution;
  } else {
    ReadEffectChoice(line, item.ActionData);
    line.Read("hits", item.MaxCollisionLayer);
  }
  for (const Outline& point : source.children) item.Points.push_back(ReadPoint(point));
}

void ReadClipKind(LineReader& line, const Outline& source, ExecuteClipData& clip) {
  const std::string_view keyword = source.Word(0);
  if (keyword == "item") {
    clip.ExecuteClipType = ExecuteClipType::CollisionExecute;
    ReadItem(line, source, clip.CollisionExecuteData);
  } else if (keyword == "apply") {
    clip.ExecuteClipType = ExecuteClipType::ActionEvent;
    ReadEffectChoice(line, clip.ActionEventData);
  } else if (keyword == "follow-up") {
    clip.ExecuteClipType = ExecuteClipType::ActionEvent;
    clip.ActionEventData.ActionEventType = FireEventType::TriggerNewExecution;
    clip.ActionEventData.NewExecution = line.Argument("an execution");
  } else if (keyword == "animation") {
    clip.ExecuteClipType = ExecuteClipType::Animation;
  } else if (keyword == "sound") {
    clip.ExecuteClipType = ExecuteClipType::Audio;
    clip.AudioData.AudioClip = line.Argument("a sound");
  } else if (keyword == "particles") {
    clip.ExecuteClipType = ExecuteClipType::ParticleEffect;
    // The root point stands unless attach= replaces it, as Read leaves an absent key's field
    // alone.
    clip.ParticleEffectData = {line.Argument("a particle effect"), EAttachPointType::RootPoint};
    line.Read("attach", clip.ParticleEffectData.AttachPointType);
  } else {
    line.Fail("\"" + std::string(keyword) + "\" is not a clip");
  }
}

ExecuteClipData ReadClip(const Outline& source, float totalTime) {
  LineReader line(source);
  ExecuteClipData clip;
  ReadClipKind(line, source, clip);
  float length = kDefaultClipLength;
  line.Read("at", clip.StartTime);
  line.Read("for", length);
  // Must come after at= and for= are read, or both would be refused as unknown keys.
  line.Finish(clip.CollisionExecuteData.ShowPoints());
  // Only the start is held against the execution's length. In one of 2 seconds, at=2 is refused,
  // while at=1.95 without for= passes and ends at 2.05.
  if (clip.StartTime >= totalTime) {
    line.Fail("the clip starts at or after the end of its execution, and would never play");
  }
  if (length <= 0) line.Fail("for= must be above 0");
  clip.EndTime = clip.StartTime + length;
  return clip;
}

}  // namespace

ExecutionObject ReadExecution(const Outline& block) {
  if (block.Word(0) != "execution") block.Fail("not an execution");
  LineReader line(block);
  ExecutionObject execution;
  execution.Id = line.Argument("a name");
  execution.TotalTime = line.Argument<float>("a length in seconds");
  // Lines beneath are allowed here because the loop below reads each of them as a clip.
  line.Finish(true);
  for (const Outline& clip : block.children) execution.ExecuteClips.push_back(ReadClip(clip, execution.TotalTime));
  return execution;
}

}  // namespace emberwick::combat
