// The registrar: what a script writes on registration and takes out again on
// unregistration, its marks, replacements and quoting, and scripts that do not
// parse.

#include "platform/Registrierungsdatei.h"
#include "platform/com/Registrar.h"

#include <gtest/gtest.h>

namespace {

using Verdil::Plattform::Registrierungsdatei;

constexpr char kSkript[] = R"(HKCR
{
    Probe.Klasse.1 = s 'Probe Klasse'
    {
        CLSID = s '%CLSID%'
    }
    NoRemove CLSID
    {
        ForceRemove %CLSID% = s 'Probe'
        {
            InprocServer32 = s '%MODULE%'
            {
                val ThreadingModel = s 'Apartment'
            }
            val AppID = s '%%APPID%%'
            'mit Leerzeichen' = s 'O''Brien'
            Zahl = d '0x10'
        }
    }
}
)";

Registrar Probenregistrar()
{
    Registrar registrar;
    registrar.FuegeErsetzungHinzu("CLSID", "{11111111-2222-3333-4444-555555555555}");
    registrar.FuegeErsetzungHinzu("module", "/pfad mit {Klammern}/lib'x'.so");
    return registrar;
}

TEST(Registrar, RegisteringWritesTheScriptsKeysWithTheirReplacements)
{
    Registrierungsdatei datei;
    ASSERT_EQ(Probenregistrar().WendeAn(kSkript, true, datei), S_OK);
    EXPECT_EQ(datei.AlsText(),
              "[HKCR\\Probe.Klasse.1]\n@=Probe Klasse\n"
              "[HKCR\\Probe.Klasse.1\\CLSID]\n@={11111111-2222-3333-4444-555555555555}\n"
              "[HKCR\\CLSID]\n"
              "[HKCR\\CLSID\\{11111111-2222-3333-4444-555555555555}]\n@=Probe\nAppID=%APPID%\n"
              "[HKCR\\CLSID\\{11111111-2222-3333-4444-555555555555}\\InprocServer32]\n"
              "@=/pfad mit {Klammern}/lib'x'.so\nThreadingModel=Apartment\n"
              "[HKCR\\CLSID\\{11111111-2222-3333-4444-555555555555}\\mit Leerzeichen]\n@=O'Brien\n"
              "[HKCR\\CLSID\\{11111111-2222-3333-4444-555555555555}\\Zahl]\n@=16\n");
    // A second run leaves the same.
    std::string einmal = datei.AlsText();
    ASSERT_EQ(Probenregistrar().WendeAn(kSkript, true, datei), S_OK);
    EXPECT_EQ(datei.AlsText(), einmal);
}

TEST(Registrar, ForceRemoveReplacesAKeyWholeAndUnregisteringKeepsOnlyNoRemoveKeys)
{
    Registrierungsdatei datei =
        Registrierungsdatei::AusText("[HKCR\\CLSID\\{11111111-2222-3333-4444-555555555555}\\Alt]\n@=weg\n"
                                     "[HKCR\\CLSID\\{99999999-2222-3333-4444-555555555555}]\n@=fremd\n"
                                     "[HKCR\\Probe.Klasse.1\\Fremd]\n@=bleibt\n");
    ASSERT_EQ(Probenregistrar().WendeAn(kSkript, true, datei), S_OK);
    EXPECT_FALSE(datei.HatSchluessel("HKCR\\CLSID\\{11111111-2222-3333-4444-555555555555}\\Alt"));

    ASSERT_EQ(Probenregistrar().WendeAn(kSkript, false, datei), S_OK);
    // The ForceRemove key went whole; the unmarked key stays while a foreign key
    // lies below it, though its own CLSID went; NoRemove CLSID and the foreign
    // class stay.
    EXPECT_EQ(datei.AlsText(),
              "[HKCR\\CLSID\\{99999999-2222-3333-4444-555555555555}]\n@=fremd\n"
              "[HKCR\\Probe.Klasse.1\\Fremd]\n@=bleibt\n[HKCR\\Probe.Klasse.1]\n@=Probe Klasse\n"
              "[HKCR\\CLSID]\n");
    datei.LoescheSchluessel("HKCR\\Probe.Klasse.1\\Fremd");
    ASSERT_EQ(Probenregistrar().WendeAn(kSkript, false, datei), S_OK);
    EXPECT_EQ(datei.AlsText(),
              "[HKCR\\CLSID\\{99999999-2222-3333-4444-555555555555}]\n@=fremd\n[HKCR\\CLSID]\n");
}

TEST(Registrar, DeleteRemovesAKeyOnRegistration)
{
    Registrierungsdatei datei =
        Registrierungsdatei::AusText("[HKCU\\Alt\\Unter]\n@=x\n[HKCU\\Bleibt]\n@=y\n");
    ASSERT_EQ(Registrar().WendeAn("HKCU { delete Alt noremove BLEIBT { VAL Neu = S 'z' } }", true, datei),
              S_OK);
    EXPECT_EQ(datei.AlsText(), "[HKCU\\Bleibt]\n@=y\nNeu=z\n");
    ASSERT_EQ(Registrar().WendeAn("HKCU { delete Alt noremove BLEIBT { VAL Neu = S 'z' } }", false, datei),
              S_OK);
    EXPECT_EQ(datei.AlsText(), "[HKCU\\Bleibt]\n@=y\n");
}

TEST(Registrar, AScriptThatDoesNotParseChangesNothing)
{
    struct Fall {
        char const* skript;
        HRESULT ergebnis;
    } const faelle[] = {
        {"HKCR { Offen = s 'nie geschlossen }", DISP_E_EXCEPTION},
        {"HKCR { A = s 'x' ", DISP_E_EXCEPTION},
        {"HKCR A = s 'x' }", DISP_E_EXCEPTION},
        {"HKXX { A = s 'x' }", DISP_E_EXCEPTION},
        {"HKCR { A = b '01' }", DISP_E_EXCEPTION},
        {"HKCR { A = d 'zehn' }", DISP_E_EXCEPTION},
        {"HKCR { A = s }", DISP_E_EXCEPTION},
        {"HKCR { val A = s 'x' }", DISP_E_EXCEPTION},
        {"HKCR { 'A\\B' = s 'x' }", DISP_E_EXCEPTION},
        {"HKCR { A = s '%UNBEKANNT%' }", DISP_E_EXCEPTION},
        {"HKCR { A = s '100%' }", DISP_E_EXCEPTION},
        {"HKCR { ForceRemove }", DISP_E_EXCEPTION},
        // Parses, but the file cannot hold the value: nothing is written either.
        {"HKCR { A = s 'x' B { val 'C=D' = s 'y' } }", E_INVALIDARG},
    };
    for (Fall const& f : faelle) {
        Registrierungsdatei datei = Registrierungsdatei::AusText("[HKCR\\Vorher]\n@=1\n");
        EXPECT_EQ(Registrar().WendeAn(f.skript, true, datei), f.ergebnis) << f.skript;
        EXPECT_EQ(datei.AlsText(), "[HKCR\\Vorher]\n@=1\n") << f.skript;
    }
}

} // namespace
