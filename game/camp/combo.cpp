/*
 * Drains the combo meter and reports the flame's lighting or dousing just on the frame where its
 * state changes.
 */
#include "game/camp/combo.h"

#include "game/core/numberize.h"

namespace gleam {

Combo::Change Combo::drain(double seconds) {
    meter_.drain(seconds);
    const bool lit = meter_.lit();
    if (lit == lit_) {
        return Change::None;
    }
    lit_ = lit;
    return lit ? Change::Lit : Change::Doused;
}

std::string Combo::label_text() const {
    return real_to_display_text(boost_) + "x";
}

}  // namespace gleam
