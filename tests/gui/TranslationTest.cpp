// The program in each language it has a catalogue for: the windows' texts,
// the message boxes, and the file, which never depends on the language.
#include "app/Language.h"
#include "dialogs/helpDlg.h"
#include "gui/MainDialogFixture.h"

#include <set>
#include <wx/cmdline.h>
#include <wx/translation.h>

namespace {

wxString utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

// What each language must show, exactly; the load report is the one for a
// file whose "ZRK_CfgActions_Salute_show" is "x".
struct Language {
    const char* code;
    const char* engineOff; // a row's label
    const char* show;      // the heading over its Show? column
    const char* save;      // the button
    const char* loadReport;
    const char* fatalError;
    const char* saved;
    const char* savedCaption;
    const char* exit;
    const char* exitCaption;
    const char* usage; // how wxWidgets' own catalogue begins --help
};

void PrintTo(const Language& language, std::ostream* os)
{
    *os << language.code;
}

const Language languages[] = {
    {"cs", "Vypnout motor", "Zobrazit?", "Uložit!",
     "Soubor ZRK_cfgActions.hpp je poškozený!\nDoporučujeme použít OBNOVIT VÝCHOZÍ.\n\n"
     "ZRK_CfgActions_Salute_show má neplatnou hodnotu: >x<\n",
     "Závažná chyba",
     "Úspěšně uloženo!\n\nPokud je ArmA spuštěná, musíte ji restartovat, aby se změny projevily.", "Uloženo!",
     "Opravdu chcete program ukončit?\n\nVšechna neuložená nastavení budou ztracena!", "Ukončit?", "Použití: "},
    {"de", "Motor aus", "Anzeigen?", "Speichern!",
     "ZRK_cfgActions.hpp ist beschädigt!\nEs wird empfohlen, STANDARD WIEDERHERSTELLEN zu wählen.\n\n"
     "ZRK_CfgActions_Salute_show hat einen ungültigen Wert: >x<\n",
     "Schwerer Fehler",
     "Erfolgreich gespeichert!\n\nWenn ArmA gerade läuft, müssen Sie es neu starten, damit die Änderungen wirksam "
     "werden.",
     "Gespeichert!", "Möchten Sie das Programm wirklich beenden?\n\nAlle nicht gespeicherten Einstellungen gehen "
                     "verloren!",
     "Beenden?", "Verwendung: "},
    {"pl", "Wyłącz silnik", "Pokazać?", "Zapisz!",
     "Plik ZRK_cfgActions.hpp jest uszkodzony!\nZalecamy użyć przycisku PRZYWRÓĆ DOMYŚLNE.\n\n"
     "ZRK_CfgActions_Salute_show ma błędną wartość: >x<\n",
     "Błąd krytyczny",
     "Zapisano pomyślnie!\n\nJeśli ArmA jest uruchomiona, musisz ją uruchomić ponownie, aby zmiany weszły w życie.",
     "Zapisano!", "Czy na pewno chcesz zakończyć?\n\nWszystkie niezapisane ustawienia zostaną utracone!",
     "Zakończyć?", "Użycie: "},
    {"ru", "Заглушить двигатель", "Показывать?", "Сохранить!",
     "Файл ZRK_cfgActions.hpp повреждён!\nРекомендуется нажать ПО УМОЛЧАНИЮ.\n\n"
     "Недопустимое значение ZRK_CfgActions_Salute_show: >x<\n",
     "Критическая ошибка",
     "Успешно сохранено!\n\nЕсли ArmA запущена, перезапустите её, чтобы изменения вступили в силу.", "Сохранено!",
     "Вы действительно хотите выйти?\n\nВсе несохранённые настройки будут потеряны!", "Выйти?", "Использование: "},
    {"fr", "Couper le moteur", "Afficher\u00a0?", "Enregistrer\u00a0!",
     "ZRK_cfgActions.hpp est corrompu\u00a0!\nIl est conseillé de cliquer sur VALEURS PAR DÉFAUT.\n\n"
     "ZRK_CfgActions_Salute_show a une valeur incorrecte\u00a0: >x<\n",
     "Erreur fatale",
     "Enregistrement réussi\u00a0!\n\nSi ArmA est lancé, vous devez le redémarrer pour que les modifications "
     "prennent effet.",
     "Enregistré\u00a0!",
     "Voulez-vous vraiment quitter\u00a0?\n\nTous les réglages non enregistrés seront perdus\u00a0!", "Quitter\u00a0?",
     "Utilisation\u00a0: "},
};

class LanguageTest : public TranslatedTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override { useLanguage(GetParam().code); }
};

TEST_P(LanguageTest, WindowTextsAreTranslated)
{
    const Language& language = GetParam();
    game.writeConfig(onDisk(defaultText()));
    BoxHook hook;
    open();
    EXPECT_EQ(wxWindow::FindWindowByName("WxStaticText8", m_dlg)->GetLabel(), utf8(language.engineOff));
    EXPECT_EQ(wxWindow::FindWindowByName("WxStaticText3", m_dlg)->GetLabel(), utf8(language.show));
    EXPECT_EQ(m_dlg->FindWindow(2462)->GetLabel(), utf8(language.save));
    // Every text marked for translators comes out translated: no control
    // bypasses the catalogue. The rows choice keeps its numbers.
    for (size_t i = 0; i < EditActionsDlg::controlCount; ++i) {
        const ControlSpec& spec = EditActionsDlg::controlTable[i];
        if (spec.label.context) {
            EXPECT_NE(m_dlg->controls()[i]->GetLabel(), spec.label.text) << spec.label.context;
        }
    }
    EXPECT_EQ(rows()->GetString(9), "10");
    EXPECT_EQ(m_dlg->GetTitle(), "Quillion");

    auto* help = new helpDlg(nullptr, 1, "", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    for (size_t i = 0; i < helpDlg::controlCount; ++i) {
        const ControlSpec& spec = helpDlg::controlTable[i];
        if (spec.label.context) {
            EXPECT_NE(help->controls()[i]->GetLabel(), spec.label.text) << spec.label.context;
        } else if (spec.label.text[0]) {
            EXPECT_EQ(help->controls()[i]->GetLabel(), spec.label.text) << spec.name;
        }
    }
    EXPECT_NE(help->GetTitle(), "Help - Quillion");
    EXPECT_TRUE(help->GetTitle().EndsWith(" - Quillion"));
    EXPECT_TRUE(wxWindow::FindWindowByName("versionNum", help)->GetLabel().EndsWith(" 0.1.1"));
    EXPECT_TRUE(wxWindow::FindWindowByName("author", help)->GetLabel().StartsWith("@2009 Quillion by ZRK"));
    help->Destroy();
}

TEST_P(LanguageTest, EveryBoxSpeaksTheLanguageAndKeepsTheKeys)
{
    const Language& language = GetParam();
    game.writeConfig(onDisk(withValue(defaultText(), "ZRK_CfgActions_Salute_show", "x")));
    BoxHook hook;
    ExpectBox report(utf8(language.loadReport), utf8(language.fatalError), wxICON_ERROR);
    ExpectBox saved(utf8(language.saved), utf8(language.savedCaption), wxICON_INFORMATION);
    ExpectBox exit(utf8(language.exit), utf8(language.exitCaption), wxICON_QUESTION, wxID_NO);
    hook.AddExpectation(report);
    hook.AddExpectation(saved);
    hook.AddExpectation(exit);
    open()->Show();
    click(2462);
    m_dlg->Close();
    flushEvents();
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(m_dlg));
}

// wxWidgets' own texts speak the language too, from the toolkit's catalogue:
// the system's on Linux, the one inside the executable on Windows.
TEST_P(LanguageTest, TheToolkitsOwnTextsToo)
{
    wxCmdLineParser parser;
    parser.AddSwitch("h", "help", "", wxCMD_LINE_OPTION_HELP);
    const wxString usage = parser.GetUsageString();
    EXPECT_TRUE(usage.StartsWith(utf8(GetParam().usage))) << usage;
}

// The same clicks write the same bytes in every language.
TEST_P(LanguageTest, SavesTheBytesItSavesInEnglish)
{
    auto saveWithEdits = [this]() {
        game.writeConfig(onDisk(defaultText()));
        {
            BoxHook hook;
            wxExpectAny saved(wxID_OK);
            hook.AddExpectation(saved);
            open();
            box("nvgShow")->SetValue(true);
            box("ZRK_CfgActions_EngineOff_showWindow")->SetValue(true);
            box("ZRK_CfgActions_Salute_show")->SetValue(false);
            rows()->SetSelection(6);
            click(2462);
        }
        m_dlg->Destroy();
        flushEvents();
        m_dlg = nullptr;
        return game.readConfig();
    };
    const std::string inLanguage = saveWithEdits();
    wxTranslations::Set(nullptr);
    const std::string inEnglish = saveWithEdits();
    EXPECT_EQ(inLanguage, inEnglish);
    EXPECT_NE(inEnglish, onDisk(defaultText()));
}

// The other boxes, each on its own path, in one language: every one of them
// goes through the catalogue, with keys, values and names as they are.
using InGerman = TranslatedTest;

TEST_F(InGerman, TheOtherBoxes)
{
    useLanguage("de");
    const wxString fatal = utf8("Schwerer Fehler");
    struct Case {
        const char* name;
        std::string file; // empty: none
        int button;       // clicked after loading; 0: none
        wxString loadText, loadCaption;
        long loadIcon;
        wxString clickText, clickCaption;
        long clickIcon;
    } cases[] = {
        {"rows out of range", onDisk(withValue(defaultText(), "ZRK_CfgActions_rows", "0")), 2461,
         utf8("ZRK_CfgActions_rows außerhalb des gültigen Bereichs (0), wird auf 5 gesetzt."), "Warnung",
         wxICON_WARNING,
         utf8("Möchten Sie die Konfigurationsdatei auf die Standardeinstellungen zurücksetzen?\n\nDabei gehen alle "
              "gespeicherten Änderungen verloren."),
         "Standard wiederherstellen", wxICON_INFORMATION},
        {"no file", "", 2462,
         utf8("..\\Dta\\Quillion\\ZRK_cfgActions.hpp konnte nicht gelesen werden!\nDie Datei ist vermutlich "
              "beschädigt oder fehlt.\n\nEs wird empfohlen, sie mit STANDARD WIEDERHERSTELLEN neu anzulegen."),
         fatal, wxICON_ERROR,
         utf8("ZRK_cfgActions.hpp konnte nicht geschrieben werden!\nDie Datei ist vermutlich beschädigt oder "
              "fehlt.\n\nEs wird empfohlen, sie mit STANDARD WIEDERHERSTELLEN neu anzulegen."),
         fatal, wxICON_ERROR},
        {"one entry missing", onDisk(withValue(defaultText(), "ZRK_CfgActions_Salute_show", nullptr)), 2462,
         utf8("ZRK_cfgActions.hpp ist beschädigt!\nEs wird empfohlen, STANDARD WIEDERHERSTELLEN zu wählen.\n\n"
              "ZRK_CfgActions_Salute_show hat einen ungültigen Wert: >null<\n"),
         fatal, wxICON_ERROR,
         utf8("Beim Speichern in ZRK_cfgActions.hpp ist ein Fehler aufgetreten!\nEs wird empfohlen, STANDARD "
              "WIEDERHERSTELLEN zu wählen.\n\nEintrag ZRK_CfgActions_Salute_show nicht gefunden! Sein Wert kann "
              "nicht geändert werden!\n"),
         fatal, wxICON_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(game.configPath());
        if (!c.file.empty())
            game.writeConfig(c.file);
        BoxHook hook;
        ExpectBox load(c.loadText, c.loadCaption, c.loadIcon);
        ExpectBox click(c.clickText, c.clickCaption, c.clickIcon, wxID_CANCEL);
        hook.AddExpectation(load);
        hook.AddExpectation(click);
        open();
        this->click(c.button);
        m_dlg->Destroy();
        flushEvents();
        m_dlg = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, LanguageTest, ::testing::ValuesIn(languages),
                         [](const auto& info) { return std::string(info.param.code); });

// Translators learn from the context which control shows a text: the
// window and the control's name, and its id where names repeat. Texts that
// are never translated (paths, command lines, the program's name) have none.
TEST(Translation, EveryTableTextNamesItsControlForTranslators)
{
    const std::set<std::string> shownAsTheyAre = {"delCfgPath", "cfgLocation", "WxStaticText31", "someModsPath",
                                                  "noModsPath", "WxStaticText29", "WxStaticText1"};
    struct Window {
        const char* prefix;
        const ControlSpec* table;
        size_t count;
        bool help;
    } windows[] = {{"main window: ", EditActionsDlg::controlTable, EditActionsDlg::controlCount, false},
                   {"Help window: ", helpDlg::controlTable, helpDlg::controlCount, true}};
    for (const Window& window : windows) {
        for (size_t i = 0; i < window.count; ++i) {
            const ControlSpec& spec = window.table[i];
            SCOPED_TRACE(std::string(window.prefix) + spec.name);
            const bool text = spec.kind == Kind::StaticText || spec.kind == Kind::StaticBox || spec.kind == Kind::Button;
            if (!text || !spec.label.text[0] || (window.help && shownAsTheyAre.count(spec.name))) {
                EXPECT_EQ(spec.label.context, nullptr);
                continue;
            }
            std::string context = std::string(window.prefix) + spec.name;
            if (std::string(spec.name) == "groupBox")
                context += " " + std::to_string(spec.id);
            ASSERT_NE(spec.label.context, nullptr);
            EXPECT_EQ(spec.label.context, context);
        }
    }
}

} // namespace
