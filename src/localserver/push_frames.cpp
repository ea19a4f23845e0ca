/*
 * Encodes outgoing messages and catches the std::length_error raised by one that does not fit a
 * frame. EncodePush then splits a package list or gives an empty string, so its result may hold
 * one frame, several in a row, or none. EncodeReply keeps the answer but empties it down to an id
 * and a failure code, because the request still needs one.
 */
#include "localserver/push_frames.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/console.h"
#include "protocol/frame.h"
#include "protocol/live/error_code.h"
#include "protocol/live/items.h"

namespace emberwick::localserver {
namespace {

using protocol::Message;

// The first stacks of a package in the list, the rest one by one, as the client adds them after it.
std::string SplitPackage(const live::S2C_Package_ItemInfo& package) {
  // Room for the opcode and each entry's tag and length.
  constexpr size_t kFrameRoom = protocol::kMaxFrameLength - 16;
  constexpr size_t kEntryOverhead = 4;
  live::S2C_Package_ItemInfo first;
  first.set_rpcid(package.rpcid());
  size_t size = 0;
  int taken = 0;
  for (; taken < package.itemlist_size(); ++taken) {
    size += package.itemlist(taken).ByteSizeLong() + kEntryOverhead;
    // The size is checked before the entry is copied, so the entry that crosses the limit stays
    // out and `taken` is its index, where the second loop picks up. An entry of 100 bytes counts
    // as 104.
    if (size > kFrameRoom) break;
    *first.add_itemlist() = package.itemlist(taken);
  }
  std::string frames = protocol::EncodeFrame(first);
  for (int rest = taken; rest < package.itemlist_size(); ++rest) {
    live::S2C_Package_Add added;
    *added.mutable_iteminfo() = package.itemlist(rest);
    frames += protocol::EncodeFrame(added);
  }
  return frames;
}

}  // namespace

std::string EncodePush(const Message& push) {
  try {
    return protocol::EncodeFrame(push);
  } catch (const std::length_error&) {
    if (const auto* package = dynamic_cast<const live::S2C_Package_ItemInfo*>(&push)) return SplitPackage(*package);
    console::Error(fmt::format("{} is too long to send, and is left out", protocol::TypeOf(push).name));
    return {};
  }
}

std::string EncodeReply(const protocol::MessageType& type, Message& reply, int32_t rpcId, int32_t error) {
  type.setRpcId(reply, rpcId);
  type.setError(reply, error);
  try {
    return protocol::EncodeFrame(reply);
  } catch (const std::length_error&) {
    console::Error(fmt::format("{} is too long to send, and is answered with a failure", type.name));
    // Clear wipes the id along with the content, so it has to be set again.
    reply.Clear();
    type.setRpcId(reply, rpcId);
    type.setError(reply, live::ErrorCode::ERR_NetWorkError);
    return protocol::EncodeFrame(reply);
  }
}

}  // namespace emberwick::localserver
