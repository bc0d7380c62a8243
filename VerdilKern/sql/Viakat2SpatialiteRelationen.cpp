// The relation rows of an object's references, and the row of the direct
// position a point keeps as its coordinate ("hat_Lage") with the relation row
// that links it.

#include "sql/Viakat2Spatialite.h"

#include "AlsText.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Enumerator.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Textwerkzeuge.h"
#include "Version.h"
#include "geometry/GeometrieBinaerform.h"
#include "sql/Schreibmeldungen.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "services/Koordinatenstellen.h"
#include "sql/Zeilenanweisungen.h"

#include <memory>
#include <string>
#include <utility>

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

namespace {

// The decimals of a fixed-notation number at the stream's default precision.
constexpr unsigned kStreamstellen = 6;

// Builds the exception with the same class and severity for each error in these methods; throwing
// it is left to the caller.
FehlerSchreiben Schreibfehler(Text const& text)
{
    return FehlerSchreiben(text, at_FehlerInhalt, mt_warnung, nullptr);
}

} // namespace

// Turns one property value into rows appended to zeilen, which the caller has to execute. Object
// references become relation rows, a coordinate becomes a position row with its link, and other
// kinds of value are ignored. Only the table of the direct position may be made on the connection
// right here.
void Viakat2Spatialite::SchreibeRelationen(SQLVerbindung* verbindung, Fachobjekt const* quelle,
                                           Eigenschaft const* eigenschaft, AnyWert const* wert,
                                           Zeilen& zeilen)
{
    Version const* version = quelle->GibVersion();
    Text const tabelle = Text(N::kZwischentabelle) + GibVersionssuffix(m_pDbMetadaten, version);
    Text const rolle = eigenschaft != nullptr ? eigenschaft->GibName() : Text(M::kUnbekannt);
    uint64_t const nummer = GibNummer(quelle);
    // Zero stands for a source without a number; a row could not point back to it, so the write
    // stops with an exception.
    if (nummer == 0)
        throw Schreibfehler(Text(M::kQuellId) + rolle);
    Text const n = AlsText(static_cast<unsigned long long>(nummer));

    if (wert->GibTyp() == typ_fachobjekt) {
        std::unique_ptr<Enumerator, Vernichter> ziele(wert->GibEnumerator());
        int position = 0;
        for (; !ziele->IstBeendet(); ziele->Weiter()) {
            Fachobjekt const* ziel = ziele->GibObjekt<Fachobjekt*>();
            SchreibeRelationszeile(verbindung, tabelle, n, quelle, eigenschaft, ziel, position, true, zeilen);
            // Counts the place in the list, not the rows written. If the second of three targets
            // is already related, the new rows carry 0 and 2. An empty list writes nothing.
            ++position;
        }
        return;
    }
    if (wert->GibTyp() != typ_koordinate)
        return;

    // The coordinate of a point, stored as a row of "direct_position".
    if (eigenschaft == nullptr || eigenschaft->GibName() != Text(N::kHatLage))
        throw Schreibfehler(Text(M::kFachobjektNr) + n + Text(M::kKommaObjektart) +
                            quelle->GibObjektartname() + Text(M::kTypfehler) + rolle);
    Objektart const* position = Objektart::Gib(Text(N::kDirektePosition), version);
    // Cheap after the first time, as the type is then found in m_Tabellen. A version that yields
    // no such type gives false and ends in the exception.
    if (!LegeTabelleAn(verbindung, position))
        throw Schreibfehler(Text(M::kDirektePosition) + rolle);
    Koordinate koordinate = wert->Gib<Koordinate>();
    int system = koordinate.GibKoordRefSys();
    // A coordinate without a system is taken to be in that of the database: same numbers, only the
    // system is filled in, nothing is transformed. The change is made to the local copy, not to
    // the value passed in.
    if (system == 0) {
        system = m_nEpsg;
        std::unique_ptr<Koordinate, Vernichter> neu(
            Koordinate::Erzeuge(koordinate.X(), koordinate.Y(), koordinate.Z(),
                                static_cast<eKoordRefSys>(m_nEpsg), static_cast<eKoordRefSys>(0)));
        koordinate = *neu;
    }
    Bezugssystemeintrag const* bezug = GibBezugssystem(system);

    // Holds an SQL expression, not a value. Its placeholders must match the values bound further
    // down; the literal null has none. At most one of ewkt and wkb gets filled.
    Text punkt("null");
    Text ewkt;
    std::string wkb;
    // With a reduced type the point column stays null, and the position is kept only in the
    // coordinate triple.
    if (!IstReduzierteObjektart(Text(N::kDirektePosition))) {
        std::unique_ptr<GeoPunkt, Vernichter> geo(GeoPunkt::Erzeuge(koordinate));
        if (SchreibtBinaer()) {
            wkb = GeometrieBinaerform::Gib(*geo, false);
            if (!wkb.empty())
                punkt = Text("GeomFromWKB(?,?)");
        } else {
            Text const wkt = geo->GibWKT();
            // An empty point is left as null rather than written as an empty geometry.
            if (wkt.size() != 0 && wkt.upper().find(Text("EMPTY")) == Text::npos) {
                // For system 25832 and a WKT of POINT(1 2) this gives SRID=25832;POINT(1 2), so
                // the text form needs one placeholder where the binary form needs two.
                ewkt = Text("SRID=") + AlsText(system) + Text(";") + wkt;
                punkt = Text("GeomFromEWKT(?)");
            }
        }
        // Transforms only if both systems are known and differ. The binary form then reads
        // st_transform(GeomFromWKB(?,?),?) and takes three values; the same test is repeated at
        // the binding and must be changed together with this one.
        if (punkt != Text("null") && system != m_nEpsg && m_nEpsg != 0)
            punkt = Text("st_transform(") + punkt + Text(",?)");
    }

    // The datum and the system: by the names of the table, or from the
    // versions that keep them as key tables by a sub-select of their rows.
    Text datum("null"), koordinatensystem("null");
    Text datumWert, systemWert;
    if (bezug != nullptr) {
        datumWert = Text(bezug->datum);
        systemWert = Text(bezug->system);
        datum = koordinatensystem = Text("?");
        // True for every 2.x and for 1.15 alone, so 1.14 writes the names directly.
        bool const schluesseltabellen = version->GibHauptversion() == 2 ||
            (version->GibHauptversion() == 1 && version->GibUnterversion() == 15);
        if (schluesseltabellen) {
            Objektart const* datumsart = Objektart::Gib(Text(N::kGeodaetischesDatum), version);
            Objektart const* systemart = Objektart::Gib(Text(N::kKoordinatensystem), version);
            // A version without these key tables keeps the position without them.
            if (datumsart != nullptr && systemart != nullptr) {
                // The sub-select looks the row up by its identifier, so the bound values change
                // from names to identifiers with it. Each expression still takes one value.
                datum = Speicheranweisung::Kennungsauswahl(GibTabellenname(m_pDbMetadaten, datumsart));
                koordinatensystem =
                    Speicheranweisung::Kennungsauswahl(GibTabellenname(m_pDbMetadaten, systemart));
                datumWert = Text(bezug->datumKennung);
                systemWert = Text(bezug->systemKennung);
            } else {
                datum = koordinatensystem = Text("null");
            }
        }
    }
    // The stream's six decimals, or the system's digits where it has more (nine
    // for a geographic system under the default precision).
    unsigned const systemstellen = GibKoordinatenstellen(static_cast<eKoordRefSys>(system));
    // A system with 9 digits passes 9; one with 6 or fewer passes the largest unsigned value and
    // keeps the six decimals. The height below is written with the defaults in either case.
    unsigned const stellen = systemstellen > kStreamstellen ? systemstellen : 0xFFFFFFFFu;
    Text x = AlsText(koordinate.X(), 0, stellen, true, false);
    Text y = AlsText(koordinate.Y(), 0, stellen, true, false);
    Text z = AlsText(koordinate.Z());
    // Derived from the number of the source object, so the position row can be linked without a
    // number of its own having to be assigned.
    Text const dpNummer = Text(N::kDpPraefix) + n;
    // The triple as the array text the reader splits; SQLite knows no array
    // constructor.
    SqlAnweisung zeile(Speicheranweisung::Positionszeile(GibTabellenname(m_pDbMetadaten, position), datum,
                                                         koordinatensystem, punkt));
    // The values are bound in the order of the placeholders: identifier, datum, triple, system,
    // point. A column written as the literal null must be skipped here, or each later value would
    // land one place too early.
    zeile.BindeText(dpNummer);
    if (datum != Text("null"))
        zeile.BindeText(datumWert);
    // Decimal commas become points because the comma separates the three numbers: 3,5 and 7,25 and
    // 0 give {3.5,7.25,0}.
    zeile.BindeText(Text("{") + replace(x, Text(","), Text(".")) + Text(",") +
                    replace(y, Text(","), Text(".")) + Text(",") + replace(z, Text(","), Text(".")) +
                    Text("}"));
    if (koordinatensystem != Text("null"))
        zeile.BindeText(systemWert);
    if (ewkt.size() != 0 || !wkb.empty()) {
        // Tested before the move, after which wkb must not be relied on. The binary form carries
        // no system, so it is bound separately; the text form has it in its prefix.
        if (!wkb.empty())
            zeile.BindeBlob(std::move(wkb)).BindeZahl(system);
        else
            zeile.BindeText(ewkt);
        if (system != m_nEpsg && m_nEpsg != 0)
            zeile.BindeZahl(m_nEpsg);
    }
    zeilen.push_back(zeile);

    // In this mode the link is left to VerknuepfeDirektePosition, and no relation row is added for
    // the position.
    if (m_bDirektePositionen) {
        VerknuepfeDirektePosition(verbindung, tabelle);
        return;
    }
    // Follows the position row, so the target stands before the link. An object has one position,
    // hence the fixed place 0 and an identifier without a place at its end.
    zeilen.push_back(
        SqlAnweisung(Speicheranweisung::Relationszeile(GibQualifiziertenNamen(m_pDbMetadaten, tabelle)))
            .BindeText(n + Text("-") + dpNummer)
            .BindeText(rolle)
            .BindeText(n)
            .BindeText(dpNummer)
            .BindeZahl(0)
            .BindeText(quelle->GibObjektartname().lower())
            .BindeText(Text(N::kDirektePosition)));
}

// Appends the row for one reference and returns true, or returns false without a row if pruefen is
// set and the relation is already there. A target without a number throws.
bool Viakat2Db::SchreibeRelationszeile(SQLVerbindung* verbindung, Text const& tabelle,
                                       Text const& quellnummer, Fachobjekt const* quelle,
                                       Eigenschaft const* eigenschaft, Fachobjekt const* ziel, int position,
                                       bool pruefen, Zeilen& zeilen)
{
    Text const rolle = eigenschaft != nullptr ? eigenschaft->GibName() : Text(M::kUnbekannt);
    uint64_t const nummer = GibNummer(ziel);
    if (nummer == 0)
        throw Schreibfehler(Text(M::kZielId) + rolle);
    Text const t = AlsText(static_cast<unsigned long long>(nummer));
    int64_t const anzahl = ExistiertRelation(verbindung, tabelle, quellnummer, t, quelle, eigenschaft, ziel);
    if (pruefen && anzahl > 0)
        return false;
    Text const stelle = AlsText(position);
    // The identifier joins source, target and place: source 17, target 42 at place 2 gives
    // 17-42-2, so the same target at another place gets another identifier. The type names are
    // stored in lower case, the role as it is.
    zeilen.push_back(
        SqlAnweisung(Speicheranweisung::Relationszeile(GibQualifiziertenNamen(m_pDbMetadaten, tabelle)))
            .BindeText(quellnummer + Text("-") + t + Text("-") + stelle)
            .BindeText(rolle)
            .BindeText(quellnummer)
            .BindeText(t)
            .BindeZahl(position)
            .BindeText(quelle->GibObjektartname().lower())
            .BindeText(ziel->GibObjektartname().lower()));
    return true;
}

// Adds nothing at this level, so a position written with m_bDirektePositionen set gets no link
// from here.
void Viakat2Db::VerknuepfeDirektePosition(SQLVerbindung*, Text const&)
{
}

} // namespace Verdil
