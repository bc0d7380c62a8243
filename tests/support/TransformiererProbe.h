#pragma once
// Shared by the transformer tests: a logger that keeps the messages of the
// messages channel while it lives, a transformer that shifts and records what it
// is given, and a check of the transformers' failures.

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Koordinate.h"
#include "Protokollant.h"
#include "Text.h"
#include "Transformierer.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace VerdilTest {

using namespace Verdil;

class Mitschrift : public Protokollant {
public:
    Mitschrift() { m_pVorher = Umgebung::Registriere(this, pt_meldungen); }
    ~Mitschrift() override { Umgebung::Registriere(m_pVorher, pt_meldungen); }
    Mitschrift(Mitschrift const&) = delete;
    Mitschrift& operator=(Mitschrift const&) = delete;

    Text GibKlassenname() const override { return Text("Mitschrift"); }
    void Melde(int nummer, Text const& text, eMeldTyp typ) override
    {
        m_vEintraege.push_back({nummer, typ, text.AlsString()});
    }

    struct Eintrag {
        int nummer;
        eMeldTyp typ;
        std::string text;
    };
    std::vector<Eintrag> m_vEintraege;

private:
    Protokollant* m_pVorher;
};

// Registered while it lives: adds (1000, 2000) to every position and keeps the
// positions it was given.
class Verschieber : public Transformierer {
public:
    Verschieber() { m_pVorher = Umgebung::Registriere(this); }
    ~Verschieber() override { Umgebung::Registriere(m_pVorher); }
    Verschieber(Verschieber const&) = delete;
    Verschieber& operator=(Verschieber const&) = delete;

    Text GibKlassenname() const override { return Text("Verschieber"); }
    bool Transformiere(Koordinate& k, eKoordRefSys, bool) const override
    {
        m_vEingaben.push_back({k.X(), k.Y()});
        k.X(k.X() + 1000.0);
        k.Y(k.Y() + 2000.0);
        return true;
    }
    bool IstUnterstuetzt(eKoordRefSys) const override { return true; }
    bool IstLatLong(eKoordRefSys) const override { return false; }
    bool IstEastingNorthing(eKoordRefSys) const override { return true; }

    mutable std::vector<std::pair<double, double>> m_vEingaben;

protected:
    bool KannVernichten() const override { return false; }

private:
    Transformierer* m_pVorher;
};

inline Koordinate K(double x, double y, eKoordRefSys krs, float z = Koordinate::kOhneHoehe)
{
    return Koordinate::Gib(x, y, z, krs, krs_undefiniert);
}

// "Die Transformation von Koordinatenreferenzsystem <S> in <T>" and the ending.
inline std::string Transformationstext(eKoordRefSys quelle, eKoordRefSys ziel, std::string const& ende)
{
    return "Die Transformation von Koordinatenreferenzsystem " + AlsText(quelle).AlsString() + " in " +
        AlsText(ziel).AlsString() + ende;
}

// The transformation fails with KoordinatensystemUngueltig 0xA0490102, severity
// warning, no object and the text, and leaves the coordinate as it was.
template <class T>
void ErwarteAblehnung(T const& transformierer, Koordinate& k, eKoordRefSys ziel, std::string const& text)
{
    Koordinate const vorher = k;
    try {
        transformierer.Transformiere(k, ziel, false);
        ADD_FAILURE() << "keine Ausnahme, erwartet: " << text;
    } catch (KoordinatensystemUngueltig const& e) {
        EXPECT_EQ(static_cast<uint32_t>(e.GibCode()), 0xA0490102u);
        EXPECT_EQ(e.GibSchwere(), mt_warnung);
        EXPECT_EQ(e.GibObjekt(), nullptr);
        EXPECT_EQ(e.GibMeldungstext().AlsString(), text);
    }
    EXPECT_TRUE(k == vorher);
}

// Source equal to target: true, and nothing changes, whatever the system.
template <class T>
void ErwarteUnveraendertImSelbenSystem(T const& transformierer, eKoordRefSys krs)
{
    Koordinate k = K(1.5, 2.5, krs, 7.0f);
    Koordinate const vorher = k;
    EXPECT_TRUE(transformierer.Transformiere(k, krs, false)) << krs;
    EXPECT_TRUE(k == vorher) << krs;
}

} // namespace VerdilTest
