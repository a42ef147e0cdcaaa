#pragma once

namespace gleam {

// Where the console lines of this run go. A window program has no console of its own: a windowed
// game writes them to console.log in its data folder (the last run's only, for a player to send
// along with a report), while a headless run or a tool writes to what started it, a shell's
// pipe or file or the console of the command prompt it was typed in.
void route_console(bool windowed);

}  // namespace gleam
