// GML points: Point and MultiPoint elements, the points of segments (pos,
// pointProperty, pointRep), straight elements between two points, and the
// reference systems of position objects.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "reader/Fuelllauf.h"
#include "reader/GmlGlieder.h"
#include "reader/Gmlzugriff.h"
#include "xml/DOMNode.h"

#include <memory>
#include <mutex>

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

// Guards the adapter's key dataset and the reference-system key objects made
// in it: the reader's worker tasks read positions of several objects at once.
std::mutex& Bezugssperre()
{
    // A function-local static is built once, on the first call, and every adapter in the process
    // shares it. The mutex is not recursive, so a method that holds it must not call
    // SrsAnPosition, which may take it again.
    static std::mutex sperre;
    return sperre;
}

// The compact form of a position object's numbers.
Koordinate* AlsKoordinate(Fachobjekt const* position, Text const& name)
{
    // Fewer than three numbers leave the rest at 0.0 and further ones are ignored. The numbers 10
    // and 20 give x 10, y 20 and kOhneHoehe as height; 10, 20 and 5 give height 5. The systems
    // stay undefined here, and LiesPoint enters them afterwards.
    AnyWert const* zahlen = position->GibInhalt(name);
    double w[3] = {0.0, 0.0, 0.0};
    unsigned int const n = zahlen->IstUnbelegt() ? 0 : zahlen->GibAnzahl();
    for (unsigned int i = 0; i < n && i < 3; ++i)
        w[i] = zahlen->GibBei<double>(i);
    return Koordinate::Erzeuge(w[0], w[1], n > 2 ? static_cast<float>(w[2]) : Koordinate::kOhneHoehe,
                               krs_undefiniert, krs_undefiniert);
}

} // namespace

// Empty is the answer for a relation the object does not have, for an unassigned one and for one
// that holds something other than objects, such as compact positions. A single reference gives one
// entry, and a list keeps its order.
std::vector<Fachobjekt*> Gml::Bezogene(Fachobjekt const* objekt, Text const& relation)
{
    std::vector<Fachobjekt*> aus;
    if (!objekt->HatEigenschaft(relation))
        return aus;
    AnyWert const* wert = objekt->GibInhalt(relation);
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt)
        return aus;
    if (!wert->IstMehrwertig())
        aus.push_back(wert->Gib<Fachobjekt*>());
    else if (wert->IstGeordnet())
        for (Fachobjekt* f : wert->Gib<Liste<Fachobjekt*>>())
            aus.push_back(f);
    else
        for (Fachobjekt* f : wert->Gib<Menge<Fachobjekt*>>())
            aus.push_back(f);
    return aus;
}

// The same cases as in Bezogene, but the references are handed out as handles instead of object
// pointers.
std::vector<PasIdentifizierer> Gml::BezogeneHandles(Fachobjekt const* objekt, Text const& relation)
{
    std::vector<PasIdentifizierer> aus;
    if (!objekt->HatEigenschaft(relation))
        return aus;
    AnyWert const* wert = objekt->GibInhalt(relation);
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt)
        return aus;
    if (!wert->IstMehrwertig()) {
        aus.push_back(wert->Gib<PasIdentifizierer>());
    } else if (wert->IstGeordnet()) {
        for (PasIdentifizierer const& handle : wert->Gib<Liste<PasIdentifizierer>>())
            aus.push_back(handle);
    } else {
        for (PasIdentifizierer const& handle : wert->Gib<Menge<PasIdentifizierer>>())
            aus.push_back(handle);
    }
    return aus;
}

// Writes the reference systems into a position, as plain texts or as references to key objects.
// The position should be in its final dataset before the call, because that dataset decides
// between the two forms and is where most key objects are looked for.
void XMLAdapter::SrsAnPosition(Fachobjekt* position, Bezugssysteme const& s)
{
    bool const uml = m_Version.GibModellierung() == mod_uml;
    Datenbestand* bestand = position->GibDatenbestand();
    // Without a dataset there are no key objects to refer to: the codes stay texts.
    bool const alsText = bestand == nullptr || Umgebung::GibKompakteGeometrie();
    // The datum has a relation of its own in versions that are not UML-modelled; with UML
    // modelling s.datum is not used at all.
    if (!uml && s.datum.size() != 0) {
        AnyType wert;
        if (alsText)
            wert.Setze<Text>(s.datum);
        else
            GmlDatum(bestand, s.datum, wert);
        GmlSetze(position, m_QNamen[q_in_pos_ref_system], wert);
    }
    // With UML modelling the horizontal code decides, otherwise the system text. A UML position
    // with a height system but no horizontal one therefore gets no entry.
    if (uml ? s.horizontal != krs_undefiniert : s.system.size() != 0) {
        AnyType wert;
        if (alsText) {
            // A UML-modelled version names its systems by codes only: an empty
            // code text has nothing to say.
            if (s.system.size() == 0)
                return;
            wert.Setze<Text>(s.system);
        } else if (uml) {
            // GeteiltesReferenzsystem may create the key dataset and changes the map
            // m_Bezugsobjekte, so both happen under the lock. It is released before GmlSetze
            // writes to the position.
            std::lock_guard<std::mutex> sperre(Bezugssperre());
            // Mode 0 refers to one shared key object per pair of systems; the other modes take the
            // object from the position's own dataset.
            if (m_nGeometrieModus == 0)
                GeteiltesReferenzsystem(s.horizontal, s.hoehe, wert);
            else
                GmlReferenzsystem(bestand, s.horizontal, s.hoehe, wert);
        } else {
            GmlSystem(bestand, s.system, wert);
        }
        GmlSetze(position, m_QNamen[uml ? q_in_coord_ref_system : q_in_coordinate_system], wert);
    }
}

// Tries to replace a position object by a compact coordinate in its point. True means the position
// has been destroyed and the caller must not touch it again; false means the caller still has to
// link it to the point as an object.
bool XMLAdapter::PositionKompakt(Fachobjekt* punkt, Fachobjekt* position)
{
    // Both objects must be in the same dataset. A free point or a position from elsewhere keeps
    // the object form.
    Datenbestand* const bestand = punkt->GibDatenbestand();
    if (bestand == nullptr || position->GibDatenbestand() != bestand || !KompaktBisZurReparatur())
        return false;
    // A point that already has a location is left alone: the caller then adds the position to the
    // relation instead of replacing what is there.
    AnyWert const* lage = punkt->GibInhalt(m_str_hat_Lage);
    if (lage != nullptr && !lage->IstUnbelegt())
        return false;
    // The coordinate is declared outside the block so that the lock covers just the reading and is
    // gone before the point is written.
    Koordinate k;
    {
        // The position refers to the reference-system objects that all
        // positions share, which reading pins.
        std::lock_guard<std::mutex> sperre(Bezugssperre());
        if (!Fachobjekt::LiesKoordinate(position, k))
            return false;
    }
    // The point first: a failure leaves the position as it was.
    GmlSetzeKoordinate(punkt, k);
    // The value is in the point by now, so the position object is no longer needed.
    position->Vernichte();
    return true;
}

// Looks a shared key object up and creates nothing; null tells the caller to go the full way. The
// map is read without locking here, so the caller must hold Bezugssperre.
Fachobjekt* XMLAdapter::GeteiltesBezugsobjekt(eKoordRefSys horizontal, eKoordRefSys hoehe)
{
    if (m_pSchluesselDatenbestand == nullptr)
        return nullptr;
    auto const eintrag = m_Bezugsobjekte.find(std::make_pair(horizontal, hoehe));
    if (eintrag == m_Bezugsobjekte.end())
        return nullptr;
    // The entry can be empty, because GeteiltesReferenzsystem also notes pairs for which no object
    // came out. It is also refused when its object has left the key dataset or belongs to another
    // version than the one being read.
    Fachobjekt* vorhanden = eintrag->second;
    // Members of another version read later refer to objects of their own.
    if (vorhanden == nullptr || vorhanden->GibDatenbestand() != m_pSchluesselDatenbestand ||
        !(*vorhanden->GibObjektart()->GibVersion() == m_Version))
        return nullptr;
    return vorhanden;
}

// Puts a reference to the shared key object of the pair into wert, making the object on first use.
// The caller must hold Bezugssperre.
void XMLAdapter::GeteiltesReferenzsystem(eKoordRefSys horizontal, eKoordRefSys hoehe, AnyType& wert)
{
    // The key dataset is created on first need, with the version being read at that moment.
    // Entries noted before it cannot belong to it, so the map starts empty.
    if (m_pSchluesselDatenbestand == nullptr) {
        m_pSchluesselDatenbestand = Datenbestand::Erzeuge(&m_Version);
        m_Bezugsobjekte.clear();
    }
    // A new object for every position would cost one object per position in a
    // dataset nobody else sees; an equal one already there serves as well.
    if (Fachobjekt* vorhanden = GeteiltesBezugsobjekt(horizontal, hoehe)) {
        wert.Loesche();
        wert.Setze<Fachobjekt*>(vorhanden);
        return;
    }
    // Reached for a new pair and for a pair whose noted object no longer serves; in the second
    // case the assignment below replaces the old entry.
    GmlReferenzsystem(m_pSchluesselDatenbestand, horizontal, hoehe, wert);
    // If the result is not an object, null is noted. The next lookup of this pair then fails, and
    // GmlReferenzsystem is asked again.
    m_Bezugsobjekte[std::make_pair(horizontal, hoehe)] =
        !wert.IstUnbelegt() && wert.GibTyp() == typ_fachobjekt ? wert.Gib<Fachobjekt*>() : nullptr;
}

// Tells whether positions may be read straight into compact values without making position
// objects. Both types must be known to the version and pass the filter, and a run that merely
// counts is excluded because it makes no points.
bool XMLAdapter::PositionenDirektKompakt(Datenbestand* ziel, Objektartfilter const* filter, bool allein) const
{
    // Only where every position and point is made and each position would
    // become its new point's compact position (PositionKompakt).
    Objektart const* positionsart = m_Sonderarten[sa_direct_position];
    Objektart const* punktart = m_Sonderarten[sa_Punkt];
    return ziel != nullptr && positionsart != nullptr && punktart != nullptr && !m_bNurZaehlen &&
           (filter == nullptr || (!filter->IstEnthalten(positionsart) && !filter->IstEnthalten(punktart))) &&
           KompaktBisZurReparatur(allein);
}

// Makes a free-standing compact position from the values that KompaktePositionswerte works out.
VerdilObjekt* XMLAdapter::KompaktePosition(double const (&werte)[3], int anzahl, Bezugssysteme const& systeme,
                                           Datenbestand* ziel)
{
    Kompaktwert const w = KompaktePositionswerte(werte, anzahl, systeme, ziel);
    // The arguments are placeholders: all five fields are overwritten below, so that the height
    // system and the reference system arrive exactly as they were determined.
    Koordinate* position = Koordinate::Erzeuge(0.0, 0.0, Koordinate::kOhneHoehe, krs_undefiniert, krs_undefiniert);
    position->m_Wert.m_dX = w.x;
    position->m_Wert.m_dY = w.y;
    position->m_Wert.m_fZ = w.z;
    position->m_Wert.m_cHoehensystem = w.hoehensystem;
    position->m_Wert.m_nKoordRefSys = w.koordRefSys;
    return position;
}

// Joins the coordinates of this call with the stored systems of its pair. The systems are sought
// in three steps, from cheap to costly: the list of the open run, the table m_KompakteSysteme
// under the lock, and finally a real position object that is filled and read back.
XMLAdapter::Kompaktwert XMLAdapter::KompaktePositionswerte(double const (&werte)[3], int anzahl,
                                                           Bezugssysteme const& systeme, Datenbestand* ziel)
{
    auto const paar = std::make_pair(systeme.horizontal, systeme.hoehe);
    Koordinate::KoordType wert;
    // The coordinates come from the call itself; what is remembered per pair is just the height
    // system and the reference system.
    wert.m_dX = werte[0];
    wert.m_dY = werte[1];
    // Heights are kept as float, so about seven significant digits survive: 123456.789 becomes
    // 123456.7890625. Without a third number the height keeps the default of KoordType.
    if (anzahl == 3)
        wert.m_fZ = static_cast<float>(werte[2]);
    bool bekannt = false;
    // A run keeps the systems it found for a pair: the shared key object
    // stays the pair's while the workers fill.
    Fuelllauf::Stand* const lauf = Fuelllauf::Offen(this);
    // A hit returns before Bezugssperre is touched, which spares the workers the lock for pairs
    // the run already knows.
    if (lauf != nullptr)
        for (Fuelllauf::Stand::Kompakt const& k : lauf->kompakt)
            if (k.paar == paar) {
                wert.m_cHoehensystem = k.hoehensystem;
                wert.m_nKoordRefSys = k.koordRefSys;
                return Kompaktwert{wert.m_dX, wert.m_dY, wert.m_fZ, wert.m_cHoehensystem, wert.m_nKoordRefSys};
            }
    {
        std::lock_guard<std::mutex> sperre(Bezugssperre());
        auto const eintrag = m_KompakteSysteme.find(paar);
        if (eintrag != m_KompakteSysteme.end()) {
            // Valid while the key object it was read through serves the pair.
            if (systeme.horizontal == krs_undefiniert)
                bekannt = true;
            else if (GeteiltesBezugsobjekt(systeme.horizontal, systeme.hoehe) != nullptr)
                bekannt = m_Bezugsobjekte.find(paar)->second == eintrag->second.bezug;
            if (bekannt) {
                wert.m_cHoehensystem = eintrag->second.hoehensystem;
                wert.m_nKoordRefSys = eintrag->second.koordRefSys;
            }
        }
    }
    if (!bekannt) {
        // The first of its pair goes the whole way once, through a position
        // object that the statistics do not count (its point counts it), and
        // makes the shared key object as that way does.
        Fachobjekt* probe = m_Sonderarten[sa_direct_position]->GibInstanz();
        // The probe has to be in the target dataset before SrsAnPosition, which would otherwise
        // write the systems as texts instead of key objects.
        if (probe->GibDatenbestand() != ziel)
            ziel->Verschiebe(probe);
        SetzeZahlen(probe, werte, anzahl);
        Koordinate gelesen;
        try {
            SrsAnPosition(probe, systeme);
            // Taken only after SrsAnPosition has returned, because that method may lock the same
            // mutex itself. The lock is needed since the probe may refer to a shared key object.
            std::lock_guard<std::mutex> sperre(Bezugssperre());
            Fachobjekt::LiesKoordinate(probe, gelesen);
        } catch (...) {
            // The probe is a temporary object in the target dataset and must not remain there on
            // failure either.
            probe->Vernichte();
            throw;
        }
        probe->Vernichte();
        std::lock_guard<std::mutex> sperre(Bezugssperre());
        // Creates the entry or overwrites a stale one. Several threads may have missed the same
        // pair and arrive here one after another; each then writes the entry for that pair anew.
        KompakteSysteme& eintrag = m_KompakteSysteme[paar];
        // The handle stays empty when the pair has no shared key object. For a defined horizontal
        // system the check above then fails on each call, and the pair goes through a probe every
        // time.
        eintrag.bezug = PasIdentifizierer();
        if (systeme.horizontal != krs_undefiniert && GeteiltesBezugsobjekt(systeme.horizontal, systeme.hoehe))
            eintrag.bezug = m_Bezugsobjekte.find(paar)->second;
        eintrag.hoehensystem = gelesen.m_Wert.m_cHoehensystem;
        eintrag.koordRefSys = gelesen.m_Wert.m_nKoordRefSys;
        // Takes over the whole value, coordinates included, as it was read back from the probe.
        wert = gelesen.m_Wert;
    }
    // Only what the table answered: a pair that goes the whole way each time
    // goes it in a run as well.
    if (lauf != nullptr && bekannt)
        lauf->kompakt.push_back(Fuelllauf::Stand::Kompakt{paar, wert.m_cHoehensystem, wert.m_nKoordRefSys});
    return Kompaktwert{wert.m_dX, wert.m_dY, wert.m_fZ, wert.m_cHoehensystem, wert.m_nKoordRefSys};
}

// Gets the point of a segment from a pointProperty, pointRep or pos element. The first two name a
// point or contain one; pos holds just the numbers, so a point is made around them unless an
// identifier names an existing one. Other elements end in an error.
Fachobjekt* XMLAdapter::getPoint(Text const& eigenschaft, XercesXML::DOMNode const& element,
                                 Statistik& statistik, Objektartfilter const* filter, Text& srsName,
                                 Datenbestand* ziel)
{
    std::string const name = element.getNodeName();
    // A reference that finds no point, or finds another object, is the same
    // failure of the point.
    auto aufloesen = [this](Text const& verweis) -> Fachobjekt* {
        try {
            return GmlVerweis(verweis, sa_Punkt, M::kKeinPunkt);
        } catch (ObjectToUriNotAvailable const&) {
            WirfGmlFehler(Text(M::kUri) + Text("\"") + verweis + Text("\"") + Text(M::kEsKonnte) +
                              Text(M::kKeinPunkt) + Text(M::kBestimmtWerden),
                          at_FehlerInit);
        }
    };
    if (name == m_stl_pointProperty || name == m_stl_pointRep) {
        // The reference goes first: if an element has both an href and a Point inside, the content
        // is not read.
        Text const href = HrefVon(element);
        if (href.size() != 0)
            return aufloesen(href);
        XercesXML::DOMNode const kind = element.getFirstElementChild();
        // There is no owner to pass yet, so the dataset of the new point comes from ziel alone.
        if (kind.isValid() && kind.getNodeName() == m_stl_Point)
            return EigenschaftswertPointHinzufuegen(false, nullptr, eigenschaft, kind, statistik, filter,
                                                    ziel, true);
        WirfInhaltsfehler(Text(name) + Text(M::kWederHrefNochPoint));
    }
    if (name != m_stl_pos)
        WirfInhaltsfehler(Text(M::kUnzulaessigesElement) + Text(name) + Text(M::kInRepraesentierung));

    Fachobjekt* punkt = nullptr;
    // An identifier on the pos element refers to a point, not to the position: p7 is resolved as
    // the reference #p7.
    Text const id = GmlIdVon(element);
    // A point an identifier names may be another element's as well.
    bool const neu = id.size() == 0;
    if (!neu) {
        punkt = aufloesen(Text("#") + id);
    } else {
        // A point the filter keeps out is an error here, because a segment cannot do without it;
        // LiesPoint returns null in that case.
        punkt = GmlNeu(sa_Punkt, ziel, statistik, filter);
        if (punkt == nullptr)
            WirfGmlFehler(Text(M::kPunktNichtErzeugt), at_FehlerInit);
    }
    FixMe fixiert(punkt);
    // Derived before getPos runs, from the name that applies to the geometry. getPos works on a
    // copy, so the comparison below shows whether the element brought a name of its own.
    Bezugssysteme systeme = LeiteBezugssystemeAb(srsName);
    Text eigenesSrs = srsName;
    std::unique_ptr<VerdilObjekt, Vernichter> position(getPos(element, statistik, filter, eigenesSrs));
    // The pos element's own srsName names the catalogue codes anew; the
    // horizontal and height systems stay those of the geometry.
    if (eigenesSrs != srsName) {
        Bezugssysteme const eigene = LeiteBezugssystemeAb(eigenesSrs);
        systeme.datum = eigene.datum;
        systeme.system = eigene.system;
    }
    if (auto* objekt = dynamic_cast<Fachobjekt*>(position.get())) {
        // Position objects are not left to the holder: from here on they are linked to the point
        // or destroyed by PositionKompakt.
        position.release();
        // Just a free position or one in the standard dataset is moved; one that already lies in
        // another dataset stays there.
        Datenbestand* standard = m_pUmgebung->GibStandardbestand(objekt->GibObjektart()->GibVersion());
        if (ziel != nullptr &&
            (objekt->GibDatenbestand() == nullptr || objekt->GibDatenbestand() == standard))
            ziel->Verschiebe(objekt);
        // After the move, because the position's dataset decides which key objects it refers to.
        SrsAnPosition(objekt, systeme);
        // A point found by its identifier is not offered for compacting, so its location gets the
        // position as an object reference. After a successful PositionKompakt, objekt no longer
        // exists.
        if (!neu || !PositionKompakt(punkt, objekt)) {
            Gml::Halter<AnyType> bezug = Gml::Bezug(objekt);
            GmlHinzu(punkt, m_QNamen[q_hat_Lage], *bezug);
        }
    } else if (auto* k = dynamic_cast<Koordinate*>(position.get())) {
        // The holder still owns this compact position and destroys it when the method ends.
        TrageSystemeEin(*k, systeme);
        GmlSetzeKoordinate(punkt, *k);
    }
    return punkt;
}

// Makes a straight element between two points in the line's dataset and appends it to the line.
void XMLAdapter::appLineStringSegment(Fachobjekt* linie, Fachobjekt* a, Fachobjekt* b, Statistik& statistik,
                                      Objektartfilter const* filter)
{
    Fachobjekt* segment = GmlNeu(sa_gerades_Linienelement, linie->GibDatenbestand(), statistik, filter);
    if (segment == nullptr)
        WirfGmlFehler(Text(M::kTeilNichtErzeugt) + Text("gerades_Linienelement") +
                          Text(M::kTeilNichtErzeugtEnde),
                      at_FehlerInit);
    // One value object serves for all three references in turn.
    Gml::Halter<AnyType> wert = Gml::Bezug(a);
    GmlHinzu(segment, m_QNamen[q_beginnt_bei_Punkt], *wert);
    wert->Setze<Fachobjekt*>(b);
    GmlHinzu(segment, m_QNamen[q_endet_bei_Punkt], *wert);
    // The element joins the line last, so a failure at either end point does not leave the line
    // with a half-filled element.
    wert->Setze<Fachobjekt*>(segment);
    GmlHinzu(linie, m_QNamen[q_besteht_aus_Linienelementen], *wert);
}

// Makes a point for a position that has already been read, and takes the position over. A compact
// position is destroyed at the end; a position object arrives pinned, and its pin is released here
// on success and on failure, unless the object itself is destroyed.
Fachobjekt* XMLAdapter::PunktAusPosition(VerdilObjekt* position, Datenbestand* ziel, Statistik& statistik,
                                         Objektartfilter const* filter, bool direkt)
{
    // The cast gives the holder compact positions only; for a position object it stays empty. A
    // null position makes both casts null, and the point is returned without a location.
    std::unique_ptr<VerdilObjekt, Vernichter> halter(dynamic_cast<Koordinate*>(position));
    auto* const objekt = dynamic_cast<Fachobjekt*>(position);
    Fachobjekt* punkt = nullptr;
    try {
        punkt = GmlNeu(sa_Punkt, ziel, statistik, filter);
        if (punkt == nullptr)
            WirfGmlFehler(Text(M::kPunktNichtErzeugt), at_FehlerInit);
    } catch (...) {
        // The caller has handed the pin over, so it must be released here too before the exception
        // goes on.
        if (objekt != nullptr)
            objekt->Fixiere(false);
        throw;
    }
    if (direkt) {
        // No position object was made in this case, yet the statistics should show one. The point
        // stands in as the object, because _Statistik counts upwards when it gets a non-null
        // object and downwards for null outside a counting run.
        _Statistik(m_Sonderarten[sa_direct_position], m_str_direct_position, punkt, &statistik, filter);
    }
    if (objekt != nullptr) {
        // The pin goes once the point holds the position; a position that
        // becomes the point's compact one goes itself.
        FixMe fixiert(punkt);
        bool kompakt = false;
        try {
            kompakt = PositionKompakt(punkt, objekt);
            if (!kompakt) {
                Gml::Halter<AnyType> bezug = Gml::Bezug(objekt);
                GmlHinzu(punkt, m_QNamen[q_hat_Lage], *bezug);
            }
        } catch (...) {
            objekt->Fixiere(false);
            throw;
        }
        // After compacting, the object is gone and its pin with it; releasing it then would reach
        // into a destroyed object.
        if (!kompakt)
            objekt->Fixiere(false);
    } else if (auto* k = dynamic_cast<Koordinate*>(position)) {
        GmlSetzeKoordinate(punkt, *k);
    }
    return punkt;
}

// Reads one Point, or with multi the members of a MultiPoint. For a MultiPoint the result is null
// even on success: the points reach the owner through the attaching alone.
Fachobjekt* XMLAdapter::EigenschaftswertPointHinzufuegen(bool multi, Fachobjekt* eigner,
                                                         Text const& eigenschaft,
                                                         XercesXML::DOMNode const& element,
                                                         Statistik& statistik, Objektartfilter const* filter,
                                                         Datenbestand* ziel, bool anhaengen)
{
    if (multi) {
        Text const srsMulti(element.getAttributeByName(m_stl_srsName));
        XercesXML::DOMNode glied = element.getFirstElementChild();
        // A MultiPoint without members is an error, not an empty result.
        if (!glied.isValid())
            WirfInhaltsfehler(Text(M::kKeinPointMember));
        for (; glied.isValid(); glied = glied.getNextElementSibling()) {
            XercesXML::DOMNode const punkt = glied.getFirstElementChild();
            if (punkt.isValid()) {
                // The srsName of the MultiPoint is handed on, so that SrsVon can consider it
                // together with the point's own.
                LiesPoint(eigner, eigenschaft, punkt, statistik, filter, ziel, anhaengen, srsMulti);
                continue;
            }
            // A member without content must name its point by reference. The reference is resolved
            // even when nothing is to be attached, so one that cannot be resolved still shows up
            // as an error.
            Text const href = HrefVon(glied);
            if (href.size() == 0)
                WirfInhaltsfehler(Text(M::kPointMemberLeer));
            Fachobjekt* punktobjekt = GmlVerweis(href, sa_Punkt, M::kKeinPunkt);
            if (anhaengen)
                GmlAnhaengen(eigner, punktobjekt, eigenschaft, nullptr, q_dargestellt_von_Punkt, true);
        }
        return nullptr;
    }
    return LiesPoint(eigner, eigenschaft, element, statistik, filter, ziel, anhaengen, Text());
}

// Returns the first child in document order that carries coordinates, whichever of the three forms
// it has. Without one the result is an invalid node, which the caller has to test.
template <class Knoten>
Knoten XMLAdapter::Gmlzugriff<Knoten>::LageVon(Knoten const& point)
{
    for (Knoten k = point.getFirstElementChild(); k.isValid(); k = k.getNextElementSibling())
        if (Gml::HatNamen(k, m_stl_pos) || Gml::HatNamen(k, m_stl_coordinates) || Gml::HatNamen(k, m_stl_posList))
            return k;
    return Knoten();
}

// The template is defined in this source file, so other translation units can link it just for the
// node types instantiated here. A further node type needs its own line.
template XercesXML::DOMNode XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::LageVon(XercesXML::DOMNode const&);
template Gml::Aufzeichnungsknoten
XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::LageVon(Gml::Aufzeichnungsknoten const&);

XercesXML::DOMNode XMLAdapter::LageVon(XercesXML::DOMNode const& point)
{
    return Gmlzugriff<XercesXML::DOMNode>::LageVon(point);
}

// Reads a Point with its location and attaches it to the owner if asked. In value mode there is no
// point object: the coordinate goes straight into the owner's property and the result is null.
// Null also comes back for a point the filter excludes.
Fachobjekt* XMLAdapter::LiesPoint(Fachobjekt* eigner, Text const& eigenschaft,
                                  XercesXML::DOMNode const& element, Statistik& statistik,
                                  Objektartfilter const* filter, Datenbestand* ziel, bool anhaengen,
                                  Text const& srsMulti)
{
    bool const wertmodus = IstWertmodus();
    Fachobjekt* punkt = nullptr;
    bool neu = false; // made here, not named by an identifier
    if (!wertmodus) {
        // An existing object for the element's identity is reused. It may already have a location,
        // which is why neu later decides about compacting.
        punkt = GmlIdentitaet(element, sa_Punkt, M::kKeinPunkt);
        neu = punkt == nullptr;
        if (punkt == nullptr) {
            // The explicit target goes before the owner's dataset; with neither, the point is made
            // free.
            Datenbestand* bestand =
                ziel != nullptr ? ziel : (eigner != nullptr ? eigner->GibDatenbestand() : nullptr);
            punkt = GmlNeu(sa_Punkt, bestand, statistik, filter);
            if (punkt == nullptr) {
                // Being filtered out is intended and ends quietly, before the location is read.
                // Any other reason for a missing point is an error.
                if (filter != nullptr && m_Sonderarten[sa_Punkt] != nullptr &&
                    filter->IstEnthalten(m_Sonderarten[sa_Punkt]))
                    return nullptr;
                WirfGmlFehler(Text(M::kPunktNichtErzeugt), at_FehlerInit);
            }
        }
    }
    FixMe fixiert(punkt);
    Text srsName = SrsVon(element, srsMulti, nullptr);

    XercesXML::DOMNode const lage = LageVon(element);
    if (!lage.isValid())
        WirfInhaltsfehler(Text(M::kPointOhneKoordinaten));
    std::string const art = lage.getNodeName();
    // A pos element is read by getPos, which may replace srsName by the element's own. The flag
    // for getCoo tells posList from coordinates.
    std::unique_ptr<VerdilObjekt, Vernichter> position(
        art == m_stl_pos ? getPos(lage, statistik, filter, srsName)
                         : getCoo(lage, statistik, filter, art == m_stl_posList));
    // Derived after getPos, so a srsName on the pos element counts for all systems here, unlike in
    // getPoint, where the horizontal and height systems stay those of the geometry.
    Bezugssysteme const systeme = LeiteBezugssystemeAb(srsName);

    if (auto* objekt = dynamic_cast<Fachobjekt*>(position.get())) {
        if (wertmodus) {
            // Value mode holds no position objects: the numbers become a
            // compact position.
            position.release();
            // The numbers are copied out before the object is destroyed. The holder then takes the
            // compact position, which the test for Koordinate below picks up.
            Koordinate* kompakt = AlsKoordinate(objekt, m_str_Koordinate);
            objekt->Vernichte();
            position.reset(kompakt);
        } else {
            position.release();
            // Brings the position into the point's dataset, which PositionKompakt requires and
            // which SrsAnPosition uses for its key objects.
            if (punkt->GibDatenbestand() != nullptr && objekt->GibDatenbestand() != punkt->GibDatenbestand())
                punkt->GibDatenbestand()->Verschiebe(objekt);
            SrsAnPosition(objekt, systeme);
            if (!neu || !PositionKompakt(punkt, objekt)) {
                Gml::Halter<AnyType> bezug = Gml::Bezug(objekt);
                GmlHinzu(punkt, m_QNamen[q_hat_Lage], *bezug);
            }
        }
    }
    if (auto* k = dynamic_cast<Koordinate*>(position.get())) {
        TrageSystemeEin(*k, systeme);
        if (wertmodus) {
            // Without an owner or without attaching, the location has been read and checked, but
            // nothing is stored.
            if (eigner != nullptr && anhaengen) {
                // The owner's value takes the point over, handed as a content.
                GeoPunkt* geo = GeoPunkt::Erzeuge(*k);
                std::unique_ptr<AnyType, Vernichter> wert(AnyType::Erzeuge());
                wert->AnyWert::Setze<Geometrie*>(geo);
                try {
                    GmlHinzu(eigner, eigenschaft, *wert);
                } catch (...) {
                    geo->Vernichte();
                    throw;
                }
            }
            return nullptr;
        }
        GmlSetzeKoordinate(punkt, *k);
    }
    // Attached last, so the owner gets a point whose location has been read completely.
    if (anhaengen)
        GmlAnhaengen(eigner, punkt, eigenschaft, nullptr, q_dargestellt_von_Punkt, true);
    return punkt;
}

// Enters datum and system codes afterwards into all positions that a point or line object reaches.
// It first collects the points, then writes to their position objects or compact positions.
// Objects of other types are left unchanged.
void XMLAdapter::SrsEintragen(Fachobjekt* objekt, Text const& datum, Text const& system)
{
    if (objekt == nullptr)
        return;
    FixMe fixiert(objekt);
    bool const kompakt = Umgebung::GibKompakteGeometrie();
    // The objects a relation refers to, when it holds references: one, or
    // several in the aggregation the relation has (a set or a list).
    auto bezuege = [](Fachobjekt const* o, Text const& relation, eAggreg mehrere) {
        if (!o->HatEigenschaft(relation))
            return std::vector<Fachobjekt*>();
        AnyWert const* wert = o->GibInhalt(relation);
        // A relation with several values in another aggregation than expected counts as empty; a
        // single value is accepted either way.
        if (wert->IstMehrwertig() && wert->GibAggregation() != mehrere)
            return std::vector<Fachobjekt*>();
        return Gml::Bezogene(o, relation);
    };
    // In compact mode a relation may hold the positions themselves.
    auto lagen = [kompakt](Fachobjekt const* o, Text const& relation) {
        if (!kompakt || !o->HatEigenschaft(relation))
            return false;
        AnyWert const* wert = o->GibInhalt(relation);
        return !wert->IstUnbelegt() && wert->GibTyp() == typ_koordinate;
    };
    // A point can occur more than once: two elements from A to B and from B to C give A, B, B, C.
    // B is then written twice with the same values.
    std::vector<Fachobjekt*> punkte;
    auto sammle = [&](std::vector<Fachobjekt*> const& neu) {
        punkte.insert(punkte.end(), neu.begin(), neu.end());
    };
    // Set when a point object holds compact positions itself, with no point objects in between;
    // those are handled at the end.
    bool eigeneLagen = false;
    Objektart const* punktobjekt = m_Sonderarten[sa_Punktobjekt_Modell];
    Objektart const* linienobjekt = m_Sonderarten[sa_Linienobjekt_Modell];
    if (punktobjekt != nullptr && Fachobjekt::PruefeTyp(objekt, punktobjekt)) {
        sammle(bezuege(objekt, m_str_dargestellt_von_Punkt, agg_menge));
        eigeneLagen = lagen(objekt, m_str_dargestellt_von_Punkt);
    } else if (linienobjekt != nullptr && Fachobjekt::PruefeTyp(objekt, linienobjekt)) {
        for (Fachobjekt* linie : bezuege(objekt, m_str_dargestellt_von_Linie, agg_menge)) {
            FixMe l(linie);
            for (Fachobjekt* element : bezuege(linie, m_str_besteht_aus_Linienelementen, agg_liste)) {
                FixMe e(element);
                sammle(bezuege(element, m_str_beginnt_bei_Punkt, agg_menge));
                sammle(bezuege(element, m_str_endet_bei_Punkt, agg_menge));
                // Arcs have an intermediate point and splines have supporting points besides their
                // two ends. A type missing from the version is null and is skipped.
                if (m_Sonderarten[sa_Kreisbogen] &&
                    Fachobjekt::PruefeTyp(element, m_Sonderarten[sa_Kreisbogen]))
                    sammle(bezuege(element, m_str_hat_Zwischenpunkt, agg_menge));
                if (m_Sonderarten[sa_Linienelement_Spline] &&
                    Fachobjekt::PruefeTyp(element, m_Sonderarten[sa_Linienelement_Spline]))
                    sammle(bezuege(element, m_str_hat_Stuetzpunkte, agg_liste));
            }
        }
    }
    // Leaves before GmlDatum and GmlSystem are asked for key objects that nothing would refer to.
    if (punkte.empty() && !eigeneLagen)
        return;
    Datenbestand* bestand = objekt->GibDatenbestand();
    AnyType datumswert, systemwert;
    // The same choice between text and key object as in SrsAnPosition, made once from the object's
    // dataset and used for all its positions.
    if (bestand == nullptr || Umgebung::GibKompakteGeometrie()) {
        datumswert.Setze<Text>(datum);
        systemwert.Setze<Text>(system);
    } else {
        GmlDatum(bestand, datum, datumswert);
        GmlSystem(bestand, system, systemwert);
    }
    // Compact positions take the catalogue codes only, as a position read
    // with no systems of its own would.
    Bezugssysteme const codes{datum, system, krs_undefiniert, krs_undefiniert};
    for (Fachobjekt* punkt : punkte) {
        FixMe p(punkt);
        for (Fachobjekt* position : bezuege(punkt, m_str_hat_Lage, agg_menge)) {
            FixMe q(position);
            position->Setze(m_str_in_pos_ref_system, &datumswert);
            position->Setze(m_str_in_coordinate_system, &systemwert);
        }
        // The relation holds either references or coordinates, so for each point either the loop
        // above or this step has something to do.
        if (lagen(punkt, m_str_hat_Lage))
            TrageCodesEin(punkt, m_str_hat_Lage, codes);
    }
    if (eigeneLagen)
        TrageCodesEin(objekt, m_str_dargestellt_von_Punkt, codes);
}

// The relation must exist and hold coordinates, single or several. SrsEintragen makes sure of this
// through lagen before each call.
void XMLAdapter::TrageCodesEin(Fachobjekt* objekt, Text const& relation, Bezugssysteme const& codes)
{
    // The positions stand in the record itself, which is written in place.
    AnyWert& wert = *const_cast<AnyWert*>(objekt->GibInhalt(relation));
    if (!wert.IstMehrwertig()) {
        Koordinate k = wert.Gib<Koordinate>();
        TrageSystemeEin(k, codes);
        wert.Setze<Koordinate>(k);
    } else if (wert.IstGeordnet()) {
        // The loop works on copies, so the changed coordinates are gathered in a new list of the
        // same order, which replaces the old one as a whole.
        Liste<Koordinate> neu;
        for (Koordinate k : wert.Gib<Liste<Koordinate>>()) {
            TrageSystemeEin(k, codes);
            neu.push_back(k);
        }
        wert.Setze<Liste<Koordinate>>(neu);
    } else {
        Menge<Koordinate> neu;
        for (Koordinate k : wert.Gib<Menge<Koordinate>>()) {
            TrageSystemeEin(k, codes);
            neu.insert(k);
        }
        wert.Setze<Menge<Koordinate>>(neu);
    }
    // Writing directly into the value bypasses the object's own Setze, so the change has to be
    // reported explicitly, once the new value is in place.
    objekt->MerkeGeaendert();
}

} // namespace Verdil
