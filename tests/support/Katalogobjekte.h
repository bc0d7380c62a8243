#pragma once
// A test fixture for domain objects of the sample catalogue: free objects of the
// types of version 2.019 (or of another version), destroyed after the test
// unless the test destroyed them itself. The program must run with the sample
// catalogue (support/Katalogvorbereitung.h).

#include "AnyType.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"

#include <gtest/gtest.h>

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
    }

    // A free object of the type of 2.019, or of the version given.
    Verdil::Fachobjekt* Neu(char const* art, Verdil::Version const* version = nullptr)
    {
        Verdil::Objektart const* typ =
            Verdil::Objektart::Gib(Verdil::Text(art), version ? version : m_Version.get());
        Verdil::Fachobjekt* f = Verdil::FachobjektPruefer::Erzeuge(typ);
        m_vObjekte.push_back(f);
        return f;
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
};

} // namespace VerdilTest
