/*
 * Checks JSON syntax, nesting depth and object size in one pass, without building the document.
 * The parser reports each element to ShapeGuard, where a false return stops the parse and
 * `problem` carries the reason back to check_json_shape.
 */
#include "game/data/json_shape_guard.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace gleam {

namespace {

using Json = nlohmann::ordered_json;

// Streams the document and stops at the first syntax error or exceeded limit.
class ShapeGuard {
  public:
    std::string problem;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }

    bool start_object(std::size_t) { return enter(); }
    bool end_object() { return leave(); }
    bool start_array(std::size_t) { return enter(); }
    bool end_array() { return leave(); }

    bool key(Json::string_t&) {
        // Counts key occurrences, so a repeated key counts again. Key 4096 passes and key 4097
        // stops the parse.
        if (++key_counts_.back() > kMaxJsonObjectKeys) {
            problem = "an object has more than " + std::to_string(kMaxJsonObjectKeys) + " keys";
            return false;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        problem = error.what();
        return false;
    }

  private:
    // One counter per open container, innermost last, so the size is the current depth. Arrays
    // push one too, though it stays 0, which lets enter and leave treat both alike.
    std::vector<std::size_t> key_counts_;

    bool enter() {
        key_counts_.push_back(0);
        // Tested after the push, so 64 open levels pass and the 65th is refused.
        if (key_counts_.size() > kMaxJsonDepth) {
            problem = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        return true;
    }

    bool leave() {
        key_counts_.pop_back();
        return true;
    }
};

}  // namespace

std::string check_json_shape(std::string_view text) {
    ShapeGuard guard;
    if (Json::sax_parse(text, &guard)) {
        return {};
    }
    // An empty result means success, so a failure without a recorded reason still needs some text.
    return guard.problem.empty() ? "not valid JSON" : guard.problem;
}

}  // namespace gleam
