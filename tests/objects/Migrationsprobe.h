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
#include <cctype>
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

// The text with the number of every generated identifier ("Strassenpunkt:4711",
// the type's name, a colon and the object's number) replaced by "*": objects
// that a migration makes have such identifiers.
inline std::string OhneNummern(std::string text)
{
    for (std::size_t p = text.find(':'); p != std::string::npos; p = text.find(':', p + 1)) {
        std::size_t ende = p + 1;
        while (ende < text.size() && std::isdigit(static_cast<unsigned char>(text[ende])))
            ++ende;
        bool const nachName = p > 0 && (std::isalnum(static_cast<unsigned char>(text[p - 1])) || text[p - 1] == '_');
        if (ende > p + 1 && nachName)
            text.replace(p + 1, ende - p - 1, "*");
    }
    return text;
}

// The text form of a property's value; "-" when it is unset.
inline std::string Wert(Fachobjekt const* o, char const* name)
{
    AnyType const* w = o->Gib(Text(name));
    return w->IstUnbelegt() ? std::string("-") : OhneNummern(w->GibText().AlsString());
}

// The object named by a path: an identifier, then "/" and a relation for each
// step, which goes to the relation's first partner ("N/bei_Strassenpunkt").
// Null when a step finds nothing.
inline Fachobjekt const* Folge(Datenbestand const* bestand, std::string const& pfad)
{
    std::size_t p = pfad.find('/');
    Fachobjekt const* o = bestand->Suche(Text(pfad.substr(0, p).c_str()));
    while (o && p != std::string::npos) {
        std::size_t const naechster = pfad.find('/', p + 1);
        std::string const name = pfad.substr(p + 1, naechster == std::string::npos ? std::string::npos : naechster - p - 1);
        AnyType const* w = o->Gib(Text(name.c_str()));
        o = w->GibTyp() == typ_fachobjekt && !w->IstUnbelegt() ? w->GibAnfangswert<Fachobjekt*>() : nullptr;
        p = naechster;
    }
    return o;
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

// The same in the form the expected text asks for: "->" and the partners'
// identifiers, each followed by ";", for the partners of a relation.
inline std::string Wert(Fachobjekt const* o, char const* name, std::string const& form)
{
    if (form.rfind("->", 0) != 0)
        return Wert(o, name);
    std::string text = "->";
    for (std::string const& id : Partner(o->Gib(Text(name))))
        text += OhneNummern(id) + ";";
    return text;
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
        zeilen.push_back(o->GibObjektartname().AlsString() + " " + OhneNummern(o->GibObjektId().AlsString()));
    }
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

// The messages the logger took, in order, a warning and an error marked.
inline std::vector<std::string> Zeilen(Testhilfe::Mitschrift const& m)
{
    std::vector<std::string> zeilen;
    for (Testhilfe::Eintrag const& e : m->m_vEintraege)
        zeilen.push_back((e.typ == mt_warnung ? "warnung: " : e.typ <= mt_fehler ? "fehler: " : "") + e.text);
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

// The reports the rows expect most often.
inline std::string Defaultiert(std::string const& eigenschaft, std::string const& art, std::string const& version)
{
    return "Die Eigenschaft " + eigenschaft + " für Objektart " + art + " wird defaultiert in Version " + version;
}
// "Die Eigenschaft P für Objektart D wird auf die Eigenschaft E umgestellt ..."
inline std::string Umgestellt(std::string const& p, std::string const& art, std::string const& e,
                              std::string const& version)
{
    return "Die Eigenschaft " + p + " für Objektart " + art + " wird auf die Eigenschaft " + e +
        " umgestellt in Version " + version;
}
inline std::string Angepasst(std::string const& p, std::string const& art, std::string const& version)
{
    return "Die Eigenschaft " + p + " für Objektart " + art + " wird auf die Eigenschaft " + p +
        " angepasst in Version " + version;
}
// "Das Attribut P für Objektart D wird auf die Relation P umgestellt ..." and back.
inline std::string ZurRelation(std::string const& p, std::string const& art, std::string const& version)
{
    return "Das Attribut " + p + " für Objektart " + art + " wird auf die Relation " + p +
        " umgestellt in Version " + version;
}
inline std::string ZumAttribut(std::string const& p, std::string const& art, std::string const& version)
{
    return "Die Relation " + p + " für Objektart " + art + " wird auf das Attribut " + p +
        " umgestellt in Version " + version;
}
// hp: "H:P", the declaring type and the property.
inline std::string Undefiniert(std::string const& hp, std::string const& version, std::string const& art)
{
    return "Die Eigenschaft " + hp + " ist undefiniert in Version " + version + " für Objektart " + art;
}

inline std::vector<std::string> Und(std::vector<std::string> a, std::vector<std::string> const& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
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
    // "object property value" checked on the target ("-" for unset); the
    // object is a path (Folge).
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
    std::vector<std::string> const vorher = Abzug(quelle.get());
    Testhilfe::Mitschrift m;
    Datenbestand::Migriere(quelle.get(), nach.get(), ziel.get());
    // The source is only read.
    EXPECT_EQ(Abzug(quelle.get()), vorher);
    EXPECT_EQ(Objekte(ziel.get()), Sortiert(fall.objekte));
    for (auto const& [id, eigenschaft, wert] : fall.werte) {
        Fachobjekt const* o = Folge(ziel.get(), id);
        ASSERT_NE(o, nullptr) << id;
        EXPECT_EQ(Wert(o, eigenschaft, wert), wert) << id << " " << eigenschaft;
    }
    EXPECT_EQ(Schrittmeldungen(m), Sortiert(fall.meldungen));
}

} // namespace VerdilTest::Migration
