#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tessaron::cli {

// A JSON value for the command line's output. Objects keep their keys in the
// order they were set. Strings hold the files' 8-bit text (Windows-1252) and
// are written as UTF-8.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;  // null
    Json(std::nullptr_t) {}
    Json(bool b) : v_(b) {}
    Json(int i) : v_(std::int64_t(i)) {}
    Json(unsigned i) : v_(std::int64_t(i)) {}
    Json(long i) : v_(std::int64_t(i)) {}
    Json(unsigned long i) : v_(std::int64_t(i)) {}
    Json(long long i) : v_(std::int64_t(i)) {}
    Json(unsigned long long i) : v_(std::int64_t(i)) {}
    Json(double d) : v_(d) {}
    Json(const char* s) : v_(std::string(s)) {}
    Json(std::string s) : v_(std::move(s)) {}
    Json(std::string_view s) : v_(std::string(s)) {}

    // Text that is UTF-8 already, such as a path on disk: written as it is.
    static Json utf8(std::string s) { Json j; j.v_ = Utf8{std::move(s)}; return j; }
    static Json array(Array items = {}) { Json j; j.v_ = std::move(items); return j; }
    static Json object(Object members = {}) { Json j; j.v_ = std::move(members); return j; }
    static Json strings(const std::vector<std::string>& items) { return array(Array(items.begin(), items.end())); }
    // An array of count items, each made only when it is written: the output
    // of a large document takes the memory of one item at a time.
    static Json stream(std::size_t count, std::function<Json(std::size_t)> item) {
        Json j;
        j.v_ = Stream{count, std::move(item)};
        return j;
    }

    // On an array: append. On an object: set (replacing an existing key).
    Json& push(Json item);
    Json& set(const std::string& key, Json value);

    void write(std::ostream& out, int indent = 2) const;
    std::string dump(int indent = 2) const;

private:
    struct Utf8 {
        std::string text;
    };
    struct Stream {
        std::size_t count;
        std::function<Json(std::size_t)> item;
    };
    void write(std::ostream& out, int indent, int depth) const;
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Utf8, Array, Object, Stream> v_;
};

}  // namespace tessaron::cli
