/*
 * Reads a whole file into memory under a size limit and reports failure as a value with a Polish
 * reason instead of throwing its own error. readUserFile checks the path, opens it, checks the
 * descriptor again, then reads until end of file. Each early return goes through problem, while
 * Descriptor closes the file on the way out. byteCountWords stands apart and words a size for
 * messages.
 */
#include "exercise/user_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvane {

namespace {

// Starts from a fresh UserFile, so bytes already read are not handed out with a failure. size
// stays 0 where it was not measured.
UserFile problem(UserFile::Problem what, std::string reason, std::uint64_t size = 0) {
    UserFile file;
    file.problem = what;
    file.reason = std::move(reason);
    file.size = size;
    return file;
}

std::string kindWords(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "nie jest zwykłym plikiem (to folder)";
    }
    if (S_ISFIFO(mode)) {
        return "nie jest zwykłym plikiem (to potok nazwany)";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "nie jest zwykłym plikiem (to urządzenie)";
    }
    if (S_ISSOCK(mode)) {
        return "nie jest zwykłym plikiem (to gniazdo)";
    }
    return "nie jest zwykłym plikiem";
}

// Takes an errno value, so it has to be called before another system call can overwrite errno.
std::string openWords(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "brak uprawnień do odczytu";
        case ENOENT:
        case ENOTDIR: return "plik nie istnieje";
        case ELOOP: return "zbyt wiele dowiązań symbolicznych";
        default: return "nie można go otworzyć";
    }
}

// Closes the descriptor however the reading ends.
class Descriptor {
public:
    // Accepts the -1 of a failed open; the destructor then has nothing to close. Copying is
    // deleted because two owners would close the same number twice.
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

UserFile readUserFile(const std::string& path, std::size_t limit) {
    struct stat before {};
    // stat follows symbolic links, so a link to a regular file is accepted and a dangling one
    // counts as missing.
    if (::stat(path.c_str(), &before) != 0) {
        return problem(errno == ENOENT || errno == ENOTDIR ? UserFile::Problem::Missing : UserFile::Problem::CannotOpen,
                       openWords(errno));
    }
    if (!S_ISREG(before.st_mode)) {
        return problem(UserFile::Problem::NotRegular, kindWords(before.st_mode));
    }
    // Something else may stand under the name by the time it is opened: opened without blocking and
    // checked again on the descriptor itself.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        return problem(UserFile::Problem::CannotOpen, openWords(errno));
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) {
        return problem(UserFile::Problem::CannotOpen, openWords(errno));
    }
    if (!S_ISREG(opened.st_mode)) {
        return problem(UserFile::Problem::NotRegular, kindWords(opened.st_mode));
    }
    const auto size = static_cast<std::uint64_t>(opened.st_size);
    // A file of exactly limit bytes passes. A larger one is turned away here before any of it is
    // read.
    if (size > limit) {
        return problem(UserFile::Problem::TooLarge, "jest za duży", size);
    }
    UserFile file;
    file.size = size;
    // The file may grow while it is read: one byte past the limit is enough to know it is too large.
    char buffer[16384];
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the call before any data arrived, so repeating it loses
            // nothing.
            if (errno == EINTR) {
                continue;
            }
            return problem(UserFile::Problem::ReadFailed, "błąd odczytu");
        }
        // End of file ends the loop, not the size measured earlier, which may have changed since.
        if (got == 0) {
            break;
        }
        file.bytes.append(buffer, static_cast<std::size_t>(got));
        // Checked after each chunk, so the memory held exceeds the limit by at most one buffer.
        if (file.bytes.size() > limit) {
            struct stat grown {};
            // If fstat fails, 0 lets the count of bytes read win in the max below, and the
            // reported size is still above the limit.
            const std::uint64_t now = ::fstat(fd.get(), &grown) == 0 ? static_cast<std::uint64_t>(grown.st_size) : 0;
            return problem(UserFile::Problem::TooLarge, "jest za duży",
                           std::max<std::uint64_t>(now, file.bytes.size()));
        }
    }
    // Growth during the read that stayed within the limit is counted here.
    file.size = std::max<std::uint64_t>(size, file.bytes.size());
    return file;
}

std::string byteCountWords(std::uint64_t size) {
    const std::uint64_t tens = size % 100;
    const std::uint64_t ones = size % 10;
    // 22 ends in 2 and gives "bajty", but 12 and 112 both leave 12 in the last two digits and give
    // "bajtów". 21 also gives "bajtów", since the singular is for 1 alone.
    const char* unit = size == 1 ? "bajt" : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "bajty" : "bajtów";
    return std::to_string(size) + " " + unit;
}

}  // namespace torvane
