// The XML writer: making and options, the course of one run with its failure
// handling, and the member order and walks. The document head and end are in
// XMLAusgabeKopf.cpp, the members in XMLAusgabeMitglieder.cpp, the geometry in
// XMLAusgabeGeometrie.cpp.

#include "XMLAusgabeKonverter.h"

#include "AlsText.h"
#include "AnyType.h"
#include "Ausgabe.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "BoundingBox.h"
#include "Datenbestand.h"
#include "EingabeKonverter.h"
#include "Fachobjekt.h"
#include "Metadaten.h"
#include "FblVersion.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Objekthalter.h"
#include "Profil.h"
#include "Textwerkzeuge.h"
#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"
#include "XMLAdapter.h"
#include "io/Ausgabeschalter.h"
#include "writer/XMLAusgabeLauf.h"
#include "writer/XMLAusgabemeldungen.h"
#include "xml/XmlTag.h"

#include <algorithm>
#include <memory>
#include <new>

namespace Verdil {

namespace M = XMLAusgabemeldung;

namespace {

// The channel writes in the declared encoding during a run and gets its own
// back on every way out.
class Kodierungsschalter {
public:
    // A null channel is allowed: Setze and the destructor then do nothing.
    explicit Kodierungsschalter(Ausgabe* ausgabe) : m_pAusgabe(ausgabe) {}
    // Restores only what Setze saved. Without the flag, a run refused before Setze would push the
    // Latin-1 default of m_eVorher onto a channel that never had it.
    ~Kodierungsschalter()
    {
        if (m_pAusgabe != nullptr && m_bGesetzt)
            m_pAusgabe->SetzeKodierung(m_eVorher);
    }
    Kodierungsschalter(Kodierungsschalter const&) = delete;
    Kodierungsschalter& operator=(Kodierungsschalter const&) = delete;
    // Call it once per object: a second call would save the run's own encoding as the previous
    // one, and the destructor would then restore that.
    void Setze(eKodierung kodierung)
    {
        if (m_pAusgabe == nullptr)
            return;
        m_eVorher = m_pAusgabe->GibKodierung();
        m_bGesetzt = true;
        m_pAusgabe->SetzeKodierung(kodierung);
    }

private:
    Ausgabe* m_pAusgabe;
    eKodierung m_eVorher = kod_isolatin1;
    bool m_bGesetzt = false;
};

} // namespace

// Datum::Heute hands out a pointer; the holder keeps it just long enough for the copy that is
// returned, so callers own a plain value.
Datum XMLAusgabeKonverter::Lauf::Heute()
{
    Objekthalter<Datum> heute(Datum::Heute());
    return *heute;
}

// ------------------------------------------------------------------ making

XMLAusgabeKonverter* XMLAusgabeKonverter::Erzeuge(Ausgabe* ausgabe)
{
    // Until the writer exists the adapter belongs to this function, so a throw and a null result
    // both release it here. Afterwards it must not be released here, because the writer's
    // destructor calls Vernichte on the adapter it was built with.
    XMLAdapter* adapter = XMLAdapter::Erzeuge();
    XMLAusgabeKonverter* schreiber = nullptr;
    try {
        schreiber = adapter->XMLOutputCvErzeugen();
    } catch (...) {
        adapter->Vernichte();
        throw;
    }
    if (schreiber == nullptr) {
        adapter->Vernichte();
        throw std::bad_alloc();
    }
    schreiber->AusgabedateiSetzen(ausgabe);
    return schreiber;
}

// The adapter must not be null, since its version is read at once. Modelling 0 gives one-sided
// relations and the rt_viakat root; any other modelling gives the rt_feature root. The options
// start from the environment's settings at this moment, so later changes there do not reach an
// existing writer.
XMLAusgabeKonverter::XMLAusgabeKonverter(XMLAdapter* adapter)
    : m_pAdapter(adapter),
      m_pDatenbestand(nullptr),
      m_bUrnExtern(false),
      m_bObjektMengeIsolieren(false),
      m_bRelationenEinseitig(adapter->GibVersion().GibModellierung() == 0),
      m_bLokaleXMLIdVerwenden(false),
      m_bSchluesseltabellenEinbetten(Umgebung::GibSchluesseltabelleneinbettung()),
      m_bGeometrieReferenzieren(Umgebung::GibEinstellung<bool>(es_ReferenzGeometrie)),
      m_bGeometrieEinbettenFirstLevel(false),
      m_bKoordinatenVertauschen(false),
      m_bRefGeo(Umgebung::GibEinstellung<bool>(es_ReferenzGeometrie)),
      m_bGenerator(false),
      m_nAusgabeBegonnen(0),
      m_eRootNamespace(ns_viakat),
      m_pBBox(nullptr),
      m_bAsciiErsatz(false)
{
    // The run state gets a reference to a writer still under construction. That works because its
    // constructor only stores the reference.
    m_pLauf = std::make_unique<Lauf>(*this);
    // The names set here may differ in case from those SetzeZeichensatz assigns ("utf-8" against
    // "UTF-8"). KodierungZu raises the case before comparing, so both select the same encoding.
    switch (Umgebung::m_ePlattformKodierung) {
    case kod_utf8:
        m_strZeichensatz = Text("utf-8");
        break;
    case kod_windows1252:
        m_strZeichensatz = Text("Windows-1252");
        break;
    default:
        m_strZeichensatz = Text("iso-8859-1");
    }
    m_bErweiterungen = Umgebung::GibErweiterungen();
    SetzeRootTag(adapter->GibVersion().GibModellierung() != 0 ? rt_feature : rt_viakat, Text());
}

// The run state is freed explicitly so that it goes before the adapter. Left to the automatic
// destruction of members, it would go after this body, when the adapter has already been given up.
XMLAusgabeKonverter::~XMLAusgabeKonverter()
{
    delete m_pBBox;
    m_pLauf.reset();
    if (m_pAdapter != nullptr)
        m_pAdapter->Vernichte();
}

Text XMLAusgabeKonverter::GibKlassenname() const
{
    return Text("XMLAusgabeKonverter");
}

// ------------------------------------------------------------------ options

void XMLAusgabeKonverter::SetzeSortierung(eSort sortierung)
{
    m_eSortierung = sortierung;
}

void XMLAusgabeKonverter::TransportiereErweiterungen(bool an)
{
    m_bErweiterungen = an;
}

// Each known kind goes to its header setter and is then also recorded in m_Metadaten. An unknown
// kind returns before that, so neither place changes.
void XMLAusgabeKonverter::SetzeMetadaten(eMetadaten art, Text const& text)
{
    switch (art) {
    case md_description:
        H_FDDescription(text);
        break;
    case md_author:
        H_FNAuthor(text);
        break;
    case md_organization:
        H_FNOrganization(text);
        break;
    case md_originating_system:
        S_FNOriginatingSystem(text);
        break;
    case md_authorization:
        S_FNAuthorization(text);
        break;
    default:
        return;
    }
    m_Metadaten.Setze(art, text);
}

// The version is copied, so the caller keeps its object. Null leaves the present version in force.
void XMLAusgabeKonverter::SetzeFblVersion(FblVersion const* version)
{
    if (version != nullptr)
        m_FblVersion = *version;
}

void XMLAusgabeKonverter::Komprimiere(bool an)
{
    m_bKomprimieren = an;
}

void XMLAusgabeKonverter::SetzeProfilerkennung(bool an)
{
    m_bProfilPruefen = an;
}

// A null separator, quote or prefix is turned into an empty text, as the Text objects are built
// straight from the pointers.
void XMLAusgabeKonverter::KonkordanzSetzen(Ausgabe* ausgabe, char const* trenner, char const* quote,
                                           char const* praefix)
{
    SetzeKonkordanzkanal(ausgabe);
    m_strKonkordanzTrenner = Text(trenner != nullptr ? trenner : "");
    m_strKonkordanzQuote = Text(quote != nullptr ? quote : "");
    m_strKonkordanzPraefix = Text(praefix != nullptr ? praefix : "");
}

// Chooses element name and namespace as a pair, so the two cannot drift apart. Other kinds leave
// the present root as it is, and the text argument is ignored.
void XMLAusgabeKonverter::SetzeRootTag(eRootTag art, Text const&)
{
    if (art == rt_viakat)
        RootElementSetzen(XMLAdapter::m_strObjectSet, ns_viakat);
    else if (art == rt_feature)
        RootElementSetzen(XMLAdapter::m_strWfsFeatColl, ns_gml);
}

void XMLAusgabeKonverter::RootElementSetzen(Text const& name, XmlNamespace ns)
{
    m_strRootElement = name;
    m_eRootNamespace = ns;
}

// Attributes are appended without a check for an equal name, and the namespace argument is not
// used. They stay for later runs until RootAttributesLoeschen is called.
void XMLAusgabeKonverter::RootAttributeErgaenzen(Text const& name, Text const& wert, XmlNamespace)
{
    m_pLauf->rootAttribute.emplace_back(name, wert);
}

void XMLAusgabeKonverter::RootAttributesLoeschen()
{
    m_pLauf->rootAttribute.clear();
}

void XMLAusgabeKonverter::SetzeSchemaLocation(Text const& ort)
{
    m_strSchemaLocation = ort;
}

// The name is matched in upper case against the whole table entry, so "utf8" becomes "UTF-8" with
// m_bAsciiErsatz off, and "ascii" becomes "ASCII" with it on. An unknown name returns false and
// leaves both the character set and the flag unchanged.
bool XMLAusgabeKonverter::SetzeZeichensatz(Text const& name)
{
    std::string const n = upper(name).AlsString();
    struct Eintrag {
        char const* name;
        char const* wird;
        bool ascii;
    };
    static Eintrag const eintraege[] = {
        {"ISO-8859-15", "ISO-8859-15", false}, {"ISO-8859-1", "ISO-8859-1", false},
        {"WINDOWS1252", "Windows-1252", false}, {"WINDOWS-1252", "Windows-1252", false},
        {"ASCII", "ASCII", true},               {"UTF-8", "UTF-8", false},
        {"UTF8", "UTF-8", false},
    };
    for (Eintrag const& e : eintraege) {
        if (n == e.name) {
            m_strZeichensatz = Text(e.wird);
            m_bAsciiErsatz = e.ascii;
            return true;
        }
    }
    return false;
}

void XMLAusgabeKonverter::HeaderLoeschen()
{
    m_lstDescription.clear();
    m_strName = Text();
    m_lstAuthor.clear();
    m_lstOrganization.clear();
    m_strOriginatingSystem = Text();
    m_strAuthorization = Text();
    m_lstSchemaIdentifiers.clear();
}

// Replaces the header with the reader's, dropping what was set before; a null reader changes
// nothing. The originating system and the authorization hold one value here, so only the first
// entry of the reader's list is taken.
void XMLAusgabeKonverter::Uebernehmen(EingabeKonverter* leser)
{
    if (leser == nullptr)
        return;
    auto erster = [](Liste<Text> const& l) { return l.empty() ? Text() : *l.begin(); };
    m_lstDescription = leser->GibMetadaten(md_description);
    m_strName = Text();
    m_lstAuthor = leser->GibMetadaten(md_author);
    m_lstOrganization = leser->GibMetadaten(md_organization);
    m_strOriginatingSystem = erster(leser->GibMetadaten(md_originating_system));
    m_strAuthorization = erster(leser->GibMetadaten(md_authorization));
    m_lstSchemaIdentifiers.clear();
    // Filled through a separate list, so that identifiers are taken over only when the reader
    // reports success; otherwise the list stays empty.
    Liste<Text> kennungen;
    if (leser->E_FSSchemaIdentifiers(kennungen))
        m_lstSchemaIdentifiers = kennungen;
}

// ------------------------------------------------------------------ reports and lines

void XMLAusgabeKonverter::Fehler(Text const& text, eMeldTyp typ, char const* schluessel)
{
    if (schluessel != nullptr && *schluessel != '\0')
        Umgebung::Meldung(text, typ, schluessel);
    else
        Umgebung::Melde(-1, text, typ, pt_meldungen);
}

void XMLAusgabeKonverter::Fehler(Text const& text, Fachobjekt* objekt, eMeldTyp typ, char const* schluessel)
{
    if (objekt == nullptr) {
        Fehler(text, typ, schluessel);
        return;
    }
    // The bare identifier as it stands: deriving it here could report again.
    Text id = m_pLauf->lokaleIds.count(PasIdentifizierer(objekt)) != 0
                  ? m_pLauf->lokaleIds[PasIdentifizierer(objekt)]
                  : objekt->ObjektIdErfragen();
    Fehler(text + Text(M::kEntity) + id, typ, schluessel);
}

// Needs a channel; Entlade checks for one before anything is written.
void XMLAusgabeKonverter::put(Text const& zeile)
{
    m_pAusgabe->SchreibeZeile(zeile);
}

void XMLAusgabeKonverter::put(char const* zeile)
{
    m_pAusgabe->SchreibeZeile(Text(zeile));
}

// ------------------------------------------------------------------ the run

void XMLAusgabeKonverter::Entlade(Datenbestand* bestand)
{
    // An empty start date and the year 9999 as the end leave the period open on both sides.
    Entlade(bestand, Datum(), Datum::Gib(9999, 0, 0));
}

// Prepares what holds for a whole document. Entlade skips it on a generator's later calls, so
// dataset, period, version and sort state stay those of the first call. Everything that can refuse
// the run comes before the channel is touched.
void XMLAusgabeKonverter::BeginneEntladen(Datenbestand* bestand, Datum const& von, Datum const& bis)
{
    m_pDatenbestand = bestand;
    m_pAdapter->m_pDatenbestand = bestand;
    m_datVon = von;
    m_datBis = bis;
    // Drops the order of an earlier run. AusgabeInitialisieren sets it again only for the three
    // sorted modes, and an old index would otherwise be used for the new dataset.
    m_pLauf->sortiert = false;
    m_pAdapter->m_pUmgebung = Umgebung::Objekt();

    m_Version = bestand->GibVersion();
    m_pAdapter->SetzeVIAKATVersion(m_Version);

    if (!Vorbehandlung(bestand))
        throw FehlerSchreiben(Text(M::kProfilVerletzt), at_SchreibenVerboten, mt_fehler, this);

    // The identifier of an earlier run or of a source taken over by Uebernehmen goes first, since
    // the list outlives the run. Without this the document would name two such versions after the
    // second run. The profile identifier below is handled the same way.
    EntferneErsteKennung(m_lstSchemaIdentifiers, M::kFachbedeutungKennung);
    if (m_Version.HatFachbedeutung()) {
        // The version object is handed over to the caller, so it is released once its text has
        // been copied into the list.
        if (FblVersion* fbl = bestand->GibFblVersion()) {
            m_lstSchemaIdentifiers.push_back(fbl->GibText());
            fbl->Vernichte();
        }
    }
    Profil const* profil = bestand->GibProfil();
    if (m_bProfilPruefen && profil != nullptr && !profil->IstStandardprofil()) {
        EntferneErsteKennung(m_lstSchemaIdentifiers, M::kProfilKennung);
        m_lstSchemaIdentifiers.push_back(Text(M::kProfil) + profil->GibName());
    }
    Erweiterungsschalter::Setze(m_bErweiterungen);
    if (m_pAusgabe != nullptr)
        m_pAusgabe->Komprimiere(m_bKomprimieren);
}

// Checks the arguments, prepares, lets Lauf::putXML write, and only then passes identifiers and
// deletions on to the dataset. Each failure is reported, the pending changes are dropped, the
// channel is closed and the exception goes on to the caller. The guards are destroyed in reverse
// order, so the channel gets its encoding back while the channel hold still stands.
void XMLAusgabeKonverter::Entlade(Datenbestand* bestand, Datum von, Datum bis)
{
    Kanalhalt const halt(*this);
    if (bestand == nullptr) {
        Fehler(Text(M::kKeinBestand), mt_fehler);
        throw FehlerSchreiben(Text(M::kKeinBestand), at_SchreibenVerboten, mt_fehler, this);
    }
    if (m_pAusgabe == nullptr) {
        Fehler(Text(M::kKeineAusgabe), mt_fehler);
        Fehler(Text(M::kAbgebrochen), mt_abbruch);
        throw FehlerOeffnen(Text(M::kKeineAusgabe), at_OeffnenVerboten, mt_fehler, this);
    }
    Erweiterungsschalter erweiterungen(Umgebung::GibErweiterungen());
    Kodierungsschalter kodierung(m_pAusgabe);
    if (!(m_bGenerator && m_nAusgabeBegonnen != 0))
        BeginneEntladen(bestand, von, bis);
    // Only now, when the dataset may be written: a refused profile leaves the
    // channel as it was.
    kodierung.Setze(Lauf::KodierungZu(m_strZeichensatz));
    m_pLauf->AusgabeInitialisieren();

    // Common end of every failed run. The pending identifiers and deletions must go, or the next
    // successful run would apply them to the dataset although their document was never finished.
    auto schliesse = [this] {
        m_pLauf->neueIds.clear();
        m_pLauf->neueIdTexte.clear();
        m_pLauf->freigaben.clear();
        m_pLauf->schluesselIds.clear();
        try {
            m_pAusgabe->Schliesse();
        } catch (structured_exception const&) {
            // The write has failed already; that is what the caller hears of.
        }
        if (!m_bGenerator)
            Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
    };
    // Reports a severe failure in three steps: the heading, then message, code and (if there is
    // one) the trace, and last the notice of the abort.
    auto melde = [this](Text const& meldung, eAusnTyp code, char const* stapel) {
        Fehler(Text(M::kSchwererFehler), mt_fehler);
        Text text = meldung + Text(M::kCode) + AlsText(static_cast<unsigned int>(code), true) +
                    Umgebung::GibZeilenumbruch();
        if (stapel != nullptr)
            text += Text(stapel);
        Fehler(text, mt_fehler);
        Fehler(Text(M::kAbgebrochen), mt_abbruch);
    };
    bool vollstaendig = false;
    try {
        // False means that the user cancelled, not that an error occurred. Nachbehandlung runs in
        // both cases, packing only for a complete document.
        vollstaendig = m_pLauf->putXML();
        Nachbehandlung();
        if (vollstaendig)
            Verpacke(bestand);
    } catch (AusnahmeBehaelter const& b) {
        melde(b.GibMeldungstext(), b.GibCode(), b.trace());
        schliesse();
        throw;
    } catch (Ausnahme const& a) {
        // A refused write is an expected outcome, so it is reported with its bare message and a
        // warning, without code and trace. The class name is compared too, because the code alone
        // does not tell which exception carries it.
        if (a.GibCode() == at_SchreibenVerboten && a.GibKlassenname() == Text("FehlerSchreiben")) {
            Fehler(a.GibMeldungstext(), mt_fehler);
            Fehler(Text(M::kAbgebrochen), mt_warnung);
        } else {
            melde(a.GibMeldungstext(), a.GibCode(), a.trace());
        }
        schliesse();
        // Rethrows the exception being handled here. The handler inside schliesse has already
        // ended by now, so a failure while closing does not replace it.
        throw;
    } catch (structured_exception const& e) {
        Fehler(Umgebung::GibFehlermeldung(e, "", M::kSchwererFehler, M::kOrt), mt_fehler);
        Fehler(Text(M::kAbgebrochen), mt_abbruch);
        schliesse();
        throw;
    }
    // This stands outside the try block, so the exception does not run through the handlers above
    // and the cancellation, already reported by Abgebrochen, is not reported twice.
    if (!vollstaendig) {
        schliesse();
        throw FehlerSchreiben(Text(M::kAbbruchBenutzer), at_SchreibenVerboten, mt_fehler, this);
    }
    // The document is complete: only now does writing change the dataset.
    m_pLauf->IdsUebernehmen();
    for (auto const& [handle, id] : m_pLauf->schluesselIds) {
        // A handle whose object no longer exists converts to null and is passed over. The same
        // holds for the deletions below.
        if (Fachobjekt* objekt = handle)
            objekt->ObjektIdSetzen(id);
    }
    for (auto const& [handle, name] : m_pLauf->freigaben) {
        if (Fachobjekt* objekt = handle)
            objekt->Loesche(name, nullptr);
    }
    m_pLauf->schluesselIds.clear();
    m_pLauf->freigaben.clear();
    if (!m_bGenerator)
        Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
}

// Packs the document with the foreign files it refers to. Nothing happens when the setting is off,
// the channel is not a file, or no foreign files are found. For an ordinary run putXML has closed
// the file before this reads it.
void XMLAusgabeKonverter::Verpacke(Datenbestand* bestand)
{
    if (!Umgebung::GibEinstellung<bool>(es_FremddatenVerpacken) || m_pAusgabe == nullptr ||
        m_pAusgabe->GibKlassenname() != Text("DateiAusgabe"))
        return;
    auto status = [this](char const* text) {
        if (!m_bGenerator)
            Umgebung::Melde(-1, Text(text), mt_info, pt_statuszeilen);
    };
    status(M::kFremddaten);
    Text const pfad = m_pAusgabe->GibBeschreibung();
    Metadaten metadaten(bestand->GibMetadaten());
    metadaten.SetzeDateiname(pfad);
    // Only files inside the document's directory are taken (the metadata's own
    // rule): names from data never reach outside it.
    Liste<Text> fremd;
    metadaten.GibFremddatenbestaende(bestand, fremd, pfad);
    if (fremd.empty())
        return;
    status(M::kVerpacke);
    Text const archiv = metadaten.Verpacke(bestand, pfad);
    std::string const a = archiv.AlsString();
    // The length test comes first because size() - 4 would wrap around for a shorter name. An
    // archive "netz.tar" is compressed into "netz.tar.gz"; an archive with another ending is left
    // as it is.
    if (m_bKomprimieren && a.size() >= 4 && a.compare(a.size() - 4, 4, ".tar") == 0) {
        status(M::kKomprimiere);
        metadaten.Komprimiere(archiv, archiv + Text(".gz"));
    }
}

// ------------------------------------------------------------------ order and walks

XMLAusgabeKonverter::Lauf::Lauf(XMLAusgabeKonverter& schreiber) : w(schreiber) {}

// Names without a case of their own fall back to Latin-1, so a new entry in SetzeZeichensatz may
// need one here too.
eKodierung XMLAusgabeKonverter::Lauf::KodierungZu(Text const& zeichensatz)
{
    std::string const n = upper(zeichensatz).AlsString();
    if (n == "UTF-8")
        return kod_utf8;
    if (n == "WINDOWS-1252")
        return kod_windows1252;
    return kod_isolatin1;
}

// Returns -1, 0 or 1 for older, equal or newer. A development number above 0 counts as newer than
// the plain version: 1.13 with development number 2 gives 1 against (1, 13), while 1.12 gives -1
// whatever its development number.
int XMLAusgabeKonverter::Lauf::Vergleiche(Version const& v, int haupt, int unter)
{
    if (v.GibHauptversion() != haupt)
        return v.GibHauptversion() < haupt ? -1 : 1;
    if (v.GibUnterversion() != unter)
        return v.GibUnterversion() < unter ? -1 : 1;
    return v.GibEntwicklungsversion() > 0 ? 1 : 0;
}

// Builds the sort index for the three sorted modes; in any other mode the order of the dataset's
// enumerator applies. The sorted flag is set last, when the index is complete, as Reihenfolge and
// contained rely on it.
void XMLAusgabeKonverter::Lauf::AusgabeInitialisieren()
{
    eSort const art = w.m_eSortierung;
    if (art != sort_alphanumerisch && art != sort_normiert && art != sort_chronologisch)
        return;
    sortindex.clear();
    normIds.clear();
    Datum const heute = Heute();
    Datenbestand::FachobjektEnumerator* e = w.m_pDatenbestand->GibEnumerator(nullptr);
    try {
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* objekt = e->GibObjekt<Fachobjekt*>();
            Text schluessel;
            if (art == sort_alphanumerisch)
                schluessel = objekt->ObjektIdErfragen();
            else if (art == sort_normiert)
                schluessel = objekt->NormIdErfragen(heute);
            else
                schluessel = AlsText(static_cast<unsigned long long>(objekt->GibIdentifizierer()), 19, '0', true);
            if (art == sort_normiert)
                normIds.insert(schluessel);
            sortindex.emplace_back(schluessel, PasIdentifizierer(objekt));
        }
    } catch (...) {
        // The enumerator has no owner that frees it, so it is released on the failing path as well
        // as after the loop.
        e->Vernichte();
        throw;
    }
    e->Vernichte();
    // Stable, so objects with equal keys keep the enumerator's order and the output stays
    // repeatable for the same enumeration.
    std::stable_sort(sortindex.begin(), sortindex.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });
    sortiert = true;
}

// Returns handles rather than pointers: an object may be gone by the time its turn comes, and the
// loops in putXML then find null and go on.
std::vector<PasIdentifizierer> XMLAusgabeKonverter::Lauf::Reihenfolge() const
{
    std::vector<PasIdentifizierer> objekte;
    if (sortiert) {
        objekte.reserve(sortindex.size());
        for (auto const& eintrag : sortindex)
            objekte.push_back(eintrag.second);
        return objekte;
    }
    objekte.reserve(w.m_pDatenbestand->GibAnzahl());
    Datenbestand::FachobjektEnumerator* e = w.m_pDatenbestand->GibEnumerator(nullptr);
    try {
        for (; !e->IstBeendet(); e->Weiter())
            objekte.emplace_back(e->GibObjekt<Fachobjekt*>());
    } catch (...) {
        e->Vernichte();
        throw;
    }
    e->Vernichte();
    return objekte;
}

// Tells whether an object belongs to this output. In the normalised order its identifier decides,
// so an object outside the dataset counts if an enumerated one has the same identifier; otherwise
// the dataset pointer decides. The generator answer comes before the null test, so callers must
// test for null themselves.
bool XMLAusgabeKonverter::Lauf::contained(Fachobjekt const* objekt) const
{
    if (w.m_bGenerator)
        return true;
    if (objekt == nullptr)
        return false;
    if (w.m_eSortierung == sort_normiert && sortiert)
        return normIds.count(objekt->NormIdErfragen(Heute())) != 0;
    return objekt->GibDatenbestand() == w.m_pDatenbestand;
}

bool XMLAusgabeKonverter::Lauf::Abgebrochen()
{
    if (!Umgebung::AbbruchstatusErfragen())
        return false;
    w.Fehler(Text(M::kAbbruchBenutzer), mt_warnung);
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    return true;
}

// Called once per object: looks for a cancellation, then adds its share of a percent and reports
// each whole step. The remainder is carried on. With 250 objects the share is 0.4, so the third
// call reaches 1.2, reports once and leaves 0.2; with 40 objects the first call reaches 2.5 and
// reports twice.
bool XMLAusgabeKonverter::Lauf::Schritt(float schritt, float& summe)
{
    if (Abgebrochen())
        return false;
    summe += schritt;
    while (summe >= 1.0f) {
        ++fortschritt;
        Umgebung::Fortschrittsmeldung(fortschritt, ft_schritt);
        summe -= 1.0f;
    }
    return true;
}

std::string XMLAusgabeKonverter::Lauf::Mitgliedname() const
{
    return uml ? G + XMLAdapter::m_strGmlFeatMem.AlsString() : P + XMLAdapter::m_strElmtName.AlsString();
}

// The element is built in memory first, so an object that yields no children leaves no empty
// member in the document. Its concordance line is written regardless, if asked for.
void XMLAusgabeKonverter::Lauf::Mitglied(Fachobjekt* objekt, std::string const& name, bool konkordanz)
{
    Tag tag(name);
    putXML(objekt, &tag, false, nullptr);
    if (tag.getChildCount() > 0)
        Schreibe(tag);
    if (konkordanz)
        Konkordanz(objekt, objekt->KlassennamenErfragen(false), Text());
}

// Call it only once the document is complete, since it changes the dataset. Both containers are
// emptied together because they describe the same new identifiers.
void XMLAusgabeKonverter::Lauf::IdsUebernehmen()
{
    for (auto const& [handle, id] : neueIds)
        if (Fachobjekt* objekt = handle)
            objekt->ObjektIdSetzen(id);
    neueIds.clear();
    neueIdTexte.clear();
}

// References, key tables and enumerations are no ordinary members; putXML deals with the tables
// and enumerations in its last walk.
bool XMLAusgabeKonverter::Lauf::IstMitgliedsart(Fachobjekt const* objekt)
{
    Objektart const* art = objekt->GibObjektart();
    return !objekt->IstReferenz() && !art->IstSchluesseltabelle() && !art->IstAufzaehlung() && art->IstKonfiguriert();
}

// True when the object is written nested in its owner, so that the main walk must not write it a
// second time. When in doubt the answer is false, because an object wrongly taken for nested would
// be missing from the document.
bool XMLAusgabeKonverter::Lauf::ImBesitzer(Fachobjekt* objekt)
{
    Text const art = objekt->GibObjektart()->GibName();
    // Gives the first target of a relation, or null if the property is missing, unset, of another
    // type or without targets. Further targets are not looked at.
    auto erster = [objekt](Text const& relation) -> Fachobjekt* {
        if (!objekt->HatEigenschaft(relation))
            return nullptr;
        AnyWert const* wert = objekt->GibInhalt(relation);
        std::vector<PasIdentifizierer> ziele;
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt || !Ziele(wert, ziele) ||
            ziele.empty())
            return nullptr;
        return ziele.front();
    };
    static Text const strassenpunktTA("Strassenpunkt_TA");
    if (art == strassenpunktTA) {
        // Its station and distances stand in the section nested in its owner.
        for (Text const& relation : {XMLAdapter::m_str_Beginn_von_TA, XMLAdapter::m_str_Ende_von_TA}) {
            Fachobjekt* abschnitt = erster(relation);
            // The point is nested only if its section is, so the question is passed on to the
            // section. One nested section, at the beginning or the end, is enough.
            if (abschnitt != nullptr && ImBesitzer(abschnitt))
                return true;
        }
        return false;
    }
    bool const so = art == XMLAdapter::m_str_Teilabschnitt_SO;
    if (!so && art != XMLAdapter::m_str_Teilabschnitt_NB)
        return false;
    Fachobjekt* besitzer = erster(so ? XMLAdapter::m_str_zu_Streckenobjekt : XMLAdapter::m_str_in_Netzbereich);
    // The owner must itself appear as an ordinary member of this output. If it is absent, of an
    // excluded kind, or geometry or a symbol, nothing would carry the section and it has to stand
    // as a member of its own.
    if (besitzer == nullptr || !contained(besitzer) || !IstMitgliedsart(besitzer) ||
        GeometrieOderSymbol(besitzer->GibObjektart()))
        return false;
    Text const* gehalten =
        AlteAbschnittsart(besitzer, so ? XMLAdapter::m_str_hat_Strecke : XMLAdapter::m_str_enthaelt_Netzbereichskomp);
    // Even a suitable owner holds only the section kind that AlteAbschnittsart names for it; a
    // section of the other kind stays a separate member.
    return gehalten != nullptr && *gehalten == art;
}

bool XMLAusgabeKonverter::Lauf::FreieMitglieder(std::vector<PasIdentifizierer> const& objekte,
                                                std::string const& name)
{
    // Geometry first: a free point may name a symbol by its key.
    for (bool symbole : {false, true}) {
        for (PasIdentifizierer const& handle : objekte) {
            // Each pass takes one group: first geometry not listed in imOrt, then symbols not
            // listed in perKennung.
            Fachobjekt* o = handle;
            if (o == nullptr || !IstMitgliedsart(o) || o->GibObjektart()->IstSymbol() != symbole ||
                !GeometrieOderSymbol(o->GibObjektart()) || (symbole ? perKennung : imOrt).count(handle) != 0)
                continue;
            // The member and what it reaches stay while it is written.
            FixMe objekt(o);
            PasHaltebereich bereich;
            // putXML takes the flag at once; a failure before leaves it set.
            freiesMitglied = true;
            try {
                Mitglied(objekt, name, true);
            } catch (...) {
                // Reset on failure, or the next object written would be treated as a free member.
                freiesMitglied = false;
                throw;
            }
            // The generator's host decides between its calls.
            if (!w.m_bGenerator && Abgebrochen())
                return false;
        }
    }
    return true;
}

// Writes head, members, free geometry and symbols, then key table entries, and for an ordinary run
// the end. Returns false on cancellation and leaves the channel open, which Entlade then closes.
bool XMLAusgabeKonverter::Lauf::putXML()
{
    // One walk of the dataset serves the extent in the head and the members.
    reihenfolge = Reihenfolge();
    struct Freigabe {
        std::vector<PasIdentifizierer>& liste;
        // The swap gives the memory back on every way out; clear() would keep the capacity until
        // the next run.
        ~Freigabe() { std::vector<PasIdentifizierer>().swap(liste); }
    } freigabe{reihenfolge};
    BeginneAusgabe();
    std::vector<PasIdentifizierer> const& objekte = reihenfolge;
    // The share of one object in 100 percent. An empty dataset counts as one object, which avoids
    // a division by zero.
    float const schritt = 100.0f / static_cast<float>(objekte.empty() ? 1 : objekte.size());
    float summe = 0.0f;
    std::string const mitglied = Mitgliedname();
    if (w.m_nAusgabeBegonnen == 1)
        Umgebung::Melde(-1, Text(M::kFachobjekte), mt_info, pt_statuszeilen);

    for (PasIdentifizierer const& handle : objekte) {
        {
            Fachobjekt* o = handle;
            if (o == nullptr)
                continue;
            FixMe objekt(o);
            PasHaltebereich bereich;
            if (IstMitgliedsart(objekt) && !ImBesitzer(objekt))
                Mitglied(objekt, mitglied, true);
        }
        if (!Schritt(schritt, summe))
            return false;
    }

    if (!FreieMitglieder(objekte, mitglied))
        return false;

    // Without embedding, all configured entries are written; with embedding, only those listed in
    // schluesselwerte, and the walk is skipped when there are none.
    if (!w.m_bSchluesseltabellenEinbetten || !schluesselwerte.empty()) {
        Umgebung::Melde(-1, Text(M::kSchluesseltabellen), mt_info, pt_statuszeilen);
        std::set<Text> geschrieben;
        std::string name;
        fortschritt = 0;
        for (PasIdentifizierer const& handle : objekte) {
            {
                Fachobjekt* o = handle;
                if (o == nullptr)
                    continue;
                FixMe objekt(o);
                PasHaltebereich bereich;
                Objektart const* art = objekt->GibObjektart();
                bool const eintrag = art->IstSchluesseltabelle() || art->IstAufzaehlung();
                bool const gewaehlt = !w.m_bSchluesseltabellenEinbetten || schluesselwerte.count(handle) != 0;
                if (eintrag && gewaehlt && art->IstKonfiguriert()) {
                    Version const& tv = *art->GibVersion();
                    if (Vergleiche(tv, 1, 13) >= 0) {
                        Text id = getXMLId(objekt, 0);
                        // A question mark is not allowed in an XML identifier, so "K12?" is
                        // compared as "K12_".
                        if (id.size() != 0 && id.AlsString().back() == '?') {
                            std::string s = id.AlsString();
                            s.back() = '_';
                            id = Text(s);
                        }
                        // Entries that share an identifier are written once, the first one
                        // winning, since an identifier may occur only once in an XML document.
                        if (geschrieben.insert(id).second) {
                            // Settled by the first entry written and kept for the rest. With
                            // modelling 0, version 1.14 takes m_strKeyValue and 1.15 takes
                            // m_strElmtName; any other modelling takes the GML feature member.
                            // Entries older than 1.13 do not get here and go through putXMLK.
                            if (name.empty())
                                name = tv.GibModellierung() != 0 ? G + XMLAdapter::m_strGmlFeatMem.AlsString()
                                       : Vergleiche(tv, 1, 15) < 0 ? P + XMLAdapter::m_strKeyValue.AlsString()
                                                             : P + XMLAdapter::m_strElmtName.AlsString();
                            Mitglied(objekt, name, false);
                        }
                    } else {
                        putXMLK(objekt);
                    }
                }
            }
            if (!Schritt(schritt, summe))
                return false;
        }
    }

    // With the generator set, the document stays open, so that further calls can add members.
    // Otherwise the end is written and the channel closed here, before Entlade packs the file.
    if (!w.m_bGenerator) {
        putOutro();
        w.Fehler(Text(M::kLogEnde) + w.m_pAusgabe->GibBeschreibung(), mt_info);
        w.Fehler(Datum::Zeitstempel(), mt_info);
        Umgebung::Fortschrittsmeldung(0, ft_ende);
        w.m_pAusgabe->Schliesse();
    }
    return true;
}

} // namespace Verdil
