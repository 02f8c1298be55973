/*
 * Runs the built command line program under different language settings and compares its messages
 * in English and Portuguese. The language is chosen through the environment of the child process,
 * so the test's own locale plays no part. One test covers a refused file, the other the findings
 * of a character check as plain text and as JSON.
 */
#include "core/common/FileIO.h"
#include "core/sprites/SFF.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// tessaron-cli run with the user's language set as the environment says;
// the English module lies beside it in the build.
Outcome runIn(const QString& lang, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both variables take precedence over LANG, so either one left in the environment would hide
    // the language asked for.
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANG", lang);
    p.setProcessEnvironment(env);
    p.start(TESSARON_CLI, args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

// Converts the file to a palette beside it, expects exit code 1 and returns the error text for
// comparison.
std::string refusalIn(const QString& lang, const QString& file) {
    const Outcome run = runIn(lang, {"pal", "convert", file, file + ".act"});
    EXPECT_EQ(run.code, 1);
    return run.err;
}

}  // namespace

TEST(CliLanguage, RefusesAFileInTheUsersLanguageAndInPortugueseWithoutAModule) {
    QTemporaryDir dir;
    const QString file = dir.filePath("bad.pal");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Only the version line is wrong, so the refusal quotes a value from the file inside the
    // translated sentence.
    out.write("JASC-PAL\r\n0200\r\n");
    out.close();
    EXPECT_EQ(refusalIn("en_US.UTF-8", file),
              "tessaron-cli: The JASC-PAL palette has version \"0200\"; only version 0100 is read.\n");
    const std::string portuguese = "tessaron-cli: A paleta JASC-PAL tem a versão \"0200\"; só a versão 0100 é lida.\n";
    EXPECT_EQ(refusalIn("pt_BR.UTF-8", file), portuguese);
    // There is no German module, so the program's own Portuguese has to appear, the same as for
    // the plain C locale.
    EXPECT_EQ(refusalIn("de_DE.UTF-8", file), portuguese);
    EXPECT_EQ(refusalIn("C.UTF-8", file), portuguese);
}

namespace {

// The lines of `char check` that begin with `level`.
std::vector<std::string> linesOf(const std::string& out, const std::string& level) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end - at);
        // A search that may match only at position 0, which makes it a test for the beginning of
        // the line.
        if (line.rfind(level, 0) == 0) lines.push_back(line);
        // Without this, a last line with no line break would make at wrap round to 0 and the loop
        // start over for ever.
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

}  // namespace

TEST(CliLanguage, ChecksACharacterInTheUsersLanguageAndInPortugueseWithoutAModule) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Frame 3 of action 200 stands on line 312 of kfm.air and names a sprite kfm.sff lacks.
    std::string air;
    for (int i = 0; i < 308; ++i) air += "; line " + std::to_string(i + 1) + "\r\n";
    air += "[Begin Action 200]\r\n200,0, 0,0, 5\r\n200,0, 0,0, 5\r\n200,9, 0,0, 5\r\n";
    tessaron::writeFileAtomic(dir.filePath("kfm.air"), air);
    tessaron::writeFileAtomic(dir.filePath("kfm.def"), "[Files]\r\nsprite = kfm.sff\r\nanim = kfm.air\r\n");
    tessaron::TSFF sff;
    sff.Sprites.push_back(std::make_unique<tessaron::TSFFSprite>());
    // The image number keeps its default, which makes this sprite 200,0: the first two frames find
    // it and the third does not.
    sff.Sprites.back()->Group = 200;
    sff.Save(dir.filePath("kfm.sff"));
    const QStringList check = {"char", "check", dir.filePath("kfm.def")};

    const Outcome english = runIn("en_US.UTF-8", check);
    // A check that finds errors ends with 3, unlike the 1 of a refused file.
    EXPECT_EQ(english.code, 3);
    EXPECT_EQ(linesOf(english.out, "error"),
              std::vector<std::string>{"error: kfm.air:312: action 200 frame 2: sprite 200,9 is not in kfm.sff"});
    // The engine's required actions are named in the module's words too.
    EXPECT_EQ(linesOf(english.out, "warning: kfm.air: action 0:"),
              std::vector<std::string>{"warning: kfm.air: action 0: the engine plays this action (standing) and "
                                       "kfm.air does not hold it"});

    const Outcome portuguese = runIn("C.UTF-8", check);
    EXPECT_EQ(portuguese.code, 3);
    EXPECT_EQ(linesOf(portuguese.out, "erro"),
              std::vector<std::string>{"erro: kfm.air:312: ação 200 frame 2: o sprite 200,9 não está em kfm.sff"});
    EXPECT_EQ(linesOf(portuguese.out, "aviso: kfm.air: ação 0:"),
              std::vector<std::string>{"aviso: kfm.air: ação 0: o engine usa esta ação (em pé) e kfm.air não a tem"});

    // The JSON keeps its keys and levels in every language; its texts follow the module.
    const Outcome json = runIn("en_US.UTF-8", check + QStringList{"--json"});
    EXPECT_EQ(json.code, 3);
    for (const char* part : {"\"level\": \"error\"", "\"level\": \"warning\"", "\"kind\": \"frame\"",
                             "\"text\": \"action 200 frame 2\"", "\"message\": \"sprite 200,9 is not in kfm.sff\""})
        EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;
    // Under the C locale the text output says "erro", but the JSON level must remain "error" for
    // programs that read it.
    EXPECT_NE(runIn("C.UTF-8", check + QStringList{"--json"}).out.find("\"level\": \"error\""), std::string::npos);
}
