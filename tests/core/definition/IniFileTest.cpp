/*
 * Holds IniFile to its rules for finding, changing and keeping lines. A test starts from a literal
 * text, reads or edits it through the object and often compares text() in full, so a stray blank
 * or line end counts as a failure. Edits stay in the object until save puts them on disk, which
 * FilesOnDisk tries in a temporary folder. The loops over tables build a fresh IniFile for each
 * row, so no row sees another's writes.
 */
#include "core/definition/IniFile.h"

#include "core/common/Error.h"
#include "core/common/FileIO.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using tessaron::Error;
using tessaron::IniFile;

namespace {

struct ReadCase {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    // nullopt means the key isn't found; an empty string means it is there with nothing after the
    // equals sign.
    std::optional<std::string> expected;
};

}  // namespace

TEST(IniFile, ReadsAsTheProfileReaderDoes) {
    // Longer than the 2047 characters that a read gives back. In the quoted case the result is
    // 2047 times x: a cut made before the quotes went would keep the opening quote and lose the
    // closing one.
    const std::string longValue(3000, 'x');
    // Quotes go only as a pair that encloses the whole value: `"x" ;c` ends in c, so nothing is
    // stripped and the comment stays in the result. When a section name is repeated, the first one
    // alone is searched, so b in the second [s] isn't found. A hex escape in a literal takes in
    // every hex digit that follows it, so take care when changing the text after one.
    const std::vector<ReadCase> cases = {
        {"blanks around key and value", "[S]\r\n  key \t=  some value \t\r\n", "S", "key", "some value"},
        {"section and key without case", "[INFO]\r\nName=x\r\n", "info", "NAME", "x"},
        {"blanks around the section name", "[ S ]\r\nk=v\r\n", "S", "k", "v"},
        {"first section of a name", "[S]\r\na=1\r\n[s]\r\na=2\r\nb=3\r\n", "S", "a", "1"},
        {"keys of a repeated section are not merged", "[S]\r\na=1\r\n[s]\r\nb=3\r\n", "S", "b", std::nullopt},
        {"first key line in the section", "[S]\r\na=1\r\nA=2\r\n", "S", "a", "1"},
        {"split at the first equals sign", "[S]\r\na = b = c\r\n", "S", "a", "b = c"},
        {"double quotes stripped", "[S]\r\na = \"x y\"\r\n", "S", "a", "x y"},
        {"single quotes stripped", "[S]\r\na='x y'\r\n", "S", "a", "x y"},
        {"blanks inside quotes kept", "[S]\r\na=\"  x  \"\r\n", "S", "a", "  x  "},
        {"only one pair stripped", "[S]\r\na=\"\"x\"\"\r\n", "S", "a", "\"x\""},
        {"empty quotes", "[S]\r\na=\"\"\r\n", "S", "a", ""},
        {"a lone quote stays", "[S]\r\na=\"\r\n", "S", "a", "\""},
        {"mixed quotes stay", "[S]\r\na=\"x'\r\n", "S", "a", "\"x'"},
        {"quotes followed by more text stay", "[S]\r\na=\"x\" ;c\r\n", "S", "a", "\"x\" ;c"},
        {"comments stay in the value", "[S]\r\na=x ;c\r\n", "S", "a", "x ;c"},
        {"empty value is a value", "[S]\r\na=\r\n", "S", "a", ""},
        {"comment line is no key", "[S]\r\n;a=1\r\n", "S", "a", std::nullopt},
        {"indented comment line is no key", "[S]\r\n  ;a=1\r\n", "S", "a", std::nullopt},
        {"a comment is not found by its own name", "[S]\r\n;a=1\r\n", "S", ";a", std::nullopt},
        {"line without equals sign is no key", "[S]\r\na\r\n", "S", "a", std::nullopt},
        {"empty key name is no key", "[S]\r\n=1\r\n", "S", "", std::nullopt},
        {"keys before any section belong to none", "a=1\r\n[S]\r\n", "S", "a", std::nullopt},
        {"key of another section", "[S]\r\na=1\r\n[T]\r\n", "T", "a", std::nullopt},
        {"missing section", "[S]\r\na=1\r\n", "X", "a", std::nullopt},
        {"comment after a section header", "[S] ; see [notes]\r\na=1\r\n", "S", "a", "1"},
        {"unclosed bracket opens no section", "[S]\r\n[T\r\na=1\r\n", "S", "a", "1"},
        {"LF line ends", "[S]\na=1\nb=2", "S", "b", "2"},
        {"lone CR line ends", "[S]\ra=1\rb=2\r", "S", "b", "2"},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF[S]\r\na=1\r\n", "S", "a", "1"},
        {"8-bit text kept", "[S]\r\na=Jo\xE3o\r\n", "S", "a", "Jo\xE3o"},
        {"value cut at 2047 characters", "[S]\r\na=" + longValue + "\r\n", "S", "a", std::string(2047, 'x')},
        {"quotes stripped before the cut", "[S]\r\na=\"" + longValue + "\"\r\n", "S", "a",
         std::string(2047, 'x')},
    };
    for (const auto& c : cases) {
        IniFile ini(c.text);
        EXPECT_EQ(ini.value(c.section, c.key), c.expected) << c.what;
        EXPECT_EQ(ini.text(), c.text) << c.what << ": reading changes nothing";
    }
}

TEST(IniFile, ReadStringGivesTheFallbackOnlyForAMissingKey) {
    IniFile ini("[S]\r\nempty=\r\n");
    EXPECT_EQ(ini.readString("S", "empty", "dflt"), "");
    EXPECT_EQ(ini.readString("S", "missing", "dflt"), "dflt");
    EXPECT_EQ(ini.readString("T", "empty", "dflt"), "dflt");
}

TEST(IniFile, WritesUpdateInPlaceAndKeepEveryOtherLine) {
    const std::string original =
        "; head\r\n[Info]\r\nname = \"Old\"   ;Name\r\n\r\n; files follow\r\n[Files]\r\nsprite = a.sff\r\n";
    struct WriteCase {
        const char* what;
        const char* section;
        const char* key;
        const char* value;
        std::string expected;
    };
    // A rewritten line is replaced whole: the blanks and the `;Name` comment go, and the key takes
    // the caller's spelling, as NAME does. A new key goes directly after the section's last key
    // line, so the blank line and the comment above [Files] still stand before that section.
    const std::vector<WriteCase> cases = {
        {"key replaced in place, no blanks", "Info", "name", "\"New\"",
         "; head\r\n[Info]\r\nname=\"New\"\r\n\r\n; files follow\r\n[Files]\r\nsprite = a.sff\r\n"},
        {"key found without case", "INFO", "NAME", "x",
         "; head\r\n[Info]\r\nNAME=x\r\n\r\n; files follow\r\n[Files]\r\nsprite = a.sff\r\n"},
        {"missing key after the section's last key, before its trailing lines", "Info", "author", "me",
         "; head\r\n[Info]\r\nname = \"Old\"   ;Name\r\nauthor=me\r\n\r\n; files follow\r\n[Files]\r\n"
         "sprite = a.sff\r\n"},
        {"missing key in the last section", "Files", "sound", "a.snd",
         "; head\r\n[Info]\r\nname = \"Old\"   ;Name\r\n\r\n; files follow\r\n[Files]\r\nsprite = a.sff\r\n"
         "sound=a.snd\r\n"},
        {"missing section at the end", "Arcade", "intro.storyboard", "",
         original + "[Arcade]\r\nintro.storyboard=\r\n"},
    };
    for (const auto& c : cases) {
        IniFile ini(original);
        ini.writeString(c.section, c.key, c.value);
        EXPECT_EQ(ini.text(), c.expected) << c.what;
    }
}

TEST(IniFile, WritesIntoAwkwardFiles) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    // A replaced line keeps the end it had, even none. A line added after an unterminated one
    // first gives that one a CRLF, or the two would run together as `a=1k=v`. A section without
    // keys takes the new key right below its header, above any comments.
    const std::vector<Case> cases = {
        {"empty file", "", "[S]\r\nk=v\r\n"},
        {"last line without line end", "[T]\r\nx=1", "[T]\r\nx=1\r\n[S]\r\nk=v\r\n"},
        {"section without keys", "[S]\r\n; none yet\r\n[T]\r\n", "[S]\r\nk=v\r\n; none yet\r\n[T]\r\n"},
        {"section header is the last line", "[S]", "[S]\r\nk=v\r\n"},
        {"last key without line end", "[S]\r\na=1", "[S]\r\na=1\r\nk=v\r\n"},
        {"replaced line keeps its own line end", "[S]\nk=old\nz=2\n", "[S]\nk=v\nz=2\n"},
        {"replaced last line stays unterminated", "[S]\nk=old", "[S]\nk=v"},
        {"first of two sections of a name", "[S]\r\na=1\r\n[s]\r\nk=2\r\n", "[S]\r\na=1\r\nk=v\r\n[s]\r\nk=2\r\n"},
        {"commented-out key is not updated", "[S]\r\n;k=old\r\n", "[S]\r\nk=v\r\n;k=old\r\n"},
    };
    for (const auto& c : cases) {
        IniFile ini(c.before);
        ini.writeString("S", "k", "v");
        EXPECT_EQ(ini.text(), c.after) << c.what;
        // Matters most with two sections of one name: the write has to land in the first, where
        // reads look, and not replace k in the second.
        EXPECT_EQ(ini.value("S", "k"), "v") << c.what;
    }
}

TEST(IniFile, RefusesWritesThatWouldBreakTheFile) {
    const std::string original = "[S]\r\na=1\r\n";
    IniFile ini(original);
    EXPECT_THROW(ini.writeString("S", "a", "1\r\n[T]"), Error);
    EXPECT_THROW(ini.writeString("S", "a", "1\nb=2"), Error);
    // Would be stored as `a=b=1` and read back as key a with value b=1, since lines split at the
    // first equals sign.
    EXPECT_THROW(ini.writeString("S", "a=b", "1"), Error);
    // A leading semicolon would turn the line into a comment.
    EXPECT_THROW(ini.writeString("S", ";a", "1"), Error);
    EXPECT_THROW(ini.writeString("S", "  ", "1"), Error);
    EXPECT_THROW(ini.writeString("S]x", "a", "1"), Error);
    EXPECT_THROW(ini.writeString("", "a", "1"), Error);
    // One object takes all the refused calls, so each must throw before it has changed a line.
    EXPECT_EQ(ini.text(), original);
}

TEST(IniFile, FilesOnDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("missing.ini");
    EXPECT_EQ(IniFile::load(missing).text(), "");
    // A missing file is an empty start here as well, since saving can create it. A folder is where
    // load and loadForUpdate part: the first reads it as empty, the second throws.
    EXPECT_EQ(IniFile::loadForUpdate(missing).text(), "");
    EXPECT_EQ(IniFile::load(dir.path()).text(), "") << "a folder reads as an empty file";

    try {
        IniFile::loadForUpdate(dir.path());
        ADD_FAILURE() << "a folder is not written over";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível gravar em " + dir.path().toStdString() + ": é uma pasta.");
    }

    const QString inMissingFolder = dir.filePath("no/such/folder/x.ini");
    try {
        IniFile("[S]\r\n").save(inMissingFolder);
        ADD_FAILURE() << "save into a missing folder";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível gravar em " + inMissingFolder.toStdString() + ": a pasta não existe.");
    }
    EXPECT_FALSE(QFile::exists(inMissingFolder));

    const QString file = dir.filePath("a.ini");
    // LF, CRLF, a lone CR and an unterminated last line in one text, so a save that evened out
    // line ends would show.
    const std::string text = "x=0\n[S]\r\na = 1 ;c\rb=2";
    tessaron::writeFileAtomic(file, text);
    IniFile ini = IniFile::loadForUpdate(file);
    ini.writeString("s", "b", "3");
    ini.save(file);
    EXPECT_EQ(tessaron::readWholeTextFile(file), "x=0\n[S]\r\na = 1 ;c\rb=3");
}

TEST(IniFile, AMissingKeyStandsAfterTheOneNamed) {
    const std::string original = "[S]\r\na = 1   ;one\r\nb = 2\r\n[T]\r\nd = 4\r\n";
    struct Case {
        const char* what;
        const char* after;
        std::string expected;
    };
    // d is a key of [T], not of [S], so it can't serve as the anchor, and n goes after b, the last
    // key of [S].
    const std::vector<Case> cases = {
        {"after the key named, without case", "A", "[S]\r\na = 1   ;one\r\nn=0\r\nb = 2\r\n[T]\r\nd = 4\r\n"},
        {"a key the section lacks: after its last key", "d", "[S]\r\na = 1   ;one\r\nb = 2\r\nn=0\r\n[T]\r\nd = 4\r\n"},
    };
    for (const Case& c : cases) {
        IniFile ini(original);
        ini.writeString("S", "n", "0", {.after = c.after});
        EXPECT_EQ(ini.text(), c.expected) << c.what;
    }
    IniFile ini(original);
    ini.writeString("S", "b", "3", {.after = "a"});
    EXPECT_EQ(ini.text(), "[S]\r\na = 1   ;one\r\nb=3\r\n[T]\r\nd = 4\r\n") << "a key that is there stays in place";
    EXPECT_EQ(ini.lineValue("s", "A"), "1   ;one");
    EXPECT_EQ(ini.lineValue("S", "n"), std::nullopt);
    // The pair encloses the whole value, so it goes; the semicolon inside cuts nothing here.
    EXPECT_EQ(IniFile::profileValue("\"x ;y\""), "x ;y");
}

TEST(IniFile, RemovesKeysAndNamesItsSections) {
    IniFile ini("[S]\r\na=1\r\n[ja.S]\r\na=2\r\n[s]\r\na=3");
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"S", "ja.S", "s"}));
    EXPECT_TRUE(ini.removeKey("s", "A"));
    EXPECT_EQ(ini.text(), "[S]\r\n[ja.S]\r\na=2\r\n[s]\r\na=3") << "the line read goes, the others stay";
    // [s] still has a=3, but removal looks in the first section of the name, just as reading does.
    EXPECT_FALSE(ini.removeKey("S", "a"));
    EXPECT_FALSE(ini.removeKey("X", "a"));
    EXPECT_TRUE(ini.removeKey("ja.S", "a"));
    EXPECT_EQ(ini, IniFile("[S]\r\n[ja.S]\r\n[s]\r\na=3"));
    EXPECT_NE(ini, IniFile("[S]\n[ja.S]\n[s]\na=3")) << "line ends count";
}

TEST(IniFile, SectionsAreFoundAfterLinesComeAndGo) {
    IniFile ini("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n[C]\r\nw=4");
    // Lines shift under the sections: with x gone, [B] moves from the fourth line to the third,
    // and adding n moves it back. Each later call has to find its section where it stands now.
    EXPECT_TRUE(ini.removeKey("A", "x"));
    ini.writeString("A", "n", "5");
    ini.writeString("B", "z", "6");
    // w=4 is the last line and has no end, so it gets one before [D] follows. The u written next
    // belongs in [C], ahead of [D], and not at the end of the file.
    ini.writeString("D", "v", "7");
    ini.writeString("C", "u", "8");
    ini.writeString("D", "t", "9");
    EXPECT_EQ(ini.text(), "[A]\r\ny=2\r\nn=5\r\n[B]\r\nz=6\r\n[C]\r\nw=4\r\nu=8\r\n[D]\r\nv=7\r\nt=9\r\n");
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(ini.value("c", "W"), "4");
}

TEST(IniFile, ACopyWrittenLeavesTheFileItCameFrom) {
    const IniFile original("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    IniFile copy = original;
    copy.writeString("A", "x", "changed");
    copy.writeString("B", "z", "3");
    EXPECT_TRUE(copy.removeKey("B", "y"));
    EXPECT_EQ(original.text(), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    EXPECT_EQ(copy.text(), "[A]\r\nx=changed\r\n[B]\r\nz=3\r\n");
    // A copy of a copy: x=changed came from writeString and not from the text first read, and must
    // be just as separate.
    IniFile again = copy;
    again.writeString("A", "x", "2");
    EXPECT_EQ(copy.value("A", "x"), "changed") << "the lines written since reading are the copy's own too";
    EXPECT_EQ(again.value("A", "x"), "2");
}
