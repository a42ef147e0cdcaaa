#pragma once

#include <string_view>

namespace gleam {

class World;

// The pages the main menu's link buttons open. The addresses are fixed here and nowhere else:
// nothing a player types and nothing a save holds can change where a button leads.
enum class WebLink { android_store, ios_store, donation, community, video_channel };

std::string_view web_address(WebLink link);

// Asks the platform to open the link's page in the system browser. The headless game opens
// nothing and prints the address instead.
void open_web_link(World& world, WebLink link);

}  // namespace gleam
