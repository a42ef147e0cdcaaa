#pragma once

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "engine/image.h"

namespace gleam::testing {

// How far two pictures of the same size lie apart.
struct PictureDifference {
    double mean = 0.0;       // of every channel's absolute difference, in bytes
    double share_off = 0.0;  // of pixels with a channel more than the tolerance apart
    int largest = 0;         // channel difference
    int first_off_x = -1;    // the first pixel beyond the tolerance, for the failure message
    int first_off_y = -1;
};

inline std::ostream& operator<<(std::ostream& os, const PictureDifference& d) {
    return os << "mean " << d.mean << ", " << d.share_off * 100.0 << "% of pixels off, largest "
              << d.largest << ", first at (" << d.first_off_x << "," << d.first_off_y << ")";
}

inline PictureDifference compare_pictures(const Image& a, const Image& b, int tolerance) {
    PictureDifference d;
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) {
        d.mean = d.share_off = 1e9;
        return d;
    }
    double sum = 0.0;
    size_t off = 0;
    const size_t pixels = a.rgba.size() / 4;
    for (size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            const int diff = std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
            sum += diff;
            worst = std::max(worst, diff);
        }
        d.largest = std::max(d.largest, worst);
        if (worst > tolerance) {
            if (off++ == 0) {
                d.first_off_x = static_cast<int>(i % a.width);
                d.first_off_y = static_cast<int>(i / a.width);
            }
        }
    }
    d.mean = sum / (pixels * 4.0);
    d.share_off = static_cast<double>(off) / pixels;
    return d;
}

}  // namespace gleam::testing
