/*
 * Logs each requested address in call order and reports success.
 */
#include "engine/os/recording_os.h"

namespace gleam {

bool RecordingOs::open_url(const std::string& url) {
    urls_.push_back(url);
    return true;
}

}  // namespace gleam
