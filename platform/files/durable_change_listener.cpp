/*
 * Holds one process-wide listener, which is called directly on the notifying thread, or skipped
 * when null.
 */
#include "platform/files/durable_file.h"

namespace gleam {

namespace {
DurableChangeListener listener_ = nullptr;
}  // namespace

void set_durable_change_listener(DurableChangeListener listener) {
    listener_ = listener;
}

void notify_durable_change(const std::filesystem::path& changed) {
    if (listener_ != nullptr) {
        listener_(changed);
    }
}

}  // namespace gleam
