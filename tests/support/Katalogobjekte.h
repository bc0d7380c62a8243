#pragma once
// A test fixture for domain objects of the sample catalogue: objects of the
// types of version 2.019 (or of another version), free or in a dataset of their
// version, destroyed after the test unless the test destroyed them itself. The
// program must run with the sample catalogue (support/Katalogvorbereitung.h).

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace VerdilTest {

class Katalogobjekte : public ::testing::Test {
public:
    using VersionHalter = Halter<Verdil::Version>;
    using WertPtr = Halter<Verdil::AnyType>;

protected:
    void SetUp() override { m_Version.reset(Verdil::Version::Erzeuge(2, 19, 0)); }
    void TearDown() override
    {
        for (Verdil::Fachobjekt* f : m_vObjekte)
            if (Verdil::VerdilObjekt::IstLebend(f))
                f->Vernichte();
        for (auto& [version, bestand] : m_mapBestaende)
            bestand->Vernichte();
    }

    // A free object of the type of 2.019, or of the version given.
    Verdil::Fachobjekt* Neu(char const* art, Verdil::Version const* version = nullptr)
    {
        Verdil::Objektart const* typ =
            Verdil::Objektart::Gib(Verdil::Text(art), version ? version : m_Version.get());
        Verdil::Fachobjekt* f = Verdil::FachobjektZugriff::Erzeuge(typ);
        m_vObjekte.push_back(f);
        return f;
    }
    // An object of the type in the dataset of its version that the fixture
    // keeps (one per version, made on first use).
    Verdil::Fachobjekt* NeuImBestand(char const* art, Verdil::Version const* version = nullptr)
    {
        return Bestand(version)->FuegeHinzu(
            Verdil::Objektart::Gib(Verdil::Text(art), version ? version : m_Version.get()));
    }
    Verdil::Datenbestand* Bestand(Verdil::Version const* version = nullptr)
    {
        Verdil::Version const* v = version ? version : m_Version.get();
        Verdil::Datenbestand*& bestand = m_mapBestaende[v->GibText(true).AlsString()];
        if (!bestand)
            bestand = Verdil::Datenbestand::Erzeuge(v);
        return bestand;
    }
    // A single reference, and a set or list of references.
    static WertPtr Bezug(Verdil::Fachobjekt* f)
    {
        return WertPtr(Verdil::AnyType::Erzeuge<Verdil::Fachobjekt*>(f));
    }
    static WertPtr Bezuege(bool liste, std::vector<Verdil::Fachobjekt*> const& objekte)
    {
        WertPtr v(Verdil::AnyType::Erzeuge(liste));
        for (Verdil::Fachobjekt* f : objekte)
            v->FuegeHinzu<Verdil::Fachobjekt*>(f);
        return v;
    }

    VersionHalter m_Version;
    std::vector<Verdil::Fachobjekt*> m_vObjekte;
    std::map<std::string, Verdil::Datenbestand*> m_mapBestaende;
};

} // namespace VerdilTest
