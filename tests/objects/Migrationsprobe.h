#pragma once
// What the migration tests share: versions by number, objects with values in a
// dataset, and the messages a migration reported, one line each ("warnung: "
// before a warning), as a sorted list to compare with a table row.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Halter.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The identifiers of a relation's partners, sorted; empty when unset.
inline std::vector<std::string> Partner(Fachobjekt const* o, char const* name)
{
    std::vector<std::string> ids;
    AnyType const* w = o->Gib(Text(name));
    if (w->IstUnbelegt())
        return ids;
    Halter<AnyType::AnyEnumerator<Fachobjekt*>> p(w->GibEnumerator<Fachobjekt*>());
    for (; !p->IstBeendet(); p->Weiter())
        ids.push_back(p->GibObjekt() ? p->GibObjekt()->GibObjektId().AlsString() : "null");
    std::sort(ids.begin(), ids.end());
    return ids;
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

} // namespace VerdilTest::Migration
