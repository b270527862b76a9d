/*
 * Takes a share plug-in's result message apart, first at each "-" and then, for the reason and
 * data blocks, at ":". For example, "Post-Success-Reason:none" gives the action Post, Success and
 * the reason "none", with the data left empty.
 */
#include "services/sharing/share_callback_object.h"

#include <vector>

#include <cctype>

namespace Quillmoor {
namespace {

/// Every piece between the separators, the empty ones too.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a--b" gives "a", "" and "b". An empty text still gives one empty piece, so the result has a
    // first element.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

ShareResult ResultOf(std::string_view piece) {
    const std::string result = Lower(piece);
    if (result == "success") return ShareResult::Success;
    if (result == "cancelled") return ShareResult::Cancelled;
    return ShareResult::ServerPostError;
}

}  // namespace

std::string ShareCallbackMessage::ReadBlock(std::string_view block, std::string_view name) {
    const std::vector<std::string_view> parts = Pieces(block, ':');
    // A value with a colon of its own makes three parts and reads as "Invalid format".
    if (parts.size() != 2 || Lower(parts[0]) != Lower(name)) return InvalidFormat;
    return std::string(parts[1]);
}

ShareCallbackMessage ShareCallbackMessage::Parse(std::string_view message) {
    ShareCallbackMessage parsed;
    if (message.empty()) return parsed;
    const std::vector<std::string_view> pieces = Pieces(message, '-');
    // Five or more pieces leave the defaults: no action name and ServerPostError.
    if (pieces.size() >= 5) return parsed;
    if (pieces.size() >= 4) parsed.Data = ReadBlock(pieces[3], "Data");
    if (pieces.size() >= 3) parsed.Reason = ReadBlock(pieces[2], "Reason");
    if (pieces.size() >= 2) parsed.Result = ResultOf(pieces[1]);
    parsed.ActionName = std::string(pieces[0]);
    return parsed;
}

}  // namespace Quillmoor
