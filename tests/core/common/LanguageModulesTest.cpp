/*
 * Checks how the user's language is read from the environment, how installed languages are listed,
 * and what messages look like when no module loads. The first test changes variables that belong
 * to the whole process, so it ends by clearing LC_ALL and LC_MESSAGES and setting LANG to C.UTF-8
 * for the tests that run after it.
 */
#include "core/common/LanguageModules.h"
#include "core/common/Messages.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tessaron;

namespace {

// A null pointer stands for an unset variable. An empty string is set but must be passed over too:
// the row with two empty strings still takes French from LANG.
struct EnvCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    QLocale::Language expected;
};

void setOrUnset(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
}

}  // namespace

TEST(LanguageModules, TheUsersLanguageIsTheFirstOfLcAllLcMessagesAndLang) {
    const EnvCase cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", QLocale::English},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", QLocale::German},
        {"pt_BR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", QLocale::Portuguese},
        {"", "", "fr_FR@euro", QLocale::French},
        {nullptr, nullptr, "C.UTF-8", QLocale::C},
        {nullptr, nullptr, "POSIX", QLocale::C},
        {nullptr, nullptr, nullptr, QLocale::C},
    };
    for (const EnvCase& c : cases) {
        setOrUnset("LC_ALL", c.lcAll);
        setOrUnset("LC_MESSAGES", c.lcMessages);
        setOrUnset("LANG", c.lang);
        EXPECT_EQ(messagesLocale().language(), c.expected) << (c.lang ? c.lang : "(none)");
    }
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);
}

TEST(LanguageModules, InstalledLanguagesCarryTheirThreeLetterNamesOnce) {
    const auto& all = installedLanguages();
    const auto english = std::find_if(all.begin(), all.end(), [](const auto& l) { return l.name == "English"; });
    ASSERT_NE(english, all.end());
    EXPECT_EQ(english->abbreviation, "eng");
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& l) { return l.name == "English"; }), 1);
    EXPECT_EQ(languageModuleName("eng"), "tessaron.eng");
}

TEST(LanguageModules, WithoutAModuleTheCoreSpeaksPortugueseAndFillsItsTemplates) {
    EXPECT_FALSE(LoadLanguageModule(QLocale(QLocale::Icelandic)));
    // With no module loaded the Portuguese text passed in is itself the template, and arg(4)
    // replaces its %1.
    EXPECT_EQ(Mensagens::tr("Índice de lista fora dos limites (%1).", "animations.index").arg(4),
              QString::fromUtf8("Índice de lista fora dos limites (4)."));
}
