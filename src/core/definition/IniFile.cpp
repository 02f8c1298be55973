/*
 * Holds an INI text as a list of lines, so that single keys can be read, replaced, added or
 * removed while the other lines keep their bytes. A Line stores positions, not text: into read_
 * for a line as loaded, into written_ for one made since. sections_ lists the indexes of the
 * header lines in ascending order, and insertLine and eraseLine keep it in step with lines_. A
 * lookup finds the section first, then the key below it; text() joins the lines again for save().
 */
#include "core/definition/IniFile.h"

#include "core/common/Error.h"
#include "core/common/FileIO.h"
#include "core/common/FileReasons.h"
#include "core/common/Messages.h"
#include "core/common/TextLines.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace tessaron {

namespace {

// Either character alone ends a line for the constructor, so either one inside a name or value
// would split the written line in two.
bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Texts of 4 GB or more do not fit the lines' positions.
constexpr std::size_t kMaxText = std::numeric_limits<std::uint32_t>::max();

[[noreturn]] void throwTooBig() {
    throw Error(Mensagens::tr("O arquivo é grande demais para ser lido como texto.", "files.textTooBig"));
}

// Being noreturn, this can end loadForUpdate's catch block without a return value.
[[noreturn]] void throwUnableToWrite(const QString& path, const QString& reason) {
    throw Error(Mensagens::tr("Não foi possível gravar em %1: %2.", "definition.cannotWrite").arg(path, reason));
}

}  // namespace

// Only A to Z are folded, whatever the locale: "PAL1" matches "pal1", while bytes above ASCII must
// be equal.
bool IniFile::sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Sorts one line, without its line end, into section or key; blank lines, comments and lines
// without "=" leave the Line's kind as it came.
void IniFile::parse(std::string_view text, bool first, Line& line) {
    std::string_view body = text;
    // Editors that save UTF-8 put a byte order mark before the first section.
    if (first && body.starts_with(kUtf8Bom)) body.remove_prefix(kUtf8Bom.size());
    body = text::trim(body);
    // Positions count from the start of the whole line, so indentation and a byte order mark are
    // included: in `  name = "Kfm"` the name is at 2 with size 4, the value at 9 with size 5.
    auto from = [&text](std::string_view part) { return std::uint32_t(part.data() - text.data()); };
    if (body.empty() || body[0] == ';') return;
    if (body[0] == '[') {
        // The first "]" closes the name, so that a comment after the header may hold brackets.
        auto close = body.find(']');
        if (close != std::string_view::npos) {
            const auto name = text::trim(body.substr(1, close - 1));
            line.kind = Kind::Section;
            line.nameAt = from(name);
            line.nameSize = std::uint32_t(name.size());
            return;
        }
    }
    // The first "=" splits the line, so "a=b=c" is key "a" with value "b=c". A ";" after the value
    // stays part of it, which is how callers of lineValue can still find the comment.
    auto eq = body.find('=');
    if (eq == std::string_view::npos) return;
    auto key = text::trim(body.substr(0, eq));
    if (key.empty()) return;
    const auto value = text::trim(body.substr(eq + 1));
    line.kind = Kind::Key;
    line.nameAt = from(key);
    line.nameSize = std::uint32_t(key.size());
    line.valueAt = from(value);
    line.valueSize = std::uint32_t(value.size());
}

IniFile::IniFile(std::string_view text) {
    if (text.size() >= kMaxText) throwTooBig();
    // Edits never touch this text, they go to written_, so the positions taken below stay valid.
    read_ = std::make_shared<const std::string>(text);
    const std::string_view all = *read_;
    std::size_t start = 0;
    const std::size_t n = all.size();
    while (start < n) {
        std::size_t stop = start;
        while (stop < n && all[stop] != '\r' && all[stop] != '\n') ++stop;
        Line line;
        line.start = std::uint32_t(start);
        line.size = std::uint32_t(stop - start);
        std::size_t next = stop;
        if (next < n) {
            // "\r\n" counts as one end, a lone "\r" or "\n" as an end of its own: "a\r\nb\rc"
            // gives three lines, the last with End::None. A break at the very end of the text adds
            // no empty line.
            const bool crlf = all[next] == '\r' && next + 1 < n && all[next + 1] == '\n';
            line.end = crlf ? End::CrLf : all[next] == '\r' ? End::Cr : End::Lf;
            next += crlf ? 2 : 1;
        }
        // lines_ is still empty for the first line alone, the one place where a byte order mark is
        // looked for.
        parse(all.substr(start, stop - start), lines_.empty(), line);
        if (line.kind == Kind::Section) sections_.push_back(lines_.size());
        lines_.push_back(line);
        start = next;
    }
}

IniFile IniFile::load(const QString& path) {
    try {
        return IniFile(readWholeTextFile(path));
    } catch (const Error&) {
        // An unreadable file counts as an empty one here, so reading goes on with the defaults;
        // loadForUpdate is the strict counterpart for saving.
        return IniFile();
    }
}

IniFile IniFile::loadForUpdate(const QString& path) {
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone also gives false; the second test
    // keeps it from being taken for a new file.
    if (!info.exists() && !info.isSymLink()) return IniFile();
    const QString special = notRegularReason(path);
    if (!special.isEmpty()) throwUnableToWrite(path, special);
    try {
        return IniFile(readWholeTextFile(path));
    } catch (const Error&) {
        // Its lines are kept on writing: a file that cannot be read is not replaced by the keys alone.
        throwUnableToWrite(path, info.isReadable() ? Mensagens::tr("o arquivo que está lá não pôde ser lido",
                                                                   "definition.unreadableTarget")
                                                   : errnoText(EACCES));
    }
}

std::string_view IniFile::endText(End end) {
    // Indexed by the number of the End value, so the order here must follow the enum's.
    static constexpr std::string_view ends[] = {"", "\r\n", "\n", "\r"};
    return ends[std::size_t(end)];
}

// A line of the text written since reading.
IniFile::Line IniFile::writtenLine(std::string_view text, End end, bool first) {
    // written_ only grows: the text of a replaced or removed line stays in it, which keeps the
    // other positions valid but counts toward the limit.
    if (written_.size() + text.size() >= kMaxText) throwTooBig();
    Line line;
    line.start = std::uint32_t(written_.size());
    line.size = std::uint32_t(text.size());
    line.written = true;
    line.end = end;
    written_.append(text);
    parse(text, first, line);
    return line;
}

void IniFile::insertLine(std::size_t at, const Line& line) {
    // Shifting comes before adding the new header: with headers at 0 and 3, a section inserted at
    // 3 first gives 0 and 4, then 0, 3 and 4.
    for (std::size_t& s : sections_)
        if (s >= at) ++s;
    if (line.kind == Kind::Section)
        sections_.insert(std::upper_bound(sections_.begin(), sections_.end(), at), at);
    lines_.insert(lines_.begin() + std::ptrdiff_t(at), line);
}

void IniFile::eraseLine(std::size_t at) {
    // The line's own entry must go before the later ones move down, or the next header could take
    // its number and be erased too.
    std::erase(sections_, at);
    for (std::size_t& s : sections_)
        if (s > at) --s;
    lines_.erase(lines_.begin() + std::ptrdiff_t(at));
}

// The first section of the name wins; a later repeat is never searched, even for a key the first
// one lacks.
std::optional<std::size_t> IniFile::findSection(std::string_view section) const {
    section = text::trim(section);
    for (std::size_t i : sections_)
        if (sameName(nameOf(lines_[i]), section)) return i;
    return std::nullopt;
}

std::optional<std::size_t> IniFile::findKey(std::size_t sectionLine, std::string_view key) const {
    key = text::trim(key);
    for (std::size_t i = sectionLine + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
        if (lines_[i].kind == Kind::Key && sameName(nameOf(lines_[i]), key)) return i;
    return std::nullopt;
}

std::string IniFile::profileValue(std::string_view v) {
    // One pair of matching quotes comes off before the cut, so the limit counts the text inside
    // them. The size test keeps a lone quote as it is.
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
    return std::string(v.substr(0, kMaxProfileValue));
}

std::optional<std::string> IniFile::lineValue(std::string_view section, std::string_view key) const {
    auto s = findSection(section);
    if (!s) return std::nullopt;
    auto k = findKey(*s, key);
    if (!k) return std::nullopt;
    // The value as it stands in the line, quotes and comment included. An empty string means
    // "key=" is there, nullopt that the section or key is missing; definitionValue falls back to a
    // default only for the latter.
    return std::string(valueOf(lines_[*k]));
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    auto v = lineValue(section, key);
    if (!v) return std::nullopt;
    return profileValue(*v);
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const {
    auto v = value(section, key);
    return v ? *v : std::string(fallback);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    writeString(section, key, value, WriteOptions{});
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value,
                          const WriteOptions& options) {
    const auto sectionName = text::trim(section);
    const auto keyName = text::trim(key);
    // Refuses names that would not read back as written: a "]" would close the header early, a "="
    // would split the key early, and a leading ";" or "[" would make the line something else. All
    // checks run before any line changes.
    if (sectionName.empty() || hasLineBreak(section) || sectionName.find(']') != std::string_view::npos)
        throw Error(Mensagens::tr("Nome de seção inválido: \"%1\"", "definition.badSection").arg(arg8(std::string(section))));
    if (keyName.empty() || hasLineBreak(key) || keyName.find('=') != std::string_view::npos ||
        keyName[0] == ';' || keyName[0] == '[')
        throw Error(Mensagens::tr("Nome de chave inválido: \"%1\"", "definition.badKey").arg(arg8(std::string(key))));
    if (hasLineBreak(value))
        throw Error(Mensagens::tr("O valor de \"%1\" não pode ter quebras de linha.", "definition.lineBreak").arg(arg8(std::string(keyName))));

    const std::string keyLine = std::string(keyName) + "=" + std::string(value);
    auto terminate = [this](std::size_t i) {
        // A last line without an end would otherwise run into the line added behind it, as in
        // "[Files]sprite=".
        if (lines_[i].end == End::None) lines_[i].end = End::CrLf;
    };

    auto s = findSection(sectionName);
    if (!s) {
        if (!lines_.empty()) terminate(lines_.size() - 1);
        const std::string header = std::string("[").append(sectionName).append("]");
        insertLine(lines_.size(), writtenLine(header, End::CrLf, lines_.empty()));
        insertLine(lines_.size(), writtenLine(keyLine, End::CrLf, false));
        return;
    }
    if (auto k = findKey(*s, keyName)) {
        // The new line takes over the old one's end, and as it is a key again in the same place,
        // sections_ needs no change.
        lines_[*k] = writtenLine(keyLine, lines_[*k].end, *k == 0);
        return;
    }
    // Starts from the header, so a section without keys gets its first one right below it.
    // Otherwise the key goes behind options.after if that is found, else behind the section's last
    // key, ahead of any closing blank lines or comments.
    std::size_t after = *s;
    if (auto beside = options.after.empty() ? std::nullopt : findKey(*s, options.after)) {
        after = *beside;
    } else {
        for (std::size_t i = *s + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
            if (lines_[i].kind == Kind::Key) after = i;
    }
    terminate(after);
    insertLine(after + 1, writtenLine(keyLine, End::CrLf, false));
}

bool IniFile::removeKey(std::string_view section, std::string_view key) {
    auto s = findSection(section);
    if (!s) return false;
    auto k = findKey(*s, key);
    if (!k) return false;
    // Only the first match goes, along with the comment on its line.
    eraseLine(*k);
    return true;
}

std::vector<std::string> IniFile::sectionNames() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (std::size_t i : sections_) names.emplace_back(nameOf(lines_[i]));
    return names;
}

bool IniFile::operator==(const IniFile& other) const {
    if (lines_.size() != other.lines_.size()) return false;
    // Compares text and line ends, not where the text is stored, so a line rewritten with the same
    // content still counts as equal.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (textOf(lines_[i]) != other.textOf(other.lines_[i]) || lines_[i].end != other.lines_[i].end) return false;
    return true;
}

std::string IniFile::text() const {
    std::string out;
    std::size_t size = 0;
    for (const Line& l : lines_) size += l.size + endText(l.end).size();
    out.reserve(size);
    // Each line gets its own end back, so an unedited text comes out byte for byte as it was read.
    for (const Line& l : lines_) out.append(textOf(l)).append(endText(l.end));
    return out;
}

void IniFile::save(const QString& path) const {
    try {
        writeFileAtomic(path, text());
    } catch (const SaveError& e) {
        // Adds the path to the reason; errors other than SaveError pass through unchanged.
        throwUnableToWrite(path, e.reason());
    }
}

}  // namespace tessaron
