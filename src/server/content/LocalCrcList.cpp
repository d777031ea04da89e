/*
 * Reads and writes the local list as text, one "name,crc" line per bundle. Save and Append both
 * build their lines with Line, and Load hands the text to Parse, so the two sides must agree on
 * the format. Save replaces the whole list, while Append adds one bundle at the end without
 * reading the others.
 */
#include "server/content/LocalCrcList.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/Log.h"
#include "platform/Files.h"

namespace App {
namespace {

// Digits only: a sign, a space or an empty string gives none. A number past 32 bits, such as
// 4294967296, passes the digit check but makes from_chars report an error, so it gives none as
// well.
std::optional<uint32_t> ParseDecimal(std::string_view s) {
    if (s.empty()) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

} // namespace

LocalCrcList::Map LocalCrcList::Parse(std::string_view text) {
    Map map;
    size_t lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Steps past the line feed before any "continue" below, so a skipped line cannot stall the
        // loop.
        start = end + 1;
        ++lineNumber;
        // Accepts lines that end in CR LF; the CR would otherwise fail the digit check.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank lines are passed over without a warning but still count in the line number.
        if (line.empty()) continue;
        // The first comma splits the line, so a name cannot hold one: "a,b,12" leaves "b,12" as
        // the number and is skipped.
        const size_t comma = line.find(',');
        const auto crc = comma == std::string_view::npos ? std::nullopt : ParseDecimal(line.substr(comma + 1));
        if (comma == 0 || !crc) {
            engine::Log::Warning("CRCList: line " + std::to_string(lineNumber) +
                                 " is not a bundle name and a decimal CRC; it is skipped");
            continue;
        }
        map.set(std::string(line.substr(0, comma)), *crc);
    }
    return map;
}

std::string LocalCrcList::Line(std::string_view name, uint32_t crc) {
    std::string line(name);
    line += ',';
    line += std::to_string(crc);
    line += '\n';
    return line;
}

// None and an empty map differ: none means there is no list file, an empty map that the file gave
// no entries or could not be read.
std::optional<LocalCrcList::Map> LocalCrcList::Load(const std::filesystem::path& path) {
    if (!platform::Files::IsFile(path)) return std::nullopt;
    std::string why;
    auto text = platform::Files::ReadText(path, &why);
    if (!text) {
        engine::Log::Error("CRCList: cannot read the local list (" + why + "); every bundle counts as absent");
        return Map{};
    }
    return Parse(*text);
}

bool LocalCrcList::Save(const std::filesystem::path& path,
                        const std::vector<std::pair<std::string, uint32_t>>& entries) {
    std::string text;
    for (const auto& [name, crc] : entries) text += Line(name, crc);
    std::string why;
    if (!platform::Files::WriteAtomic(path, std::string_view(text), &why)) {
        engine::Log::Error("CRCList: cannot write the local list: " + why);
        return false;
    }
    return true;
}

bool LocalCrcList::Append(const std::filesystem::path& path, std::string_view name, uint32_t crc) {
    // Reading is needed as well as writing, for the look at the last byte below. O_APPEND puts
    // each write at the end of the file whatever the current offset is.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Log::Error("CRCList: cannot open the local list: " + std::string(std::strerror(errno)));
        return false;
    }
    std::string line = Line(name, crc);
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // Starts as a line feed, so an empty file, or one whose size or last byte cannot be read, gets
    // no extra line feed.
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n') line.insert(line.begin(), '\n');
    size_t done = 0;
    // A write may take only part of the line or be interrupted by a signal, so the loop goes on
    // from the bytes already written.
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // Saved before close, which may change errno and so the reason that is logged.
    const int savedErrno = errno;
    ::close(fd);
    if (done < line.size()) {
        engine::Log::Error("CRCList: cannot add to the local list: " + std::string(std::strerror(savedErrno)));
        return false;
    }
    return true;
}

} // namespace App
