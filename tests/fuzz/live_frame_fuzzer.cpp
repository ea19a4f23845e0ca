// Feeds arbitrary bytes to the TCP frame reader, in pieces, and whatever it finds to the message decoder.
#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdlib>

#include "protocol/frame.h"

using namespace emberwick::protocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const google::protobuf::LogSilencer quiet;
  FuzzedDataProvider input(data, size);
  FrameReader reader;
  std::string sent;
  std::string found;

  while (input.remaining_bytes() > 0) {
    // Raw bytes alone would seldom get past the length field.
    const Opcode opcode = LiveTypes()[input.ConsumeIntegralInRange<size_t>(0, LiveTypes().size() - 1)].opcode;
    std::string piece = input.ConsumeRandomLengthString(64);
    if (input.ConsumeBool()) piece = EncodeFrame(opcode, piece);
    sent += piece;
    reader.Append(piece);

    while (const auto frame = reader.Next()) {
      found += EncodeFrame(frame->opcode, frame->body);
      if (const auto message = Decode(Set::Live, frame->opcode, frame->body)) Describe(*message);
    }
  }
  // The reader may stop early, but never invents, loses or reorders a byte.
  if (!sent.starts_with(found)) std::abort();
  return 0;
}
