#pragma once
// What the migration tests share: versions by number, objects with values in a
// dataset, and the messages a migration reported, one line each ("warnung: "
// before a warning), as a sorted list to compare with a table row.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Halter.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace VerdilTest::Migration {

using namespace Verdil;

inline Halter<Version> V(int haupt, int unter)
{
    return Halter<Version>(Version::Erzeuge(haupt, unter, 0));
}

inline Fachobjekt* Neu(Datenbestand* bestand, char const* art, char const* id)
{
    Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text(art), &bestand->GibVersion()));
    o->SetzeObjektId(Text(id));
    return o;
}

template <class T>
void Setze(Fachobjekt* o, char const* name, T const& wert)
{
    Halter<AnyType> w(AnyType::Erzeuge<T>(wert));
    o->Setze(Text(name), w.get());
}

inline void Verbinde(Fachobjekt* o, char const* name, std::vector<Fachobjekt*> const& partner, bool liste = false)
{
    Halter<AnyType> w(AnyType::Erzeuge(liste));
    for (Fachobjekt* p : partner)
        w->FuegeHinzu<Fachobjekt*>(p);
    o->Setze(Text(name), w.get());
}

// The text form of a property's value; "-" when it is unset.
inline std::string Wert(Fachobjekt const* o, char const* name)
{
    AnyType const* w = o->Gib(Text(name));
    return w->IstUnbelegt() ? std::string("-") : w->GibText().AlsString();
}

// The identifiers of a relation value's partners: a list in its order, a set
// sorted; empty when unset.
inline std::vector<std::string> Partner(AnyType const* w)
{
    std::vector<std::string> ids;
    if (w->IstUnbelegt())
        return ids;
    Halter<AnyType::AnyEnumerator<Fachobjekt*>> p(w->GibEnumerator<Fachobjekt*>());
    for (; !p->IstBeendet(); p->Weiter())
        ids.push_back(p->GibObjekt() ? p->GibObjekt()->GibObjektId().AlsString() : "null");
    if (!w->IstGeordnet())
        std::sort(ids.begin(), ids.end());
    return ids;
}

inline std::vector<std::string> Partner(Fachobjekt const* o, char const* name)
{
    return Partner(o->Gib(Text(name)));
}

// A value as one text: relations as their partners' identifiers.
inline std::string Inhalt(AnyType const* w)
{
    if (w->GibTyp() != typ_fachobjekt)
        return w->GibText().AlsString();
    std::string text;
    for (std::string const& id : Partner(w))
        text += id + ";";
    return text;
}

// "type id" of every object of the dataset, sorted.
inline std::vector<std::string> Objekte(Datenbestand const* bestand)
{
    std::vector<std::string> zeilen;
    Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt const* o = e->GibObjekt<Fachobjekt const*>();
        zeilen.push_back(o->GibObjektartname().AlsString() + " " + o->GibObjektId().AlsString());
    }
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

// The messages the logger took, in order, a warning marked.
inline std::vector<std::string> Zeilen(Testhilfe::Mitschrift const& m)
{
    std::vector<std::string> zeilen;
    for (Testhilfe::Eintrag const& e : m->m_vEintraege)
        zeilen.push_back((e.typ == mt_warnung ? "warnung: " : "") + e.text);
    return zeilen;
}

// The same without the dataset driver's lines on each link, sorted.
inline std::vector<std::string> Schrittmeldungen(Testhilfe::Mitschrift const& m)
{
    std::vector<std::string> zeilen;
    for (std::string const& z : Zeilen(m))
        if (z.rfind("Migriere Datenbestand mit ", 0) != 0 && z.rfind("Migration nach Version ", 0) != 0)
            zeilen.push_back(z);
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

inline std::vector<std::string> Sortiert(std::vector<std::string> zeilen)
{
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

// How often the text was logged.
inline int Anzahl(Testhilfe::Mitschrift const& m, std::string const& text)
{
    int n = 0;
    for (Testhilfe::Eintrag const& e : m->m_vEintraege)
        n += e.text == text;
    return n;
}

// Every object with its set values (implicit ones left out), relations as
// their partners' identifiers; sorted.
inline std::vector<std::string> Abzug(Datenbestand const* bestand)
{
    std::vector<std::string> zeilen;
    Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt const* o = e->GibObjekt<Fachobjekt const*>();
        std::string zeile = o->GibObjektartname().AlsString() + " " + o->GibObjektId().AlsString();
        for (Eigenschaft const* eig : o->GibObjektart()->GibEigenschaften(true)) {
            if (eig->IstImplizit())
                continue;
            AnyType const* w = o->Gib(eig->GibName());
            if (!w->IstUnbelegt())
                zeile += " " + eig->GibName().AlsString() + "=" + Inhalt(w);
        }
        zeilen.push_back(zeile);
    }
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

// One row of a table: objects of a source version, the dataset migrated one
// step, what the target holds and which messages the step gave.
struct Schrittfall {
    char const* name;
    int von, nach; // major * 100 + minor
    std::function<void(Datenbestand*)> fuelle;
    // "type id" of every target object.
    std::vector<std::string> objekte;
    // "id property value" checked on the target ("-" for unset).
    std::vector<std::array<char const*, 3>> werte;
    // Every message but the driver's lines on each link.
    std::vector<std::string> meldungen;
};

inline void Pruefe(Schrittfall const& fall)
{
    SCOPED_TRACE(fall.name);
    Halter<Version> von = V(fall.von / 100, fall.von % 100), nach = V(fall.nach / 100, fall.nach % 100);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(von.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(nach.get()));
    fall.fuelle(quelle.get());
    Testhilfe::Mitschrift m;
    Datenbestand::Migriere(quelle.get(), nach.get(), ziel.get());
    EXPECT_EQ(Objekte(ziel.get()), Sortiert(fall.objekte));
    for (auto const& [id, eigenschaft, wert] : fall.werte) {
        Fachobjekt const* o = ziel->Suche(Text(id));
        ASSERT_NE(o, nullptr) << id;
        EXPECT_EQ(Wert(o, eigenschaft), wert) << id << " " << eigenschaft;
    }
    EXPECT_EQ(Schrittmeldungen(m), Sortiert(fall.meldungen));
}

} // namespace VerdilTest::Migration
