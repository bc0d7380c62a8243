// Relation values: references to domain objects by XLink, embedded element or
// content text.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "schema/Schema.h"
#include "xml/Aufzeichnung.h"
#include "xml/DOMNode.h"
#include "xml/XercesXML.h"

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

// Held while a reference object is looked up and made, so that two threads
// never make two objects under one identifier.
Sync::CriticalRegion& Referenzobjektsperre()
{
    // A local static is built on first use and, by the language rules, only once even when several
    // threads arrive together.
    static Sync::CriticalRegion region;
    return region;
}

void Warne(Text const& text)
{
    Umgebung::Melde(-1, text, mt_warnung, pt_meldungen);
}

bool HatRaute(Text const& verweis)
{
    // The position of the mark does not matter: "#a1" and "datei.xml#a1" both count.
    return verweis.find("#") != Text::npos;
}

// A type name without its "_abstrakt" and "_Symbol" endings: the name under
// which a symbolic object's identifier begins.
Text Basisname(Text name)
{
    // The order of the two cuts matters: "X_Symbol_abstrakt" first becomes "X_Symbol" and then
    // "X". ends_with leaves in stelle the position where the ending starts.
    uint32_t stelle = 0;
    if (name.ends_with(XMLAdapter::m_str__abstrakt, stelle))
        name = name.substr(0, stelle);
    // The class graphisches_Symbol keeps its full name; without this exception it would shrink to
    // "graphisches".
    if (name != XMLAdapter::m_str_graphisches_Symbol && name.ends_with(XMLAdapter::m_str__Symbol, stelle))
        name = name.substr(0, stelle);
    return name;
}

// Moves a reference object into the dataset of the object that refers to it.
void ZumBestand(Fachobjekt* objekt, Fachobjekt* ziel)
{
    if (Datenbestand* bestand = objekt->GibDatenbestand())
        bestand->Verschiebe(ziel);
}

} // namespace

// Separate from Referenzobjektsperre: this lock is held while a whole nested element is read, the
// other one just around looking up and making a reference object.
Sync::CriticalRegion& XMLAdapter::Referenzsperre()
{
    static Sync::CriticalRegion region;
    return region;
}

// Tries the three forms in a fixed order. A non-empty XLink attribute wins even if the element has
// children or text; an empty one counts as absent. Text content is used only when there is no
// child element.
void XMLAdapter::VerweisLesen(Eigenschaftselement const& e)
{
    Text const verweis(e.element.getAttributeByName(m_stlXlinkHref));
    if (verweis.size() != 0) {
        VerweisPerAttribut(e, verweis, Text(e.element.getAttributeByName(m_str_Objektklasse.AlsString())));
        return;
    }
    XercesXML::DOMNode const kind = e.element.getFirstElementChild();
    if (kind.isValid())
        VerweisEingebettet(e, kind);
    else
        VerweisPerInhalt(e);
}

// ------------------------------------------------------------------ by attribute

bool XMLAdapter::VerweisAusAufzeichnung(Fachobjekt* objekt, Text const& name,
                                        XercesXML::Aufzeichnung const& aufzeichnung, std::size_t element,
                                        Eigenschaftsfund const& f, Statistik* statistik, Objektartfilter const* filter)
{
    // Converted once, on the first call, and kept from then on. The vocabulary must therefore be
    // filled by InitialisiereKonstanten before this method first runs.
    static std::u16string const objektklasse = XercesXML::transcodeToXMLCh(m_str_Objektklasse.AlsString());
    // The short way is meant for plain references to objects. Each return of false comes before
    // anything is changed, so the caller can still read the element in another way.
    if (f.uebergehen || f.typ != typ_fachobjekt || IstSchluesselziel(f.ziel))
        return false;
    // One attribute must be the XLink, two must be the XLink and Objektklasse. An XLink with some
    // other second attribute is turned down by the null test on klasse.
    std::size_t const attribute = aufzeichnung.Attributanzahl(element);
    if (attribute == 0 || attribute > 2)
        return false;
    XMLCh const* verweis = aufzeichnung.Attributwert(element, m_xmlXlinkHref.c_str());
    if (verweis == nullptr || *verweis == 0)
        return false;
    XMLCh const* klasse = attribute == 2 ? aufzeichnung.Attributwert(element, objektklasse.c_str()) : nullptr;
    if (attribute == 2 && klasse == nullptr)
        return false;
    // No element exists at this point, so an empty node takes its place. VerweisPerAttribut and
    // the methods it passes e to, HaengeVerweisAn and SymbolPerUrn, must therefore not read
    // e.element.
    XercesXML::DOMNode const ohneElement;
    Eigenschaftselement const e{objekt, name, ohneElement, statistik, filter, f.eigenschaft, f.ziel, f.lokal};
    VerweisPerAttribut(e, Text(XercesXML::transcodeFromXMLCh(verweis)),
                       klasse != nullptr ? Text(XercesXML::transcodeFromXMLCh(klasse)) : Text());
    // True means that the reference was dealt with, not that it was resolved: VerweisPerAttribut
    // may pass over an unresolved optional one without throwing.
    return true;
}

// Resolves in stages: an object already known, then a reference object made from klasse, then a
// symbol named by a URN. What is still open after that is either reported or passed over by the
// test at the end.
void XMLAdapter::VerweisPerAttribut(Eigenschaftselement const& e, Text const& verweis, Text const& klasse)
{
    bool angehaengt = false;
    try {
        Fachobjekt* ziel = UriAufloesen(verweis, HatRaute(verweis));
        PruefeRelation(e.objekt, ziel, e.eigenschaft, verweis, klasse);
        Objektart const* referenzklasse = nullptr;
        if (ziel == nullptr) {
            // The class is looked up in the version of the referring object's own class, not in
            // m_Version. Without a class name no reference object can be made.
            Objektart const* art =
                klasse.size() != 0 ? Objektart::Suche(klasse, e.objekt->GibObjektart()->GibVersion()) : nullptr;
            // This exception does not leave the method: the handler below catches it and goes on
            // with SymbolPerUrn.
            if (!LeserErzeugtReferenzierte() || art == nullptr || !art->IstInstanzierbar())
                throw ObjectToUriNotAvailable(M::kObjektZuUriVorn + verweis + M::kObjektZuUriHinten, at_ObjektFehlt,
                                              mt_fehler, this);
            referenzklasse = art;
            Sync::RegionLock sperre(&Referenzobjektsperre());
            // Searched again under the lock, because another thread may have made the object since
            // the first search. Without this second look there could be two objects for one
            // identifier.
            ziel = ObjektNachLokalerIdSuchen(verweis);
            if (ziel != nullptr) {
                if (!ziel->IstReferenz() && !HatRaute(verweis))
                    Warne(M::kDieKennung + verweis + M::kLokalOhneRaute);
                // The first check ran while the target was still null, so the object found now has
                // to be checked on its own.
                PruefeRelation(e.objekt, ziel, e.eigenschaft, verweis, klasse);
            } else if ((ziel = ObjektErzeugen(art, nullptr, e.statistik, e.filter)) != nullptr) {
                // A reference object stands for an object held elsewhere.
                ziel->SetzeReferenz(true);
                ziel->ObjektIdSetzen(verweis);
                LokaleXmlIdSetzen(ziel, verweis, false);
                // Done while the lock is still held, so that the next thread to search meets an
                // object with its identifiers set and its dataset settled.
                ZumBestand(e.objekt, ziel);
            }
        }
        if (ziel != nullptr) {
            HaengeVerweisAn(e, ziel);
            Text const inverse = e.eigenschaft->GibInverse();
            unsigned int index = 0;
            // Checked only when the first search found nothing, since referenzklasse is null
            // otherwise. The link has already been entered when this warning is thrown, so it
            // remains.
            if (referenzklasse != nullptr && inverse.size() != 0 &&
                referenzklasse->FindeEigenschaft(inverse, index) == nullptr)
                throw EigenschaftFehlt(M::kInverseVorn + inverse + M::kInverseNichtGefunden +
                                           referenzklasse->GibName() + M::kInVersion +
                                           referenzklasse->GibVersion()->GibText(true) + M::kFalschAngegeben,
                                       at_NichtGefunden, mt_warnung, this);
            angehaengt = true;
        }
    } catch (ObjectToUriNotAvailable const&) {
        // The last attempt covers any ObjectToUriNotAvailable raised in the block above, not just
        // the one thrown there directly.
        angehaengt = SymbolPerUrn(e, verweis);
    }
    if (angehaengt)
        return;
    // A target class named in the filter keeps the failure silent. Otherwise it is an error if the
    // property is mandatory or either of the two message switches is on; an optional property with
    // both switches off is passed over.
    bool const gefiltert = e.filter != nullptr && e.ziel != nullptr && e.filter->IstEnthalten(e.ziel);
    if (!gefiltert && (m_bMeldungRelation || m_bMeldungOptionaleRelation || !e.eigenschaft->IstOptional()))
        throw ObjectToUriNotAvailable(M::kDerVerweis + e.name + M::kZuUri + verweis + M::kNichtAufgeloest,
                                      at_ObjektFehlt, mt_fehler, this);
}

void XMLAdapter::HaengeVerweisAn(Eigenschaftselement const& e, Fachobjekt* ziel)
{
    AnyType wert;
    wert.Setze<Fachobjekt*>(ziel);
    bool const beidseitig = Umgebung::m_bXMLRelBeidseitig || !LeserRelationenEinseitig();
    // With two-sided relations the aggregations decide. Own single, partner list: nothing is
    // entered here. Both lists: delete, then add. Own list, partner single or none: add only. Both
    // single: add only, as the deletion also requires a list. With one-sided relations the value
    // is simply added.
    bool const liste = e.eigenschaft->GibAggregation() == agg_liste;
    bool hinzu = true;
    bool zuerstLoeschen = true;
    if (beidseitig) {
        // The catalogue reports a partner it cannot choose once, on the first
        // question, and answers "none" ever after; taken as "none" here at
        // once, so that the first such relation is read as the later ones are.
        Eigenschaft const* partner = nullptr;
        try {
            partner = e.eigenschaft->GibPartner();
        } catch (FehlerInitialisierung const& f) {
            Umgebung::Melde(-1, f.GibMeldungstext(), mt_warnung, pt_meldungen);
        }
        if (partner != nullptr && partner->GibAggregation() == agg_liste) {
            // A single value whose partner is a list is set from the partner's side.
            if (!liste)
                hinzu = zuerstLoeschen = false;
        } else if (liste) {
            zuerstLoeschen = false;
        }
    }
    // A value the partner's side entered already moves to this element's place.
    if (liste && beidseitig && zuerstLoeschen && e.ziel != nullptr && !e.ziel->IstKonzeptionell() &&
        !e.ziel->IstSchluesseltabelle())
        L_Eigenschaft(e.objekt, e.name, wert);
    if (hinzu)
        H_Eigenschaft(e.objekt, e.name, wert);
}

// Returns false, with the object unchanged, for whatever is not the URN of a symbol; the caller
// then treats the reference as unresolved.
bool XMLAdapter::SymbolPerUrn(Eigenschaftselement const& e, Text const& verweis)
{
    Text const r = verweis.trim(' ').trim('\t').trim('\n').trim('\r');
    // The prefix "urn:" is four characters long, so a shorter or equal text has nothing after it.
    // The same 4 is the offset at which the namespace is compared below.
    if (r.size() <= 4 || !IstUrn(r))
        return false;
    auto beginnt = [&r](Text const& ns) { return r.compare(4, ns.size(), ns, 0, ns.size()) == 0; };
    uint32_t doppelpunkt = Text::npos;
    // After a known namespace the first colon ends it, so the identifier may itself contain
    // colons; otherwise the last colon counts. In "urn:x-viakat:object:Foo.12" the search starts
    // at 4 + 15 = 19, finds the colon there and leaves "Foo.12".
    if (beginnt(m_str_x_viakat_object) && UrnNamespaceVorhanden(m_str_x_viakat_object))
        doppelpunkt = r.find(":", 4 + m_str_x_viakat_object.size());
    else if (beginnt(m_str_viakat_object) && UrnNamespaceVorhanden(m_str_viakat_object))
        doppelpunkt = r.find(":", 4 + m_str_viakat_object.size());
    else
        doppelpunkt = r.find_last_of(Text(":"));
    if (doppelpunkt == Text::npos || doppelpunkt + 1 >= r.size())
        return false;
    Text const id = r.substr(doppelpunkt + 1);
    uint32_t const punkt = id.find(".");
    if (punkt == Text::npos)
        return false;
    Text schreibweise;
    Objektart const* art = nullptr;
    // The class name stands before the first dot or, failing that, between the first and the
    // second: "Foo.12" tries "Foo", "a.Foo.12" tries "a" and then "Foo". The object is still
    // searched and stored under the whole identifier.
    if (Schema::GibObjektartname(id.substr(0, punkt), &m_Version, schreibweise)) {
        art = Objektart::Gib(schreibweise, &m_Version);
    } else {
        uint32_t const zweiter = id.find(".", punkt + 1);
        if (zweiter != Text::npos &&
            Schema::GibObjektartname(id.substr(punkt + 1, zweiter - punkt - 1), &m_Version, schreibweise))
            art = Objektart::Gib(schreibweise, &m_Version);
    }
    if (art == nullptr || !art->IstSymbol())
        return false;
    Fachobjekt* ziel = nullptr;
    {
        // Search and creation form one step under the same lock as in VerweisPerAttribut. The new
        // symbol is not marked as a reference, and its Kennung receives the whole identifier.
        Sync::RegionLock sperre(&Referenzobjektsperre());
        ziel = ObjektNachIdSuchen(id);
        if (ziel == nullptr && (ziel = ObjektErzeugen(art, nullptr, e.statistik, e.filter)) != nullptr) {
            ziel->ObjektIdSetzen(id);
            AnyType kennung;
            kennung.Setze<Text>(id);
            S_Eigenschaft(ziel, GibQualifiziert(q_Kennung), kennung);
            ZumBestand(e.objekt, ziel);
        }
    }
    if (ziel == nullptr)
        return false;
    AnyType wert;
    wert.Setze<Fachobjekt*>(ziel);
    // Entered directly, without the weighing of both sides that HaengeVerweisAn does.
    H_Eigenschaft(e.objekt, e.name, wert);
    return true;
}

// ------------------------------------------------------------------ embedded

void XMLAdapter::VerweisEingebettet(Eigenschaftselement const& e, XercesXML::DOMNode const& kind)
{
    Text const kindname(kind.getNodeName());
    bool const neu = !VorNeuenNetzklassen();
    bool const gml = kindname == m_str_Point || kindname == m_str_MultiPoint || kindname == m_str_Node ||
                     kindname == m_str_Curve || kindname == m_str_MultiCurve || kindname == m_str_LineString ||
                     kindname == m_str_Edge || kindname == m_str_Polygon || kindname == m_str_MultiSurface ||
                     kindname == m_str_Face || kindname == m_str_Solid || kindname == m_str_MultiSolid ||
                     kindname == m_str_TopoSolid;
    // Two names depend on the version: Objekt_ID counts as a network structure only with the new
    // network classes, Punktvermarkung only before them. Outside its range such a child falls
    // through to the general case at the end.
    bool const netz = (kindname == m_str_Objekt_ID && neu) || kindname == m_str_Strassenbezeichnung ||
                      kindname == m_str_Strassenpunkt || kindname == m_str_Teilabschnitt ||
                      kindname == m_str_identisches_Netzteil || (kindname == m_str_Punktvermarkung && !neu);
    if (gml) {
        Fachobjekt* eigner = e.objekt;
        EigenschaftswertGMLHinzufuegen(eigner, e.name, kindname, kind, e.statistik, e.filter, nullptr, nullptr);
        return;
    }
    if (netz) {
        // The readers of the road-network structures take the statistics by
        // reference; a call without any counts into a map of its own.
        Statistik ohne;
        Statistik& statistik = e.statistik != nullptr ? *e.statistik : ohne;
        if (kindname == m_str_Objekt_ID) {
            EigenschaftswertObjekt_IDHinzufuegen(e.objekt, e.name, kind, statistik, e.filter);
        } else if (kindname == m_str_Strassenbezeichnung) {
            EigenschaftswertStrassenbezeichnungHinzufuegen(e.objekt, e.name, kind, statistik, e.filter);
        } else if (kindname == m_str_Strassenpunkt) {
            EigenschaftswertStrassenpunktHinzufuegen(e.objekt, e.name, kind, statistik, e.filter);
        } else if (kindname == m_str_Teilabschnitt) {
            // These two change objects other than the one being filled.
            Sync::RegionLock sperre(&Referenzsperre());
            EigenschaftswertTeilabschnittHinzufuegen(e.objekt, e.name, kind, statistik, e.filter);
        } else if (kindname == m_str_identisches_Netzteil) {
            Sync::RegionLock sperre(&Referenzsperre());
            EigenschaftswertIdentischesNetzteilHinzufuegen(e.objekt, e.name, kind, statistik, e.filter);
        } else {
            EigenschaftswertPunktvermarkungHinzufuegen(e.objekt, e.name, kind, statistik, e.filter);
        }
        return;
    }
    // In the general case the object's class comes from the relation, not from the name of the
    // child element, so the relation must name a conceptual class.
    if (e.ziel == nullptr || !e.ziel->IstKonzeptionell())
        throw PropertyNotAvailable(M::kEingebettetVorn + e.name + M::kNichtErzeugt, at_ObjektAnlegen, mt_fehler, this);
    Fachobjekt* eingebettet = ObjektErzeugen(e.ziel, nullptr, e.statistik, e.filter);
    if (eingebettet == nullptr)
        throw PropertyNotAvailable(M::kObjektDerKlasse + kindname + M::kNichtErzeugt, at_ObjektAnlegen, mt_fehler,
                                   this);
    AnyType wert;
    wert.Setze<Fachobjekt*>(eingebettet);
    // Linked before it is read, as with the network structures, so the embedded object already
    // belongs to its owner while its properties are filled.
    e.objekt->FuegeHinzu(e.lokal, &wert);
    ObjektInitialisieren(eingebettet, kind, e.objekt->GibDatenbestand(), e.statistik, e.filter, nullptr);
}

// ------------------------------------------------------------------ by content

void XMLAdapter::VerweisPerInhalt(Eigenschaftselement const& e)
{
    // An element without attribute, child and text sets no value and raises no message, even for a
    // mandatory property.
    Text const inhalt = Inhalt(e.element);
    if (inhalt.size() == 0)
        return;
    Fachobjekt* ziel = nullptr;
    if (m_Version.GibModellierung() != mod_uml) {
        // A symbolic object: "Klasse.Kennung", or the key alone under the
        // class the relation names.
        Sync::RegionLock sperre(&Referenzobjektsperre());
        // The table is filled on first need; the lock taken above keeps two threads from filling
        // it at once.
        if (m_SymbolischeTabelle.empty())
            InitialisiereSymbolischeTabelle(m_SymbolischeTabelle, m_Version);
        auto paar = e.ziel != nullptr ? m_SymbolischeTabelle.find(e.ziel) : m_SymbolischeTabelle.end();
        if (paar != m_SymbolischeTabelle.end()) {
            // A dot marks a complete identifier. For the class "X_Symbol" the content "12" becomes
            // "X.12", while "X.12" is taken as it stands.
            Text const id = inhalt.find(".") != Text::npos ? inhalt : Basisname(e.ziel->GibName()) + "." + inhalt;
            ziel = ObjektNachIdSuchen(id);
            // The class to make is the one the table assigns to the relation's class, which serves
            // as the key. Kennung then takes the content as written, while the object's identifier
            // is the completed form.
            if (ziel == nullptr && (ziel = ObjektErzeugen(paar->second, nullptr, e.statistik, e.filter)) != nullptr) {
                ziel->ObjektIdSetzen(id);
                AnyType kennung;
                kennung.Setze<Text>(inhalt);
                S_Eigenschaft(ziel, GibQualifiziert(q_Kennung), kennung);
                ZumBestand(e.objekt, ziel);
            }
        }
    } else {
        // A domain identifier with the class it belongs to.
        Text const klasse(e.element.getAttributeByName(m_str_Objektklasse.AlsString()));
        // In UML the content alone does not tell the class, so the attribute is required. The
        // class must also be instantiable and have a domain identifier; each breach throws before
        // the lock is taken or an object is made.
        if (klasse.size() == 0)
            throw ObjectToUriNotAvailable(M::kFachkennungVorn + inhalt + M::kKeineObjektklasse, at_ObjektFehlt,
                                          mt_fehler, this);
        Objektart const* art = Objektart::Suche(klasse, &m_Version);
        if (art == nullptr || !art->IstInstanzierbar())
            throw ObjectToUriNotAvailable(M::kDieObjektart + klasse + M::kZurFachkennung + inhalt +
                                              M::kNichtInstanzierbar,
                                          at_ObjektFehlt, mt_fehler, this);
        if (!art->HatFachkennung())
            throw ObjectToUriNotAvailable(M::kDieObjektart + klasse + M::kKeineFachkennung + inhalt +
                                              M::kDaherUngueltig,
                                          at_ObjektFehlt, mt_fehler, this);
        Text const id = klasse + "." + inhalt;
        Sync::RegionLock sperre(&Referenzobjektsperre());
        Datenbestand* bestand = e.objekt->GibDatenbestand();
        // Only the dataset of the referring object is searched. Without a dataset nothing can be
        // found, and a new reference object is made.
        ziel = bestand != nullptr ? bestand->Suche(id) : nullptr;
        if (ziel == nullptr && (ziel = ObjektErzeugen(art, nullptr, e.statistik, e.filter)) != nullptr) {
            AnyType fachkennung;
            fachkennung.Setze<Text>(inhalt);
            ziel->Setze(m_str_Fachkennung, &fachkennung);
            ziel->SetzeReferenz(true);
            ziel->ObjektIdSetzen(id);
            LokaleXmlIdSetzen(ziel, id, false);
            ZumBestand(e.objekt, ziel);
            // The merge after the load finds the real object of the key.
            if (Datenbestand* eigen = ziel->GibDatenbestand())
                eigen->TrageSymbolEin(id, ziel);
        }
    }
    // Reached with null if the relation names no class, if its class is not in the symbol table,
    // or if the object could not be made. Unlike in VerweisPerAttribut, neither the filter nor an
    // optional property softens this error.
    if (ziel == nullptr)
        throw IdNotResolved(M::kDerVerweis + inhalt + M::kKannNichtAufgeloest, at_ObjektFehlt, mt_fehler, nullptr);
    AnyType wert;
    wert.Setze<Fachobjekt*>(ziel);
    H_Eigenschaft(e.objekt, e.name, wert);
}

} // namespace Verdil
