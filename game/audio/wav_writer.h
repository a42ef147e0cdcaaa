#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace gleam {

// Writes the clip as a 16-bit PCM stereo WAV file. Returns false if the file cannot be written.
bool write_wav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace gleam
