#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace torvane {

// A file the user chose to open, read whole but only up to a limit. Only a regular file is read: a
// named pipe would block until something writes into it, a device may never end, and a folder is not
// text. Nothing is opened that is not a regular file, and what is opened is opened without blocking.
struct UserFile {
    enum class Problem : std::uint8_t { None, Missing, NotRegular, TooLarge, CannotOpen, ReadFailed };
    Problem problem = Problem::None;
    std::string bytes;       // the content, when there is no problem
    std::uint64_t size = 0;  // the file's real size in bytes, as the system reports it
    std::string reason;      // for a problem, in Polish: "nie jest zwykłym plikiem (to folder)"
};

[[nodiscard]] UserFile readUserFile(const std::string& path, std::size_t limit);

// A file's size in words, the noun agreeing with the number: "1 bajt", "22 bajty", "2097170 bajtów".
[[nodiscard]] std::string byteCountWords(std::uint64_t size);

}  // namespace torvane
