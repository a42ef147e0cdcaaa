#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace gleam::testing {

// A node that writes what happens to it into a shared log.
class RecorderNode : public Node {
  public:
    RecorderNode(std::string name, std::vector<std::string>* log)
        : Node(std::move(name)), log_(log) {}

    void note(const std::string& what) { log_->push_back(name() + ":" + what); }

  protected:
    void _enter_tree() override { note("enter"); }
    void _ready() override { note("ready"); }
    void _exit_tree() override { note("exit"); }
    void _process(double) override { note("process"); }

  private:
    std::vector<std::string>* log_;
};

}  // namespace gleam::testing
