#include "game/art/raster.h"

#include <algorithm>
#include <cmath>

namespace gleam::raster {

void blend_pixel(Image& image, int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || color.a <= 0.0f) {
        return;
    }
    if (color.a >= 1.0f) {
        image.set_pixel(x, y, color);
        return;
    }
    Color under = image.pixel(x, y);
    float out_a = color.a + under.a * (1.0f - color.a);
    auto mix = [&](float top, float bottom) {
        return (top * color.a + bottom * under.a * (1.0f - color.a)) / out_a;
    };
    image.set_pixel(x, y,
                    {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), out_a});
}

void fill_rect(Image& image, int x, int y, int w, int h, Color color) {
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            blend_pixel(image, px, py, color);
        }
    }
}

void fill_ellipse(Image& image, double cx, double cy, double rx, double ry, Color color) {
    if (rx <= 0.0 || ry <= 0.0) {
        return;
    }
    int y0 = static_cast<int>(std::floor(cy - ry));
    int y1 = static_cast<int>(std::ceil(cy + ry));
    int x0 = static_cast<int>(std::floor(cx - rx));
    int x1 = static_cast<int>(std::ceil(cx + rx));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            double dx = (x + 0.5 - cx) / rx;
            double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) {
                blend_pixel(image, x, y, color);
            }
        }
    }
}

void draw_line(Image& image, int x0, int y0, int x1, int y1, Color color) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        blend_pixel(image, x0, y0, color);
        if (x0 == x1 && y0 == y1) {
            return;
        }
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

double dither_threshold(int x, int y) {
    static constexpr int bayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (bayer[y & 3][x & 3] + 0.5) / 16.0;
}

void vertical_gradient(Image& image, int x, int y, int w, int h, std::span<const Color> stops,
                       int bands) {
    if (stops.empty() || h <= 0) {
        return;
    }
    bands = std::max(bands, 2);
    auto color_at = [&](double t) {
        if (stops.size() == 1) {
            return stops.front();
        }
        double pos = t * static_cast<double>(stops.size() - 1);
        size_t i = std::min(static_cast<size_t>(pos), stops.size() - 2);
        return lerp(stops[i], stops[i + 1], pos - static_cast<double>(i));
    };
    for (int py = 0; py < h; ++py) {
        double t = h == 1 ? 0.0 : static_cast<double>(py) / (h - 1);
        double level = t * (bands - 1);
        int low = static_cast<int>(level);
        double frac = level - low;
        for (int px = 0; px < w; ++px) {
            int band = frac > dither_threshold(x + px, y + py) ? low + 1 : low;
            band = std::min(band, bands - 1);
            blend_pixel(image, x + px, y + py, color_at(static_cast<double>(band) / (bands - 1)));
        }
    }
}

void blit(Image& dst, const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        for (int sx = 0; sx < src.width; ++sx) {
            blend_pixel(dst, x + sx, y + sy, src.pixel(sx, sy));
        }
    }
}

void blit_wrapped_x(Image& dst, const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        for (int sx = 0; sx < src.width; ++sx) {
            int dx = ((x + sx) % dst.width + dst.width) % dst.width;
            blend_pixel(dst, dx, y + sy, src.pixel(sx, sy));
        }
    }
}

Image horizontal_strip(std::span<const Image> frames) {
    if (frames.empty()) {
        return {};
    }
    int w = frames.front().width;
    Image sheet(w * static_cast<int>(frames.size()), frames.front().height);
    for (size_t i = 0; i < frames.size(); ++i) {
        blit(sheet, frames[i], w * static_cast<int>(i), 0);
    }
    return sheet;
}

void shaded_ellipse(Image& image, double cx, double cy, double rx, double ry,
                    const pal::Ramp& ramp) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            double dx = (x + 0.5 - cx) / rx;
            double dy = (y + 0.5 - cy) / ry;
            double r2 = dx * dx + dy * dy;
            if (r2 > 1.0) {
                continue;
            }
            // Toward the lower right is positive; the rim darkens a little everywhere.
            double side = (dx + dy) * 0.7071 + 0.25 * r2;
            double jitter = (dither_threshold(x, y) - 0.5) * 0.25;
            double s = side + jitter;
            Color c = s < -0.3 ? ramp.light : s < 0.45 ? ramp.mid : ramp.dark;
            blend_pixel(image, x, y, c);
        }
    }
}

void shaded_rect(Image& image, int x, int y, int w, int h, const pal::Ramp& ramp) {
    fill_rect(image, x, y, w, h, ramp.mid);
    fill_rect(image, x, y, w, 1, ramp.light);
    fill_rect(image, x, y, 1, h, ramp.light);
    fill_rect(image, x, y + h - 1, w, 1, ramp.dark);
    fill_rect(image, x + w - 1, y, 1, h, ramp.dark);
}

void add_glow(Image& image, Color color, int radius) {
    Image source = image;
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < source.width && y < source.height &&
               source.rgba[(static_cast<size_t>(y) * source.width + x) * 4 + 3] >= 128;
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (source.rgba[(static_cast<size_t>(y) * source.width + x) * 4 + 3] > 0) {
                continue;
            }
            int nearest = radius + 1;
            for (int oy = -radius; oy <= radius; ++oy) {
                for (int ox = -radius; ox <= radius; ++ox) {
                    int d = std::max(std::abs(ox), std::abs(oy));
                    if (d < nearest && opaque(x + ox, y + oy)) {
                        nearest = d;
                    }
                }
            }
            if (nearest <= radius) {
                float strength = 0.55f * static_cast<float>(radius + 1 - nearest) / (radius + 1);
                blend_pixel(image, x, y, pal::with_alpha(color, strength));
            }
        }
    }
}

Image to_sepia(const Image& image) {
    Image out = image;
    Color dark = Color::rgb8(60, 40, 28);
    Color light = Color::rgb8(236, 210, 160);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Color c = image.pixel(x, y);
            double luma = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
            Color tone = lerp(dark, light, luma);
            tone.a = c.a;
            out.set_pixel(x, y, tone);
        }
    }
    return out;
}

}  // namespace gleam::raster
