// The table of formats as the browser page reads it: one JSON array, so that its menu of outputs
// and its list of source formats follow the table as the window's menu does.

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "quiz/formats/format_table.h"

namespace {

using corvella::FormatRow;

// The table's texts are ASCII without quotes or backslashes; these are escaped all the same.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string Flag(bool value) { return value ? "true" : "false"; }

std::string RowJson(const FormatRow& row) {
    return "{\"name\":" + Quoted(row.name) + ",\"style\":" + Quoted(row.style) +
           ",\"menuLabel\":" + Quoted(row.menuLabel) + ",\"extension\":" + Quoted(row.extension) +
           ",\"fileKind\":" + Quoted(row.fileKind) + ",\"sourceKind\":" + Quoted(row.sourceKind) +
           ",\"sentenceName\":" + Quoted(row.sentenceName) +
           ",\"readable\":" + Flag(row.read != nullptr) +
           ",\"writable\":" + Flag(row.write != nullptr) +
           ",\"uses\":{\"title\":" + Flag(row.uses.title) +
           ",\"colours\":" + Flag(row.uses.colours) + ",\"labels\":" + Flag(row.uses.labels) +
           ",\"language\":" + Flag(row.uses.language) + "}}";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* corvella_format_table() {
    static const std::string table = [] {
        std::string json = "[";
        for (const FormatRow& row : corvella::FormatTable()) {
            if (json.size() > 1) json += ',';
            json += RowJson(row);
        }
        return json + "]";
    }();
    return table.c_str();
}
