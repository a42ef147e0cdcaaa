/*
 * Gathers vertices and 16-bit indices in memory and sends them to the GPU as one indexed triangle
 * draw. The buffers are made first, then tied to the shader's attribute slots; drawing fills
 * whichever buffers are bound, so the binding has to come before it in a frame. The GL context
 * must be current for all of this and for the destructor.
 */
#include "platform/gl/gl_batch.h"

#include <cstddef>

#include "platform/gl/gl_program.h"

namespace gleam {

// An id of zero means never created, or abandoned after a lost context, and then no GL call is
// made.
GlBatch::~GlBatch() {
    if (vertex_buffer_) {
        glDeleteBuffers(1, &vertex_buffer_);
    }
    if (index_buffer_) {
        glDeleteBuffers(1, &index_buffer_);
    }
}

void GlBatch::create() {
    glGenBuffers(1, &vertex_buffer_);
    glGenBuffers(1, &index_buffer_);
    // Room for 256 quads at four vertices and six indices each; larger batches grow the vectors.
    vertices_.reserve(1024);
    indices_.reserve(1536);
}

void GlBatch::bind_attributes() {
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    constexpr GLsizei stride = sizeof(GlVertex);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kTexCoordAttribute);
    glEnableVertexAttribArray(kColorAttribute);
    glEnableVertexAttribArray(kSolidAttribute);
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, x)));
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, u)));
    // Normalised bytes reach the shader as 0.0 to 1.0, so 255 becomes exactly 1.0.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, rgba)));
    glVertexAttribPointer(kSolidAttribute, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, solid)));
}

bool GlBatch::draw() {
    if (indices_.empty()) {
        vertices_.clear();
        return false;
    }
    // Fresh storage each time rather than overwriting what the GPU may still be reading.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
    indices_.clear();
    return true;
}

}  // namespace gleam
