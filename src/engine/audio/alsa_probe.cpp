#include "engine/audio/alsa_probe.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace emberwick::engine {
namespace {

// The handler takes no context, and the audio subsystem may report from a thread of its own.
std::mutex g_keptMutex;
std::string g_kept;

// Formats a message as ALSA's own handler does.
void Keep(const char* file, int line, const char* function, int error, const char* format, ...) {
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  char where[512];
  std::snprintf(where, sizeof where, "ALSA lib %s:%i:(%s) ", file, line, function);
  const std::scoped_lock lock(g_keptMutex);
  g_kept += where;
  g_kept += text;
  if (error != 0) g_kept += std::string(": ") + snd_strerror(error);
  g_kept += '\n';
}

}  // namespace

AlsaProbe::AlsaProbe() { snd_lib_error_set_handler(&Keep); }

AlsaProbe::~AlsaProbe() {
  snd_lib_error_set_handler(nullptr);
  std::string kept;
  {
    const std::scoped_lock lock(g_keptMutex);
    kept.swap(g_kept);
  }
  if (!kept.empty() && HasSoundCard()) std::fputs(kept.c_str(), stderr);
}

bool AlsaProbe::HasSoundCard() {
  int card = -1;
  return snd_card_next(&card) == 0 && card >= 0;
}

}  // namespace emberwick::engine
