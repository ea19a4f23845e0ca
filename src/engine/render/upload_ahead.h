// Taking back what a screen asked the card to take ahead of drawing it.
#pragma once

#include "engine/render/texture.h"

namespace emberwick::engine {

// Withdraws one ask of Texture::UploadSoon, for a screen that closes before the screens it asked for have opened. A
// picture that nobody else still asks for then stays off the card until something draws it or asks again; one already
// on its way finishes, since its rows wait in memory until it does.
void WithdrawUpload(const TexturePtr& texture);

}  // namespace emberwick::engine
