/*
 * Sends error text to the log with its source place; a failed assertion is written first and then
 * aborts the process.
 */
#include "engine/core/Error.h"

#include <cstdlib>
#include <string>

namespace eng::detail {

namespace {
std::string PlaceText(const std::source_location& place) {
    std::string_view file = place.file_name();
    // Keeps only the file name: "engine/core/Error.cpp" becomes "Error.cpp", and a name without a
    // slash stays whole.
    if (auto slash = file.find_last_of('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    return fmt::format("{}:{}", file, place.line());
}
} // namespace

void WriteError(std::string_view text, const std::source_location& place) {
    std::string line = "[ERROR] ";
    line += text;
    Log::Write(Log::Level::Error, line, PlaceText(place));
}

void AssertFailed(std::string_view text, const std::source_location& place) {
    WriteError(text, place);
    std::abort();
}

} // namespace eng::detail
