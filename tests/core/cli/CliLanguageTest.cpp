#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// tessaron-cli run with the user's language set as the environment says;
// the English module lies beside it in the build.
std::string refusalIn(const QString& lang, const QString& file) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANG", lang);
    p.setProcessEnvironment(env);
    p.start(TESSARON_CLI, {"pal", "convert", file, file + ".act"});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 1);
    return p.readAllStandardError().toStdString();
}

}  // namespace

TEST(CliLanguage, RefusesAFileInTheUsersLanguageAndInPortugueseWithoutAModule) {
    QTemporaryDir dir;
    const QString file = dir.filePath("bad.pal");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("JASC-PAL\r\n0200\r\n");
    out.close();
    EXPECT_EQ(refusalIn("en_US.UTF-8", file),
              "tessaron-cli: The JASC-PAL palette has version \"0200\"; only version 0100 is read.\n");
    const std::string portuguese = "tessaron-cli: A paleta JASC-PAL tem a versão \"0200\"; só a versão 0100 é lida.\n";
    EXPECT_EQ(refusalIn("pt_BR.UTF-8", file), portuguese);
    EXPECT_EQ(refusalIn("de_DE.UTF-8", file), portuguese);
    EXPECT_EQ(refusalIn("C.UTF-8", file), portuguese);
}
