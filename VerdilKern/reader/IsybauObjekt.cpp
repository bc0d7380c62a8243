// The ISYBAU import: the SAX reader's name search finds the file's version and its
// first data part at level 1 or 2; everything below the data part is walked as DOM
// nodes. Every irregularity is reported as it is met and remembered; a data part
// with findings fails as a whole at its end.

#include "IsybauObjekt.h"

#include "Ausnahme.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "DateiEingabe.h"
#include "Dateihilfen.h"
#include "Eingabe.h"
#include "Fremddatenbestand.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Textwerkzeuge.h"
#include "TextpufferEingabe.h"
#include "Umgebung.h"
#include "reader/InputSourceConnector.h"
#include "reader/Isybaumeldungen.h"
#include "reader/Isybaunamen.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/SAXReader.h"
#include "xml/XercesXML.h"

#include <memory>
#include <set>
#include <string>

namespace Verdil {

namespace N = Isybauname;
namespace M = Isybaumeldung;

namespace {

void Melde(Text const& text, eMeldTyp typ)
{
    Umgebung::Melde(-1, text, typ, pt_meldungen);
}

// The preset of a point that the file does not give completely.
constexpr double kOhneLage = -99999999.0;

// Which kind of element WalkAnlage met last in the current object; WalkGeometrie checks the
// geometry type against it.
enum class Form { keine, knoten, kante };

// A point as the file gives it, in no reference system.
struct Lage {
    // These presets survive when LiesPunkt finds no complete pair of coordinates, so such a point
    // enters the geometry at -99999999, -99999999.
    double x = kOhneLage;
    double y = kOhneLage;
    float z = GeoPunkt::kOhneHoehe;

    GeoPunkt AlsPunkt() const { return GeoPunkt(x, y, z, krs_undefiniert, krs_undefiniert); }
};

} // namespace

// The reader of one import. It holds its toolkit start, SAX reader and input
// source for the call only.
class IsybauLeser {
public:
    explicit IsybauLeser(Eingabe* eingabe) : m_pEingabe(eingabe) {}
    ~IsybauLeser()
    {
        // The reader works on a bare pointer to the connector, so it goes first. Both must be gone
        // before the toolkit is shut down.
        m_pLeser.reset();
        m_pQuelle.reset();
        // Set only after initializeSystem has returned, so a start that threw is not matched by a
        // shutdown.
        if (m_bToolkit)
            XercesXML::terminateSystem();
    }

    bool Lies(Fremddatenbestand* bestand);

private:
    bool ErzeugeLeser();
    bool Validiere();
    bool WalkDatenkollektive(XercesXML::DOMNode const& element, Fremddatenbestand* bestand);
    void WalkStammdaten(XercesXML::DOMNode const& element, Fremddatenbestand* bestand);
    void WalkAnlage(XercesXML::DOMNode const& element);
    void WalkGeometrie(XercesXML::DOMNode const& element, Form form);
    void WalkGeometriedaten(XercesXML::DOMNode const& element);
    void LiesPunkt(XercesXML::DOMNode const& element, Lage& lage);
    void Befund(char const* text, std::string const& name = {});

    // Runs the step; an exception of the toolkit or the kernel is reported and
    // gives false, so that the walk goes on with the next sibling.
    template <class Schritt>
    bool Geschuetzt(Schritt schritt);

    // Not owned and not referenced here; the caller keeps the input alive while the reader exists.
    Eingabe* m_pEingabe;
    bool m_bToolkit = false;
    std::unique_ptr<InputSourceConnector> m_pQuelle;
    std::unique_ptr<XercesXML::SAXReader> m_pLeser;
    // The object made last, to which the walk methods write and which Befund names in its
    // messages. It belongs to the dataset, not to the reader.
    IsybauObjekt* m_pAktuell = nullptr;
    Text m_strVersion;
    // Set by Befund and not cleared again: one finding anywhere in the data part makes
    // WalkDatenkollektive throw at its end.
    bool m_bFehler = false;
};

template <class Schritt>
bool IsybauLeser::Geschuetzt(Schritt schritt)
{
    // The three handlers cover toolkit and kernel exceptions; others, such as std::bad_alloc, pass
    // through and end the import.
    try {
        schritt();
        return true;
    } catch (XercesXML::Exception const& e) {
        Melde(Text(e.getMessage()), mt_fehler);
    } catch (AusnahmeBehaelter const& b) {
        Melde(b.GibMeldungstext(), mt_fehler);
    } catch (Ausnahme const& a) {
        Melde(a.GibMeldungstext(), mt_fehler);
    }
    return false;
}

void IsybauLeser::Befund(char const* text, std::string const& name)
{
    // Before the first object exists there is nothing to name, and the message starts with the
    // finding itself.
    Text zeile = m_pAktuell != nullptr ? m_pAktuell->GibObjektartname() + Text(" ") + m_pAktuell->GibID() : Text();
    zeile += Text(text);
    if (!name.empty())
        zeile += Text(name);
    Melde(zeile, mt_fehler);
    // Befund returns normally, so the calling step carries on after a finding unless it leaves by
    // itself.
    m_bFehler = true;
}

bool IsybauLeser::ErzeugeLeser()
{
    XercesXML::initializeSystem(XercesXML::kLocalCodePage);
    m_bToolkit = true;
    // A file or text buffer the toolkit reads directly; any other input through
    // the connector.
    if (auto* datei = dynamic_cast<DateiEingabe*>(m_pEingabe)) {
        m_pLeser = std::make_unique<XercesXML::SAXReader>(datei->GibPfadname().AlsString(), true);
    } else if (auto* puffer = dynamic_cast<TextpufferEingabe*>(m_pEingabe)) {
        // An empty source name would make the text a file name.
        std::string quelle = puffer->GibBeschreibung().AlsString();
        if (quelle.empty())
            quelle = "Isybau";
        m_pLeser = std::make_unique<XercesXML::SAXReader>(puffer->GibPuffer().AlsString(), quelle);
    } else {
        // The connector must outlive the reader built on it in the next line, which is why it is
        // kept as a member.
        m_pQuelle = std::make_unique<InputSourceConnector>(m_pEingabe);
        m_pLeser = std::make_unique<XercesXML::SAXReader>(m_pQuelle.get());
    }
    return m_pLeser != nullptr;
}

bool IsybauLeser::Lies(Fremddatenbestand* bestand)
{
    if (!ErzeugeLeser()) {
        Melde(Text(M::kKeinLeser), mt_fehler);
        return false;
    }
    if (!Validiere())
        return false;
    XercesXML::SAXReader& leser = *m_pLeser;
    // Validiere may already have moved the reader through the input, so the search has to start
    // from the front again.
    leser.reset();
    std::set<std::string> const namen{N::kVersion, N::kDatenkollektive};
    // This call sets the names and levels of the search; the call without arguments at the end of
    // the loop continues it with the same settings.
    std::string name = leser.getNextElementName(namen, XercesXML::kLocalCodePage, std::set<int>{1, 2});
    while (!name.empty()) {
        // The element found is looked for as the first element child of the current node. If its
        // name does not match the reported one, it is passed over and the search goes on.
        XercesXML::DOMNode const behaelter = leser.getCurrentNode();
        XercesXML::DOMNode const element = behaelter.getFirstElementChild();
        if (name == N::kVersion && element.isValid() && element.getNodeName() == N::kVersion) {
            // The version must come before the data part: objects receive m_strVersion when they
            // are made, and the walk of the data part ends the search.
            m_strVersion = Text(element.getContentText());
        } else if (name == N::kDatenkollektive && element.isValid() && element.getNodeName() == N::kDatenkollektive) {
            // The first data part decides the result; a further one is not read. An input without
            // any falls out of the loop and gives false.
            return WalkDatenkollektive(element, bestand);
        }
        name = leser.getNextElementName();
    }
    return false;
}

// With the format's schema among the resources, the whole input must pass it
// under the namespace of its elements (that of the first element the walk looks
// for) before anything is read; what the validation finds is reported.
bool IsybauLeser::Validiere()
{
    Text const schema = Umgebung::GibRessourcenVerzeichnis() + Umgebung::GibPfadTrenner() + Text(N::kSchema);
    // Without the schema file the check is skipped and counts as passed.
    if (!file_exists(schema))
        return true;
    XercesXML::SAXReader& leser = *m_pLeser;
    return Geschuetzt([&] {
        leser.reset();
        std::string namensraum;
        // This search runs for its last argument alone, which receives the namespace of the
        // element found.
        leser.getNextElementName(std::set<std::string>{N::kVersion, N::kDatenkollektive}, XercesXML::kLocalCodePage,
                                 std::set<int>{1, 2}, namensraum);
        std::string ort;
        if (!namensraum.empty())
            ort = namensraum + " " + replace(schema, Text(" "), Text("%20")).AlsString();
        leser.Validate(ort);
    });
}

bool IsybauLeser::WalkDatenkollektive(XercesXML::DOMNode const& element, Fremddatenbestand* bestand)
{
    bool gescheitert = false;
    // A child that fails does not stop its siblings, so one import reports as many irregularities
    // as it can before it fails.
    for (XercesXML::DOMNode kind = element.getFirstElementChild(); kind.isValid();
         kind = kind.getNextElementSibling()) {
        if (!Geschuetzt([&] {
                if (kind.getNodeName() == N::kStammdatenkollektiv)
                    WalkStammdaten(kind, bestand);
            }))
            gescheitert = true;
    }
    if (gescheitert || m_bFehler) {
        m_bFehler = true;
        // Thrown rather than returned as false, because the two differ for the caller: the
        // exception makes Importiere destroy the dataset with its objects, while after false it
        // still hands the dataset out.
        throw ProfilFehler(Text(M::kLesefehler), at_FehlerInit, mt_fehler, nullptr);
    }
    return true;
}

void IsybauLeser::WalkStammdaten(XercesXML::DOMNode const& element, Fremddatenbestand* bestand)
{
    for (XercesXML::DOMNode kind = element.getFirstElementChild(); kind.isValid();
         kind = kind.getNextElementSibling()) {
        // Guarded per child, so an object whose content throws leaves the following ones to be
        // read.
        Geschuetzt([&] {
            std::string const name = kind.getNodeName();
            if (name == N::kKennung) {
                (void)kind.getContentText();
            } else if (name == N::kAnlage) {
                IsybauObjekt* objekt = new IsybauObjekt;
                // Set before the object's content is walked, so that findings from here on carry
                // its name and no longer that of the object before.
                m_pAktuell = objekt;
                objekt->SetzeObjektartname(Text(name));
                objekt->SetzeVersion(m_strVersion);
                // In the dataset at once: it stays there whatever its content.
                bestand->FuegeHinzu(objekt);
                WalkAnlage(kind);
            }
        });
    }
}

void IsybauLeser::WalkAnlage(XercesXML::DOMNode const& element)
{
    // These two flags check the order of the children: one name first, then one type. They live
    // outside the guarded step because they must last across the children.
    bool bezeichnung = false;
    bool art = false;
    Form form = Form::keine;
    for (XercesXML::DOMNode kind = element.getFirstElementChild(); kind.isValid();
         kind = kind.getNextElementSibling()) {
        Geschuetzt([&] {
            std::string const name = kind.getNodeName();
            if (name == N::kObjektbezeichnung) {
                // The value is set before the checks, so with repeated names the last one stays,
                // although each repetition is a finding.
                m_pAktuell->SetzeKennung(Text(kind.getContentText()));
                if (bezeichnung)
                    Befund(M::kMehrereBezeichnungen);
                if (art)
                    Befund(M::kBezeichnungNachArt);
                bezeichnung = true;
            } else if (name == N::kObjektart) {
                // Replaces the identifier by the type text, an underscore and what GibID gives at
                // this moment: "A" and "17" become "A_17". A name coming later would overwrite
                // this combination, hence the finding for the wrong order above.
                m_pAktuell->SetzeKennung(Text(kind.getContentText()) + Text("_") + m_pAktuell->GibID());
                if (art)
                    Befund(M::kMehrereArten);
                if (!bezeichnung)
                    Befund(M::kKeineBezeichnung);
                art = true;
            } else if (name == N::kKnoten) {
                if (form == Form::kante)
                    Befund(M::kKnotenUndKante);
                else if (form == Form::knoten)
                    Befund(M::kMehrereKnoten);
                // Takes the latest kind even after a finding, so the geometry that follows is
                // compared with this one.
                form = Form::knoten;
            } else if (name == N::kKante) {
                if (form == Form::knoten)
                    Befund(M::kKnotenUndKante);
                else if (form == Form::kante)
                    Befund(M::kMehrereKanten);
                form = Form::kante;
            } else if (name == N::kGeometrie) {
                // The form is passed as it stands now: a geometry ahead of its node or edge
                // element is walked with Form::keine.
                WalkGeometrie(kind, form);
            } else {
                Befund(M::kUnbekannt, name);
            }
        });
    }
}

void IsybauLeser::WalkGeometrie(XercesXML::DOMNode const& element, Form form)
{
    for (XercesXML::DOMNode kind = element.getFirstElementChild(); kind.isValid();
         kind = kind.getNextElementSibling()) {
        Geschuetzt([&] {
            std::string const name = kind.getNodeName();
            if (name == N::kGeoObjekttyp) {
                std::string const typ = kind.getContentText();
                // "P" demands a node and "L" an edge; with Form::keine both are findings. Other
                // type texts are accepted without one.
                if ((typ == "P" && form != Form::knoten) || (typ == "L" && form != Form::kante))
                    Befund(M::kFalscherTyp);
            } else if (name == N::kGeometriedaten) {
                WalkGeometriedaten(kind);
            } else {
                Befund(M::kUnbekannt, name);
            }
        });
    }
}

void IsybauLeser::WalkGeometriedaten(XercesXML::DOMNode const& element)
{
    int nummer = 0;
    for (XercesXML::DOMNode kind = element.getFirstElementChild(); kind.isValid();
         kind = kind.getNextElementSibling()) {
        // Counts each child element, unknown ones too, and does so outside the guarded step, so a
        // child that throws keeps its number. Geometry is therefore taken from the first child
        // element alone: a node in second place is one point too many even if edges came first.
        ++nummer;
        Geschuetzt([&] {
            std::string const name = kind.getNodeName();
            if (name == N::kKnoten) {
                XercesXML::DOMNode const punkt = kind.getFirstElementChild();
                // Without a child element the name is empty; that differs from the expected one
                // and is reported with no name attached.
                std::string const punktname = punkt.isValid() ? punkt.getNodeName() : std::string();
                if (punktname != N::kPunkt) {
                    Befund(M::kUnbekannt, punktname);
                } else if (nummer != 1) {
                    Befund(M::kZuvielePunkte);
                } else {
                    Lage lage;
                    LiesPunkt(punkt, lage);
                    // The object takes over the new point and destroys a geometry it held before.
                    m_pAktuell->SetzeGeometrie(GeoPunkt::Erzeuge(lage.x, lage.y, lage.z, krs_undefiniert,
                                                                 krs_undefiniert));
                }
            } else if (name == N::kKanten) {
                if (nummer != 1) {
                    Befund(M::kZuvieleKanten);
                    // Leaves the guarded step, not the method: the loop goes on with the next
                    // child.
                    return;
                }
                for (XercesXML::DOMNode kante = kind.getFirstElementChild(); kante.isValid();
                     kante = kante.getNextElementSibling()) {
                    if (kante.getNodeName() != N::kKante) {
                        Befund(M::kUnbekannt, kante.getNodeName());
                        // A foreign element ends the whole run of edges, whereas an edge with a
                        // wrong start or end is skipped and the next one is tried.
                        break;
                    }
                    XercesXML::DOMNode const start = kante.getFirstElementChild();
                    std::string const startname = start.isValid() ? start.getNodeName() : std::string();
                    if (startname != N::kStart) {
                        Befund(M::kUnbekannt, startname);
                        continue;
                    }
                    Lage anfang;
                    // The start element holds the coordinates directly, so it is itself passed as
                    // the point; the same goes for the end element.
                    LiesPunkt(start, anfang);
                    XercesXML::DOMNode const ende = start.getNextElementSibling();
                    // The end must be the very next element after the start. A missing one is
                    // reported under a name of its own instead of an empty one.
                    std::string const endname = ende.isValid() ? ende.getNodeName() : std::string(M::kLeer);
                    if (endname != N::kEnde) {
                        Befund(M::kUnbekannt, endname);
                        continue;
                    }
                    Lage schluss;
                    LiesPunkt(ende, schluss);
                    GeoPunkt const p1 = anfang.AlsPunkt();
                    GeoPunkt const p2 = schluss.AlsPunkt();
                    // The first complete edge begins the line with its start point; later ones
                    // append theirs. Edges A-B and B-C thus give Erzeuge(A), then HaengeAn with B,
                    // B and C.
                    if (m_pAktuell->GibGeometrie() == nullptr)
                        m_pAktuell->SetzeGeometrie(GeoLinie::Erzeuge(p1, false));
                    else
                        m_pAktuell->GibGeometrie()->HaengeAn(p1, false, false);
                    m_pAktuell->GibGeometrie()->HaengeAn(p2, false, false);
                }
            } else {
                Befund(M::kUnbekannt, name);
            }
        });
    }
}

void IsybauLeser::LiesPunkt(XercesXML::DOMNode const& element, Lage& lage)
{
    // Read into locals first, so that lage is replaced as a whole or not at all. With one of the
    // two coordinates missing, the one that was given is dropped as well; a missing height alone
    // leaves the point complete.
    double x = kOhneLage;
    double y = kOhneLage;
    float z = GeoPunkt::kOhneHoehe;
    bool hatX = false, hatY = false, hatZ = false;
    for (XercesXML::DOMNode kind = element.getFirstElementChild(); kind.isValid();
         kind = kind.getNextElementSibling()) {
        std::string const name = kind.getNodeName();
        // Points to the flag of the value just read, so one test below serves all three. A
        // repeated value is a finding, yet it has already replaced the earlier one.
        bool* schon = nullptr;
        if (name == N::kRechtswert) {
            x = _atof(kind.getContentText().c_str());
            schon = &hatX;
        } else if (name == N::kHochwert) {
            y = _atof(kind.getContentText().c_str());
            schon = &hatY;
        } else if (name == N::kPunkthoehe) {
            z = static_cast<float>(_atof(kind.getContentText().c_str()));
            schon = &hatZ;
        } else {
            // Other child elements are passed over here without a finding, unlike in the walks
            // above.
            continue;
        }
        if (*schon)
            Befund(M::kMehrereAngaben, name);
        *schon = true;
    }
    // Incomplete: the point keeps its preset and is still used.
    if (hatX && hatY)
        lage = Lage{x, y, hatZ ? z : GeoPunkt::kOhneHoehe};
    else
        Befund(M::kUnvollstaendig);
}

// ------------------------------------------------------------------ the object

IsybauObjekt::IsybauObjekt() : m_pGeometrie(nullptr) {}

IsybauObjekt::~IsybauObjekt()
{
    // The object owns its geometry; as in SetzeGeometrie, the hold is taken off before the
    // geometry is destroyed.
    if (m_pGeometrie != nullptr) {
        m_pGeometrie->SetzeGehalten(false);
        m_pGeometrie->Vernichte();
    }
}

Text IsybauObjekt::GibKlassenname() const
{
    return Text("IsybauObjekt");
}

// Takes ownership of the geometry and marks it as held; a null just drops the present one.
void IsybauObjekt::SetzeGeometrie(Geometrie* geometrie)
{
    // Setting the same geometry again must not destroy it, since it is stored again right below.
    if (m_pGeometrie != nullptr && m_pGeometrie != geometrie) {
        m_pGeometrie->SetzeGehalten(false);
        m_pGeometrie->Vernichte();
    }
    m_pGeometrie = geometrie;
    if (geometrie != nullptr)
        geometrie->SetzeGehalten(true);
}

// Has three outcomes: without an input a warning and an empty dataset, with a failed reading a
// message and the dataset as far as it was filled, and with an exception no dataset at all. The
// caller must release what is returned.
Fremddatenbestand* IsybauObjekt::Importiere(Eingabe* eingabe)
{
    // The dataset is the caller's only when the import returns: an exception
    // takes it, and every object already in it, away again.
    std::unique_ptr<Fremddatenbestand, void (*)(Fremddatenbestand*)> bestand(
        Fremddatenbestand::Erzeuge(), [](Fremddatenbestand* b) { b->Vernichte(); });
    if (eingabe == nullptr) {
        Melde(Text(M::kKeineEingabe), mt_warnung);
        return bestand.release();
    }
    Text const beschreibung = eingabe->GibBeschreibung();
    Melde(Text(M::kStarte) + beschreibung, mt_info);
    {
        // The block ends the reader before the closing message: with it go the SAX reader, a
        // connector with its reference on the input, and the toolkit start.
        IsybauLeser leser(eingabe);
        if (!leser.Lies(bestand.get()))
            Melde(Text(M::kFehlerLaden) + beschreibung, mt_info);
    }
    Melde(Text(M::kLaden) + beschreibung + Text(M::kBeendet), mt_info);
    return bestand.release();
}

} // namespace Verdil
