// Pass 3: the objects pass 2 created are filled from their member elements, on
// the loading thread or as requests on a pool of worker threads. In the SAX
// mode the document is read again in blocks, so that the nodes built so far
// are given back. With a pool, and where pass 1 noted where the members lie,
// the workers also record the members themselves, each from its own bytes.
#include "XMLEingabeKonverter.h"

#include "AlsText.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eingabe.h"
#include "Fachobjekt.h"
#include "LockingConditional.h"
#include "Objekthalter.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "TaskControl.h"
#include "TaskRequest.h"
#include "Umgebung.h"
#include "objects/Eigenbereich.h"
#include "reader/Adaptermeldungen.h"
#include "reader/Idsammler.h"
#include "reader/Nebenlaeufigkeit.h"
#include "reader/Lesermeldungen.h"
#include "structured_exception.h"
#include "xml/Aufzeichnung.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/NodeFactory.h"
#include "xml/SAXReader.h"
#include "xml/Vorabaufzeichner.h"
#include "xml/Vorabscanner.h"
#include "xml/XercesXML.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Verdil {

namespace M = Lesermeldung;

namespace {

void Status(Text const& text)
{
    Umgebung::Melde(-1, text, mt_info, pt_statuszeilen);
}

void Fadenanzeige(Text const& text)
{
    if (Umgebung::m_bShowMultithreading)
        Umgebung::Melde(-1000000, text, mt_debug, pt_statuszeilen);
}

struct Auftragsende {
    void operator()(TaskRequest* r) const { r->destroy(); }
};

// The member element of the pass: in the reader's DOM, or at an index of the
// recording of its wrapper.
struct Mitgliedselement {
    XercesXML::DOMNode dom;
    XercesXML::Aufzeichnung const* aufzeichnung = nullptr;
    std::size_t index = XercesXML::Aufzeichnung::npos;

    bool isValid() const { return aufzeichnung != nullptr ? index != XercesXML::Aufzeichnung::npos : dom.isValid(); }
    std::string getNamespacePrefix() const
    {
        return aufzeichnung != nullptr ? XercesXML::transcodeFromXMLCh(aufzeichnung->Praefix(index).c_str())
                                       : dom.getNamespacePrefix();
    }
    std::string getNodeName() const
    {
        return aufzeichnung != nullptr ? XercesXML::transcodeFromXMLCh(aufzeichnung->LokalerName(index).c_str())
                                       : dom.getNodeName();
    }
};

// The value of the element's attribute of that namespace and local name, as
// the DOM would find it; null when it has none or an empty one.
XMLCh const* AttributwertNachNamespace(XercesXML::Aufzeichnung const& a, std::size_t element, std::string const& uri,
                                       std::string const& lokal)
{
    using Art = XercesXML::Aufzeichnung::Art;
    XMLCh const* wert = nullptr;
    for (std::size_t i = element + 1; i < a.Ereignisanzahl() && a.GibArt(i) == Art::Attribut; ++i) {
        std::string const qname = XercesXML::transcodeFromXMLCh(a.QName(i));
        std::size_t const doppelpunkt = qname.find(':');
        if (doppelpunkt == std::string::npos || qname.compare(doppelpunkt + 1, std::string::npos, lokal) != 0)
            continue;
        if (XercesXML::transcodeFromXMLCh(a.Uri(i)) == uri)
            wert = a.Wert(i);
    }
    return wert != nullptr && *wert != 0 ? wert : nullptr;
}

// The recording of a member wrapper whose member the adapter may read from it:
// one element of the wrapper's name. A member element of a GML namespace
// passes its attributes on to the GML elements inside it (srsDimension),
// which need its DOM above them.
// A name of ASCII characters compared in place, without transcoding the
// recording's text: every member is asked.
bool GleichAscii(XMLCh const* s, char const* ascii)
{
    if (s == nullptr)
        return *ascii == 0;
    for (; *ascii != 0; ++s, ++ascii)
        if (*s != static_cast<XMLCh>(static_cast<unsigned char>(*ascii)))
            return false;
    return *s == 0;
}

bool Aufgezeichnet(XercesXML::Aufzeichnung const& a, std::string const& mitglied)
{
    if (!a.IstRegelmaessig())
        return false;
    XMLCh const* lokal = a.QName(0);
    for (XMLCh const* z = lokal; *z != 0; ++z)
        if (*z == u':') {
            lokal = z + 1;
            break;
        }
    bool const ascii = std::all_of(mitglied.begin(), mitglied.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii ? !GleichAscii(lokal, mitglied.c_str()) : XercesXML::transcodeFromXMLCh(lokal) != mitglied)
        return false;
    std::size_t const element = a.ErstesKind(0);
    if (element == XercesXML::Aufzeichnung::npos)
        return true;
    XMLCh const* uri = a.Uri(element);
    return !GleichAscii(uri, Adaptername::kGml) && !GleichAscii(uri, Adaptername::kGml32);
}

} // namespace

Text XMLEingabeKonverter::LokaleIdVon(XercesXML::Aufzeichnung const& aufzeichnung, std::size_t element) const
{
    // The names in the order LokaleIdVon(DOMNode) tries them; the prefixed
    // ones made only when asked, as most members carry the first or second.
    Text const& gml = m_pAdapter->GibGmlIdAttribut();
    Text const& gml32 = m_pAdapter->GibGml32IdAttribut();
    auto wert = [&](Text const& name) -> XMLCh const* {
        if (name.size() == 0)
            return nullptr;
        XMLCh const* w = aufzeichnung.Attributwert(element, name.AlsString().c_str());
        return w != nullptr && *w != 0 ? w : nullptr;
    };
    XMLCh const* w = wert(gml);
    if (w == nullptr)
        w = wert(m_pAdapter->NameMitPrefix(ns_gml, gml));
    if (w == nullptr && gml32 != gml) {
        w = wert(gml32);
        if (w == nullptr)
            w = wert(m_pAdapter->NameMitPrefix(ns_gml, gml32));
    }
    // A member may bind GML to a prefix of its own, as the scan finds it.
    for (auto paar = IdAttributpaare().begin(); w == nullptr && paar != IdAttributpaare().end(); ++paar)
        w = AttributwertNachNamespace(aufzeichnung, element, paar->first, paar->second);
    return w != nullptr ? Text(XercesXML::transcodeFromXMLCh(w)) : Text();
}

void XMLEingabeKonverter::Initialisiere(XMLAdapter* adapter, Fachobjekt* objekt, XercesXML::DOMNode const& element,
                                        Datenbestand* bestand, XMLAdapter::Statistik* statistik,
                                        Objektartfilter const* filter)
{
    adapter->ObjektInitialisieren(objekt, element, bestand, statistik, filter, nullptr);
}

namespace {

// Recordings the workers have read, emptied with their memory kept, for the
// loading thread to record the next members into: a recording that went with
// a batch would otherwise grow its memory afresh for every member, and be
// freed on another thread than the one that made it. Shared by the pass and
// its batches, which hand recordings over a batch at a time.
class Aufzeichnungsvorrat {
public:
    // Recordings kept at most: a few batches' worth.
    static constexpr size_t kHoechstens = 1024;

    // Moves up to n recordings to the end of ziel.
    void Hole(std::vector<XercesXML::Aufzeichnung>& ziel, size_t n)
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        n = std::min(n, m_Vorrat.size());
        // A recording moved costs a few hundred instructions: not twice over
        // as the target grows.
        ziel.reserve(ziel.size() + n);
        std::move(m_Vorrat.end() - static_cast<std::ptrdiff_t>(n), m_Vorrat.end(), std::back_inserter(ziel));
        m_Vorrat.resize(m_Vorrat.size() - n);
    }
    // Takes the recordings of quelle (emptied already), as many as are kept.
    void Gib(std::vector<XercesXML::Aufzeichnung>& quelle)
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        m_Vorrat.reserve(kHoechstens);
        for (XercesXML::Aufzeichnung& a : quelle) {
            if (m_Vorrat.size() >= kHoechstens)
                break;
            m_Vorrat.push_back(std::move(a));
        }
    }

private:
    std::mutex m_Sperre;
    std::vector<XercesXML::Aufzeichnung> m_Vorrat;
};

// Gives the calling thread's heap room ahead for about that many bytes, once
// per thread. The C library grows a worker thread's heap a page at a time,
// each step a change of the mapping that stops every thread of the process (a
// quarter of a millisecond each on a virtual machine); blocks just below the
// size it maps on its own grow it in a few large steps instead, and once
// freed the room stays.
void HeapVorwaermen(std::size_t bytes)
{
    thread_local bool vorgewaermt = false;
    if (vorgewaermt)
        return;
    vorgewaermt = true;
    constexpr std::size_t kBlock = 96 * 1024;
    // Well inside one heap of the C library (64 MB).
    std::size_t const bloeckeAnzahl = std::min<std::size_t>(bytes, 32u << 20) / kBlock;
    std::vector<void*> bloecke;
    bloecke.reserve(bloeckeAnzahl);
    for (std::size_t i = 0; i < bloeckeAnzahl; ++i)
        if (void* block = std::malloc(kBlock))
            bloecke.push_back(block);
    for (auto block = bloecke.rbegin(); block != bloecke.rend(); ++block)
        std::free(*block);
}

} // namespace

// Fills a batch of objects on a worker thread, so that the SAX reader may go
// on building nodes meanwhile. The worker must be the only one to use the
// document its members lie in: either the SAX reader leaves the document it
// built them in to the batch, or the batch copies them into one of its own.
// One document and one hand-off per batch, not per member.
class XMLEingabeKonverter::Befuellungsauftrag : public TaskRequest {
public:
    // Members per request: enough to make the hand-off cheap (each wakes a
    // worker, which may cost the loading thread its time slice), few enough
    // to keep the workers busy to the end.
    static constexpr size_t kMitglieder = 256;

    // heapBytes: what a worker is likely to allocate for its share of the
    // members, given its heap ahead.
    Befuellungsauftrag(XMLAdapter* adapter, Datenbestand* bestand, XMLAdapter::Statistik* statistik,
                       Objektartfilter const* filter, std::shared_ptr<Aufzeichnungsvorrat> vorrat,
                       std::size_t heapBytes)
        : m_pAdapter(adapter), m_pBestand(bestand), m_pStatistik(statistik), m_pFilter(filter),
          m_pVorrat(std::move(vorrat)), m_nHeapBytes(heapBytes)
    {
        m_Mitglieder.reserve(kMitglieder);
    }
    // The member element for the object, as it lies in the reader's document.
    void Nimm(Fachobjekt* objekt, XercesXML::DOMNode const& element)
    {
        m_Mitglieder.emplace_back(objekt, element);
    }
    // The member element at that index of its wrapper's recording, which the
    // batch takes over (the caller's is left empty). The worker builds what
    // it reads through the DOM itself.
    void Nimm(Fachobjekt* objekt, XercesXML::Aufzeichnung& aufzeichnung, std::size_t element)
    {
        // Moved once, not swapped through a temporary: the loading thread
        // pays for every copy of a recording's heads.
        m_Mitglieder.emplace_back(objekt, std::move(aufzeichnung), element);
        // The caller records on into a used recording, fetched once per batch.
        if (!m_bErsatzGeholt && m_pVorrat != nullptr) {
            m_bErsatzGeholt = true;
            m_Ersatz.reserve(kMitglieder);
            m_pVorrat->Hole(m_Ersatz, kMitglieder);
        }
        if (!m_Ersatz.empty()) {
            aufzeichnung = std::move(m_Ersatz.back());
            m_Ersatz.pop_back();
        } else {
            aufzeichnung.Leere();
        }
    }
    // A recording a worker made of the member, taken over.
    void NimmAufzeichnung(Fachobjekt* objekt, XercesXML::Aufzeichnung&& aufzeichnung, std::size_t element)
    {
        m_Mitglieder.emplace_back(objekt, std::move(aufzeichnung), element);
    }
    // Replaces the members by copies in one document of the batch's own (the
    // caller holds the fill lock). The copy of the first member's wrapper is
    // the root the later wrappers' copies hang under, beside its element; the
    // adapter reads a member's element and its children only.
    void Kopiere()
    {
        for (Mitglied& m : m_Mitglieder) {
            if (!m.element.isValid())
                continue;
            XercesXML::DOMNode const huelle = m.element.getParentNode();
            XercesXML::DOMNode const kopie =
                m_Wurzel.isValid() ? m_Wurzel.appendCopyOf(huelle) : (m_Wurzel = huelle.copyToOwnDocument());
            m.element = kopie.getFirstElementChild();
        }
    }
    size_t GibAnzahl() const { return m_Mitglieder.size(); }
    int execute() override
    {
        // The elements of recorded members that are read through the DOM go
        // into a document of this worker's own.
        std::unique_ptr<XercesXML::NodeFactory> fabrik;
        HeapVorwaermen(m_nHeapBytes);
        // Ends before the request: what the run gives back is back when the pool is done.
        std::optional<XMLAdapter::Fuelllauf> lauf(std::in_place, *m_pAdapter);
        Einstellen();
        for (Mitglied& m : m_Mitglieder) {
            try {
                if (m.objekt) {
                    Fachobjekt* const objekt = *m.objekt;
                    // The parts of the member's geometry are this worker's
                    // until the member is done.
                    Eigenbereich eigene(m_pBestand);
                    if (m.element.isValid()) {
                        XMLEingabeKonverter::Initialisiere(m_pAdapter, objekt, m.element, m_pBestand,
                                                           m_pStatistik, m_pFilter);
                    } else {
                        if (fabrik == nullptr)
                            fabrik = std::make_unique<XercesXML::NodeFactory>(nullptr);
                        m_pAdapter->ObjektInitialisieren(objekt, m.aufzeichnung, m.index, *fabrik, m_pBestand,
                                                         m_pStatistik, m_pFilter);
                    }
                }
            } catch (InitializationError const& e) {
                // A member that fails is reported as the loading thread reports
                // it, and the batch goes on.
                Umgebung::Meldung(e.GibMeldungstext(), e.GibSchwere(), M::kSchluesselInit);
            } catch (XercesXML::Exception const& e) {
                HalteAusnahme(e);
                break;
            } catch (Ausnahme const& a) {
                HalteAusnahme(a);
                break;
            } catch (structured_exception const& e) {
                HalteAusnahme(AbbruchFehler(Text(e.what()), at_FatalerFehler, mt_fehler, nullptr));
                break;
            }
            m.objekt.reset();
        }
        lauf.reset();
        // The recordings go back for the loading thread to use again, with
        // those the batch fetched and did not need.
        if (m_pVorrat != nullptr) {
            m_Ersatz.reserve(m_Ersatz.size() + m_Mitglieder.size());
            for (Mitglied& m : m_Mitglieder)
                if (!m.aufzeichnung.IstLeer()) {
                    m.aufzeichnung.Leere();
                    m_Ersatz.push_back(std::move(m.aufzeichnung));
                }
            m_pVorrat->Gib(m_Ersatz);
            m_Ersatz.clear();
        }
        // The handles go on this thread, which alone uses the batch's document.
        m_Mitglieder.clear();
        m_Wurzel = XercesXML::DOMNode();
        fabrik.reset();
        finished();
        return 0;
    }
    void destroy() override { delete this; }
    void check() override {}
    int cycles() const override { return 10000; }

private:
    // Enters the batch's objects into its dataset in one hold of the dataset
    // section, in document order. One by one, the workers' entries cross:
    // each then walks the whole tree of its type instead of going on from the
    // one entered before, and waits for the section besides. Only objects in
    // no dataset yet (the scan's): any other move is left to the fill, as is
    // an object that fails to enter, whose fill then reports it as it would.
    void Einstellen()
    {
        if (m_pBestand == nullptr)
            return;
        LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Befuellung");
        for (Mitglied& m : m_Mitglieder) {
            if (!m.objekt || (*m.objekt)->GibDatenbestand() != nullptr)
                continue;
            Fachobjekt* const objekt = *m.objekt;
            try {
                m_pBestand->Verschiebe(objekt);
            } catch (Ausnahme const&) {
            }
        }
    }

public:
    // A run of members by their places, made ready on a worker thread for the
    // loading thread: each recorded alone, its version and identifier read, so
    // that the loading thread only looks its object up and decides, in
    // document order.
    struct Vorbereitung {
        struct Mitglied {
            std::size_t index = XercesXML::Aufzeichnung::npos; // its element in the recording
            bool kaputt = false;         // the bytes there are no longer the member of pass 1
            bool eigeneVersion = false;  // the element belongs to the version being filled
            Text id;
            Text name;
        };
        std::size_t erste = 0; // the place of the first member
        std::vector<Mitglied> mitglieder;
        std::vector<XercesXML::Aufzeichnung> aufzeichnungen;

        void Melde()
        {
            std::lock_guard<std::mutex> sperre(m_Sperre);
            m_bFertig = true;
            m_Fertig.notify_all();
        }
        void Warte()
        {
            std::unique_lock<std::mutex> sperre(m_Sperre);
            m_Fertig.wait(sperre, [this] { return m_bFertig; });
        }

    private:
        std::mutex m_Sperre;
        std::condition_variable m_Fertig;
        bool m_bFertig = false;
    };

    class Vorbereiter : public TaskRequest {
    public:
        Vorbereiter(XMLEingabeKonverter* konverter, std::shared_ptr<Vorbereitung> ziel,
                    std::shared_ptr<XercesXML::Mitgliedsstellen const> stellen,
                    std::shared_ptr<XercesXML::Vorabscanner const> scanner, std::string mitglied,
                    std::shared_ptr<Aufzeichnungsvorrat> vorrat, std::size_t heapBytes)
            : m_pKonverter(konverter), m_pZiel(std::move(ziel)), m_pStellen(std::move(stellen)),
              m_pScanner(std::move(scanner)), m_strMitglied(std::move(mitglied)), m_pVorrat(std::move(vorrat)),
              m_nHeapBytes(heapBytes)
        {
        }
        int execute() override
        {
            Vorbereitung& v = *m_pZiel;
            try {
                Bereite(v);
            } catch (...) {
                // Whatever failed: the loading thread reads the rest of the
                // members itself.
                for (std::size_t j = m_nBereit; j < v.mitglieder.size(); ++j)
                    v.mitglieder[j].kaputt = true;
            }
            v.Melde();
            m_pZiel.reset();
            finished();
            return 0;
        }
        void destroy() override
        {
            // A request the pool drops unrun still lets the loading thread on,
            // which then reads these members itself instead of passing them over.
            if (m_pZiel != nullptr) {
                for (Vorbereitung::Mitglied& m : m_pZiel->mitglieder)
                    m.kaputt = true;
                m_pZiel->Melde();
            }
            delete this;
        }
        void check() override {}
        int cycles() const override { return 10000; }

    private:
        void Bereite(Vorbereitung& v)
        {
            HeapVorwaermen(m_nHeapBytes);
            std::size_t const anzahl = v.mitglieder.size();
            v.aufzeichnungen.reserve(anzahl);
            if (m_pVorrat != nullptr)
                m_pVorrat->Hole(v.aufzeichnungen, anzahl);
            v.aufzeichnungen.resize(anzahl);
            XercesXML::Vorabscanner::Ausschnitt ausschnitt(*m_pScanner);
            XercesXML::Vorabaufzeichner aufzeichner(*m_pScanner, m_strMitglied);
            XMLEingabeKonverter& k = *m_pKonverter;
            // Most members repeat the prefix and the name of the one before:
            // each is transcoded and looked up once while it repeats.
            std::u16string praefixVorher, nameVorher;
            bool eigeneVorher = false, praefixGesehen = false;
            Text nameVorherText;
            for (std::size_t i = 0; i < anzahl; m_nBereit = ++i) {
                Vorbereitung::Mitglied& m = v.mitglieder[i];
                XercesXML::Aufzeichnung& a = v.aufzeichnungen[i];
                if (!aufzeichner.Zeichne(ausschnitt, *m_pStellen, v.erste + i, a) || !Aufgezeichnet(a, m_strMitglied)) {
                    for (std::size_t j = i; j < anzahl; ++j)
                        v.mitglieder[j].kaputt = true;
                    return;
                }
                m.index = a.ErstesKind(0);
                if (m.index == XercesXML::Aufzeichnung::npos)
                    continue;
                std::u16string_view const qname(a.QName(m.index));
                std::size_t const doppelpunkt = qname.find(u':');
                std::u16string_view const praefix =
                    doppelpunkt == std::u16string_view::npos ? std::u16string_view() : qname.substr(0, doppelpunkt);
                std::u16string_view const name =
                    doppelpunkt == std::u16string_view::npos ? qname : qname.substr(doppelpunkt + 1);
                if (!praefixGesehen || praefix != praefixVorher) {
                    praefixGesehen = true;
                    praefixVorher = praefix;
                    Version const* eigene =
                        k.GibMitgliedsversion(Text(XercesXML::transcodeFromXMLCh(praefixVorher.c_str())));
                    eigeneVorher = eigene != nullptr && *eigene == k.m_Version;
                }
                m.eigeneVersion = eigeneVorher;
                if (!m.eigeneVersion)
                    continue;
                m.id = k.LokaleIdVon(a, m.index);
                if (nameVorher.empty() || name != nameVorher) {
                    nameVorher = name;
                    nameVorherText = Text(XercesXML::transcodeFromXMLCh(nameVorher.c_str()));
                }
                m.name = nameVorherText;
            }
        }

        XMLEingabeKonverter* m_pKonverter;
        std::shared_ptr<Vorbereitung> m_pZiel;
        std::shared_ptr<XercesXML::Mitgliedsstellen const> m_pStellen;
        std::shared_ptr<XercesXML::Vorabscanner const> m_pScanner;
        std::string const m_strMitglied;
        std::shared_ptr<Aufzeichnungsvorrat> m_pVorrat;
        std::size_t m_nHeapBytes;
        std::size_t m_nBereit = 0; // the members made ready so far
    };

private:
    struct Mitglied {
        Mitglied(Fachobjekt* o, XercesXML::DOMNode const& e) : objekt(o), element(e), index(0) {}
        Mitglied(Fachobjekt* o, XercesXML::Aufzeichnung&& a, std::size_t i)
            : objekt(o), aufzeichnung(std::move(a)), index(i)
        {
        }
        // Held in memory from the loading thread's choice to the member's
        // end: the worker reaches it without asking the page store, whose
        // lock every worker takes for each handle it turns into an object.
        std::optional<FixMe> objekt;
        // Either the element in a DOM, or its recording.
        XercesXML::DOMNode element;
        XercesXML::Aufzeichnung aufzeichnung;
        std::size_t index;
    };
    XMLAdapter* m_pAdapter;
    Datenbestand* m_pBestand;
    XMLAdapter::Statistik* m_pStatistik;
    Objektartfilter const* m_pFilter;
    XercesXML::DOMNode m_Wurzel;
    std::vector<Mitglied> m_Mitglieder;
    std::shared_ptr<Aufzeichnungsvorrat> m_pVorrat;
    std::size_t m_nHeapBytes;
    // Used recordings not yet given to the caller.
    std::vector<XercesXML::Aufzeichnung> m_Ersatz;
    bool m_bErsatzGeholt = false;
};

bool XMLEingabeKonverter::MerkeMitglied(uint64_t nummer)
{
    if (m_vecMitglieder.empty() || nummer > m_vecMitglieder.back()) {
        m_vecMitglieder.push_back(nummer);
        return true;
    }
    // Every number out of order is below the vector's last one at its entry,
    // so one above it is new.
    if (std::binary_search(m_vecMitglieder.begin(), m_vecMitglieder.end(), nummer))
        return false;
    return m_setMitgliederAusserReihe.insert(nummer).second;
}

bool XMLEingabeKonverter::IstMitglied(uint64_t nummer) const
{
    return std::binary_search(m_vecMitglieder.begin(), m_vecMitglieder.end(), nummer) ||
        (!m_setMitgliederAusserReihe.empty() && m_setMitgliederAusserReihe.count(nummer) != 0);
}

void XMLEingabeKonverter::VergissMitglieder()
{
    std::vector<uint64_t>().swap(m_vecMitglieder);
    m_setMitgliederAusserReihe.clear();
}

Fachobjekt* XMLEingabeKonverter::InEigenerVersion(Fachobjekt* objekt, Text const& id)
{
    if (objekt == nullptr || objekt->GibVersion() == nullptr || *objekt->GibVersion() == m_Version)
        return objekt;
    // The identifier scan sees no prefixes: it makes every member in the version
    // it scans first. Such an object is still empty and in no dataset; its
    // member gets one of its own version under the same identifier.
    Fachobjekt* neu = m_pAdapter->ObjektErzeugen(objekt->GibObjektartname(), nullptr, nullptr, nullptr,
                                                 m_pFilterIgnorieren, true);
    if (neu == nullptr)
        return objekt;
    m_pAdapter->LokaleXmlIdSetzen(neu, id, true);
    if (m_bLokaleIdAlsObjektId)
        neu->SetzeObjektId(id);
    if (objekt->GibDatenbestand() == nullptr)
        objekt->Vernichte();
    return neu;
}

// One run of pass 3: the pool and its batches, the progress, the user's
// cancel and what the members of all versions share; the stages run in a
// fixed order (Fuehre): the pool and the run's frame, then each version's
// members, one Versionsfuellung each. Lives on the stack of Befuellen. The
// stages and the steps of each member are defined inline: compiled into
// their caller, they cost the member walk no more than one function did.
struct XMLEingabeKonverter::Befuellungslauf {
    Befuellungslauf(XMLEingabeKonverter& konverter, Datenbestand*& aktuell, unsigned int mitglieder,
                    XercesXML::DOMNode const* wurzel);

    // The stages in their order; false when the user cancelled.
    bool Fuehre();

    // ------------------------------------------------------------ stages
    // The pool (when threads are on) with its report, the recordings' store,
    // the progress step and, where the earlier passes walked the whole input
    // with the pre-scanner, the scanner the members are recorded from.
    void Beginne();

    // ------------------------------------------------------------ what the versions share
    // The scope of one member: its failure is reported, and the pass goes on.
    template <class F>
    void ImMitglied(F&& arbeit);
    // The object the member's identifier names, in the version being filled
    // (ausTabelle: found there), or null; the identifier is the last one read.
    Fachobjekt* ObjektZuKennung(Text const& id, bool& ausTabelle);
    // The object of a member whose id names none; null when the version has
    // no such type.
    Fachobjekt* ErzeugeFehlendes(Text const& name);
    // A second member under an id fills no object twice (nor on two worker
    // threads at once): false for it, with the warning.
    bool ErsterUnterId(uint64_t nummer, Text const& id);
    // The batch being collected for the next request of the pool, begun when
    // there is none.
    Befuellungsauftrag& Stapel();
    // Hands the batch to the pool. Called when the loading thread holds no
    // handle of its own into the reader's document any more.
    void GibStapelAb();
    bool StapelVoll() const
    {
        return stapel != nullptr && stapel->GibAnzahl() >= Befuellungsauftrag::kMitglieder;
    }
    void SchreiteFort();
    // The user's cancel: the pool's requests are dropped and the pass ends.
    void BrichAb();

    // ------------------------------------------------------------ the run's inputs
    XMLEingabeKonverter& m_K;
    Datenbestand*& m_rAktuell;
    unsigned int const m_nMitglieder;
    XercesXML::DOMNode const* const m_pWurzel;
    // The pool's threads; none without multithreading.
    unsigned int const m_nFaeden;

    // ------------------------------------------------------------ the run's state
    // Before the pool: it ends first.
    Nebenlaeufigkeit const m_Nebenlaeufig;
    std::unique_ptr<TaskControl, Vernichter> steuerung;
    Sync::CriticalRegion fuellsperre;
    // A worker's heap grows by some 500 bytes per member it fills (a point or
    // a line with its parts, measured), and by at least one batch's.
    std::size_t heapBytes = 0;
    std::shared_ptr<Aufzeichnungsvorrat> vorrat;
    std::unique_ptr<Befuellungsauftrag, Auftragsende> stapel;
    double schritt = 0.0;
    double akku = 0.0;
    // The members of a version after which the SAX reader's memory is given
    // back (and the counts of those releases).
    uint64_t block = 0;
    unsigned int freigaben = 0;
    // One recording for every member, its memory kept from one to the next
    // unless a worker takes it; the elements of a member read through the
    // DOM are built by a factory of the pass's own.
    XercesXML::Aufzeichnung aufzeichnung;
    std::unique_ptr<XercesXML::NodeFactory> fabrik;
    // Where the earlier passes walked the whole input with the pre-scanner,
    // the members are recorded from its bytes as the SAX reader records them.
    // Shared with the workers that record from it.
    std::shared_ptr<XercesXML::Vorabscanner const> scanner;
};

// The members of one version in one run of pass 3: the stages run in a fixed
// order (Fuehre): the version and its dataset, the members the workers
// record by their places, the walk over the members from the SAX reader or
// the DOM, and the version's end. Lives on the stack for one version.
struct XMLEingabeKonverter::Versionsfuellung {
    using Vorbereitung = Befuellungsauftrag::Vorbereitung;

    Versionsfuellung(Befuellungslauf& lauf, Text const& praefix, Version const* version);

    // The stages in their order; false when the user cancelled.
    bool Fuehre();

    // ------------------------------------------------------------ stages
    // The version the reader's, its dataset the current one; the member
    // element's name, and how members are recorded.
    void Beginne();
    // The first member: in the SAX mode after those the workers took by their
    // places, in the DOM mode the first of the root. False: cancelled.
    bool Erstes();
    // Each member in document order. False: cancelled.
    bool Mitglieder();
    // The last batch and the pool's end with its report; the clean-up.
    void Schliesse();

    // ------------------------------------------------------------ members by places
    // Where pass 1 kept the places of the members, workers record them and
    // read their identifiers, a run at a time; the loading thread looks their
    // objects up and decides in document order, and hands the recordings on
    // to be filled. 0: every member taken; 1: cancelled; 2: the bytes
    // changed, the SAX reader goes on after the members taken.
    int NachStellen();
    // Requests runs ahead: enough that the loading thread seldom waits.
    void FuelleFenster(std::deque<std::shared_ptr<Vorbereitung>>& fenster, std::size_t& naechste);
    // Member j of the run: its object into the batch.
    void NimmVorbereitetes(Vorbereitung& v, std::size_t j);
    // The recordings of members that were not handed on go back for the next
    // runs; the document's bytes up to the run's end, a few megabytes at a
    // time.
    void GibZurueck(Vorbereitung& v, std::size_t& freiBis);

    // ------------------------------------------------------------ the member walk
    // The member at hand: its object filled here, or handed to the batch.
    void NimmMitglied();
    // The member's object filled on the loading thread.
    void Fuelle(Fachobjekt* objekt, Mitgliedselement const& element);
    // The member's object into the batch.
    void GibWeiter(Fachobjekt* objekt, Mitgliedselement const& element, Text const& name);
    // The next member; after a block of members the reader's memory is given
    // back and the SAX reader starts again after the last member.
    void Naechstes();
    // After a block of members: the batch and the pool's requests done, the
    // count begun again.
    void GibSpeicherFrei();
    // Records the next member (mitName: the first, by the member element's
    // name); false at the end.
    bool ZeichneAuf(bool mitName);
    // The next member element (mitName: the first); empty when it was
    // recorded (aufgezeichnet) or at the end.
    XercesXML::DOMNode Hole(bool mitName);

    // ------------------------------------------------------------ the version's inputs
    Befuellungslauf& m_Lauf;
    XMLEingabeKonverter& m_K;
    Text const& m_Praefix;
    Version const* const m_pVersion;

    // ------------------------------------------------------------ the version's state
    // Members taken, and objects the loading thread made, since the last
    // block.
    uint64_t k = 0;
    std::string mitglied;
    XercesXML::DOMNode knoten;
    // Each member is recorded, not built: the adapter reads its plain values
    // from the recording and builds only the elements it reads through the
    // DOM; a worker gets the recording itself. A recording of any other shape
    // is built whole.
    bool aufzeichnen = false;
    bool aufgezeichnet = false;
    std::optional<XercesXML::Vorabaufzeichner> vorab;
    // The members the workers took by place, when the SAX reader goes on
    // after them.
    std::size_t ueberspringen = 0;
    std::shared_ptr<XercesXML::Mitgliedsstellen const> stellen;
};

bool XMLEingabeKonverter::Befuellen(Datenbestand*& aktuell, std::string const& mitgliedVorher,
                                    unsigned int mitglieder, XercesXML::DOMNode const* wurzel)
{
    (void)mitgliedVorher;
    Befuellungslauf lauf(*this, aktuell, mitglieder, wurzel);
    return lauf.Fuehre();
}

// ------------------------------------------------------------------ the run

inline XMLEingabeKonverter::Befuellungslauf::Befuellungslauf(XMLEingabeKonverter& konverter,
                                                             Datenbestand*& aktuell, unsigned int mitglieder,
                                                             XercesXML::DOMNode const* wurzel)
    : m_K(konverter),
      m_rAktuell(aktuell),
      m_nMitglieder(mitglieder),
      m_pWurzel(wurzel),
      m_nFaeden(std::min(Umgebung::m_nNumThreads.load(), Umgebung::m_nMaxThreads.load())),
      m_Nebenlaeufig(konverter.m_bMultithreading && m_nFaeden > 0)
{
}

inline bool XMLEingabeKonverter::Befuellungslauf::Fuehre()
{
    Beginne();
    for (auto const& [praefix, version] : m_K.m_mapVersionen) {
        if (version == nullptr || !m_K.IstErsterPraefix(praefix, *version))
            continue;
        Versionsfuellung fuellung(*this, praefix, version);
        if (!fuellung.Fuehre())
            return false;
    }
    return true;
}

inline void XMLEingabeKonverter::Befuellungslauf::Beginne()
{
    unsigned int const n = m_nFaeden;
    if (m_K.m_bMultithreading && n > 0)
        steuerung.reset(TaskControl::Erzeuge(20, static_cast<int>(n), static_cast<int>(n), 0, true));
    if (steuerung != nullptr) {
        Sync::EnableLocking(true);
        m_K.Fehler(Datum::Zeitstempel() + Text(M::kStarteBefuellung) + Text(M::kBefuellungPool) +
                       AlsText(static_cast<int>(n)) + Text(M::kBefuellungThreads) +
                       AlsText(number_of_processors()) + Text(M::kKerneImSystem),
                   mt_info);
    } else {
        m_K.Fehler(Datum::Zeitstempel() + Text(M::kStarteBefuellung) + Text(M::kPunkteDrei), mt_info);
    }
    heapBytes = n > 0
        ? std::max<std::size_t>(std::size_t{m_nMitglieder} / n, Befuellungsauftrag::kMitglieder) * 768
        : 0;
    vorrat = std::make_shared<Aufzeichnungsvorrat>();
    schritt = 68.5 / (m_nMitglieder != 0 ? m_nMitglieder : 1);
    Status(Text(M::kDritter));
    block = static_cast<uint64_t>(m_K.m_nBlockgroesse > 0 ? m_K.m_nBlockgroesse : 100000) * 15;
    if (m_K.m_bSAX && XMLAdapter::s_bAufgezeichnetFuellen && m_K.m_bVorabGanz)
        scanner = m_K.GibVorabscanner();
}

template <class F>
void XMLEingabeKonverter::Befuellungslauf::ImMitglied(F&& arbeit)
{
    try {
        arbeit();
    } catch (XercesXML::Exception const& e) {
        Text const text(XercesXML::Meldungszeile(e));
        Umgebung::Melde(-1, text, mt_fehler, pt_meldungen);
        if (m_K.m_strFehlergrund.size() == 0)
            m_K.m_strFehlergrund = text;
    } catch (InitializationError const& e) {
        Umgebung::Meldung(e.GibMeldungstext(), e.GibSchwere(), M::kSchluesselInit);
    }
}

inline Fachobjekt* XMLEingabeKonverter::Befuellungslauf::ObjektZuKennung(Text const& id, bool& ausTabelle)
{
    if (id.size() == 0)
        return nullptr;
    m_K.m_strLetzteId = id;
    Fachobjekt* objekt = m_K.InEigenerVersion(m_K.m_pAdapter->ObjektNachLokalerIdSuchen(id), id);
    ausTabelle = objekt != nullptr;
    return objekt;
}

Fachobjekt* XMLEingabeKonverter::Befuellungslauf::ErzeugeFehlendes(Text const& name)
{
    try {
        return m_K.m_pAdapter->ObjektErzeugen(name, nullptr, nullptr, &m_K.m_mapStatistik,
                                              m_K.m_pFilterIgnorieren, true);
    } catch (NichtInVIAKATVersion const&) {
        m_K.Fehler(Text(M::kZurObjektart) + name + Text(M::kInVersion) + m_K.m_Version.GibText(false) +
                       Text(M::kKeinObjekt),
                   mt_fehler);
        return nullptr;
    }
}

inline bool XMLEingabeKonverter::Befuellungslauf::ErsterUnterId(uint64_t nummer, Text const& id)
{
    if (m_K.MerkeMitglied(nummer))
        return true;
    m_K.Fehler(Text(M::kMitgliedMehrfachVorn) + id + Text(M::kMitgliedMehrfachHinten), mt_warnung);
    return false;
}

XMLEingabeKonverter::Befuellungsauftrag& XMLEingabeKonverter::Befuellungslauf::Stapel()
{
    if (stapel == nullptr)
        stapel.reset(new Befuellungsauftrag(m_K.m_pAdapter, m_rAktuell, &m_K.m_mapStatistik,
                                            m_K.m_pFilterIgnorieren, vorrat, heapBytes));
    return *stapel;
}

void XMLEingabeKonverter::Befuellungslauf::GibStapelAb()
{
    if (stapel != nullptr && stapel->GibAnzahl() != 0) {
        {
            Sync::RegionLock sperre(&fuellsperre);
            if (!m_K.m_bSAX || !m_K.m_pSAXReader->releaseNodeDocument())
                stapel->Kopiere();
        }
        steuerung->Verarbeite(stapel.release());
        steuerung->PruefeStatus();
    }
    stapel.reset();
}

inline void XMLEingabeKonverter::Befuellungslauf::SchreiteFort()
{
    akku += schritt;
    while (akku >= 1.0) {
        ++m_K.m_nFortschritt;
        Umgebung::Fortschrittsmeldung(m_K.m_nFortschritt, ft_schritt);
        akku -= 1.0;
    }
}

void XMLEingabeKonverter::Befuellungslauf::BrichAb()
{
    m_K.Fehler(Text(M::kAbbruchBenutzer), mt_warnung);
    stapel.reset();
    if (steuerung != nullptr)
        steuerung->Beende(true);
    m_K.m_bErsetzteBehalten = false;
    Fadenanzeige(Text());
    m_K.m_pEingabe->Schliesse();
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    m_K.m_bAbgebrochen = true;
    m_K.m_strLadefehler = Text(M::kAbbruchBenutzer);
}

// ------------------------------------------------------------------ one version

inline XMLEingabeKonverter::Versionsfuellung::Versionsfuellung(Befuellungslauf& lauf, Text const& praefix,
                                                               Version const* version)
    : m_Lauf(lauf), m_K(lauf.m_K), m_Praefix(praefix), m_pVersion(version)
{
}

inline bool XMLEingabeKonverter::Versionsfuellung::Fuehre()
{
    Beginne();
    if (!Erstes() || !Mitglieder())
        return false;
    Schliesse();
    return true;
}

inline void XMLEingabeKonverter::Versionsfuellung::Beginne()
{
    m_K.WechsleVersion(*m_pVersion);
    m_Lauf.m_rAktuell = m_K.GibDatenbestand(m_K.GibNamespace(m_pVersion), true);
    // What the symbol treatment replaces goes with the clean-up at the end.
    m_K.m_bErsetzteBehalten = true;
    mitglied = Mitgliedsname(*m_pVersion);
    aufzeichnen = m_K.m_bSAX && XMLAdapter::s_bAufgezeichnetFuellen;
    if (m_Lauf.scanner != nullptr)
        vorab.emplace(*m_Lauf.scanner, mitglied);
    if (m_Lauf.steuerung != nullptr && aufzeichnen && vorab && m_K.m_pVorabfunde != nullptr) {
        auto const fund = m_K.m_pVorabfunde->versionen.find(m_Praefix.AlsString());
        if (fund != m_K.m_pVorabfunde->versionen.end())
            stellen = fund->second.stellen;
    }
}

inline bool XMLEingabeKonverter::Versionsfuellung::Erstes()
{
    if (!m_K.m_bSAX) {
        if (m_Lauf.m_pWurzel != nullptr)
            knoten = m_Lauf.m_pWurzel->findFirstNodeByName(mitglied);
        return true;
    }
    m_K.resetSAXReader(Text(), Text());
    m_K.m_strLetzteId.clear();
    bool genommen = false;
    if (stellen != nullptr) {
        int const ausgang = NachStellen();
        if (ausgang == 1) {
            m_Lauf.BrichAb();
            return false;
        }
        genommen = ausgang == 0;
        vorab.reset();
    }
    if (!genommen)
        knoten = Hole(true);
    return true;
}

inline bool XMLEingabeKonverter::Versionsfuellung::Mitglieder()
{
    while (aufgezeichnet || knoten.isValid()) {
        if (aufgezeichnet || knoten.getNodeName() == mitglied)
            m_Lauf.ImMitglied([this]() { NimmMitglied(); });
        if (Umgebung::AbbruchstatusErfragen()) {
            m_Lauf.BrichAb();
            return false;
        }
        m_Lauf.SchreiteFort();
        if (m_Lauf.StapelVoll()) {
            // The SAX reader's document may go with the batch only when the
            // loading thread holds no handle into it; the DOM of the whole
            // document stays, and the batch copies from it.
            if (m_K.m_bSAX)
                knoten = XercesXML::DOMNode();
            m_Lauf.GibStapelAb();
        }
        Naechstes();
    }
    return true;
}

inline void XMLEingabeKonverter::Versionsfuellung::Schliesse()
{
    TaskControl* const steuerung = m_Lauf.steuerung.get();
    if (steuerung != nullptr) {
        m_Lauf.GibStapelAb();
        steuerung->Beende(false);
    }
    m_K.m_bErsetzteBehalten = false;
    Fadenanzeige(Text());
    if (steuerung != nullptr) {
        // A request that failed after the last poll is reported as well.
        try {
            steuerung->PruefeStatus();
        } catch (InitializationError const& e) {
            Umgebung::Meldung(e.GibMeldungstext(), e.GibSchwere(), M::kSchluesselInit);
        }
    }

    Status(Text(M::kNachbearbeitung));
    m_K.Fehler(Datum::Zeitstempel() + Text(M::kStarteNachbearbeitung), mt_info);
    if (m_K.m_pFilterSymbol != nullptr)
        Status(Text(M::kSymbolisch));
    if (!m_K.Aufraeumen(m_Lauf.m_rAktuell, m_K.m_pFilterSymbol))
        m_K.Fehler(Text(M::kNichtAlle), mt_info);
}

// ------------------------------------------------------------------ members by places

inline int XMLEingabeKonverter::Versionsfuellung::NachStellen()
{
    std::size_t naechste = 0;
    std::deque<std::shared_ptr<Vorbereitung>> fenster;
    std::size_t freiBis = 0;
    FuelleFenster(fenster, naechste);
    while (!fenster.empty()) {
        std::shared_ptr<Vorbereitung> const v = std::move(fenster.front());
        fenster.pop_front();
        v->Warte();
        for (std::size_t j = 0; j < v->mitglieder.size(); ++j) {
            if (v->mitglieder[j].kaputt) {
                ueberspringen = v->erste + j;
                m_Lauf.GibStapelAb();
                return 2;
            }
            m_Lauf.ImMitglied([&]() { NimmVorbereitetes(*v, j); });
            if (Umgebung::AbbruchstatusErfragen())
                return 1;
            m_Lauf.SchreiteFort();
            if (m_Lauf.StapelVoll())
                m_Lauf.GibStapelAb();
            if (k >= m_Lauf.block) {
                GibSpeicherFrei();
                Status(Text(M::kDritter));
            }
        }
        GibZurueck(*v, freiBis);
        FuelleFenster(fenster, naechste);
    }
    return 0;
}

void XMLEingabeKonverter::Versionsfuellung::FuelleFenster(std::deque<std::shared_ptr<Vorbereitung>>& fenster,
                                                          std::size_t& naechste)
{
    std::size_t const anzahl = stellen->stellen.size();
    std::size_t const voraus = 2 * static_cast<std::size_t>(m_Lauf.m_nFaeden) + 2;
    while (fenster.size() < voraus && naechste < anzahl) {
        auto v = std::make_shared<Vorbereitung>();
        v->erste = naechste;
        v->mitglieder.resize(std::min(Befuellungsauftrag::kMitglieder, anzahl - naechste));
        naechste += v->mitglieder.size();
        fenster.push_back(v);
        auto* auftrag = new Befuellungsauftrag::Vorbereiter(&m_K, v, stellen, m_Lauf.scanner, mitglied,
                                                            m_Lauf.vorrat, m_Lauf.heapBytes);
        try {
            m_Lauf.steuerung->Verarbeite(auftrag);
        } catch (...) {
            // Not taken by the pool: still the caller's.
            auftrag->destroy();
            throw;
        }
    }
}

inline void XMLEingabeKonverter::Versionsfuellung::NimmVorbereitetes(Vorbereitung& v, std::size_t j)
{
    Vorbereitung::Mitglied& m = v.mitglieder[j];
    if (m.index == XercesXML::Aufzeichnung::npos || !m.eigeneVersion)
        return;
    bool ausTabelle = false;
    Fachobjekt* objekt = m_Lauf.ObjektZuKennung(m.id, ausTabelle);
    if (objekt == nullptr && m.name.size() != 0)
        objekt = m_Lauf.ErzeugeFehlendes(m.name);
    if (objekt == nullptr || !m_Lauf.ErsterUnterId(objekt->GibIdentifizierer(), m.id))
        return;
    ++k;
    FixMe halt(objekt);
    if (ausTabelle && objekt->GibDatenbestand() == nullptr)
        ++m_K.m_nOhneBestandGefuellt;
    m_Lauf.Stapel().NimmAufzeichnung(objekt, std::move(v.aufzeichnungen[j]), m.index);
    if (Umgebung::m_bShowMultithreading)
        Fadenanzeige(AlsText(static_cast<unsigned>(m_Lauf.steuerung->GibAnzahl())) +
                     Umgebung::GibZeilenumbruch() + m.name);
}

inline void XMLEingabeKonverter::Versionsfuellung::GibZurueck(Vorbereitung& v, std::size_t& freiBis)
{
    std::vector<XercesXML::Aufzeichnung> zurueck;
    for (XercesXML::Aufzeichnung& a : v.aufzeichnungen)
        if (!a.IstLeer()) {
            a.Leere();
            zurueck.push_back(std::move(a));
        }
    if (!zurueck.empty())
        m_Lauf.vorrat->Gib(zurueck);
    // No worker reads the document before the end of this run any more.
    XercesXML::Mitgliedsstellen::Stelle const& letzte = stellen->stellen[v.erste + v.mitglieder.size() - 1];
    std::size_t const bis = static_cast<std::size_t>(letzte.anfang) + letzte.laenge;
    // A few megabytes at a time: each call stops every thread of the process.
    if (bis - freiBis >= (std::size_t(4) << 20)) {
        m_Lauf.scanner->GibZurueck(freiBis, bis);
        freiBis = bis;
    }
}

// ------------------------------------------------------------------ the member walk

inline void XMLEingabeKonverter::Versionsfuellung::NimmMitglied()
{
    Mitgliedselement element;
    if (aufgezeichnet) {
        element.aufzeichnung = &m_Lauf.aufzeichnung;
        element.index = m_Lauf.aufzeichnung.ErstesKind(0);
    } else {
        element.dom = knoten.getFirstElementChild();
    }
    if (!element.isValid())
        return;
    Version const* eigene = m_K.GibMitgliedsversion(Text(element.getNamespacePrefix()));
    if (eigene == nullptr || !(*eigene == m_K.m_Version))
        return;
    Text const id =
        aufgezeichnet ? m_K.LokaleIdVon(m_Lauf.aufzeichnung, element.index) : m_K.LokaleIdVon(element.dom);
    bool ausTabelle = false;
    Fachobjekt* objekt = m_Lauf.ObjektZuKennung(id, ausTabelle);
    Text const name(element.getNodeName());
    if (objekt == nullptr && name.size() != 0)
        objekt = m_Lauf.ErzeugeFehlendes(name);
    if (objekt == nullptr || !m_Lauf.ErsterUnterId(objekt->GibIdentifizierer(), id))
        return;
    ++k;
    FixMe halt(objekt);
    if (ausTabelle && objekt->GibDatenbestand() == nullptr)
        ++m_K.m_nOhneBestandGefuellt;
    if (m_Lauf.steuerung != nullptr)
        GibWeiter(objekt, element, name);
    else
        Fuelle(objekt, element);
}

inline void XMLEingabeKonverter::Versionsfuellung::Fuelle(Fachobjekt* objekt, Mitgliedselement const& element)
{
    Datenbestand* const aktuell = m_Lauf.m_rAktuell;
    unsigned int const vorher = aktuell != nullptr ? aktuell->GibAnzahl() : 0;
    if (aufgezeichnet) {
        if (m_Lauf.fabrik == nullptr)
            m_Lauf.fabrik = std::make_unique<XercesXML::NodeFactory>(m_K.m_pSAXReader);
        m_K.m_pAdapter->ObjektInitialisieren(objekt, m_Lauf.aufzeichnung, element.index, *m_Lauf.fabrik,
                                             aktuell, &m_K.m_mapStatistik, m_K.m_pFilterIgnorieren);
    } else {
        m_K.m_pAdapter->ObjektInitialisieren(objekt, element.dom, aktuell, &m_K.m_mapStatistik,
                                             m_K.m_pFilterIgnorieren, nullptr);
    }
    unsigned int const danach = aktuell != nullptr ? aktuell->GibAnzahl() : 0;
    if (danach > vorher)
        k += danach - vorher;
}

inline void XMLEingabeKonverter::Versionsfuellung::GibWeiter(Fachobjekt* objekt,
                                                             Mitgliedselement const& element,
                                                             Text const& name)
{
    Befuellungsauftrag& stapel = m_Lauf.Stapel();
    if (aufgezeichnet) {
        stapel.Nimm(objekt, m_Lauf.aufzeichnung, element.index);
    } else {
        Sync::RegionLock sperre(&m_Lauf.fuellsperre);
        stapel.Nimm(objekt, element.dom);
    }
    // The line is made only when it is shown: once per member.
    if (Umgebung::m_bShowMultithreading)
        Fadenanzeige(AlsText(static_cast<unsigned>(m_Lauf.steuerung->GibAnzahl())) +
                     Umgebung::GibZeilenumbruch() + name);
}

inline void XMLEingabeKonverter::Versionsfuellung::Naechstes()
{
    if (!m_K.m_bSAX) {
        knoten = knoten.getNextElementSibling();
        return;
    }
    if (k < m_Lauf.block) {
        knoten = Hole(false);
        return;
    }
    knoten = XercesXML::DOMNode();
    GibSpeicherFrei();
    aufgezeichnet = false;
    // The SAX reader, started again after the last member, reads the rest.
    vorab.reset();
    m_K.resetSAXReader(Text(mitglied), m_K.m_strLetzteId);
    knoten = Hole(true);
    Status(Text(M::kDritter));
}

void XMLEingabeKonverter::Versionsfuellung::GibSpeicherFrei()
{
    ++m_Lauf.freigaben;
    Status(Text(M::kSpeicherFreigeben) + AlsText(m_Lauf.freigaben) + Text(M::kKlammerPunkte));
    if (m_Lauf.steuerung != nullptr) {
        m_Lauf.GibStapelAb();
        m_Lauf.steuerung->Beende(false);
    }
    Fadenanzeige(Text());
    k -= m_Lauf.block;
}

inline bool XMLEingabeKonverter::Versionsfuellung::ZeichneAuf(bool mitName)
{
    XercesXML::SAXReader* const sax = m_K.m_pSAXReader;
    XercesXML::Aufzeichnung& aufzeichnung = m_Lauf.aufzeichnung;
    if (vorab) {
        if (vorab->Naechste(aufzeichnung) || !vorab->IstAufgegeben())
            return !aufzeichnung.IstLeer();
        // The bytes are no longer what the earlier passes walked: the SAX
        // reader goes on after the members recorded so far.
        std::size_t const genommen = vorab->GibAnzahl();
        vorab.reset();
        bool da = sax->getOneRecord(mitglied, m_K.m_nNamenskodierung, aufzeichnung);
        for (std::size_t i = 0; da && i < genommen; ++i)
            da = sax->getOneRecord(aufzeichnung);
        return da;
    }
    if (mitName && ueberspringen != 0) {
        // After the members the workers recorded by place.
        bool da = sax->getOneRecord(mitglied, m_K.m_nNamenskodierung, aufzeichnung);
        for (std::size_t i = 0; da && i < ueberspringen; ++i)
            da = sax->getOneRecord(aufzeichnung);
        ueberspringen = 0;
        return da;
    }
    return mitName ? sax->getOneRecord(mitglied, m_K.m_nNamenskodierung, aufzeichnung)
                   : sax->getOneRecord(aufzeichnung);
}

inline XercesXML::DOMNode XMLEingabeKonverter::Versionsfuellung::Hole(bool mitName)
{
    Sync::RegionLock sperre(&m_Lauf.fuellsperre);
    XercesXML::DOMNode gefunden;
    if (aufzeichnen) {
        bool const da = ZeichneAuf(mitName);
        aufgezeichnet = da && Aufgezeichnet(m_Lauf.aufzeichnung, mitglied);
        if (aufgezeichnet)
            return XercesXML::DOMNode();
        if (da)
            gefunden = m_K.m_pSAXReader->buildNode(m_Lauf.aufzeichnung);
    } else {
        gefunden = mitName ? m_K.m_pSAXReader->getOneNode(mitglied, m_K.m_nNamenskodierung)
                           : m_K.m_pSAXReader->getOneNode();
    }
    return gefunden.isValid() ? gefunden.findFirstNodeByName(mitglied) : XercesXML::DOMNode();
}

} // namespace Verdil
