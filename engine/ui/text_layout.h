#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_service.h"

namespace gleam {

class TextCache;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Splits at newlines and, when `max_width` is positive, between words so that no line is wider
// than it (a single word wider than the line keeps a line of its own).
std::vector<std::string> wrap_text(std::string_view text, const FontStyle& style, double max_width,
                                   TextCache& cache);

double align_offset(HAlign align, double content, double room);
double align_offset(VAlign align, double content, double room);

}  // namespace gleam
