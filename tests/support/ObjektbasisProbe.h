#pragma once
// Small kernel classes for the object-base tests: they open the protected parts of
// VerdilObjekt and ObjektVertreter to the tests.

#include "Enumerator.h"
#include "ObjektVertreter.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <string>
#include <vector>

namespace VerdilTest {

class ProbeObjekt : public Verdil::VerdilObjekt {
public:
    static ProbeObjekt* Erzeuge(bool kannVernichten = true, std::string name = "ProbeObjekt")
    {
        return new ProbeObjekt(kannVernichten, std::move(name));
    }
    // An object rebuilt with a given number.
    static ProbeObjekt* ErzeugeMitNummer(uint64_t nummer) { return new ProbeObjekt(nummer); }

    ProbeObjekt(ProbeObjekt const&) = default;
    ProbeObjekt& operator=(ProbeObjekt const&) = default;

    Verdil::Text GibKlassenname() const override { return Verdil::Text(m_strName.c_str()); }

    bool IstGeschuetzt() const { return VerdilObjekt::IstGeschuetzt(this); }
    bool IstGeloescht() const { return VerdilObjekt::IstGeloescht(this); }
    bool IstImplizit() const { return VerdilObjekt::IstImplizit(this); }
    bool IstVernichtbar() const { return VerdilObjekt::IstVernichtbar(this); }
    bool GibKannVernichten() const { return KannVernichten(); }
    uint32_t GibZaehler() const { return GibZustand() & kZaehlerMaske; }

    using VerdilObjekt::EntferneEintrag;
    using VerdilObjekt::GibEintragsanzahl;
    using VerdilObjekt::GibTabellengroesse;
    using VerdilObjekt::GibZaehlerstand;
    using VerdilObjekt::Schuetze;
    using VerdilObjekt::SetzeGeloescht;
    using VerdilObjekt::SetzeImplizit;
    using VerdilObjekt::SetzeVernichtbar;
    using VerdilObjekt::SetzeZaehlerstand;
    using VerdilObjekt::TrageEin;

protected:
    ProbeObjekt(bool kannVernichten, std::string name)
        : m_bKannVernichten(kannVernichten), m_strName(std::move(name))
    {
    }
    explicit ProbeObjekt(uint64_t nummer) : VerdilObjekt(nummer), m_strName("ProbeObjekt") {}

    bool KannVernichten() const override { return m_bKannVernichten; }

private:
    bool m_bKannVernichten = true;
    std::string m_strName;
};

class ProbeVertreter : public Verdil::ObjektVertreter {
public:
    static ProbeVertreter* Erzeuge() { return new ProbeVertreter; }
    static ProbeVertreter* Kopiere(ProbeVertreter const& quelle) { return new ProbeVertreter(quelle); }

protected:
    ProbeVertreter() = default;
    ProbeVertreter(ProbeVertreter const&) = default;
};

// The description lines of an object, as its enumerator gives them.
inline std::vector<std::string> Beschreibung(Verdil::VerdilObjekt* objekt)
{
    Verdil::Enumerator* e = Verdil::VerdilObjekt::GibEnumerator(objekt);
    std::vector<std::string> zeilen;
    for (; !e->IstBeendet(); e->Weiter())
        zeilen.push_back(e->GibObjekt<Verdil::Text>().AlsString());
    e->Vernichte();
    return zeilen;
}

} // namespace VerdilTest
