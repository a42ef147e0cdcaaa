/*
 * Turns JSON text into a document while keeping nesting depth and object size within limits.
 * nlohmann's parser reads the text and calls Builder for each value, key and bracket; Builder puts
 * each value straight into its final place and keeps a stack of the containers still open. A
 * handler that returns false stops the parse, and parse_bounded_json() then empties the document
 * and returns the reason.
 */
#include "game/data/bounded_json.h"

#include <utility>
#include <vector>

namespace gleam {

namespace {

using Json = nlohmann::ordered_json;

// Builds the document from the parser's events. nlohmann's own builder inserts every key
// through a search of the object so far, which is quadratic in the key count.
class Builder {
  public:
    Builder(std::size_t text_size, Json& document) : text_size_(text_size), document_(document) {}

    std::string problem;

    bool null() { return place(nullptr) != nullptr; }
    bool boolean(bool value) { return place(value) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return place(value) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t value) { return place(value) != nullptr; }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return place(value) != nullptr;
    }
    bool string(Json::string_t& value) { return place(std::move(value)) != nullptr; }
    bool binary(Json::binary_t&) {
        problem = "binary values are not JSON";
        return false;
    }

    bool start_object(std::size_t) { return enter(Json::object()); }
    bool end_object() { return leave(); }
    bool start_array(std::size_t) { return enter(Json::array()); }
    bool end_array() { return leave(); }

    bool key(Json::string_t& name) {
        Open& open = stack_.back();
        // Counted before appending, so key 1,048,576 is accepted and the next one refused.
        // Repeated keys count too.
        if (++open.keys > kMaxJsonObjectKeys) {
            problem = "an object has more than " + std::to_string(kMaxJsonObjectKeys) + " keys";
            return false;
        }
        auto& entries = open.value->get_ref<Json::object_t&>();
        entries.emplace_back(std::move(name), nullptr);
        // Stays valid until this object's next key, since only appending to the object can move
        // its entries, and the parser delivers the value first.
        slot_ = &entries.back().second;
        return true;
    }

    bool parse_error(std::size_t byte, const std::string&,
                     const nlohmann::detail::exception& error) {
        // The parser counts from 1 and reports one past the end for text that stops early.
        if (byte > text_size_) {
            problem = "truncated at byte " + std::to_string(text_size_);
        } else {
            problem = "not valid JSON at byte " + std::to_string(byte) + " (" + error.what() + ")";
        }
        return false;
    }

  private:
    struct Open {
        Json* value;
        std::size_t keys = 0;
    };

    std::size_t text_size_;
    Json& document_;
    std::vector<Open> stack_;
    Json* slot_ = nullptr;  // where the value after the latest key goes

    // Puts a value where the parse stands: at the root, at the end of the open array, or in the
    // slot left by the latest key. The result is never null.
    template <class V>
    Json* place(V&& value) {
        if (stack_.empty()) {
            document_ = Json(std::forward<V>(value));
            return &document_;
        }
        Json* parent = stack_.back().value;
        if (parent->is_array()) {
            auto& items = parent->get_ref<Json::array_t&>();
            items.emplace_back(std::forward<V>(value));
            return &items.back();
        }
        *slot_ = Json(std::forward<V>(value));
        return slot_;
    }

    // With 64 containers open, the next is refused. The new one is placed before it is pushed, so
    // place() still sees its parent on top. The stacked pointers hold because a parent gains no
    // entries while its child is open.
    bool enter(Json empty) {
        if (stack_.size() >= kMaxJsonDepth) {
            problem = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        stack_.push_back({place(std::move(empty))});
        return true;
    }

    bool leave() {
        stack_.pop_back();
        return true;
    }
};

}  // namespace

std::string parse_bounded_json(std::string_view text, Json& document) {
    document = Json();
    Builder builder(text.size(), document);
    if (Json::sax_parse(text, &builder)) {
        return {};
    }
    document = Json();
    // An empty result means success to the caller, so a failure without a recorded reason still
    // needs a text.
    return builder.problem.empty() ? "not valid JSON" : builder.problem;
}

}  // namespace gleam
