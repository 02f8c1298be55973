// A whole character from any bytes, checked as `tessaron-cli char check`
// checks it. The input is cut at each "\n--8<--\n" into the DEF and the files
// it may name, written into a folder of their own laid out as the engine
// lays out a character:
//
//   chars/c/c.def  c.air  c.sff  c.snd  c.cmd  c.cns  c.act  intro.def
//   chars/c/Sub/st.cns
//   data/common1.cns
//
// (in that order; a part the input does not reach is a file that is not
// there). The check neither throws for a DEF it can read nor writes into
// the folder, and every text of its findings is UTF-8. A DEF that could name
// a file outside the folder ("..", a name that starts at "/" or "\") is not
// run. The folder is emptied after each input and removed at exit; one left
// by a run that crashed is removed by the next run.
#include "core/character/CharacterCheck.h"
#include "core/common/Error.h"
#include "core/common/QtMessages.h"

#include <QString>

#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using namespace tessaron;

namespace {

constexpr std::string_view kCut = "\n--8<--\n";
constexpr std::string_view kFolderPrefix = "tessaron-fuzz-char-";

// Where each part of the input goes, below the folder.
constexpr const char* kPlaces[] = {
    "chars/c/c.def", "chars/c/c.air", "chars/c/c.sff",     "chars/c/c.snd",    "chars/c/c.cmd",
    "chars/c/c.cns", "chars/c/c.act", "chars/c/intro.def", "chars/c/Sub/st.cns", "data/common1.cns",
};

void check(bool ok) {
    if (!ok) std::abort();
}

bool isNameByte(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

// Whether every name the DEF could hold stays inside the folder: a
// separator only ever follows a byte of a name, and nothing climbs.
bool staysInside(std::string_view def) {
    if (def.find("..") != std::string_view::npos) return false;
    for (std::size_t i = 0; i < def.size(); ++i)
        if ((def[i] == '/' || def[i] == '\\') && (i == 0 || !isNameByte(def[i - 1]))) return false;
    return true;
}

std::vector<std::string_view> parts(std::string_view input) {
    std::vector<std::string_view> out;
    while (out.size() + 1 < std::size(kPlaces)) {
        const std::size_t cut = input.find(kCut);
        if (cut == std::string_view::npos) break;
        out.push_back(input.substr(0, cut));
        input.remove_prefix(cut + kCut.size());
    }
    out.push_back(input);
    return out;
}

// What lies in the folder: each file's path and size.
std::map<std::string, std::uintmax_t> listing(const fs::path& root) {
    std::map<std::string, std::uintmax_t> out;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
        out[e.path().string()] = e.is_regular_file() ? e.file_size() : std::uintmax_t(-1);
    return out;
}

bool isUtf8(const std::string& s) { return QString::fromUtf8(s).toUtf8().toStdString() == s; }

fs::path folderOf(pid_t pid) {
    return fs::temp_directory_path() / (std::string(kFolderPrefix) + std::to_string(pid));
}

// The folders of runs that ended without removing theirs.
void removeAbandonedFolders() {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::temp_directory_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + kFolderPrefix.size(), nullptr, 10);
        if (pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH) fs::remove_all(e.path(), ec);
    }
}

const fs::path& folder() {
    static const fs::path root = [] {
        removeAbandonedFolders();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(folderOf(getpid()), ec);
        });
        return folderOf(getpid());
    }();
    return root;
}

void write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    check(bool(out));
}

}  // namespace

// As on the command line, Qt's own complaints (a name holding a NUL byte)
// reach no one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> files = parts({reinterpret_cast<const char*>(data), size});
    if (!staysInside(files[0])) return -1;

    const fs::path& root = folder();
    fs::remove_all(root);
    for (std::size_t i = 0; i < files.size(); ++i) write(root / kPlaces[i], files[i]);
    const auto before = listing(root);

    const QString def = QString::fromStdString((root / kPlaces[0]).string());
    std::vector<Finding> findings;
    try {
        findings = checkCharacterFiles(def);
    } catch (const Error&) {
        std::abort();  // the DEF is there and reads
    }
    for (const Finding& f : findings) {
        check(isUtf8(f.file) && isUtf8(f.item.text) && isUtf8(f.message));
        check(!findingLine(f).empty());
    }
    check(listing(root) == before);
    fs::remove_all(root);
    return 0;
}
