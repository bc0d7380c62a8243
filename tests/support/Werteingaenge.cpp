// The cases of support/Werteingaenge.h. The calls under test go through the
// facade by their rows; the dataset is made, inspected, written and read back
// with the kernel's own classes.

#include "support/Werteingaenge.h"

#include "AnyType.h"
#include "Binaerdaten.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "support/Bestandsvergleich.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>

namespace VerdilTest {

namespace {

using namespace Verdil;

// What a row puts in, where from, and who goes first.
enum class Art { Geometrie, Binaer, Bezug };
enum class Quelle { Geliehen, Kopie, Eigen };
enum class Weg { Erzeuge, Setze, FuegeHinzu, FuegeHinzuBei, Kopiere, ObjektSetze, ObjektFuegeHinzu };

constexpr uint32_t kGesichert = 0xA0490003u;
constexpr uint32_t kKeinObjekt = 0xA0490001u;
constexpr uint32_t kUnpassend = 0xA0493003u;

char const* Name(Art a)
{
    return a == Art::Geometrie ? "geometry" : a == Art::Binaer ? "binary value" : "reference";
}
char const* Name(Quelle q)
{
    return q == Quelle::Geliehen ? "another object's lent value"
        : q == Quelle::Kopie     ? "a copy of that value"
                                 : "the host's own, freed after the call";
}
// The kind of an element parameter, and the element type's name in the rows.
std::optional<Art> ArtVon(std::string const& parameterart)
{
    if (parameterart == "Geometrie")
        return Art::Geometrie;
    if (parameterart == "Binaerdaten")
        return Art::Binaer;
    if (parameterart == "Fachobjekt!")
        return Art::Bezug;
    return std::nullopt;
}
char const* Typname(Art a)
{
    return a == Art::Geometrie ? "Geometrie" : a == Art::Binaer ? "Binaerdaten" : "Fachobjekt";
}

void* H(VerdilObjekt const* o)
{
    return const_cast<VerdilObjekt*>(o);
}
VerdilObjekt* K(void* h)
{
    return static_cast<VerdilObjekt*>(h);
}

// ------------------------------------------------------------ the calls

struct Argument {
    void* handle = nullptr;
    int32_t zahl = 0;
    std::string text;
    bool istText = false;
};
Argument Griff(void* h)
{
    Argument a;
    a.handle = h;
    return a;
}
Argument Zahl(int32_t z)
{
    Argument a;
    a.zahl = z;
    return a;
}
Argument Wort(std::string const& t)
{
    Argument a;
    a.text = t;
    a.istText = true;
    return a;
}
using Eingaben = std::map<std::string, Argument>;

struct Antwort {
    uint32_t code = 0;
    void* ergebnis = nullptr;
};

class Aufrufer {
public:
    explicit Aufrufer(Werteingangsfassade const& fassade) : m_Fassade(fassade) {}

    // The row called with the named inputs; the code of its exception (freed), 0 on success.
    Antwort Rufe(std::string const& name, Eingaben const& ein) const
    {
        Antwort antwort;
        Werteingangsfassade::Zeile const* zeile = Finde(name);
        if (zeile == nullptr) {
            ADD_FAILURE() << "the table has no row " << name;
            antwort.code = ~0u;
            return antwort;
        }
        std::vector<Tabellenparameter> const parameter = LiesTabellenparameter(zeile->parameter);
        Tabellenargumente argumente;
        std::array<unsigned char, 16> ergebnis{};
        void* exc = nullptr;
        for (std::size_t i = 0; i < parameter.size(); ++i) {
            Tabellenparameter const& p = parameter[i];
            Tabellenwert& w = argumente.werte[i];
            if (p.richtung == 'e') {
                w.p = &exc;
            } else if (p.richtung == '>') {
                w.p = ergebnis.data();
            } else {
                auto const it = ein.find(p.name);
                if (it == ein.end()) {
                    ADD_FAILURE() << name << ": no argument for " << p.name;
                    antwort.code = ~0u;
                    return antwort;
                }
                if (it->second.istText)
                    w.p = m_Fassade.text(it->second.text);
                else if (p.IstHandle())
                    w.p = it->second.handle;
                else
                    w.i = it->second.zahl;
            }
        }
        antwort.code = static_cast<uint32_t>(zeile->rufe(argumente));
        std::memcpy(&antwort.ergebnis, ergebnis.data(), sizeof antwort.ergebnis);
        if (exc != nullptr) {
            int32_t code = 0;
            std::array<unsigned char, 16> codeplatz{};
            Tabellenargumente a;
            void* inneres = nullptr;
            a.werte[0].p = exc;
            a.werte[1].p = codeplatz.data();
            a.werte[2].p = &inneres;
            if (Werteingangsfassade::Zeile const* gibCode = Finde("Ausnahme_GibCode"))
                gibCode->rufe(a);
            std::memcpy(&code, codeplatz.data(), sizeof code);
            EXPECT_EQ(static_cast<uint32_t>(code), antwort.code) << name;
            Vernichte(exc);
        }
        return antwort;
    }
    // The call succeeds; its result.
    void* Gelingt(std::string const& name, Eingaben const& ein) const
    {
        Antwort const a = Rufe(name, ein);
        EXPECT_EQ(a.code, 0u) << name << std::hex << " answers " << a.code;
        return a.code == 0 ? a.ergebnis : nullptr;
    }
    uint32_t Vernichte(void* h) const { return Rufe("VerdilObjekt_Vernichte", {{"pObj", Griff(h)}}).code; }

    Werteingangsfassade::Zeile const* Finde(std::string const& name) const
    {
        for (auto const& z : m_Fassade.zeilen)
            if (z.name == name)
                return &z;
        return nullptr;
    }

private:
    Werteingangsfassade const& m_Fassade;
};

// ------------------------------------------------------------ the dataset

// The element texts of a value (references that resolve to nothing left out),
// in its order; empty for a value of another type.
std::vector<std::string> Texte(Art art, AnyWert const* wert)
{
    std::vector<std::string> texte;
    if (wert == nullptr || wert->IstUnbelegt())
        return texte;
    auto nimm = [&](auto* element) {
        if (element == nullptr)
            return;
        if constexpr (std::is_same_v<decltype(element), Geometrie*>)
            texte.push_back(element->GibWKT().AlsString());
        else if constexpr (std::is_same_v<decltype(element), Binaerdaten*>)
            texte.push_back(element->GibText().AlsString());
        else
            texte.push_back(element->GibObjektId().AlsString());
    };
    auto alle = [&](auto* muster) {
        using T = decltype(muster);
        if (!wert->IstMehrwertig()) {
            nimm(wert->Gib<T>());
        } else if (wert->IstGeordnet()) {
            for (T e : wert->Gib<Liste<T>>())
                nimm(e);
        } else {
            for (T e : wert->Gib<Menge<T>>())
                nimm(e);
        }
    };
    eTyp const typ = wert->GibTyp();
    if (art == Art::Geometrie && typ == typ_geometrie)
        alle(static_cast<Geometrie*>(nullptr));
    else if (art == Art::Binaer && typ == typ_binaerdaten)
        alle(static_cast<Binaerdaten*>(nullptr));
    else if (art == Art::Bezug && typ == typ_fachobjekt)
        alle(static_cast<Fachobjekt*>(nullptr));
    return texte;
}

// The first element of a value, as a handle.
void* Erstes(Art art, AnyWert const* wert)
{
    void* erstes = nullptr;
    auto erst = [&](auto* muster) {
        using T = decltype(muster);
        T e = !wert->IstMehrwertig() ? wert->Gib<T>()
            : wert->IstGeordnet()    ? wert->Gib<Liste<T>>().front()
                                     : *wert->Gib<Menge<T>>().begin();
        erstes = e != nullptr ? H(e) : nullptr;
    };
    if (art == Art::Geometrie)
        erst(static_cast<Geometrie*>(nullptr));
    else if (art == Art::Binaer)
        erst(static_cast<Binaerdaten*>(nullptr));
    else
        erst(static_cast<Fachobjekt*>(nullptr));
    return erstes;
}

std::string Elementtext(Art art, void* h)
{
    AnyWert wert;
    if (art == Art::Geometrie)
        wert.Setze<Geometrie*>(static_cast<Geometrie*>(K(h)));
    else if (art == Art::Binaer)
        wert.Setze<Binaerdaten*>(static_cast<Binaerdaten*>(K(h)));
    else
        wert.Setze<Fachobjekt*>(static_cast<Fachobjekt*>(K(h)));
    std::vector<std::string> const texte = Texte(art, &wert);
    return texte.empty() ? std::string() : texte.front();
}

bool Enthaelt(std::vector<std::string> const& texte, std::string const& text)
{
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

// A new element of the host's, as a host makes one: a line, bytes, an object
// of the dataset (lent by it).
void* NeuesElement(Art art, Datenbestand* bestand, int nummer)
{
    std::string const n = std::to_string(nummer);
    switch (art) {
    case Art::Geometrie:
        return H(Geometrie::Erzeuge(
            geo_linie, static_cast<eKoordRefSys>(25832), krs_undefiniert,
            Text(("LINESTRING (580" + n + "00 5400000 -99999,580" + n + "50 5400100 -99999)").c_str()),
            lt_keine));
    case Art::Binaer: {
        unsigned char const bytes[] = {0xE0, static_cast<unsigned char>(nummer), 0x00, 0x7F};
        return H(Binaerdaten::Erzeuge(bytes, sizeof bytes));
    }
    case Art::Bezug: {
        Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text("Sortierziel"), &bestand->GibVersion()));
        o->SetzeObjektId(Text(("S" + n).c_str()));
        return H(o);
    }
    }
    return nullptr;
}

// The sample network read, with the objects of each kind: its first section
// holding its line, a first Wertetest object holding bytes and a reference as
// well, and a second section and Wertetest object holding nothing yet.
struct Bestand {
    Halter<Datenbestand> bestand;
    Fachobjekt* quellen[3] = {};
    Fachobjekt* ziele[3] = {};

    Bestand()
    {
        {
            Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(
                Text((std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml").c_str())));
            Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
            leser->ValidiereSchema(false);
            bestand.reset(leser->Lade(nullptr, nullptr));
        }
        Version const* version = &bestand->GibVersion();
        Fachobjekt* a1 = bestand->Suche(Text("a1"));
        Fachobjekt* a2 = bestand->FuegeHinzu(Objektart::Gib(Text("Abschnitt"), version));
        a2->SetzeObjektId(Text("a2"));
        AnyWert nummer;
        nummer.Setze<Text>(Text("0816"));
        a2->Setze(Text("Abschnitts_Astnummer"), &nummer);
        Fachobjekt* w1 = bestand->Suche(Text("w1"));
        Fachobjekt* w2 = bestand->Suche(Text("w2"));
        // Handed over as contents, which the object takes over as they are.
        Binaerdaten* bytes = static_cast<Binaerdaten*>(K(NeuesElement(Art::Binaer, bestand.get(), 1)));
        AnyWert daten;
        daten.Setze<Binaerdaten*>(bytes);
        w1->Setze(Text("Daten"), &daten);
        bytes->Vernichte();
        AnyWert bezug;
        bezug.Setze<Fachobjekt*>(static_cast<Fachobjekt*>(K(NeuesElement(Art::Bezug, bestand.get(), 1))));
        w1->Setze(Text("Ungeordnet"), &bezug);
        // The second objects hold a line and bytes of their own as well, so
        // that each lends its record's value.
        AnyWert linie;
        linie.Setze<Geometrie*>(static_cast<Geometrie*>(K(NeuesElement(Art::Geometrie, bestand.get(), 2))));
        a2->Setze(Text("Liniengeometrie"), &linie);
        Binaerdaten* andere = static_cast<Binaerdaten*>(K(NeuesElement(Art::Binaer, bestand.get(), 2)));
        AnyWert zweite;
        zweite.Setze<Binaerdaten*>(andere);
        w2->Setze(Text("Daten"), &zweite);
        andere->Vernichte();
        quellen[0] = a1;
        ziele[0] = a2;
        quellen[1] = quellen[2] = w1;
        ziele[1] = ziele[2] = w2;
    }
    Fachobjekt* Quelle(Art art) const { return quellen[static_cast<int>(art)]; }
    Fachobjekt* Ziel(Art art) const { return ziele[static_cast<int>(art)]; }
};

char const* Kennung(Art art, bool ziel)
{
    return art == Art::Geometrie ? (ziel ? "a2" : "a1") : (ziel ? "w2" : "w1");
}

// The property of the objects for the kind, and for references the
// aggregation of the value given.
char const* Eigenschaft(Art art, AnyWert const* wert = nullptr)
{
    if (art == Art::Geometrie)
        return "Liniengeometrie";
    if (art == Art::Binaer)
        return "Daten";
    return wert != nullptr && wert->IstGeordnet() ? "Sortiert" : "Ungeordnet";
}

std::vector<std::string> Objekttexte(Art art, Fachobjekt* o)
{
    std::vector<std::string> texte;
    for (char const* name : {Eigenschaft(art), art == Art::Bezug ? "Sortiert" : Eigenschaft(art)}) {
        std::vector<std::string> const t = Texte(art, o->GibInhalt(Text(name)));
        texte.insert(texte.end(), t.begin(), t.end());
        if (art != Art::Bezug)
            break;
    }
    return texte;
}

// The dataset written as XML and read back, compared with itself; the object
// of that identifier in the dataset read back holds the text.
void SchreibeUndVergleiche(Datenbestand* bestand, Testhilfe::Ordner const& ordner, int fall, Art art,
                           char const* kennung, std::string const& text, Vergleichsregeln const& regeln = {})
{
    std::string const pfad = ordner.Unter("fall-" + std::to_string(fall) + ".xml");
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad.c_str())));
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand);
    }
    Halter<Datenbestand> wieder;
    {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad.c_str())));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        wieder.reset(leser->Lade(nullptr, nullptr));
        EXPECT_EQ(leser->GibLadefehler().AlsString(), "");
    }
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(Bestandsunterschiede(bestand, wieder.get(), regeln), std::vector<std::string>{});
    if (kennung == nullptr)
        return;
    Fachobjekt* o = wieder->Suche(Text(kennung));
    ASSERT_NE(o, nullptr) << kennung;
    EXPECT_TRUE(Enthaelt(Objekttexte(art, o), text)) << kennung << " lacks " << text;
}

// ------------------------------------------------------------ one case

struct Fall {
    Werteingangsfassade::Zeile const* zeile;
    Weg weg;
    Art art;
    Quelle quelle;
    bool quelleZuerst;
    bool geliehenesZiel; // the value the target object lends, else one of the host's
    int geordnet;        // the bOrd of an Erzeuge row with it
};

class Lauf {
public:
    Lauf(Aufrufer const& rufer, Testhilfe::Ordner const& ordner, int nummer)
        : m_Rufer(rufer), m_Ordner(ordner), m_nNummer(nummer)
    {
    }

    void operator()(Fall const& f)
    {
        Bestand b;
        Art const art = f.art;
        char const* eigenschaft = Eigenschaft(art);
        // The source: its element, and (for the rows that take a value) the
        // value that holds it.
        void* const geliehen = m_Rufer.Gelingt(
            "Fachobjekt_Gib", {{"pObj", Griff(H(b.Quelle(art)))}, {"name", Wort(eigenschaft)}});
        ASSERT_NE(geliehen, nullptr);
        void* kopie = nullptr;
        void* eigenes = nullptr;
        void* quellwert = geliehen;
        void* element = nullptr;
        if (f.quelle == Quelle::Kopie) {
            kopie = m_Rufer.Gelingt("AnyType_Kopiere", {{"pObj", Griff(geliehen)}});
            quellwert = kopie;
        }
        if (f.quelle == Quelle::Eigen) {
            element = NeuesElement(art, b.bestand.get(), 7);
            if (f.weg == Weg::Kopiere || f.weg == Weg::ObjektSetze || f.weg == Weg::ObjektFuegeHinzu) {
                eigenes =
                    m_Rufer.Gelingt(std::string("AnyType_Erzeuge_") + Typname(art), {{"v", Griff(element)}});
                quellwert = eigenes;
            }
        } else {
            element = Erstes(art, static_cast<AnyType*>(K(quellwert)));
        }
        ASSERT_NE(element, nullptr);
        std::string const text = Elementtext(art, element);

        // The call under test, and its target: a value, or the target object's record.
        void* ziel = nullptr;
        bool zielObjekt = false;
        Eingaben ein = {{"v", Griff(element)}, {"bOrd", Zahl(f.geordnet)}, {"pos", Zahl(0)}};
        switch (f.weg) {
        case Weg::Erzeuge:
            ziel = m_Rufer.Gelingt(f.zeile->name, ein);
            break;
        case Weg::Setze:
        case Weg::FuegeHinzu:
        case Weg::FuegeHinzuBei: {
            void* hilfe = nullptr;
            if (f.geliehenesZiel) {
                ziel = m_Rufer.Gelingt("Fachobjekt_Gib",
                                       {{"pObj", Griff(H(b.Ziel(art)))}, {"name", Wort(eigenschaft)}});
                zielObjekt = true;
            } else if (f.weg == Weg::FuegeHinzuBei) {
                // A list of the element type, of one element the host takes out again.
                hilfe = NeuesElement(art, b.bestand.get(), 8);
                ziel = m_Rufer.Gelingt(std::string("AnyType_Erzeuge_") + Typname(art) + "_1",
                                       {{"v", Griff(hilfe)}, {"bOrd", Zahl(1)}});
            } else {
                ziel = m_Rufer.Gelingt("AnyType_Erzeuge_0", {});
            }
            ein["pObj"] = Griff(ziel);
            Antwort const a = m_Rufer.Rufe(f.zeile->name, ein);
            if (f.weg == Weg::FuegeHinzuBei && f.geliehenesZiel) {
                // A single-valued property's value is no list.
                EXPECT_EQ(a.code, kUnpassend);
                Aufraeumen(f, kopie, eigenes, element);
                return;
            }
            EXPECT_EQ(a.code, 0u) << std::hex << a.code;
            if (hilfe != nullptr) {
                m_Rufer.Gelingt("AnyType_LoescheBei", {{"pObj", Griff(ziel)}, {"pos", Zahl(1)}});
                // Taken out, a geometry is the host's again; a reference's object stays the dataset's.
                if (art != Art::Bezug) {
                    EXPECT_EQ(m_Rufer.Vernichte(hilfe), 0u);
                }
            }
            break;
        }
        case Weg::Kopiere:
            ziel = m_Rufer.Gelingt(f.zeile->name, {{"pObj", Griff(quellwert)}});
            break;
        case Weg::ObjektSetze:
        case Weg::ObjektFuegeHinzu:
            // Into an empty property: what a single-valued one holds already
            // would make a set of both.
            m_Rufer.Gelingt("Fachobjekt_Loesche_0",
                            {{"pObj", Griff(H(b.Ziel(art)))}, {"name", Wort(eigenschaft)}});
            m_Rufer.Gelingt(f.zeile->name,
                            {{"pObj", Griff(H(b.Ziel(art)))},
                             {"name", Wort(Eigenschaft(art, static_cast<AnyType*>(K(quellwert))))},
                             {"wert", Griff(quellwert)}});
            zielObjekt = true;
            break;
        }
        if (!zielObjekt) {
            ASSERT_NE(ziel, nullptr);
        }
        auto zielTexte = [&] {
            return zielObjekt ? Objekttexte(art, b.Ziel(art)) : Texte(art, static_cast<AnyType*>(K(ziel)));
        };
        EXPECT_TRUE(Enthaelt(zielTexte(), text)) << "the target lacks " << text;

        // A reference to the host's object names nothing once the host frees it.
        bool const bleibt = !(art == Art::Bezug && f.quelle == Quelle::Eigen);
        if (f.quelleZuerst) {
            // The source's holder goes: the other object, the copy, or the
            // host's own element and value.
            if (f.quelle == Quelle::Geliehen) {
                // The section empties its line; the Wertetest object goes.
                if (art == Art::Geometrie)
                    m_Rufer.Gelingt("Fachobjekt_Loesche_0",
                                    {{"pObj", Griff(H(b.Quelle(art)))}, {"name", Wort(eigenschaft)}});
                else
                    EXPECT_EQ(m_Rufer.Vernichte(H(b.Quelle(art))), 0u);
            }
            if (f.quelle == Quelle::Kopie) {
                EXPECT_EQ(m_Rufer.Vernichte(kopie), 0u);
            }
            if (f.quelle == Quelle::Eigen)
                FreieEigenes(art, eigenes, element, false);
            if (bleibt) {
                EXPECT_TRUE(Enthaelt(zielTexte(), text)) << "the target lost " << text << " with its source";
            }
            // A value target goes into the target object, as a host stores what it
            // holds. A set or list in a single-valued property stays one, and
            // comes back as the single value it writes.
            Vergleichsregeln regeln;
            if (!zielObjekt && art != Art::Bezug && static_cast<AnyType*>(K(ziel))->IstMehrwertig())
                regeln.ohne = {eigenschaft};
            if (!zielObjekt) {
                m_Rufer.Gelingt("Fachobjekt_Setze",
                                {{"pObj", Griff(H(b.Ziel(art)))},
                                 {"name", Wort(Eigenschaft(art, static_cast<AnyType*>(K(ziel))))},
                                 {"wert", Griff(ziel)}});
                EXPECT_EQ(m_Rufer.Vernichte(ziel), 0u);
            }
            if (bleibt) {
                EXPECT_TRUE(Enthaelt(Objekttexte(art, b.Ziel(art)), text)) << "W2 lacks " << text;
            }
            // The reference to the object the host freed stays behind unresolved,
            // which the writer leaves out.
            if (!bleibt)
                regeln.ohne = {"Ungeordnet", "Sortiert"};
            SchreibeUndVergleiche(b.bestand.get(), m_Ordner, m_nNummer, art,
                                  bleibt ? Kennung(art, true) : nullptr, text, regeln);
        } else {
            // The target goes: the value, or what the target object holds.
            if (zielObjekt)
                m_Rufer.Gelingt("Fachobjekt_Loesche_0",
                                {{"pObj", Griff(H(b.Ziel(art)))}, {"name", Wort(Eigenschaft(art))}});
            else {
                EXPECT_EQ(m_Rufer.Vernichte(ziel), 0u);
            }
            if (art == Art::Bezug && zielObjekt)
                m_Rufer.Gelingt("Fachobjekt_Loesche_0",
                                {{"pObj", Griff(H(b.Ziel(art)))}, {"name", Wort("Sortiert")}});
            // The source holds what it held.
            if (f.quelle == Quelle::Eigen) {
                FreieEigenes(art, eigenes, element, true);
            } else {
                AnyWert const* noch = f.quelle == Quelle::Kopie ? static_cast<AnyType*>(K(kopie))
                                                                : b.Quelle(art)->GibInhalt(Text(eigenschaft));
                EXPECT_TRUE(Enthaelt(Texte(art, noch), text))
                    << "the source lost " << text << " with the target";
                if (kopie != nullptr) {
                    EXPECT_EQ(m_Rufer.Vernichte(kopie), 0u);
                }
            }
            SchreibeUndVergleiche(b.bestand.get(), m_Ordner, m_nNummer, art,
                                  f.quelle == Quelle::Eigen ? nullptr : Kennung(art, false), text);
        }
    }

private:
    // The host frees its own element and the value it made of it. An element
    // the host handed to a value is that value's while the value holds it (the
    // free refuses) and gone with it; the host's share of a binary value and
    // its domain object go at once.
    void FreieEigenes(Art art, void* eigenes, void* element, bool zielGegangen)
    {
        uint32_t const code = m_Rufer.Vernichte(element);
        if (art == Art::Geometrie) {
            EXPECT_TRUE(code == 0 || code == kGesichert || (zielGegangen && code == kKeinObjekt))
                << std::hex << code;
        } else {
            EXPECT_EQ(code, 0u) << std::hex << code;
        }
        if (eigenes != nullptr) {
            EXPECT_EQ(m_Rufer.Vernichte(eigenes), 0u);
        }
    }
    // After a refused call: the source's holders go.
    void Aufraeumen(Fall const& f, void* kopie, void* eigenes, void* element)
    {
        if (kopie != nullptr)
            m_Rufer.Vernichte(kopie);
        if (f.quelle == Quelle::Eigen)
            FreieEigenes(f.art, eigenes, element, false);
    }

    Aufrufer const& m_Rufer;
    Testhilfe::Ordner const& m_Ordner;
    int m_nNummer;
};

// The way a row puts its element in, from its name; none for a row that does not.
std::optional<Weg> WegVon(std::string const& name)
{
    if (name == "AnyType_Kopiere")
        return Weg::Kopiere;
    if (name == "Fachobjekt_Setze")
        return Weg::ObjektSetze;
    if (name == "Fachobjekt_FuegeHinzu")
        return Weg::ObjektFuegeHinzu;
    auto beginnt = [&](char const* s) { return name.rfind(s, 0) == 0; };
    if (beginnt("AnyType_Erzeuge_"))
        return Weg::Erzeuge;
    if (beginnt("AnyType_Setze_"))
        return Weg::Setze;
    if (beginnt("AnyType_FuegeHinzuBei_"))
        return Weg::FuegeHinzuBei;
    if (beginnt("AnyType_FuegeHinzu_"))
        return Weg::FuegeHinzu;
    return std::nullopt;
}

} // namespace

int PruefeWerteingaenge(Werteingangsfassade const& fassade)
{
    Aufrufer const rufer(fassade);
    Testhilfe::Ordner ordner;
    int faelle = 0;
    for (Werteingangsfassade::Zeile const& zeile : fassade.zeilen) {
        std::vector<Tabellenparameter> const parameter = LiesTabellenparameter(zeile.parameter);
        // The kinds the row puts in: its element's, or (a row that takes a
        // whole value of an object or a value) each of the three.
        std::vector<Art> arten;
        bool wertzeile = false;
        bool const wertfamilie = zeile.name.rfind("AnyType_", 0) == 0;
        for (Tabellenparameter const& p : parameter) {
            if (p.richtung != ':')
                continue;
            if (std::optional<Art> a = ArtVon(p.art); a && wertfamilie)
                arten.push_back(*a);
            if (p.art == "AnyType" &&
                ((p.name == "wert" && zeile.name.rfind("Fachobjekt_", 0) == 0) ||
                 zeile.name == "AnyType_Kopiere"))
                wertzeile = true;
        }
        if (arten.empty() && !wertzeile)
            continue;
        std::optional<Weg> const weg = WegVon(zeile.name);
        if (!weg) {
            // Rows that read, test or remove an element put nothing in.
            std::string const verb = zeile.name.substr(zeile.name.find('_') + 1);
            EXPECT_TRUE(verb.rfind("IstEnthalten", 0) == 0 || verb.rfind("Loesche", 0) == 0 ||
                        verb.rfind("Gib", 0) == 0)
                << zeile.name << " may put a value in: it wants a case";
            continue;
        }
        if (wertzeile)
            arten = {Art::Geometrie, Art::Binaer, Art::Bezug};
        bool const mitOrdnung = std::any_of(parameter.begin(), parameter.end(),
                                            [](Tabellenparameter const& p) { return p.name == "bOrd"; });
        bool const aufWert = *weg == Weg::Setze || *weg == Weg::FuegeHinzu || *weg == Weg::FuegeHinzuBei;
        for (Art art : arten) {
            for (Quelle quelle : {Quelle::Geliehen, Quelle::Kopie, Quelle::Eigen}) {
                for (bool quelleZuerst : {true, false}) {
                    for (int geordnet : mitOrdnung ? std::vector<int>{0, 1} : std::vector<int>{0}) {
                        // The value an object lends is a target of the owned kinds.
                        for (bool geliehen : aufWert&& art != Art::Bezug ? std::vector<bool>{false, true}
                                                                         : std::vector<bool>{false}) {
                            SCOPED_TRACE(zeile.name + ", " + Name(art) + " from " + Name(quelle) +
                                         (quelleZuerst ? ", the source first" : ", the target first") +
                                         (mitOrdnung ? (geordnet ? ", a list" : ", a set") : "") +
                                         (aufWert ? (geliehen ? ", into an object's lent value"
                                                              : ", into a host value")
                                                  : ""));
                            Lauf(rufer, ordner,
                                 faelle)({&zeile, *weg, art, quelle, quelleZuerst, geliehen, geordnet});
                            ++faelle;
                        }
                    }
                }
            }
        }
    }
    return faelle;
}

} // namespace VerdilTest
