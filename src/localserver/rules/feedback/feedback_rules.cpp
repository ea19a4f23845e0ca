/*
 * Answers the requests to send feedback, list it and show one entry. Each handler builds a
 * short-lived SFeedBackDesk over the player, lets it do the work, and adds a readable message
 * where the desk refuses.
 */
#include <fmt/format.h>

#include "localserver/rules/rules.h"
#include "protocol/live/social.h"
#include "simserver/feedback/feedback_desk.h"

namespace emberwick::localserver {
namespace {

using simserver::feedback::SFeedBackDesk;

int32_t SubmitFeedBack(Play& play, const live::C2S_SubmitFeedBack& request, live::S2C_SubmitFeedBack& reply) {
  namespace feedback = simserver::feedback;
  // The code is returned unchanged beside the message, so the switch only chooses the text.
  const int32_t error = SFeedBackDesk(play.player).Submit(request.title(), request.content(), request.contact());
  switch (error) {
    case ErrorCode::ERR_Success: break;
    case feedback::kFeedBackTooLong:
      // Built from the desk's own constants, so the text follows when a limit changes.
      reply.set_message(fmt::format("A feedback's title holds at most {} characters, its text {} and its contact {}.",
                                    feedback::kLongestTitle, feedback::kLongestContent, feedback::kLongestContact));
      break;
    case feedback::kFeedBackTooMany:
      reply.set_message(fmt::format("A role keeps at most {} feedbacks.", feedback::kMostKept));
      break;
    // Catches every remaining refusal, so a new error code from Submit needs its own case or it
    // gets this text.
    default: reply.set_message("A feedback needs a title and a text.");
  }
  return error;
}

int32_t ListFeedBack(Play& play, const live::C2S_GetFeedBackList&, live::S2C_GetFeedBackList& reply) {
  SFeedBackDesk(play.player).ListIn(reply);
  return ErrorCode::ERR_Success;
}

int32_t ShowFeedBack(Play& play, const live::C2S_GetFeedBackDetail& request, live::S2C_GetFeedBackDetail& reply) {
  const int32_t error = SFeedBackDesk(play.player).DetailIn(request.feedbackid(), reply);
  // The message is set on failure alone; a found entry is filled in by DetailIn.
  if (error != ErrorCode::ERR_Success) reply.set_message("The role sent no such feedback.");
  return error;
}

}  // namespace

// Feedback: kept with the role, and answered a minute after it came.
void AddFeedBackService(ServiceBook& services) {
  services.rules.Add(SubmitFeedBack);
  services.rules.Add(ListFeedBack);
  services.rules.Add(ShowFeedBack);
}

}  // namespace emberwick::localserver
