#include "DBImporteur.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Migrationsmeldungen.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Verdil {

namespace M = Migrationsmeldung;

namespace {

// A key as identifier text: a text key as it is, any other its text form.
Text Schluesseltext(AnyType const* schluessel)
{
    if (!schluessel || schluessel->IstUnbelegt())
        throw FehlerLesen(Text(M::kSchluesselFehlt), at_FehlerInhalt, mt_fehler, nullptr);
    if (schluessel->GibTyp() == typ_string && !schluessel->IstMehrwertig())
        return schluessel->Gib<Text>();
    return schluessel->GibText();
}

} // namespace

// One waiting link, entered under the identifier of one of its ends. Open while
// zielart is set (only ever in the entry under the relation's source).
struct DBImporteur::Verknuepfungen {
    struct Eintrag {
        Text andere;
        Text eigenschaft;
        Objektart const* zielart;
    };
    std::multimap<Text, Eintrag> eintraege;
};

// The placeholders made for link targets that no row has given values yet,
// by identifier, each with the links to it whose other side it does not hold
// (source and property): its destruction takes out those it holds.
struct DBImporteur::Platzhalter {
    struct Hash {
        std::size_t operator()(Text const& text) const { return std::hash<std::string>()(*text); }
    };
    struct Verweis {
        Text quelle;
        Text eigenschaft;
    };
    std::unordered_map<Text, std::vector<Verweis>, Hash> eintraege;
};

namespace {

// The relation of the target's type that keeps the other side of a link of the
// property, as a partner write makes it; null for none.
Eigenschaft const* Gegenseite(Eigenschaft const* definition, Objektart const* ziel)
{
    unsigned int index = 0;
    if (definition->GibInverse().size() != 0)
        if (Eigenschaft const* gegenseite = ziel->FindeEigenschaft(definition->GibInverse(), index))
            return gegenseite;
    if (Eigenschaft const* partner = definition->GibPartner())
        return ziel->FindeEigenschaft(partner->GibName(), index);
    return nullptr;
}

} // namespace

DBImporteur::DBImporteur(Datenbestand* bestand)
    : m_pBestand(bestand), m_pVerknuepfungen(new Verknuepfungen), m_pPlatzhalter(new Platzhalter)
{
}

DBImporteur::~DBImporteur()
{
    delete m_pPlatzhalter;
    delete m_pVerknuepfungen;
}

void DBImporteur::Erfuellt(Text const& kennung)
{
    if (!m_pPlatzhalter->eintraege.empty())
        m_pPlatzhalter->eintraege.erase(kennung);
}

DBImporteur* DBImporteur::Erzeuge(Datenbestand* bestand)
{
    if (!bestand)
        throw FehlerLesen(Text(M::kImportOhneBestand), at_FehlerInhalt, mt_fehler, nullptr);
    return new DBImporteur(bestand);
}

Text DBImporteur::GibKlassenname() const
{
    return Text("DBImporteur");
}

Fachobjekt* DBImporteur::Finde(Text const& praefix, Text const& schluessel, Text const& art,
                               Text& kennung) const
{
    // The typed identifier is made only when the plain one does not do: a
    // reader asks once per value of every row.
    kennung = praefix + "." + schluessel;
    Fachobjekt* o = m_pBestand->Suche(kennung);
    if (o && o->GibObjektartname().stricmp(art) == 0)
        return o;
    Text const getypt = praefix + "." + art + "." + schluessel;
    if (!o) {
        o = m_pBestand->Suche(getypt);
        if (!o)
            return nullptr;
    }
    if (o->GibObjektId() == getypt) {
        kennung = getypt;
        return o;
    }
    // The key names an object of another, unrelated type: this type's object
    // goes by the typed identifier.
    if (Fachobjekt::PruefeTyp(o, Objektart::Gib(art, &m_pBestand->GibVersion())))
        return o;
    kennung = getypt;
    return m_pBestand->Suche(getypt);
}

Fachobjekt* DBImporteur::Neu(Text const& kennung, Objektart const* art, AnyType const* schluessel)
{
    Fachobjekt* o = m_pBestand->FuegeHinzu(art);
    o->SetzeObjektId(kennung);
    o->SetzeNeuExport(false);
    if (schluessel->GibTyp() == typ_integer && !schluessel->IstMehrwertig())
        o->SetzeInternId(static_cast<unsigned int>(schluessel->Gib<int>()));
    return o;
}

void DBImporteur::Hinzu(Fachobjekt* objekt, Text const& eigenschaft, Fachobjekt* partner)
{
    bool const neu = objekt->IstNeu();
    bool const partnerNeu = partner->IstNeu();
    std::unique_ptr<AnyType, Vernichter> wert(AnyType::Erzeuge<Fachobjekt*>(partner));
    // Not strict: placeholders are reference objects, and the values are the
    // database's, not a user's edit.
    objekt->Setze(eigenschaft, *wert, true, true, false);
    objekt->SetzeGeaendertExport(neu);
    partner->SetzeGeaendertExport(partnerNeu);
}

void DBImporteur::Vormerken(Text const& quelle, Text const& ziel, Text const& eigenschaft,
                            Objektart const* zielart)
{
    m_pVerknuepfungen->eintraege.emplace(quelle, Verknuepfungen::Eintrag{ziel, eigenschaft, zielart});
    m_pVerknuepfungen->eintraege.emplace(ziel, Verknuepfungen::Eintrag{quelle, eigenschaft, nullptr});
}

bool DBImporteur::SchliesseGegenseite(Text const& andere, Text const& kennung, Text const& eigenschaft,
                                      Fachobjekt* gegenueber, Fachobjekt* objekt, bool& offen)
{
    bool gemacht = false;
    auto bereich = m_pVerknuepfungen->eintraege.equal_range(andere);
    for (auto f = bereich.first; f != bereich.second; ++f) {
        if (!f->second.zielart)
            continue;
        offen = true;
        if (f->second.eigenschaft == eigenschaft && f->second.andere == kennung) {
            Hinzu(gegenueber, eigenschaft, objekt);
            f->second.zielart = nullptr;
            gemacht = true;
        }
    }
    return gemacht;
}

void DBImporteur::Uebernimm(Text const& praefix, AnyType const* schluessel, Text const& objektart,
                            Text const& eigenschaft, AnyType const* wert, bool schluesseltabelle,
                            bool erzeugen)
{
    Text const schluesseltext = Schluesseltext(schluessel);
    Text kennung;
    Fachobjekt* o = Finde(praefix, schluesseltext, objektart, kennung);
    Eigenschaft const* definition = nullptr;
    unsigned int index = 0;
    if (o) {
        definition = o->GibObjektart()->FindeEigenschaft(eigenschaft, index);
        // A value of an ordinary property makes a placeholder a full object.
        if (!definition || !definition->IstImplizit())
            o->SetzeReferenz(false);
        Erfuellt(kennung);
    } else {
        if (!erzeugen)
            throw FehlerEintragen(M::kFachobjekt + praefix + "." + schluesseltext + M::kExistiertNicht,
                                  at_ObjektAnlegen, mt_warnung, this);
        Objektart const* art = Objektart::Gib(objektart, &m_pBestand->GibVersion());
        o = Neu(kennung, art, schluessel);
        definition = art->FindeEigenschaft(eigenschaft, index);
        if (definition && definition->IstImplizit())
            o->SetzeReferenz(true);
    }
    FixMe halt(o);

    // The links that waited for this object.
    auto bereich = m_pVerknuepfungen->eintraege.equal_range(kennung);
    for (auto e = bereich.first; e != bereich.second; ++e) {
        Fachobjekt* andere = m_pBestand->Suche(e->second.andere);
        if (!andere)
            continue;
        FixMe andererHalt(andere);
        if (e->second.zielart && e->second.eigenschaft == eigenschaft) {
            Hinzu(o, eigenschaft, andere);
            e->second.zielart = nullptr;
        } else if (e->second.andere != kennung) {
            bool offen = false;
            SchliesseGegenseite(e->second.andere, kennung, eigenschaft, andere, o, offen);
        }
    }

    if (!definition)
        throw EigenschaftFehlt(M::kDieEigenschaft + eigenschaft + M::kNichtGefundenFuer +
                                   o->GibObjektartname() + M::kInVersion + o->GibVersion()->GibText(true),
                               at_NichtGefunden, mt_warnung, this);
    bool const neu = o->IstNeu();
    Objektart const* tabelle = definition->GibAssoziation();
    if (schluesseltabelle && tabelle && tabelle->IstSchluesseltabelle()) {
        Text const eintrag = Schluesseltext(wert);
        Fachobjekt* ziel = m_pBestand->Suche(tabelle->GibName() + "." + eintrag);
        Text ohne;
        if (!ziel)
            ziel = Finde(praefix, eintrag, tabelle->GibName(), ohne);
        if (!ziel)
            throw FehlerEintragen(M::kSchluesseltabellenobjekt + praefix + "." + eintrag + M::kExistiertNicht,
                                  at_ObjektAnlegen, mt_warnung, this);
        std::unique_ptr<AnyType, Vernichter> bezug(AnyType::Erzeuge<Fachobjekt*>(ziel));
        o->Setze(eigenschaft, *bezug, true, false, false);
    } else if (wert) {
        o->Setze(eigenschaft, *wert, true, true, false);
    }
    o->SetzeGeaendertExport(neu);
}

void DBImporteur::UebernimmZeile(Text const& praefix, AnyType const* schluessel, Objektart const* art,
                                 Zeilenwert* werte, std::size_t anzahl)
{
    if (anzahl == 0)
        return;
    Text const artname = art->GibName();
    Text const schluesseltext = Schluesseltext(schluessel);
    Text kennung;
    Fachobjekt* o = Finde(praefix, schluesseltext, artname, kennung);
    Objektart const* typ = o ? o->GibObjektart() : Objektart::Gib(artname, &m_pBestand->GibVersion());
    bool direkt = typ == art && m_pVerknuepfungen->eintraege.count(kennung) == 0;
    for (std::size_t i = 0; i < anzahl && direkt; ++i)
        direkt = werte[i].eigenschaft != nullptr && !werte[i].eigenschaft->IstImplizit();
    if (!direkt) {
        for (std::size_t i = 0; i < anzahl; ++i)
            Uebernimm(praefix, schluessel, artname, *werte[i].name, werte[i].wert, false, true);
        return;
    }
    if (o) {
        // A value of an ordinary property makes a placeholder a full object.
        o->SetzeReferenz(false);
        Erfuellt(kennung);
    } else {
        o = Neu(kennung, art, schluessel);
        o->ReserviereWerte(static_cast<unsigned int>(anzahl));
    }
    FixMe halt(o);
    bool const neu = o->IstNeu();
    try {
        for (std::size_t i = 0; i < anzahl; ++i) {
            Zeilenwert& w = werte[i];
            if (!w.wert)
                continue;
            bool angelegt = false;
            unsigned int const position = o->GibWert(w.eigenschaft, w.index, false, angelegt);
            bool const leer = position == Fachobjekt::kKeinePosition || o->m_pWerte[position].Inhalt().IstUnbelegt();
            // Into a property that holds nothing, replacing is adding.
            if (!leer || !o->SetzeGelesen(w.eigenschaft, w.index, *w.wert))
                o->Setze(w.eigenschaft, w.index, *w.name, *w.wert, true, true, false);
        }
    } catch (...) {
        o->SetzeGeaendertExport(neu);
        throw;
    }
    o->SetzeGeaendertExport(neu);
}

void DBImporteur::Verknuepfe(Text const& praefix, AnyType const* schluessel, Text const& objektart,
                             Text const& eigenschaft, Text const& zielpraefix, AnyType const* zielschluessel,
                             Text const& zielart, bool erzeugen)
{
    Version const* version = &m_pBestand->GibVersion();
    // A missing end: a placeholder when its type can have instances, else the
    // link waits (null, and the caller records it).
    auto Ende = [&](Text const& kennung, Text const& text, Text const& art, AnyType const* s) -> Fachobjekt* {
        if (!erzeugen)
            throw FehlerEintragen(M::kFachobjekt + text + M::kExistiertNicht, at_ObjektAnlegen, mt_warnung,
                                  this);
        Objektart const* typ = Objektart::Gib(art, version);
        if (!typ || !typ->IstInstanzierbar())
            return nullptr;
        Fachobjekt* o = Neu(kennung, typ, s);
        o->SetzeReferenz(true);
        return o;
    };
    Text const qtext = Schluesseltext(schluessel);
    Text qkennung;
    Fachobjekt* q = Finde(praefix, qtext, objektart, qkennung);
    // The source is the row being read.
    if (q)
        Erfuellt(qkennung);
    else
        q = Ende(qkennung, praefix + "." + qtext, objektart, schluessel);
    std::unique_ptr<FixMe> qHalt(q ? new FixMe(q) : nullptr);
    Text const ztext = Schluesseltext(zielschluessel);
    Text zkennung;
    Fachobjekt* z = Finde(zielpraefix, ztext, zielart, zkennung);
    bool const zGemacht = q && !z;
    if (zGemacht)
        z = Ende(zkennung, zielpraefix + "." + ztext, zielart, zielschluessel);
    if (!q || !z) {
        Vormerken(qkennung, zkennung, eigenschaft, Objektart::Gib(zielart, version));
        return;
    }
    std::unique_ptr<FixMe> zHalt(new FixMe(z));
    bool const qNeu = q->IstNeu();
    bool const qReferenz = q->IstReferenz();
    bool const zNeu = z->IstNeu();
    bool const zReferenz = z->IstReferenz();
    q->SetzeReferenz(false);
    try {
        Hinzu(q, eigenschaft, z);
    } catch (Ausnahme const&) {
        // A placeholder made for a link that is refused goes with it.
        q->SetzeReferenz(qReferenz);
        if (zGemacht) {
            zHalt.reset();
            // Its number names no stored row: without it the object goes for
            // good instead of being marked deleted.
            z->SetzeInternId(0);
            z->Vernichte();
        }
        throw;
    }
    // A placeholder that holds its code first stays one; one whose first value
    // is something else has become a full object.
    auto ErsterIstFachkennung = [](Fachobjekt const* o) {
        unsigned int index = 0;
        if (!o->GibObjektart()->FindeEigenschaft(Text("Fachkennung"), index))
            return -1;
        if (!o->m_pWerte || o->m_nWerte == 0)
            return -1;
        return o->m_pWerte[0].m_nIndex == index ? 1 : 0;
    };
    if (qReferenz && ErsterIstFachkennung(q) == 1)
        q->SetzeReferenz(true);
    q->SetzeGeaendertExport(qNeu);
    if (zReferenz && ErsterIstFachkennung(z) == 0)
        z->SetzeReferenz(false);
    z->SetzeGeaendertExport(zNeu);
    auto& platzhalter = m_pPlatzhalter->eintraege;
    auto eintrag = zGemacht ? platzhalter.try_emplace(zkennung).first
        : platzhalter.empty() ? platzhalter.end()
                              : platzhalter.find(zkennung);
    if (eintrag != platzhalter.end()) {
        unsigned int index = 0;
        Eigenschaft const* definition = q->GibObjektart()->FindeEigenschaft(eigenschaft, index);
        if (definition && !Gegenseite(definition, z->GibObjektart()))
            eintrag->second.push_back({qkennung, eigenschaft});
    }
}

bool DBImporteur::Verwirf(Text const& praefix, AnyType const* schluessel, Text const& objektart)
{
    Text kennung;
    Fachobjekt* o = Finde(praefix, Schluesseltext(schluessel), objektart, kennung);
    auto const eintrag = o ? m_pPlatzhalter->eintraege.find(kennung) : m_pPlatzhalter->eintraege.end();
    if (eintrag == m_pPlatzhalter->eintraege.end())
        return false;
    {
        FixMe halt(o);
        std::unique_ptr<AnyType, Vernichter> wert(AnyType::Erzeuge<Fachobjekt*>(o));
        for (Platzhalter::Verweis const& v : eintrag->second) {
            Fachobjekt* quelle = m_pBestand->Suche(v.quelle);
            if (!quelle)
                continue;
            FixMe quellhalt(quelle);
            bool const neu = quelle->IstNeu();
            // Unrecorded: the values are the database's.
            quelle->Loesche(v.eigenschaft, wert.get(), false, nullptr);
            quelle->SetzeGeaendertExport(neu);
        }
    }
    m_pPlatzhalter->eintraege.erase(eintrag);
    // Its number names no stored row: without it the object goes for good
    // instead of being marked deleted, and leaves the partners whose side of
    // a link it holds.
    o->SetzeInternId(0);
    o->Vernichte();
    return true;
}

unsigned int DBImporteur::Verflechte()
{
    unsigned int fehler = 0;
    auto Scheitert = [&fehler](Text const& k, Text const& o) {
        Umgebung::Melde(-1, M::kVerflechte + k + "\" : \"" + o + M::kScheitert, mt_info, pt_meldungen);
        ++fehler;
    };
    for (auto& [kennung, eintrag] : m_pVerknuepfungen->eintraege) {
        Fachobjekt* objekt = m_pBestand->Suche(kennung);
        Fachobjekt* andere = objekt ? m_pBestand->Suche(eintrag.andere) : nullptr;
        if (!objekt || !andere) {
            Scheitert(kennung, eintrag.andere);
            continue;
        }
        FixMe halt(objekt);
        FixMe andererHalt(andere);
        if (eintrag.zielart) {
            Hinzu(objekt, eintrag.eigenschaft, andere);
            eintrag.zielart = nullptr;
        } else if (eintrag.andere != kennung) {
            bool offen = false;
            if (!SchliesseGegenseite(eintrag.andere, kennung, eintrag.eigenschaft, andere, objekt, offen) &&
                offen)
                Scheitert(kennung, eintrag.andere);
        }
    }
    return fehler;
}

} // namespace Verdil
