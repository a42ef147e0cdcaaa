#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/gl_api.h"

namespace gleam {

// One corner of a triangle as the shaders read it: output pixels, texture coordinates, a tint in
// bytes (as SDL quantises its vertex colours) and whether the texture is ignored.
struct GlVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    uint8_t rgba[4] = {255, 255, 255, 255};
    uint8_t solid = 0;
    uint8_t padding[3] = {};
};

// Triangles gathered until the texture, blending or clip changes, then drawn in one call. ES 2
// indexes with 16 bits, so a batch holds at most 65536 vertices.
class GlBatch {
  public:
    static constexpr size_t kMostVertices = 65536;

    GlBatch() = default;
    ~GlBatch();
    GlBatch(const GlBatch&) = delete;
    GlBatch& operator=(const GlBatch&) = delete;

    // Makes the vertex and index buffers; after a lost context, again.
    void create();
    void abandon() { vertex_buffer_ = index_buffer_ = 0; }
    // Points the attributes at the vertex buffer (once per frame: another user of the context may
    // have moved them).
    void bind_attributes();

    bool empty() const { return indices_.empty(); }
    bool fits(size_t more_vertices) const {
        return vertices_.size() + more_vertices <= kMostVertices;
    }
    // The index the next added vertex gets.
    uint16_t next_index() const { return static_cast<uint16_t>(vertices_.size()); }
    void add_vertex(const GlVertex& v) { vertices_.push_back(v); }
    void add_index(uint16_t i) { indices_.push_back(i); }
    // Issues the triangles gathered (with whatever texture, blending and scissor are bound) and
    // empties the batch. True when there were any.
    bool draw();

  private:
    GLuint vertex_buffer_ = 0;
    GLuint index_buffer_ = 0;
    std::vector<GlVertex> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace gleam
