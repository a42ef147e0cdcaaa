/*
 * Reads the system clock as fractional seconds since the Unix epoch.
 */
#include "engine/time/system_clock.h"

#include <chrono>

namespace gleam {

double SystemClock::unix_time() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace gleam
