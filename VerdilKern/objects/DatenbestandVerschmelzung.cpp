// Datenbestand::VerschmelzeSymbolischeObjekte: objects that only stand for a key
// object (symbol types in EXPRESS-modelled versions, the readers' reference
// objects in UML-modelled ones) are matched by their key text with the real
// object of the dataset, which takes over their object references; the matched
// stand-ins are destroyed. With the correction switch, common variant spellings
// of road-section, district and road keys are tried when the exact key finds
// nothing.

#include "Datenbestand.h"

#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Objekthalter.h"
#include "PasIdentifizierer.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "objects/Bestandsmeldungen.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAdapter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Verdil {

namespace M = Bestandsmeldung;

namespace {

// Datum::Heute hands over an object to be destroyed; the value is copied out before the holder
// does so.
Datum Heute()
{
    std::unique_ptr<Datum, Vernichter> heute(Datum::Heute());
    return *heute;
}

void Info(Text const& text)
{
    Umgebung::Melde(-1, text, mt_info, pt_meldungen);
}

// The variant spellings of a road-section key: blanks for the letter O after
// the node numbers, missing letters O, a doubled node number, zeros of the
// leading digits. Answers the object found under the corrected key, or null.
template <class Suche>
Fachobjekt* KorrigiereAbschnitt(std::string s, Suche const& suche)
{
    std::string const o = s;
    // The length selects the layout: node numbers of nine characters put the letters at 9 and 19,
    // those of seven at 7 and 15. Blanks there must become O before the general removal of blanks
    // erases them: "1234567 7654321 " turns into "1234567O7654321O".
    if (s.size() >= 19) {
        if (s[9] == ' ')
            s[9] = 'O';
        if (s.size() == 20 && s[19] == ' ')
            s[19] = 'O';
    } else if (s.size() >= 15) {
        if (s[7] == ' ')
            s[7] = 'O';
        if (s.size() == 16 && s[15] == ' ')
            s[15] = 'O';
    }
    s = replace(Text(s), Text(" "), Text("")).AlsString();
    // The length without blanks tells which letters are missing. 14 means two bare numbers, so
    // "12345677654321" becomes "1234567O7654321O"; at 15 just the last letter is added. 18 and 19
    // do the same for numbers of nine.
    switch (s.size()) {
    case 14:
        s.insert(7, "O");
        s += 'O';
        break;
    case 15:
        s += 'O';
        break;
    case 18:
        s.insert(9, "O");
        s += 'O';
        break;
    case 19:
        s += 'O';
        break;
    default:
        break;
    }
    auto melde = [&o](std::string const& neu) {
        Info(Text(M::kAendereAoA) + Text(o) + Text(M::kAuf) + Text(neu) + Text("\""));
    };
    Fachobjekt* gefunden = suche(s);
    if (gefunden == nullptr) {
        // Equal node numbers are written once, with both letters kept: "1234567O1234567O" becomes
        // "1234567OO".
        if (s.size() == 16 && s.compare(8, 7, s, 0, 7) == 0)
            s = s.substr(0, 8) + s[15];
        else if (s.size() == 20 && s.compare(10, 9, s, 0, 9) == 0)
            s = s.substr(0, 10) + s[19];
        gefunden = suche(s);
    }
    if (gefunden == nullptr) {
        // The first non-digit closes the first node number. Each half long enough for nine digits
        // then loses a 00 at its fifth and sixth place: "123400567O432100765O" becomes
        // "1234567O4321765O".
        std::size_t const p = s.find_first_not_of("0123456789");
        if (p != std::string::npos) {
            std::string erster = s.substr(0, p + 1);
            std::string zweiter = s.substr(p + 1);
            if (p >= 9 && erster.compare(4, 2, "00") == 0)
                erster.erase(4, 2);
            if (zweiter.size() >= 9 && zweiter.compare(4, 2, "00") == 0)
                zweiter.erase(4, 2);
            s = erster + zweiter;
            gefunden = suche(s);
        }
    }
    // Reports the last spelling tried, whether or not it led to an object.
    melde(s);
    return gefunden;
}

} // namespace

// Stores the handle's value, so an object destroyed later shows up as a handle that resolves to
// null. A second entry under the same id replaces the first. VerschmelzeSymbolischeObjekte reads
// id as the object id, made of the type name, one separator character and the key text.
void Datenbestand::TrageSymbolEin(Text const& id, Fachobjekt const* objekt)
{
    if (objekt == nullptr)
        return;
    m_setSymbolarten.insert(objekt->GibObjektart());
    m_mapSymbole[id] = PasIdentifizierer(objekt).GibWert();
}

void Datenbestand::VerschmelzeSymbolischeObjekte(bool kennungKorrektur)
{
    bool const uml = m_Version.GibModellierung() == mod_uml;
    Datum const heute = Heute();

    // The stand-ins to walk, each with the key text it was read under (empty:
    // asked of the object).
    std::vector<std::pair<PasIdentifizierer, Text>> symbole;
    if (uml) {
        for (auto const& [schluessel, handle] : m_mapSymbole) {
            PasIdentifizierer const kennung(handle);
            Fachobjekt const* objekt = kennung;
            if (objekt == nullptr)
                continue; // destroyed since the reader entered it
            // Cuts the type name and one separator off the table key: for a type name of 3
            // characters and the key "Ast:12", the rest from position 4 is "12". A key no longer
            // than that gives an empty text, which matches nothing, as the index takes no empty
            // keys.
            unsigned const laenge = objekt->GibObjektartname().size();
            symbole.emplace_back(kennung,
                                 schluessel.size() > laenge ? schluessel.substr(laenge + 1) : Text());
        }
    } else {
        Liste<Objektart const*> arten;
        for (Text const& name : GibObjektarten()) {
            Objektart const* art = Objektart::Gib(name, &m_Version);
            if (art != nullptr && art->IstSymbol())
                arten.push_back(art);
        }
        if (arten.empty())
            return;
        std::unique_ptr<Objektartfilter, Vernichter> filter(Objektartfilter::Erzeuge(&arten));
        std::unique_ptr<FachobjektEnumerator, Vernichter> e(GibEnumerator(filter.get()));
        // GibObjekt has to be called in each turn: it marks the object as delivered, so that
        // Weiter steps past it.
        for (; !e->IstBeendet(); e->Weiter())
            symbole.emplace_back(PasIdentifizierer(e->GibObjekt<Fachobjekt const*>()), Text());
    }
    if (symbole.empty())
        return;

    std::map<Text, PasIdentifizierer> index;
    Objektart const* aktuell = nullptr;
    std::vector<PasIdentifizierer> weg;

    for (auto const& [kennung, tabellenschluessel] : symbole) {
        Fachobjekt* a = kennung;
        if (a == nullptr)
            continue;
        FixMe fixiertA(a);
        Objektart const* art = a->GibObjektart();
        if (art != aktuell) {
            index.clear();
            aktuell = art;
            Menge<Objektart const*> ziele;
            if (uml) {
                ziele.insert(art);
            } else {
                Text const basis = Schema::GibBasisname(art->GibName(), art->GibVersion());
                if (basis.size() != 0 && GibAnzahlObjekte(basis) > 0) {
                    Objektart const* b = Objektart::Gib(basis, art->GibVersion());
                    SchemaDBAdapter::SammleUnterobjektarten(b, &ziele);
                    ziele.insert(b);
                }
            }
            if (!ziele.empty()) {
                Liste<Objektart const*> liste;
                for (Objektart const* z : ziele)
                    liste.push_back(z);
                std::unique_ptr<Objektartfilter, Vernichter> filter(Objektartfilter::Erzeuge(&liste));
                std::unique_ptr<FachobjektEnumerator, Vernichter> e(GibEnumerator(filter.get()));
                for (; !e->IstBeendet(); e->Weiter()) {
                    Fachobjekt* x = e->GibObjekt<Fachobjekt*>();
                    if (uml && (x == a || m_mapSymbole.count(x->ObjektIdErfragen()) != 0))
                        continue;
                    FixMe fixiertX(x);
                    Text const k = x->KennungErfragen(heute, 0);
                    if (k.size() == 0)
                        continue;
                    // The first object with a key keeps it; later ones are merely reported, and
                    // not even that for the type kStrasse.
                    auto const [stelle, neu] = index.emplace(k, PasIdentifizierer(x));
                    if (!neu && x->GibObjektartname() != Text(M::kStrasse)) {
                        Fachobjekt const* erster = stelle->second;
                        Text const text = Text(M::kMehrfach) + k + Text(M::kMehrfachMitte) +
                            x->ObjektIdErfragen() + Text(" | ") +
                            (erster ? erster->ObjektIdErfragen() : Text()) + Text(").");
                        x->Fehlermeldung(M::kSchluesselWarnung, text.c_str());
                    }
                }
            }
        }
        if (index.empty())
            continue;
        // What the symbol's work reaches stays until it is done (not the
        // index above, which the next symbols of the type share).
        PasHaltebereich bereich;

        Text s = uml ? tabellenschluessel : a->KennungErfragen(heute, 0);
        auto suche = [&index](std::string const& k) -> Fachobjekt* {
            auto const it = index.find(Text(k));
            return it == index.end() ? nullptr : static_cast<Fachobjekt*>(it->second);
        };
        Fachobjekt* r = suche(s.AlsString());
        Text const name = a->GibObjektartname();
        if (r == nullptr && kennungKorrektur) {
            std::string const alt = s.AlsString();
            if (name == Text(M::kAoASymbol) ||
                (uml && (name == Text(M::kAbschnitt) || name == Text(M::kAst)))) {
                // Here s keeps the key as read, unlike in the two branches below, so the later
                // messages quote the uncorrected text.
                r = KorrigiereAbschnitt(alt, suche);
            } else if (name == Text(M::kBezirkSymbol) || (uml && name == Text(M::kBezirk))) {
                // Drops two leading zeros, "0012345" becoming "12345"; the minimum length of 3
                // keeps the result from being empty.
                if (alt.size() >= 3 && starts_with(s, Text("00"))) {
                    s = Text(alt.substr(2));
                    Info(Text(M::kAendereBezirk) + Text(alt) + Text(M::kAuf) + s + Text("\""));
                    r = suche(s.AlsString());
                }
            } else if (name == Text(M::kStrasseSymbol) || (uml && name == Text(M::kStrasse))) {
                // Removes blanks and capitalises a first letter out of a, b, l, k, g, s: "b 27"
                // becomes "B27". An unchanged key is not looked up again, since the exact search
                // has already missed it.
                std::string neu = alt;
                if (!neu.empty() && neu.find(' ') != std::string::npos)
                    neu = replace(Text(neu), Text(" "), Text("")).AlsString();
                if (neu.size() >= 2 && std::string("ablkgs").find(neu[0]) != std::string::npos)
                    neu[0] = static_cast<char>(neu[0] - 'a' + 'A');
                if (neu != alt) {
                    s = Text(neu);
                    Info(Text(M::kAendereStrasse) + Text(alt) + Text(M::kAuf) + s + Text("\""));
                    r = suche(neu);
                }
            }
        }
        if (r == nullptr) {
            Info(Text(M::kFachobjektVomTyp) + name + Text(M::kKennung) + s + Text(M::kNichtIdentifiziert));
            continue;
        }
        FixMe fixiertR(r);
        // In UML versions both sides have the same type, so the object id is reported; otherwise
        // the type name shows which target type was hit.
        Info(Text(M::kFachobjektVomTyp) + name + Text(M::kKennung) + s + Text(M::kIdentifiziert) +
             (uml ? r->ObjektIdErfragen() : r->GibObjektartname()));
        // The symbol table may name one object under several ids; it passes on its references once
        // and is listed for destruction once.
        PasIdentifizierer const handleA(a);
        bool schon = false;
        for (PasIdentifizierer const& h : weg)
            schon = schon || h == handleA;
        if (schon)
            continue;
        weg.push_back(handleA);
        for (Eigenschaft const* e : art->GibEigenschaften(true)) {
            if (e == nullptr || e->IstImplizit() || e->GibTyp() != typ_fachobjekt)
                continue;
            AnyWert const* wert = a->GibInhalt(e->GibName());
            if (wert->IstUnbelegt())
                continue;
            try {
                r->FuegeHinzu(e->GibName(), wert);
            } catch (EigenschaftFehlt const&) {
                // The real type lacks the relation.
            }
        }
    }
    for (PasIdentifizierer const& h : weg) {
        Fachobjekt* a = h;
        if (a == nullptr)
            continue;
        // The table entry goes first, because the object id has to be read while the object still
        // exists.
        m_mapSymbole.erase(a->ObjektIdErfragen());
        a->Vernichte();
    }
}

} // namespace Verdil
