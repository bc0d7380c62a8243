// The key-table values of a version (read with its catalogue) and the
// conditions between the properties of one type (read when the type is
// configured).

#include "schema/SchemaDBAdapter.h"
#include "schema/Schema.h"

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenDienste.h"
#include "AufzaehlungenTypen.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "Version.h"
#include "schema/SchemaDBAbfrage.h"
#include "schema/Schemameldungen.h"
#include "schema/Schemanamen.h"

#include <memory>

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

void Warne(Text const& text)
{
    Umgebung::Melde(-1, text, mt_warnung, pt_meldungen);
}

// One row of EigenschaftBedingung, read whole before any row is applied.
struct Bedingung {
    Text typ;
    Text name;
    Text eigenschaft1;
    Text eigenschaft2;
};

} // namespace

void SchemaDBAdapter::LadeTabellenwerte(Version const* version)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    Text const v = version->GibText(true);
    SchemaDBAbfrage abfrage(
        s_pVerbindung,
        "SELECT OaOID, EigOID, TabWerte.Kategorie, Wert FROM TabWerte, Objektart "
        "WHERE OaOID=Objektart.OID AND Objektart.VersOID=" +
            std::to_string(version->GibOID()) +
            " AND TabWerte.Kategorie IN (1,2,3,4) ORDER BY OaOID, EigOID, TabWerte.Kategorie, Seq");

    int vorherigeArt = -2;
    Objektart* art = nullptr;
    int vorherigeEigenschaft = -1;
    Eigenschaft* eigenschaft = nullptr;
    // The category of the current group (one type, one property or none); -1: none yet.
    int kategorie = -1;
    while (abfrage.Zeile()) {
        if (!abfrage.IstGanz(0))
            Wirf(Text(Schemameldung::kTabObjektartOid) + v);
        int const artOid = abfrage.Ganz(0);
        if (artOid != vorherigeArt) {
            vorherigeArt = artOid;
            Objektart* gefunden = GibIndexiert(artOid);
            if (gefunden == nullptr)
                Wirf(Text(Schemameldung::kTabObjektartFehlt) + Dezimal(artOid) +
                     Text(Schemameldung::kTeilVersion) + v);
            if (gefunden != art) {
                art = gefunden;
                kategorie = -1;
            }
        }
        Text const teilArt = art->m_strName;

        if (abfrage.IstGanz(1)) {
            int const eigenschaftOid = abfrage.Ganz(1);
            if (eigenschaftOid != vorherigeEigenschaft) {
                vorherigeEigenschaft = eigenschaftOid;
                kategorie = -1;
            }
            eigenschaft = nullptr;
            for (Eigenschaft* kandidat : art->m_vecEigenschaften.Lies())
                if (kandidat != nullptr && kandidat->m_nOID == eigenschaftOid) {
                    eigenschaft = kandidat;
                    break;
                }
            if (eigenschaft == nullptr)
                Wirf(Text(Schemameldung::kTabEigenschaftFehlt) + Dezimal(eigenschaftOid) +
                     Text(Schemameldung::kTabNichtGefundenObjektart) + teilArt +
                     Text(Schemameldung::kTeilVersion) + v);
        } else if (abfrage.IstNull(1)) {
            eigenschaft = nullptr;
            if (vorherigeEigenschaft != -1) {
                vorherigeEigenschaft = -1;
                kategorie = -1;
            }
        } else {
            Wirf(Text(Schemameldung::kTabEigenschaftOid) + teilArt + Text(Schemameldung::kTeilVersion) + v);
        }
        Text const schwanz = teilArt + Text(Schemameldung::kTeilEigenschaftOid) +
            Dezimal(eigenschaft != nullptr ? eigenschaft->m_nOID : -1) + Text(Schemameldung::kTeilVersion) +
            v;

        if (!abfrage.IstGanz(2))
            Wirf(Text(Schemameldung::kTabKategorie) + schwanz);
        int const zeilenkategorie = abfrage.Ganz(2);
        if (kategorie != -1 && kategorie != zeilenkategorie)
            Wirf(Text(Schemameldung::kTabKategorieWechsel) + schwanz);
        kategorie = zeilenkategorie;

        if (!abfrage.IstText(3))
            Wirf(Text(Schemameldung::kTabWert) + schwanz);
        Text const wert = abfrage.GibText(3);
        if (eigenschaft != nullptr) {
            eigenschaft->m_lSchluesselwerte.push_back(wert);
            eigenschaft->m_nSchluesselart = kategorie;
        } else {
            art->m_lSchluesselwerte.push_back(wert);
            art->m_nSchluesselart = kategorie;
        }
    }
}

void SchemaDBAdapter::LadeBedingungen(Objektart* objektart)
{
    if (objektart == nullptr)
        return;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    // The conditions link configured definitions: an unconfigured type is
    // configured, which reads them as its last step. Each type reads them once.
    if (!objektart->m_bGestartet) {
        Schema::Konfiguriere(objektart);
        return;
    }
    if (objektart->m_bBedingungenGelesen)
        return;
    objektart->m_bBedingungenGelesen = true;
    Version const* version = objektart->GibVersion();
    Text const v = version->GibText(true);
    Text const schwanz =
        Text(Schemameldung::kTeilObjektart) + objektart->m_strName + Text(Schemameldung::kTeilVersion) + v;

    SchemaDBAbfrage* roh = nullptr;
    // A database without the table has no conditions.
    if (!SchemaDBAbfrage::Versuche(s_pVerbindung,
                                   "SELECT Typ, Name, Eigenschaft1, Eigenschaft2 FROM EigenschaftBedingung "
                                   "WHERE VersOID=" +
                                       std::to_string(version->GibOID()) + " AND objektart=?1",
                                   roh))
        return;
    std::unique_ptr<SchemaDBAbfrage> abfrage(roh);
    abfrage->BindeText(1, objektart->m_strName);

    // Every row is checked before the first is applied: a row of the wrong
    // storage class leaves the type's conditions untouched.
    std::vector<Bedingung> zeilen;
    while (abfrage->Zeile()) {
        auto text = [&](int spalte, char const* meldung) {
            if (!abfrage->IstText(spalte))
                Wirf(Text(meldung) + objektart->m_strName + Text(Schemameldung::kTeilVersion) + v);
            return abfrage->GibText(spalte);
        };
        Bedingung b;
        b.typ = text(0, Schemameldung::kBedingungstyp);
        b.name = text(1, Schemameldung::kBedingungsname);
        b.eigenschaft1 = text(2, Schemameldung::kBedingungEigenschaft);
        b.eigenschaft2 = text(3, Schemameldung::kBedingungEigenschaft);
        zeilen.push_back(b);
    }
    abfrage.reset();

    Text const nichtGefunden(Schemameldung::kNichtGefundenEigenschaft);
    for (Bedingung const& b : zeilen) {
        unsigned int index = 0;
        Eigenschaft* p1 = const_cast<Eigenschaft*>(objektart->FindeEigenschaft(b.eigenschaft1, index));
        if (p1 == nullptr) {
            Warne(nichtGefunden + b.eigenschaft1 + schwanz);
            continue;
        }
        bool const sortierung = b.typ == Text(Schemaname::kSortierung);
        Eigenschaft const* p2 = nullptr;
        if (sortierung) {
            if (p1->m_eTyp != typ_fachobjekt || p1->m_eAggregation != agg_liste) {
                Warne(Text(Schemameldung::kKeineListenRelation) + b.eigenschaft1 + schwanz);
                continue;
            }
            Objektart const* ziel = p1->m_pDatentyp;
            if (ziel != nullptr && ziel->m_eDatentyp != typ_fachobjekt)
                ziel = nullptr;
            if (ziel != nullptr)
                p2 = ziel->FindeEigenschaft(b.eigenschaft2, index);
            if (p2 == nullptr) {
                Warne(nichtGefunden + b.eigenschaft2 + schwanz);
                continue;
            }
            eTyp const typ = p2->m_eTyp;
            if (typ != typ_integer && typ != typ_double && typ != typ_float && typ != typ_string &&
                typ != typ_longinteger)
                Warne(Text(Schemameldung::kDatentypAnordnung) + AlsText(typ) +
                      Text(Schemameldung::kKommaEigenschaft) + b.eigenschaft2 +
                      Text(Schemameldung::kTeilObjektart) + ziel->m_strName +
                      Text(Schemameldung::kTeilVersion) + v);
            if (p1->m_pSortierbedingung != nullptr && p1->m_pSortierbedingung != p2)
                Warne(Text(Schemameldung::kSortierungMehrfach) + p1->m_pSortierbedingung->m_strName +
                      Text(Schemameldung::kPlus) + b.eigenschaft2 + schwanz);
            p1->m_pSortierbedingung = p2;
            continue;
        }

        p2 = objektart->FindeEigenschaft(b.eigenschaft2, index);
        if (p2 == nullptr) {
            Warne(nichtGefunden + b.eigenschaft2 + schwanz);
            continue;
        }
        eBedingungsTyp art = bed_ohne;
        if (b.typ == Text(Schemaname::kExklusivOder))
            art = bed_xoder;
        else if (b.typ == Text(Schemaname::kOder))
            art = bed_oder;
        else {
            Warne(Text(Schemameldung::kBedingungstypUnbekannt) + b.typ + schwanz);
            continue;
        }
        p1->m_strBedingungsName = b.name;
        if (p1->m_eBedingungsTyp != bed_ohne && p1->m_eBedingungsTyp != art)
            Warne(Text(Schemameldung::kBedingungstypVerschieden) + b.eigenschaft1 + Text(" ") +
                  AlsText(p1->m_eBedingungsTyp) + Text(":") + AlsText(art) + schwanz);
        p1->m_eBedingungsTyp = art;
        if (p1->m_pVerbundene == nullptr)
            p1->m_pVerbundene = new Liste<Eigenschaft const*>;
        bool schonDa = false;
        for (Eigenschaft const* verbunden : *p1->m_pVerbundene)
            schonDa = schonDa || verbunden == p2;
        if (schonDa)
            Warne(Text(Schemameldung::kKombinationMehrfach) + b.eigenschaft1 + Text(Schemameldung::kPlus) +
                  b.eigenschaft2 + schwanz);
        else
            p1->m_pVerbundene->push_back(p2);
    }
}

} // namespace Verdil
