// How the Linux program finds its language and catalogues, and what a
// screen reader hears in that language.
#include "app/Language.h"
#include "platform/Catalogues.h"
#include "gui/MainDialogFixture.h"

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <gtk/gtk.h>
#include <wx/filename.h>
#include <wx/translation.h>

namespace {

// The main window's Help button in the language the program chose.
wxString helpLabel()
{
    return wxGetTranslation("Help", wxString(), "main window: helpBtn");
}

class LanguageSetting : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        wxTranslations::Set(nullptr);
        std::setlocale(LC_MESSAGES, "C");
    }

    // Sets the variables a desktop session sets, the others unset.
    void environment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            saved.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(name);
        }
        for (const auto& [name, value] : values)
            setenv(name, value, 1);
    }

    std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(LanguageSetting, FollowsTheSystemAndFallsBackToEnglish)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> environment;
        const char* help;
    } cases[] = {
        {"nothing set", {}, "Help"},
        {"C", {{"LANG", "C"}}, "Help"},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, "Help"},
        {"POSIX", {{"LANG", "POSIX"}}, "Help"},
        {"LANGUAGE ignored in the POSIX locale", {{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, "Help"},
        {"English", {{"LANG", "en_GB.UTF-8"}}, "Help"},
        {"German", {{"LANG", "de_DE.UTF-8"}}, "Hilfe"},
        {"Austrian German, the German catalogue", {{"LANG", "de_AT.UTF-8"}}, "Hilfe"},
        {"Canadian French, without a codeset", {{"LANG", "fr_CA"}}, "Aide"},
        {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "C"}}, "Pomoc"},
        {"LC_ALL over both", {{"LC_ALL", "cs_CZ.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "de_DE"}},
         "Nápověda"},
        {"LC_ALL=C over LANG", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "Help"},
        {"LANGUAGE first", {{"LANGUAGE", "ru"}, {"LANG", "C.UTF-8"}}, "Справка"},
        {"LANGUAGE's first with a catalogue", {{"LANGUAGE", "ja:fr:de"}, {"LANG", "C.UTF-8"}}, "Aide"},
        {"LANGUAGE, then the locale's language", {{"LANGUAGE", "ja"}, {"LANG", "pl_PL.UTF-8"}}, "Pomoc"},
        {"English first in LANGUAGE", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, "Help"},
        {"British English first in LANGUAGE", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, "Help"},
        {"LANGUAGE ignored in the C locale", {{"LANGUAGE", "de"}, {"LANG", "C"}}, "Help"},
        // An empty variable counts as unset.
        {"empty LC_ALL, then LANG's C locale", {{"LANGUAGE", "de"}, {"LC_ALL", ""}, {"LANG", "C"}}, "Help"},
        {"empty LANGUAGE, then LANG", {{"LANGUAGE", ""}, {"LANG", "de_DE.UTF-8"}}, "Hilfe"},
        {"an empty name in LANGUAGE", {{"LANGUAGE", "ja::fr"}, {"LANG", "pl_PL.UTF-8"}}, "Aide"},
        {"LANGUAGE with a codeset locale", {{"LANGUAGE", "cs_CZ"}, {"LC_ALL", "de_DE.ISO-8859-1@euro"}}, "Nápověda"},
        {"a language without a catalogue", {{"LANG", "ja_JP.UTF-8"}}, "Help"},
        {"an unknown language", {{"LANG", "xx_YY.UTF-8"}}, "Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        environment(c.environment);
        useLanguage();
        EXPECT_EQ(helpLabel(), wxString::FromUTF8(c.help));
    }
}

using CatalogueTest = TranslatedTest;

// A catalogue that cannot be read leaves the program in English, without a
// word: no log box, no message box.
TEST_F(CatalogueTest, DamagedOrMissingCatalogueSpeaksEnglish)
{
    const std::string german = readBytes(QUILLION_TEST_LOCALE_DIR "/de/LC_MESSAGES/quillion.mo");
    ASSERT_GT(german.size(), 1000u);
    TempDir locale;
    std::filesystem::create_directories(locale.path() / "it" / "LC_MESSAGES");
    platform::addCatalogueFolder(locale.path().string());
    const struct {
        const char* name;
        const char* language;
        bool file;
        std::string bytes;
    } cases[] = {
        {"garbage", "it", true, "not a catalogue at all"},
        {"empty file", "it", true, ""},
        {"cut short", "it", true, german.substr(0, german.size() / 2)},
        {"header only", "it", true, german.substr(0, 28)},
        {"more strings than the file holds", "it", true, german.substr(0, 8) + "\xff\xff\xff\x7f" + german.substr(12)},
        {"a string without its end", "it", true, german.substr(0, german.size() - 1) + "x"},
        {"the last string's NUL cut off", "it", true, german.substr(0, german.size() - 1)},
        {"no catalogue", "it", false, ""},
        {"a language that does not exist", "xx", false, ""},
    };
    game.writeConfig(onDisk(defaultText()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(locale.path() / "it" / "LC_MESSAGES" / "quillion.mo");
        if (c.file)
            locale.write("it/LC_MESSAGES/quillion.mo", c.bytes);
        useLanguage(c.language);
        BoxHook noBoxes;
        open();
        EXPECT_EQ(m_dlg->FindWindow(2460)->GetLabel(), "Help");
        EXPECT_EQ(wxWindow::FindWindowByName("WxStaticText8", m_dlg)->GetLabel(), "Engine off");
        flushEvents(); // where a log box would come up
        m_dlg->Destroy();
        flushEvents();
        m_dlg = nullptr;
    }
}

// The toolkit's catalogue is read as carefully as ours: a damaged one leaves
// wxWidgets' texts in English, and the program's own in the language.
TEST_F(CatalogueTest, DamagedToolkitCatalogueLeavesItsTextsInEnglish)
{
    const std::string toolkit = readBytes("/usr/share/locale/de/LC_MESSAGES/wxstd-3.2.mo");
    ASSERT_GT(toolkit.size(), 1000u) << "wx3.2-i18n is not installed";
    TempDir locale;
    std::filesystem::create_directories(locale.path() / "xx" / "LC_MESSAGES");
    locale.write("xx/LC_MESSAGES/quillion.mo", readBytes(QUILLION_TEST_LOCALE_DIR "/de/LC_MESSAGES/quillion.mo"));
    platform::addCatalogueFolder(locale.path().string());
    const struct {
        const char* name;
        std::string bytes;
        const char* usage;
    } cases[] = {
        {"whole", toolkit, "Verwendung: %s"},
        {"cut short", toolkit.substr(0, toolkit.size() / 2), "Usage: %s"},
        {"garbage", "not a catalogue at all", "Usage: %s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        locale.write("xx/LC_MESSAGES/wxstd-3.2.mo", c.bytes);
        BoxHook noBoxes;
        useLanguage("xx");
        EXPECT_EQ(helpLabel(), "Hilfe");
        EXPECT_EQ(wxGetTranslation("Usage: %s"), c.usage);
        flushEvents(); // where a log box would come up
    }
}

// Screen readers hear each check box by its row and its column, as the
// window shows them in the language.
class ScreenReaderNames : public TranslatedTest {
protected:
    static wxString nameOf(wxWindow* w)
    {
        return wxString::FromUTF8(atk_object_get_name(gtk_widget_get_accessible(w->GetHandle())));
    }
};

TEST_F(ScreenReaderNames, FollowTheLanguage)
{
    const struct {
        const char* language;
        const char* engineOffShow;
        const char* saluteShow;
        const char* rows;
    } cases[] = {
        {"cs", "Vypnout motor Zobrazit?", "Salutovat Zobrazit?", "Počet řádků nabídky akcí zobrazených najednou:"},
        {"de", "Motor aus Anzeigen?", "Salutieren Anzeigen?", "Gleichzeitig angezeigte Zeilen des Aktionsmenüs:"},
        {"pl", "Wyłącz silnik Pokazać?", "Salutuj Pokazać?", "Liczba wierszy menu akcji widocznych naraz:"},
        {"ru", "Заглушить двигатель Показывать?", "Отдать честь Показывать?", "Число строк меню действий на экране:"},
        {"fr", "Couper le moteur Afficher\u00a0?", "Saluer Afficher\u00a0?",
         "Nombre de lignes du menu d’action affichées à la fois\u00a0:"},
    };
    game.writeConfig(onDisk(defaultText()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        BoxHook hook;
        open();
        EXPECT_EQ(nameOf(box("ZRK_CfgActions_EngineOff_show")), wxString::FromUTF8(c.engineOffShow));
        EXPECT_EQ(nameOf(box("ZRK_CfgActions_Salute_show")), wxString::FromUTF8(c.saluteShow));
        EXPECT_EQ(nameOf(rows()), wxString::FromUTF8(c.rows));
        m_dlg->Destroy();
        flushEvents();
        m_dlg = nullptr;
    }
}

} // namespace
