// The comparison of an object with the one stored under its GUID: the stored
// object is loaded through a reader engine of the connection's kind into a
// dataset of its own and compared value by value; the writer's dataset is not
// touched.

#include "sql/FoIdentifizierer.h"

#include "AlsText.h"
#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "sql/Db2Viakat.h"
#include "sql/SQLVerbindung.h"
#include "sql/Schreibmeldungen.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"

#include <memory>
#include <string>

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

// True comes back only when the stored object is found and IstInhaltsgleich accepts it. On the
// other three ways out ZieheNeueOid is called first, so a false result means that the object goes
// on under a newly drawn oid.
bool FoIdentifizierer::VergleicheGespeichertes(SQLVerbindung* verbindung, DbMetadaten* metadaten,
                                               Text const& kodierung)
{
    std::unique_ptr<Db2Viakat> leser(verbindung->ErzeugeDb2Viakat(metadaten, kodierung, false));
    Datenbestand* bestand = Datenbestand::Erzeuge(m_pObjekt->GibVersion());
    ObjektFreigabe freigabe(bestand);
    Objektart const* art = m_pObjekt->GibObjektart();
    Text const id = Text(std::to_string(m_nGespeicherteOid));
    Liste<Text> arten;
    arten.push_back(art->GibName());
    auto const neu = [&](char const* anfang, char const* mitte) {
        // The drawing comes before the message because the text reports m_nZugeordneteOid. The
        // lambda returns false so that a caller can return its result directly.
        ZieheNeueOid(verbindung, metadaten);
        MeldeSpeicher(Text(anfang) + id + Text(mitte) + Text(M::kNeueOid) +
                          Text(std::to_string(m_nZugeordneteOid)) + Text(M::kVergeben),
                      mt_warnung);
        return false;
    };
    if (!leser->BearbeiteObjektarten(verbindung, bestand, arten, GibSqlLiteral(id)))
        return neu(M::kSucheZurOid, "");
    Text const praefix = leser->GibQuellname() + Text(".") + AlsText(art->GibOID()) + Text(".");
    // An internal id is matched in two spellings, ending in the oid or in the GUID. With source
    // name db, type OID 57 and stored oid 17 the first is db.57.17.
    Text const mitId = praefix + id, mitGuid = praefix + m_strGuid;
    Fachobjekt const* gespeichert = nullptr;
    Datenbestand::FachobjektEnumerator* objekte = bestand->GibEnumerator(nullptr);
    ObjektFreigabe objektfreigabe(objekte);
    for (; gespeichert == nullptr && !objekte->IstBeendet(); objekte->Weiter()) {
        Fachobjekt const* kandidat = objekte->GibObjekt<Fachobjekt*>();
        // The value's shape is tested before Gib<Text> reads it; a candidate with several values
        // or another type is passed over.
        AnyWert const* intern = kandidat->GibInhalt(Text(N::kInternId));
        if (intern->IstMehrwertig() || intern->GibTyp() != typ_string)
            continue;
        Text const kennung = intern->Gib<Text>();
        if (kennung == mitId || kennung == mitGuid)
            gespeichert = kandidat;
    }
    if (gespeichert == nullptr)
        return neu(M::kZurOid, M::kNichtGefunden);
    if (IstInhaltsgleich(m_pObjekt, gespeichert))
        return true;
    // Differing content also costs the stored oid, but unlike the two failures above it gives no
    // warning.
    ZieheNeueOid(verbindung, metadaten);
    return false;
}

} // namespace Verdil
