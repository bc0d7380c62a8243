// The services of the property reader that the GML readers build on: object
// creation with filter and statistics, document-local ids and references,
// property writes in document terms, key-table keys and the reference-system
// values of positions. Each is the narrow form the GML readers need; the
// readers reach them only through these members.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "reader/GmlGlieder.h"
#include "xml/DOMNode.h"

#include <cstdlib>
#include <mutex>

namespace Verdil {

namespace {

constexpr int kSchluesselobjekte = 10150; // 1.015: datum and system are key objects

// Guards the table of local ids and the statistics: the reader's worker tasks
// read geometry of several objects at once.
std::mutex& Idsperre()
{
    // Initialised once, on the first call, even when several threads arrive together. All adapters
    // of the process share this one mutex, and it is not recursive: code that holds it must not
    // call GmlLokal, GmlLokalSetzen or GmlErzeuge, which take it themselves.
    static std::mutex sperre;
    return sperre;
}

// Strips blanks only; tabs and line breaks stay. For "  #a1 " a is 2 and e is 4, so three
// characters from position 2 remain: "#a1". A text of nothing but blanks gives an empty one.
Text OhneBlanks(Text const& t)
{
    std::string s = t.AlsString();
    std::size_t const a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return Text();
    std::size_t const e = s.find_last_not_of(' ');
    return Text(s.substr(a, e - a + 1));
}

} // namespace

// Returns nullptr when the adapter only counts or the filter holds the type, so a caller has to
// expect no object.
Fachobjekt* XMLAdapter::GmlErzeuge(Objektart const* art, Datenbestand* ziel, Statistik& statistik,
                                   Objektartfilter const* filter)
{
    Fachobjekt* objekt = nullptr;
    // The filter lists the types to leave out; without a filter every type is made.
    if (!m_bNurZaehlen && (filter == nullptr || !filter->IstEnthalten(art)))
        objekt = ziel != nullptr ? Fachobjekt::Erzeuge(art, ziel, false) : Fachobjekt::Erzeuge(art);
    // An adapter with a parent leaves the statistics alone; only the outermost one counts.
    if (m_pElternAdapter == nullptr) {
        std::lock_guard<std::mutex> sperre(Idsperre());
        // The entry is made before the count is decided, so a type that is filtered out still
        // appears, with 0. In counting mode the number rises although no object exists.
        auto [eintrag, neu] = statistik.try_emplace(art->GibName(), art, 0u);
        (void)neu;
        // Made objects count up; a type the filter holds is counted apart.
        if (objekt != nullptr || m_bNurZaehlen)
            ++eintrag->second.second;
    }
    if (objekt != nullptr && ziel != nullptr && objekt->GibDatenbestand() != ziel)
        ziel->Verschiebe(objekt);
    return objekt;
}

Fachobjekt* XMLAdapter::GmlLokal(Text const& id)
{
    std::lock_guard<std::mutex> sperre(Idsperre());
    auto gefunden = m_GmlLokaleIds.find(id);
    // An id whose object has since been destroyed counts as unknown; its entry stays in the table
    // until GmlLokalSetzen overwrites it.
    if (gefunden == m_GmlLokaleIds.end() || !VerdilObjekt::IstLebend(gefunden->second))
        return nullptr;
    return gefunden->second;
}

void XMLAdapter::GmlLokalSetzen(Fachobjekt* objekt, Text const& id)
{
    std::lock_guard<std::mutex> sperre(Idsperre());
    auto [eintrag, neu] = m_GmlLokaleIds.try_emplace(id, objekt);
    // Registering the same object twice under one id is harmless, and the id of a destroyed object
    // may be taken over. Only a second living object is an error, and the table then keeps the
    // first.
    if (!neu && eintrag->second != objekt && VerdilObjekt::IstLebend(eintrag->second))
        throw MultipleLocalXmlId(Text("Die lokale XML-ID ") + id + Text(" ist für mehrere Objekte vergeben."),
                                 at_MultipleID, mt_fehler, this);
    eintrag->second = objekt;
}

// Resolves "#id", "resource#id" and the urn form against the table of local ids. It never returns
// nullptr: whatever cannot be found ends in an exception.
Fachobjekt* XMLAdapter::GmlUri(Text const& verweis)
{
    Text const r = OhneBlanks(verweis);
    std::string const s = r.AlsString();
    Fachobjekt* objekt = nullptr;
    std::size_t const raute = s.find('#');
    if (raute != std::string::npos) {
        // In "#a1" the mark is at position 0 and nothing is compared; text in front of it has to
        // be this document's own resource identifier.
        if (raute > 0 && Text(s.substr(0, raute)) != m_strResourceIdentifier)
            throw UriNotResolved(Text("Die URI ") + r + Text(" kann nicht aufgelöst werden."), at_ObjektFehlt,
                                 mt_fehler, this);
        objekt = GmlLokal(Text(s.substr(raute + 1)));
    } else {
        std::string const urn = std::string("urn:") + m_str_x_viakat_object.AlsString() + ":";
        // The size must exceed the prefix, so a urn without an id after its last colon is not
        // looked up and is reported below as not found.
        if (s.size() > urn.size() && s.compare(0, urn.size(), urn) == 0)
            objekt = GmlLokal(Text(s.substr(urn.size())));
    }
    if (objekt == nullptr)
        throw ObjectToUriNotAvailable(Text("Das Objekt zu URI ") + r + Text(" konnte nicht gefunden werden."),
                                      at_ObjektFehlt, mt_fehler, this);
    return objekt;
}

namespace {

// The local name of a qualified property name, with the topology names of
// GML mapped onto the relations that hold them.
Text LokalerName(Text const& name, std::map<std::string, Text> const& topologie)
{
    // Split changes its argument in place, hence the copy.
    Text lokal = name;
    XMLAdapter::Split(lokal);
    auto gefunden = topologie.find(lokal.AlsString());
    return gefunden == topologie.end() ? lokal : gefunden->second;
}

} // namespace

void XMLAdapter::GmlSetze(Fachobjekt* objekt, Text const& name, AnyType& wert)
{
    objekt->Setze(LokalerName(name, m_TopologieEigenschaften), &wert);
}

void XMLAdapter::GmlHinzu(Fachobjekt* objekt, Text const& name, AnyType& wert)
{
    objekt->FuegeHinzu(LokalerName(name, m_TopologieEigenschaften), &wert);
}

void XMLAdapter::GmlKennung(Fachobjekt* objekt, Text const& kennung)
{
    // Objects that are not key-table entries are passed over silently, so callers need not check
    // the type first.
    if (objekt == nullptr || !objekt->GibObjektart()->IstSchluesseltabelle())
        return;
    Objektart const* art = objekt->GibObjektart();
    Text const name = art->GibKennungsname();
    Eigenschaft const* eigenschaft = nullptr;
    // A missing property may show as an exception or as a null pointer; both leave the object
    // unchanged.
    try {
        eigenschaft = Eigenschaft::Gib(name, art);
    } catch (Ausnahme const&) {
        return;
    }
    if (eigenschaft == nullptr)
        return;
    Gml::Halter<AnyType> wert(nullptr);
    // The property's type decides the form of the key: "0012" becomes 12 in an integer property
    // and stays "0012" in a string one. Other types are not written.
    if (eigenschaft->GibTyp() == typ_integer)
        wert.reset(AnyType::Erzeuge<int>(std::atoi(kennung.c_str())));
    else if (eigenschaft->GibTyp() == typ_string)
        wert.reset(AnyType::Erzeuge<Text>(kennung));
    else
        return;
    // The holder keeps the value and releases it on return, also when Setze throws.
    objekt->Setze(name, wert.get());
}

void XMLAdapter::GmlLangtext(Fachobjekt* objekt, Text const& text)
{
    if (objekt == nullptr || !objekt->GibObjektart()->IstSchluesseltabelle())
        return;
    Text const name = LangtextPropZuKeytable(objekt);
    Eigenschaft const* eigenschaft = nullptr;
    try {
        eigenschaft = Eigenschaft::Gib(name, objekt->GibObjektart());
    } catch (Ausnahme const&) {
        return;
    }
    // Unlike the key in GmlKennung, the long text is written to a string property only.
    if (eigenschaft == nullptr || eigenschaft->GibTyp() != typ_string)
        return;
    Gml::Halter<AnyType> wert(AnyType::Erzeuge<Text>(text));
    objekt->Setze(name, wert.get());
}

void XMLAdapter::GmlInitialisiere(Fachobjekt* objekt, XercesXML::DOMNode const&, Datenbestand* ziel,
                                  Statistik&, Objektartfilter const*)
{
    // The nested object joins the owner's dataset; its member properties are
    // read by the object initialisation of the document reader.
    if (ziel != nullptr && objekt->GibDatenbestand() != ziel)
        ziel->Verschiebe(objekt);
}

void XMLAdapter::GmlSetzeKoordinate(Fachobjekt*, Koordinate const&)
{
    throw NichtImplementiert(Text(Adaptermeldung::kKompaktePunkte), NichtImplementiert::GibStandardcode(),
                             mt_fehler, this);
}

void XMLAdapter::GmlDatum(Datenbestand* bestand, Text const& datum, AnyType& wert)
{
    // Tested before the version, so a position without a datum gets a cleared value in every
    // version instead of an exception.
    if (bestand == nullptr || datum.size() == 0) {
        wert.Loesche();
        return;
    }
    // Version 10149 still stores the datum as plain text; from 10150 on a datum that is given ends
    // in the exception below.
    if (m_Version.ToInt() < kSchluesselobjekte) {
        wert.Setze<Text>(datum);
        return;
    }
    throw NichtImplementiert(Text(Adaptermeldung::kSchluesselobjekte), NichtImplementiert::GibStandardcode(),
                             mt_fehler, this);
}

void XMLAdapter::GmlSystem(Datenbestand* bestand, Text const& system, AnyType& wert)
{
    // A system follows the same rules as a datum, including the cleared value for an empty text.
    GmlDatum(bestand, system, wert);
}

void XMLAdapter::GmlReferenzsystem(Datenbestand* bestand, eKoordRefSys horizontal, eKoordRefSys,
                                   AnyType& wert)
{
    // Only the horizontal system decides here; the second one is ignored, so a height system alone
    // also clears the value.
    if (bestand == nullptr || horizontal == krs_undefiniert) {
        wert.Loesche();
        return;
    }
    throw NichtImplementiert(Text(Adaptermeldung::kSchluesselobjekte), NichtImplementiert::GibStandardcode(),
                             mt_fehler, this);
}

} // namespace Verdil
