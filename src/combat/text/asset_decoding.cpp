/*
 * Gives the three asset types their Decode functions, which share one helper that parses the file
 * and hands its first block to the reader of that type.
 */
#include "combat/text/asset_readers.h"

namespace emberwick::combat {
namespace {

template <class Asset>
engine::AssetPtr<Asset> DecodeWith(Asset (*read)(const Outline&), const engine::AssetFile& file) {
  // The parsed outline lives only until this statement ends, so a reader must copy whatever the
  // asset keeps.
  return std::make_shared<const Asset>(read(Outline::Parse(file.bytes).children.at(0)));
}

}  // namespace

engine::AssetPtr<SkillConfigObject> SkillConfigObject::Decode(engine::AssetFile& file) {
  return DecodeWith(ReadSkill, file);
}

engine::AssetPtr<StatusConfigObject> StatusConfigObject::Decode(engine::AssetFile& file) {
  return DecodeWith(ReadStatus, file);
}

engine::AssetPtr<ExecutionObject> ExecutionObject::Decode(engine::AssetFile& file) {
  return DecodeWith(ReadExecution, file);
}

}  // namespace emberwick::combat
