#pragma once

namespace gleam {

class ArtRegistry;

// Each theme file registers its own group of pictures.
void add_currency_icons(ArtRegistry& art);
void add_stat_icons(ArtRegistry& art);
void add_item_icons(ArtRegistry& art);
void add_key_item_icons(ArtRegistry& art);
void add_breakables(ArtRegistry& art);
void add_tools(ArtRegistry& art);
void add_backgrounds(ArtRegistry& art);
void add_ui_art(ArtRegistry& art);
void add_button_faces(ArtRegistry& art);
void add_expedition_art(ArtRegistry& art);
void add_power_up_art(ArtRegistry& art);

}  // namespace gleam
