#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/gl/gl_renderer.h"
#include "tests/gl/egl_context.h"

namespace gleam::testing {

// A GL ES 2 context with a 540 x 960 "window" and a GlRenderer in it, or a skipped test where
// this machine can make no GL context at all.
class GlFixture : public ::testing::Test {
  protected:
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;

    void SetUp() override { open(EglContext::Api::Gles2, kWindowWidth, kWindowHeight); }

    void open(EglContext::Api api, int width, int height) {
        renderer_.reset();
        context_.reset();
        std::string error;
        context_ = EglContext::create(width, height, api, error);
        if (!context_) {
            GTEST_SKIP() << "no GL context can be made here: " << error;
        }
        renderer_ = GlRenderer::create(error);
        ASSERT_NE(renderer_, nullptr) << error;
        renderer_->set_drawable_size(width, height);
    }

    void TearDown() override {
        renderer_.reset();
        context_.reset();
    }

    GlRenderer& gl() { return *renderer_; }

    std::unique_ptr<EglContext> context_;
    std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace gleam::testing
