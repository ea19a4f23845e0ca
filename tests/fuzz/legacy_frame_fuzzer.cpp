// Feeds arbitrary bytes to both readers of the legacy frame.
#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdlib>

#include "engine/base/console.h"
#include "protocol/little_endian.h"
#include "protocol/loopback/legacy_frame.h"
#include "protocol/loopback/message_creater.h"
#include "protocol/loopback/message_processer.h"

using namespace emberwick::protocol;

namespace {

// Keyed by opcode, so whichever type the loop below picks from LegacyTypes has its builder.
BuilderTable EveryBuilder() {
  BuilderTable builders;
  for (const MessageType& type : LegacyTypes()) builders[type.opcode] = std::make_shared<MessageBuilder>(type);
  return builders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One parser serves every input of the process, which is why each run calls Init before its
  // first piece.
  static MessageCreater parser(EveryBuilder());
  const google::protobuf::LogSilencer quiet;
  const emberwick::console::Capture log;
  FuzzedDataProvider input(data, size);
  parser.Init();

  while (input.remaining_bytes() > 0) {
    const Opcode opcode = LegacyTypes()[input.ConsumeIntegralInRange<size_t>(0, LegacyTypes().size() - 1)].opcode;
    const std::string body = input.ConsumeRandomLengthString(64);
    std::string piece;
    if (input.ConsumeBool()) {
      // The length counts the header as well as the body, which at 64 bytes at most leaves the sum
      // well inside sixteen bits.
      AppendLittleEndian(piece, static_cast<uint16_t>(kLegacyHeaderSize + body.size()));
      AppendLittleEndian(piece, opcode);
    }
    piece += body;

    parser.AddMessage(piece);
    parser.Work();
    // Only the start of a frame that can still be completed may stay behind.
    const std::string_view rest = parser.GetData();
    // With a length field of 10, nine bytes may wait for more, but ten abort the run, since a
    // whole frame was left unread.
    if (rest.size() >= MessageCreater::TYPESIZE && rest.size() >= ReadLittleEndian<uint16_t>(rest)) std::abort();

    // This reader sees the piece alone, without what earlier pieces left behind.
    if (const auto frame = ReadLegacyFrame(piece)) parser.ParseMessage(frame->opcode, frame->body);
    MessageProcesser::Instance().Update();
  }
  return 0;
}
