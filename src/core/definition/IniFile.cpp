#include "definition/IniFile.h"

#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FileReasons.h"
#include "common/Messages.h"
#include "common/TextLines.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace tessaron {

namespace {

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kNewLineEnd = "\r\n";

[[noreturn]] void throwUnableToWrite(const QString& path, const QString& reason) {
    throw Error(Mensagens::tr("Não foi possível gravar em %1: %2.", "definition.cannotWrite").arg(path, reason));
}

}  // namespace

bool IniFile::sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

IniFile::Line IniFile::parse(std::string text, std::string end, bool first) {
    Line line;
    line.text = std::move(text);
    line.end = std::move(end);
    std::string_view body = line.text;
    // Editors that save UTF-8 put a byte order mark before the first section.
    if (first && body.starts_with(kUtf8Bom)) body.remove_prefix(kUtf8Bom.size());
    body = text::trim(body);
    if (body.empty() || body[0] == ';') return line;
    if (body[0] == '[') {
        // The first "]" closes the name, so that a comment after the header may hold brackets.
        auto close = body.find(']');
        if (close != std::string_view::npos) {
            line.kind = Kind::Section;
            line.name = std::string(text::trim(body.substr(1, close - 1)));
            return line;
        }
    }
    auto eq = body.find('=');
    if (eq == std::string_view::npos) return line;
    auto key = text::trim(body.substr(0, eq));
    if (key.empty()) return line;
    line.kind = Kind::Key;
    line.name = std::string(key);
    line.value = std::string(text::trim(body.substr(eq + 1)));
    return line;
}

IniFile::IniFile(std::string_view text) {
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t stop = start;
        while (stop < n && text[stop] != '\r' && text[stop] != '\n') ++stop;
        std::size_t next = stop;
        if (next < n) next += (text[next] == '\r' && next + 1 < n && text[next + 1] == '\n') ? 2 : 1;
        lines_.push_back(parse(std::string(text.substr(start, stop - start)),
                               std::string(text.substr(stop, next - stop)), lines_.empty()));
        start = next;
    }
}

IniFile IniFile::load(const QString& path) {
    try {
        return IniFile(readWholeTextFile(path));
    } catch (const Error&) {
        return IniFile();
    }
}

IniFile IniFile::loadForUpdate(const QString& path) {
    const QFileInfo info(path);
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

std::optional<std::size_t> IniFile::findSection(std::string_view section) const {
    section = text::trim(section);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && sameName(lines_[i].name, section)) return i;
    return std::nullopt;
}

std::optional<std::size_t> IniFile::findKey(std::size_t sectionLine, std::string_view key) const {
    key = text::trim(key);
    for (std::size_t i = sectionLine + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
        if (lines_[i].kind == Kind::Key && sameName(lines_[i].name, key)) return i;
    return std::nullopt;
}

std::string IniFile::profileValue(std::string_view v) {
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
    return std::string(v.substr(0, kMaxProfileValue));
}

std::optional<std::string> IniFile::lineValue(std::string_view section, std::string_view key) const {
    auto s = findSection(section);
    if (!s) return std::nullopt;
    auto k = findKey(*s, key);
    if (!k) return std::nullopt;
    return lines_[*k].value;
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
    if (sectionName.empty() || hasLineBreak(section) || sectionName.find(']') != std::string_view::npos)
        throw Error(Mensagens::tr("Nome de seção inválido: \"%1\"", "definition.badSection").arg(arg8(std::string(section))));
    if (keyName.empty() || hasLineBreak(key) || keyName.find('=') != std::string_view::npos ||
        keyName[0] == ';' || keyName[0] == '[')
        throw Error(Mensagens::tr("Nome de chave inválido: \"%1\"", "definition.badKey").arg(arg8(std::string(key))));
    if (hasLineBreak(value))
        throw Error(Mensagens::tr("O valor de \"%1\" não pode ter quebras de linha.", "definition.lineBreak").arg(arg8(std::string(keyName))));

    std::string keyLine = std::string(keyName) + "=" + std::string(value);
    auto terminateLast = [this](std::size_t i) {
        if (lines_[i].end.empty()) lines_[i].end = kNewLineEnd;
    };

    auto s = findSection(sectionName);
    if (!s) {
        if (!lines_.empty()) terminateLast(lines_.size() - 1);
        lines_.push_back(parse("[" + std::string(sectionName) + "]", std::string(kNewLineEnd), lines_.empty()));
        lines_.push_back(parse(keyLine, std::string(kNewLineEnd), false));
        return;
    }
    if (auto k = findKey(*s, keyName)) {
        lines_[*k] = parse(std::move(keyLine), std::move(lines_[*k].end), *k == 0);
        return;
    }
    std::size_t after = *s;
    if (auto beside = options.after.empty() ? std::nullopt : findKey(*s, options.after)) {
        after = *beside;
    } else {
        for (std::size_t i = *s + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
            if (lines_[i].kind == Kind::Key) after = i;
    }
    terminateLast(after);
    lines_.insert(lines_.begin() + std::ptrdiff_t(after + 1), parse(keyLine, std::string(kNewLineEnd), false));
}

bool IniFile::removeKey(std::string_view section, std::string_view key) {
    auto s = findSection(section);
    if (!s) return false;
    auto k = findKey(*s, key);
    if (!k) return false;
    lines_.erase(lines_.begin() + std::ptrdiff_t(*k));
    return true;
}

std::vector<std::string> IniFile::sectionNames() const {
    std::vector<std::string> names;
    for (const auto& l : lines_)
        if (l.kind == Kind::Section) names.push_back(l.name);
    return names;
}

bool IniFile::operator==(const IniFile& other) const {
    if (lines_.size() != other.lines_.size()) return false;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].text != other.lines_[i].text || lines_[i].end != other.lines_[i].end) return false;
    return true;
}

std::string IniFile::text() const {
    std::string out;
    std::size_t size = 0;
    for (const auto& l : lines_) size += l.text.size() + l.end.size();
    out.reserve(size);
    for (const auto& l : lines_) out.append(l.text).append(l.end);
    return out;
}

void IniFile::save(const QString& path) const {
    try {
        writeFileAtomic(path, text());
    } catch (const SaveError& e) {
        throwUnableToWrite(path, e.reason());
    }
}

}  // namespace tessaron
