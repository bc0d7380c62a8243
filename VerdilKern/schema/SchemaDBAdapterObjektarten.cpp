// The catalogue of one version: its object types with their supertypes,
// network references and subtypes, then (through the other reading steps) its
// properties and key-table values, in one run.

#include "schema/SchemaDBAdapter.h"

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Textwerkzeuge.h"
#include "Version.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAbfrage.h"
#include "schema/Schemameldungen.h"
#include "schema/Schemanamen.h"

#include <map>
#include <set>

namespace Verdil {

namespace {

Text Dezimal(long long zahl)
{
    return Text(std::to_string(zahl).c_str());
}

[[noreturn]] void Wirf(Text const& meldung)
{
    throw AbbruchFehler(meldung, at_FatalerFehler, mt_fehler, nullptr);
}

[[noreturn]] void WirfEnde(Text const& meldung)
{
    throw EndeErreicht(meldung, at_FatalerFehler, mt_fehler, nullptr);
}

bool EndetMit(Text const& text, char const* ende)
{
    unsigned int position = 0;
    return ends_with(text, Text(ende), position);
}

// The references of one row, as OIDs, resolved after the last row.
struct Bezuege {
    int netz = 0;
    int basis[Objektart::kMaxBasisarten] = {};
};

} // namespace

void SchemaDBAdapter::LadeObjektarten(Version const* version)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    int const versionsOid = version->GibOID();
    Text const v = version->GibText(true);
    bool const uml = version->GibModellierung() == mod_uml;

    if (s_pObjektarten == nullptr)
        s_pObjektarten = new std::map<int, Objektart*>;
    // Set before anything is read, so that the steps below, which look types up
    // through the adapter again, do not start a second run.
    Lesemarke(version) = 1;

    std::vector<Objektart*> gelesen;
    std::vector<Bezuege> bezuege;
    try {
        std::string const oid = std::to_string(versionsOid);
        std::string sql =
            "SELECT o1.OID, o1.Name, (SELECT Name FROM Schemata AS s WHERE s.OID=o1.SchemaOID) AS "
            "SchemaName, o1.Kategorie, o1.HatFb, o1.NetzOID, o1.IstInst, o1.Typ, o1.Genauigkeit, "
            "o1.Bedingung, b.SuperOID";
        sql += uml ? ", o1.Uom " : " ";
        // The supertype list in Seq order. An ORDER BY beside group_concat does
        // not order what it concatenates; the window's ORDER BY does, and the
        // version's inheritance rows are grouped once instead of being scanned
        // for every type. The left join keeps the rows of Objektart outermost, in
        // their natural order.
        sql +=
            "FROM Objektart AS o1 LEFT JOIN (SELECT DISTINCT SubOID, group_concat(SuperOID) OVER (PARTITION "
            "BY "
            "SubOID ORDER BY Seq ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING) AS SuperOID FROM "
            "Vererbung WHERE SubOID IN (SELECT OID FROM Objektart WHERE VersOID=" +
            oid + ")) AS b ON b.SubOID=o1.OID WHERE o1.VersOID=" + oid;
        SchemaDBAbfrage abfrage(s_pVerbindung, sql);

        std::set<Objektart*> gesehen;
        while (abfrage.Zeile()) {
            if (!abfrage.IstGanz(0))
                Wirf(Text(Schemameldung::kObjektartOid) + v);
            int const oid = abfrage.Ganz(0);
            if (!abfrage.IstText(1))
                Wirf(Text(Schemameldung::kObjektartname) + v);
            Text const name = abfrage.GibText(1);
            Text const schwanz = name + Text(Schemameldung::kTeilVersion) + v;

            Objektart* typ = Objektart::Instanz(name, version);
            if (!gesehen.insert(typ).second)
                Wirf(Text(Schemameldung::kObjektartMehrfach) + schwanz);
            gelesen.push_back(typ);
            bezuege.emplace_back();
            Bezuege& bezug = bezuege.back();
            typ->LeereKatalogdaten();
            typ->m_strName = name;
            typ->m_strKatalogname = name;
            if (name == Text(Schemaname::kHistorischesObjekt))
                typ->m_bHistorisierend = true;

            typ->m_nOID = oid;
            if (!s_pObjektarten->emplace(oid, typ).second)
                Wirf(Text(Schemameldung::kObjektartOidMehrfach) + Dezimal(oid) +
                     Text(Schemameldung::kTeilObjektart) + schwanz);

            if (!abfrage.IstText(2))
                Wirf(Text(Schemameldung::kSchemaname) + schwanz);
            typ->m_strSchema = abfrage.GibText(2);

            if (!abfrage.IstGanz(3))
                Wirf(Text(Schemameldung::kObjektartkategorie) + schwanz);
            int kategorie = abfrage.Ganz(3);
            if (kategorie >= 100) {
                typ->m_bGeometriemodell = true;
                kategorie %= 100;
            }
            switch (static_cast<unsigned int>(kategorie)) {
            case 0:
            case 2:
            case 3:
                break;
            case 1:
                typ->m_bSymbol = true;
                break;
            case 4:
                typ->m_bAufzaehlung = true;
                break;
            case 5:
                typ->m_bAbstrakt = true;
                break;
            case 6:
                typ->m_bFachkennung = true;
                break;
            case 7:
                typ->m_bKonzeptionell = true;
                break;
            case 8:
                typ->m_eDatentyp = typ_leer;
                break;
            case 9:
                typ->m_bKonzeptionell = true;
                typ->m_bVereinigungstyp = true;
                break;
            case 10:
                typ->m_bSchluesseltabelle = true;
                typ->m_bErweiterbar = true;
                break;
            default:
                Wirf(Text(Schemameldung::kObjektartkategorieWert) + Dezimal(kategorie) +
                     Text(Schemameldung::kTeilObjektart) + schwanz);
            }

            if (!abfrage.IstGanz(4))
                Wirf(Text(Schemameldung::kFachbedeutung) + schwanz);
            typ->m_bFachbedeutung = abfrage.Ganz(4) == 1;

            if (abfrage.IstGanz(5))
                bezug.netz = abfrage.Ganz(5);
            else if (!abfrage.IstNull(5))
                Wirf(Text(Schemameldung::kNetzOid) + schwanz);

            if (!abfrage.IstGanz(6))
                Wirf(Text(Schemameldung::kInstanzierbarkeit) + schwanz);
            typ->m_bInstanzierbar = abfrage.Ganz(6) == 1;
            typ->m_bAbstrakt = !typ->m_bInstanzierbar;

            if (!abfrage.IstGanz(7))
                Wirf(Text(Schemameldung::kTypKategorie) + schwanz);
            int const typkategorie = abfrage.Ganz(7);
            unsigned int const wert = static_cast<unsigned int>(typkategorie);
            if (wert <= 13 || (wert >= 23 && wert <= 34)) {
                typ->m_eKategorie = static_cast<eTypKategorie>(wert);
            } else if (wert == 20) {
                typ->m_eKategorie = tkat_objektart;
                typ->m_bSchluesseltabelle = true;
            } else if (wert == 21 || wert == 22) {
                if ((wert == 21 && !typ->m_bAufzaehlung) || (wert == 22 && !typ->m_bKonzeptionell))
                    Wirf(Text(Schemameldung::kTypkategoriePasst1) + Dezimal(typkategorie) +
                         Text(Schemameldung::kTypkategoriePasst2) + Dezimal(kategorie) +
                         Text(Schemameldung::kTeilObjektart) + schwanz);
                typ->m_eKategorie = tkat_objektart;
            } else {
                Wirf(Text(Schemameldung::kTypkategorieWert) + Dezimal(typkategorie) +
                     Text(Schemameldung::kTeilObjektart) + schwanz);
            }

            if (!abfrage.IstGanz(8))
                Wirf(Text(Schemameldung::kGenauigkeit) + schwanz);
            typ->m_nGenauigkeit = abfrage.Ganz(8);

            if (abfrage.IstText(9))
                typ->m_strBedingung = abfrage.GibText(9);
            else if (!abfrage.IstNull(9))
                Wirf(Text(Schemameldung::kBedingung) + schwanz);

            Text liste;
            if (abfrage.IstText(10))
                liste = abfrage.GibText(10);
            else if (!abfrage.IstNull(10))
                Wirf(Text(Schemameldung::kSuperklassenListe) + schwanz);
            // "12,7" gives 12 then 7; an empty entry ends the list, an entry that
            // is no number stores 0, which reads as its end as well.
            std::string rest = liste.AlsString() + ",";
            unsigned int anzahl = 0;
            for (std::size_t komma = rest.find(','); komma != std::string::npos && komma > 0;
                 komma = rest.find(',')) {
                if (anzahl == Objektart::kMaxBasisarten)
                    WirfEnde(Text(Schemameldung::kSuperklassenanzahl) + schwanz);
                bezug.basis[anzahl++] = std::atoi(rest.substr(0, komma).c_str());
                rest = rest.substr(komma + 1);
                if (rest.empty())
                    break;
            }

            if (uml) {
                if (abfrage.IstText(11))
                    typ->m_strUom = abfrage.GibText(11);
                else if (!abfrage.IstNull(11))
                    Wirf(Text(Schemameldung::kUom) + schwanz);
            }
        }

        // References by OID, over every version read so far.
        for (std::size_t i = 0; i < gelesen.size(); ++i) {
            Objektart* typ = GibIndexiert(gelesen[i]->m_nOID);
            if (typ == nullptr)
                WirfEnde(Text(Schemameldung::kObjektartZuOid1) + Dezimal(gelesen[i]->m_nOID) +
                         Text(Schemameldung::kObjektartZuOid2) + v);
            Bezuege const& bezug = bezuege[i];
            if (bezug.netz != 0) {
                typ->m_pNetzbezug = GibIndexiert(bezug.netz);
                if (typ->m_pNetzbezug == nullptr)
                    WirfEnde(Text(Schemameldung::kNetzbezug1) + typ->m_strKatalogname +
                             Text(Schemameldung::kObjektartZuOid2) + v);
            }
            for (unsigned int j = 0; j < Objektart::kMaxBasisarten && bezug.basis[j] != 0; ++j) {
                Objektart* basis = GibIndexiert(bezug.basis[j]);
                if (basis == nullptr)
                    WirfEnde(Text(Schemameldung::kSuperklasse1) + typ->m_strKatalogname +
                             Text(Schemameldung::kObjektartZuOid2) + v);
                typ->m_aBasisarten[j] = basis;
                bool schonDa = false;
                for (Objektart const* unterart : basis->m_lUnterarten)
                    schonDa = schonDa || unterart == typ;
                if (!schonDa)
                    basis->m_lUnterarten.push_back(typ);
            }
        }

        std::map<Objektart const*, int> zustand;
        for (Objektart* typ : gelesen)
            PruefeVererbung(typ, typ, zustand, v);

        // Historising and symbol flags along the inheritance. A type that is
        // itself "_abstrakt" stops the walk at once, so it takes the symbol flag
        // even below a historising supertype.
        std::vector<Objektart*> abstraktUndSymbol;
        for (Objektart* typ : gelesen) {
            ErbeKennzeichen(typ, typ);
            if ((typ->m_bSymbol && EndetMit(typ->m_strName, Schemaname::kSymbol)) ||
                EndetMit(typ->m_strName, Schemaname::kAbstrakt))
                abstraktUndSymbol.push_back(typ);
        }

        LadeEigenschaften(version);

        // An abstract or symbol type of an EXPRESS version carries the relation
        // names of the type it stands for and of all that type's subtypes.
        if (!uml) {
            for (Objektart* typ : abstraktUndSymbol) {
                Text const basisname = Schema::GibBasisname(typ->m_strName, version);
                if (basisname.size() == 0)
                    continue;
                Menge<Objektart const*> familie;
                SammleUnterobjektarten(Objektart::Instanz(basisname, version), &familie);
                for (Objektart const* mitglied : familie)
                    for (Eigenschaft const* eigenschaft : mitglied->m_vecEigenschaften.Lies()) {
                        if (eigenschaft == nullptr || eigenschaft->m_eTyp != typ_fachobjekt)
                            continue;
                        bool schonDa = false;
                        for (Text const& name : typ->m_lNamensliste1)
                            schonDa = schonDa || name == eigenschaft->m_strName;
                        if (!schonDa)
                            typ->m_lNamensliste1.push_back(eigenschaft->m_strName);
                    }
            }
        }

        LadeTabellenwerte(version);
    } catch (...) {
        Verwirf(version, gelesen);
        throw;
    }
}

void SchemaDBAdapter::ErbeKennzeichen(Objektart* ziel, Objektart const* aktuell)
{
    if (aktuell->m_strKatalogname == Text(Schemaname::kHistorischesObjekt)) {
        ziel->m_bHistorisierend = true;
        return;
    }
    if (EndetMit(aktuell->m_strKatalogname, Schemaname::kAbstrakt)) {
        ziel->m_bSymbol = true;
        return;
    }
    for (Objektart const* basis : aktuell->m_aBasisarten) {
        if (basis == nullptr)
            break;
        ErbeKennzeichen(ziel, basis);
    }
}

// Refuses a supertype chain that comes back to a type on it: every walk along
// the inheritance (flags, property lookup, name collection) would not end.
// zustand: 1 on the current chain, 2 checked.
void SchemaDBAdapter::PruefeVererbung(Objektart const* start, Objektart const* typ,
                                      std::map<Objektart const*, int>& zustand, Text const& version)
{
    int& stand = zustand[typ];
    if (stand == 2)
        return;
    if (stand == 1)
        Wirf(Text(Schemameldung::kVererbungszyklus) + start->m_strName + Text(Schemameldung::kTeilVersion) +
             version);
    stand = 1;
    for (Objektart const* basis : typ->m_aBasisarten) {
        if (basis == nullptr)
            break;
        PruefeVererbung(start, basis, zustand, version);
    }
    zustand[typ] = 2;
}

void SchemaDBAdapter::Verwirf(Version const* version, std::vector<Objektart*> const& gelesen)
{
    std::set<Objektart const*> const lauf(gelesen.begin(), gelesen.end());
    if (s_pObjektarten != nullptr)
        for (auto it = s_pObjektarten->begin(); it != s_pObjektarten->end();)
            it = lauf.count(it->second) != 0 ? s_pObjektarten->erase(it) : std::next(it);
    if (s_pVorbereitet != nullptr) {
        Text const praefix = version->GibText(false) + Text(":");
        for (auto it = s_pVorbereitet->begin(); it != s_pVorbereitet->end();)
            it = starts_with(it->first, praefix) ? s_pVorbereitet->erase(it) : std::next(it);
    }
    for (Objektart* typ : gelesen) {
        for (Objektart const* basis : typ->m_aBasisarten)
            if (basis != nullptr && lauf.count(basis) == 0)
                const_cast<Objektart*>(basis)->m_lUnterarten.remove(typ);
        typ->LeereKatalogdaten();
    }
    Lesemarke(version) = 0;
}

} // namespace Verdil
