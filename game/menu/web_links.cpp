/*
 * Maps each link of the main menu to its fixed address and asks the platform to open it.
 * open_web_link looks the address up through web_address, so both use the same table.
 */
#include "game/menu/web_links.h"

#include <array>
#include <iostream>
#include <string>

#include "engine/world/world.h"

namespace gleam {

namespace {

struct Address {
    WebLink link;
    std::string_view url;
};

// The services' own home pages stand in until the studio's pages exist.
constexpr std::array<Address, 5> kAddresses = {{
    {WebLink::android_store, "https://play.google.com/store/apps"},
    {WebLink::ios_store, "https://www.apple.com/app-store/"},
    {WebLink::donation, "https://www.buymeacoffee.com/"},
    {WebLink::community, "https://discord.com/"},
    {WebLink::video_channel, "https://www.youtube.com/"},
}};

}  // namespace

// Searches the table in order and gives an empty view when a link has no row, so a new WebLink
// value needs a row and a larger array count.
std::string_view web_address(WebLink link) {
    for (const Address& entry : kAddresses) {
        if (entry.link == link) {
            return entry.url;
        }
    }
    return {};
}

// A failed opening is printed and not reported back to the caller.
void open_web_link(World& world, WebLink link) {
    const std::string url(web_address(link));
    if (!world.os().open_url(url)) {
        std::cout << "Could not open " << url << "\n";
    }
}

}  // namespace gleam
