#pragma once
// Shared fixture of the profile tests: the sample catalogue as schema database,
// the built profile schemas, a fresh profile directory per test, an empty scan
// cache, and a logger on the message channel.

#include "Profil.h"
#include "ProfilEnumerator.h"

#include "AnyType.h"
#include "AufzaehlungenTypen.h"
#include "AufzaehlungenUmgebung.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Fachobjekt.h"
#include "Umgebung.h"
#include "Version.h"
#include "profile/ProfilIntern.h"
#include "schema/Eintragsdienste.h"
#include "support/Ausnahmeprobe.h"
#include "support/KatalogPruefer.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"
#include "support/ProfilZugriff.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace Verdil {

namespace Testhilfe {

inline std::string LiesDatei(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

// A profile document of format 1.3 around the given profil elements.
inline std::string Profildokument(std::string const& profile, std::string const& version = "1.3")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<profile xmlns=\"http://schema.example.org/profile/" +
        version + "\">\n" + profile + "\n</profile>\n";
}

// Most profile tests check free objects that belong to no dataset, filled
// unchecked: the key tables and the tests get a setter of their own here, as
// the catalogue's tests do. Tests over datasets put the real one back.
inline void SetzeWert(Fachobjekt* objekt, Text const& name, AnyType const* wert)
{
    AnyType& ziel = FachobjektZugriff::GibSatz(objekt, name).m_Wert;
    bool const liste = wert->IstMehrwertig();
    switch (wert->GibTyp()) {
    case typ_integer:
        if (liste)
            ziel.Setze(wert->Gib<Liste<int>>());
        else
            ziel.Setze(wert->Gib<int>());
        break;
    case typ_string:
        ziel.Setze(wert->Gib<Text>());
        break;
    case typ_fachobjekt:
        ziel.Setze(wert->Gib<Fachobjekt*>());
        break;
    default:
        break;
    }
}

inline constexpr Eintragsdienste kEintraegeFuerTests{
    [](Objektart const* art) -> Fachobjekt* { return FachobjektZugriff::Erzeuge(art, true); },
    &SetzeWert,
    [](Fachobjekt* objekt) { objekt->Vernichte(); },
};

class ProfilTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Testinstallation::MitBeispielkatalog(); }

    void SetUp() override
    {
        Umgebung::SetzeEinstellung<Text>(es_XMLSchema, Text(kSchemaVerzeichnis));
        Umgebung::SetzeEinstellung<bool>(es_XMLSchemavalidierung, true);
        Umgebung::SetzeEinstellung<Text>(es_Profile, Text());
        Umgebung::SetzeEinstellung<Text>(es_Profile, Text(ordner.Pfad()));
        ProfilZugriff::LeereCache();
        vorherigeEintraege = GibEintragsdienste().Setze(&kEintraegeFuerTests);
        version = Version::Erzeuge(2, 19, 0);
        version1015 = Version::Erzeuge(1, 15, 0);
    }

    void TearDown() override
    {
        // What was reported tells why a test failed.
        if (HasFailure())
            for (std::string const& zeile : meldungen->m_vZeilen)
                std::cerr << "  " << zeile << "\n";
        version->Vernichte();
        version1015->Vernichte();
        ProfilZugriff::LeereCache();
        GibEintragsdienste().Setze(vorherigeEintraege);
    }

    // Writes a file into the profile directory.
    std::string Schreibe(std::string const& name, std::string const& inhalt) const
    {
        return ordner.Schreibe(name, inhalt);
    }
    // The good profile file of the tests in the profile directory.
    void SchreibeGut() const { Schreibe("gut.xml", LiesDatei(std::string(kProfildaten) + "/gut.xml")); }

    Ordner ordner;
    Mitschrift meldungen;
    Version* version = nullptr;
    Version* version1015 = nullptr;
    Eintragsdienste const* vorherigeEintraege = nullptr;
};

// The profile "Testprofil 2.019" of the good file, read for each test; the
// reports of reading it are dropped.
class GuterProfilTest : public ProfilTest {
protected:
    void SetUp() override
    {
        ProfilTest::SetUp();
        SchreibeGut();
        profil = Profil::Erzeuge(Text("Testprofil 2.019"), version);
        ASSERT_TRUE(profil->IstGueltig());
        meldungen->m_vZeilen.clear();
    }
    void TearDown() override
    {
        if (profil)
            profil->Vernichte();
        ProfilTest::TearDown();
    }
    Objektart const* Art(char const* name) const { return Objektart::Gib(Text(name), version); }
    Eigenschaft const* E(char const* art, char const* name) const
    {
        return Eigenschaft::Gib(Text(name), Art(art));
    }

    Profil* profil = nullptr;
};

} // namespace Testhilfe
} // namespace Verdil
