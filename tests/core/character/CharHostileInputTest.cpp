// Characters whose DEF names files that are not what the DEF says: files of
// another kind, devices, folders, FIFOs, names through missing folders, and
// files that take more memory than there is.
#include "AllocationLimit.h"
#include "CliRun.h"
#include "Corpus.h"
#include "Kinds.h"
#include "OddFiles.h"

#include "core/common/FileIO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Kung Fu Man's files with one of the hostile DEFs beside them.
class HostileCharacter : public ::testing::Test {
protected:
    // A skip here ends the test before its body runs. TearDown may still follow, which is why held
    // starts at -1.
    void SetUp() override {
        if (!haveCorpus()) GTEST_SKIP() << "shared corpus not present";
        ASSERT_TRUE(dir.isValid());
        const QDir kfm(corpusFile("kfm"));
        for (const QString& f : kfm.entryList(QDir::Files))
            writeFileAtomic(dir.filePath(f), readWholeFile(kfm.filePath(f)));
    }
    // Puts the DEF beside the character's files, because the names in it are looked up from its
    // own folder.
    std::string def(const QString& name) {
        writeFileAtomic(dir.filePath(name), readWholeFile(fixture("hostile/" + name)));
        return dir.filePath(name).toStdString();
    }
    // Runs the check under a time limit, since opening a FIFO that nobody writes to can wait
    // forever. The second function is there to free a run that is stuck on it.
    CliRun check(const std::string& defFile) {
        CliRun r;
        finishesWithin(20, [&] { r = runKind(cli::kCharKind, "check", {defFile}); }, [&] { releaseFifo(); });
        return r;
    }
    // Opens the FIFO at both ends, so that whatever waits on it returns.
    void releaseFifo() { held = ::open(QFile::encodeName(dir.filePath("sounds.snd")).constData(), O_RDWR | O_NONBLOCK); }
    // The descriptor stays open until here, so a freed run does not get blocked again; if the FIFO
    // was never opened there is nothing to close.
    void TearDown() override {
        if (held >= 0) ::close(held);
    }

    QTemporaryDir dir;
    int held = -1;
};

// Compares the output as printed, so JSON parts searched with it need the blank after the colon.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

long lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

}  // namespace

TEST_F(HostileCharacter, SpriteAndSoundFilesWithoutTheirSignatureAreErrorsInPlainUtf8) {
    const std::string file = def("sprite-is-a-def.def");
    const CliRun info = runKind(cli::kCharKind, "info", {file});
    EXPECT_EQ(info.code, 1);
    const std::string refused = "não é um arquivo de sprites (SFF): falta a assinatura";
    EXPECT_TRUE(has(info.out, "\"opened\": false")) << info.out;
    EXPECT_TRUE(has(info.out, refused)) << info.out;
    // If UTF-8 bytes were taken for Latin-1 and encoded again, the ã of "não" would come out as
    // "Ã£"; the first letter of that pair gives it away.
    EXPECT_FALSE(has(info.out, "Ã")) << "written once as UTF-8, not twice: " << info.out;
    EXPECT_TRUE(has(info.err, refused)) << info.err;

    const CliRun r = check(file);
    // The check turns an unreadable file into a finding and goes on, so the sound file is reported
    // in the same run; info ends with 1 instead.
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_TRUE(has(r.out, "erro: sprite-is-a-def.def: o arquivo não pôde ser lido: O arquivo \"" +
                               dir.filePath("sprite-is-a-def.def").toStdString() + "\" " + refused))
        << r.out;
    EXPECT_TRUE(has(r.out, "não é um arquivo de sons (SND): falta a assinatura")) << r.out;
    // If the unread sprites counted as an empty list, the frames would each be reported as asking
    // for a missing sprite.
    EXPECT_FALSE(has(r.out, "não está em sprite-is-a-def.def")) << "no sprite list to check frames against";
}

TEST_F(HostileCharacter, DevicesFoldersAndFifosAreSaidToBeWhatTheyAreAndWaitedOnByNothing) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath("pictures")));
    // Must exist before the check runs, and mkfifo fails if the name is already taken.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("sounds.snd")).constData(), 0600), 0);
    const CliRun devices = check(def("devices.def"));
    const CliRun special = check(def("odd-names.def"));
    EXPECT_EQ(devices.code, 3);
    EXPECT_EQ(special.code, 3);
    EXPECT_TRUE(has(devices.out, "erro: /dev/zero: o arquivo não pôde ser lido: Não foi possível abrir o arquivo "
                                 "\"/dev/zero\": é um dispositivo."))
        << devices.out;
    EXPECT_TRUE(has(devices.out, "\"/dev/urandom\": é um dispositivo.")) << devices.out;
    EXPECT_TRUE(has(special.out, "/pictures\": é uma pasta.")) << special.out;
    EXPECT_TRUE(has(special.out, "/sounds.snd\": é um FIFO (pipe).")) << special.out;
    // A device, folder or FIFO is there, so calling it missing would send the user looking for the
    // wrong fault.
    for (const CliRun* r : {&devices, &special}) EXPECT_FALSE(has(r->out, "não existe")) << r->out;

    const CliRun info = runKind(cli::kCharKind, "info", {def("devices.def")});
    EXPECT_EQ(info.code, 1);
    // Info stops at the first file that fails, so several bad names still give a single line.
    EXPECT_EQ(lines(info.err), 1) << info.err;
    EXPECT_TRUE(has(info.err, "é um dispositivo")) << info.err;
}

TEST_F(HostileCharacter, AStepUpOutOfAFolderThatIsNotThereFindsTheFile) {
    // The test means something only while this folder is missing. The system itself refuses a path
    // such as sub/../x when sub does not exist, so the step up has to be worked out on the name
    // before the file is opened.
    ASSERT_FALSE(QFileInfo::exists(dir.filePath("sub")));
    const std::string file = def("up-from-missing.def");
    const CliRun info = runKind(cli::kCharKind, "info", {file});
    EXPECT_EQ(info.code, 0) << info.err;
    // The same counts as Kung Fu Man's own files give, so the names led to the right files.
    EXPECT_TRUE(has(info.out, "\"sprites\": 274")) << info.out;
    EXPECT_TRUE(has(info.out, "\"sounds\": 12")) << info.out;
    const CliRun r = check(file);
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(HostileCharacter, MemoryRunningOutIsAFindingOfItsFileAndTheCheckGoesOn) {
    // Read whole, it takes more than the memory left.
    ASSERT_TRUE(makeSparseFile(dir.filePath("big.air"), 40 << 20));
    const std::string file = def("no-memory.def");
    // Declared outside the block so that the results outlive the limit, which covers the two runs
    // and not the comparisons after them.
    CliRun r, info;
    {
        // The limit is 16 MiB against a file of 40 MiB, so reading it whole cannot succeed, while
        // the character's other files have to fit.
        const AllocationLimit limit(16 << 20);
        r = check(file);
        info = runKind(cli::kCharKind, "info", {file});
    }
    EXPECT_EQ(r.code, 3) << r.err;
    // Running out of memory on one file is reported among the findings and does not count as a
    // failure of the run itself.
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(has(r.out, "erro: big.air: o arquivo não pôde ser lido: Não há memória para ler o arquivo \"" +
                               dir.filePath("big.air").toStdString() + "\"."))
        << r.out;
    EXPECT_TRUE(has(r.out, "aviso: missing.act: o arquivo que \"pal1\" indica não existe")) << "the files after it: " << r.out;
    // A mention of the sprite file would mean that the failed read had also spoiled the reading of
    // files after it.
    EXPECT_FALSE(has(r.out, "kfm.sff")) << "the sprites read as they should: " << r.out;

    // Info has no findings to put this in, so the same shortage ends it with an error.
    EXPECT_EQ(info.code, 1);
    EXPECT_TRUE(has(info.err, "Não há memória para ler o arquivo")) << info.err;
}
