// The three passes over a document: count the members (and register the
// key-table values older documents carry separately), create one object per
// document-local identifier, fill the objects; with the framed log, progress,
// cancel, schema validation and the check against the profile the document
// names.
#include "XMLEingabeKonverter.h"

#include "AlsText.h"
#include "AufzaehlungenDienste.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Dateihilfen.h"
#include "Datenbestand.h"
#include "DateiEingabe.h"
#include "Datum.h"
#include "Eingabe.h"
#include "Fachmodell.h"
#include "Profil.h"
#include "TextpufferEingabe.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "Zeichenketten.h"
#include "reader/Adaptermeldungen.h"
#include "reader/Idsammler.h"
#include "reader/InputSourceConnector.h"
#include "reader/Lesermeldungen.h"
#include "profile/ProfilIntern.h"
#include "reader/XercesXMLErrorHandler.h"
#include "structured_exception.h"
#include "xml/DOMNode.h"
#include "xml/EntityResolver.h"
#include "xml/Exception.h"
#include "xml/Parser.h"
#include "xml/SAXReader.h"
#include "xml/Vorabscanner.h"
#include "xml/XercesXML.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace Verdil {

namespace M = Lesermeldung;

namespace {

void Status(Text const& text, eMeldTyp typ = mt_info)
{
    Umgebung::Melde(-1, text, typ, pt_statuszeilen);
}

Text Zeit()
{
    return Datum::Zeitstempel();
}

// The DOM parser of the DOM mode with its error handler and its start of the
// toolkit, each released once on every way out.
struct DomTeile {
    std::unique_ptr<XercesXML::Parser> parser;
    std::unique_ptr<XercesXMLErrorHandler> fehler;
    bool gestartet = false;
    ~DomTeile() { Freigeben(); }
    void Freigeben()
    {
        if (parser != nullptr)
            parser->setErrorHandler(nullptr);
        parser.reset();
        fehler.reset();
        if (gestartet && XercesXML::isSystemInitialized())
            XercesXML::terminateSystem();
        gestartet = false;
    }
};

// Counts the members as the SAX scan of pass 1 finds them: by local name, at
// any level, nothing inside a member. A key-value element needs its node: the
// count gives up.
class Mitgliederzaehler : public XercesXML::Vorabscanner::Beobachter {
public:
    Mitgliederzaehler(std::string const& mitglied, bool schluessel) : m_Mitglied(mitglied), m_bSchluessel(schluessel)
    {
    }
    bool Anfang(XercesXML::Vorabscanner::Element const& e) override
    {
        if (m_nInnen >= 0)
            return true;
        if (e.lokal == m_Mitglied) {
            ++anzahl;
            m_nInnen = e.ebene;
            return true;
        }
        return !(m_bSchluessel && e.lokal == m_strSchluessel);
    }
    void Ende(int ebene) override
    {
        if (ebene == m_nInnen)
            m_nInnen = -1;
    }
    std::string const& Mitglied() const { return m_Mitglied; }
    unsigned int anzahl = 0;

private:
    std::string const& m_Mitglied;
    bool const m_bSchluessel;
    std::string const m_strSchluessel = XMLAdapter::m_strKeyValue.AlsString();
    int m_nInnen = -1;
};

// One walk for the count and for the identifiers of pass 2: each goes on as
// long as it can, and the walk while either does. Beside them it may note
// where the members lie, for the filling pass (stellen may be null).
class Erstdurchlauf : public XercesXML::Vorabscanner::Beobachter {
public:
    Erstdurchlauf(Mitgliederzaehler& zaehler, Idsammler& sammler, Idtreffer const& treffer,
                  XercesXML::Stellensammler* stellen)
        : m_Zaehler(zaehler), m_Sammler(sammler), m_Treffer(treffer), m_pStellen(stellen)
    {
    }
    bool Anfang(XercesXML::Vorabscanner::Element const& e) override
    {
        if (zaehlt && !m_Zaehler.Anfang(e))
            zaehlt = false;
        std::size_t const vorher = elemente++ == 0 ? m_Treffer.treffer.size() : 0;
        if (sammelt && !m_Sammler.Anfang(e))
            sammelt = false;
        if (elemente == 1) {
            erstesMitglied = e.lokal == m_Zaehler.Mitglied();
            erstesTreffer = m_Treffer.treffer.size() != vorher || !sammelt;
        }
        if (m_pStellen != nullptr) {
            m_pStellen->hinter = hinter;
            m_pStellen->Anfang(e);
        }
        return zaehlt || sammelt;
    }
    void Ende(int ebene) override
    {
        if (zaehlt)
            m_Zaehler.Ende(ebene);
        if (m_pStellen != nullptr) {
            m_pStellen->hinter = hinter;
            m_pStellen->Ende(ebene);
        }
    }
    bool zaehlt = true;
    bool sammelt = true;
    // What a piece of the walk must start with: the first element is no
    // member (the root), or one without a hit (a member after a cut).
    std::size_t elemente = 0;
    bool erstesMitglied = false;
    bool erstesTreffer = false;

private:
    Mitgliederzaehler& m_Zaehler;
    Idsammler& m_Sammler;
    Idtreffer const& m_Treffer;
    XercesXML::Stellensammler* m_pStellen;
};

// Below this many bytes per piece the threads cost more than they save.
constexpr std::size_t kVorabStueck = std::size_t(64) << 10;

// Pass 1's walk, alone or cut into pieces at members that are walked side by
// side, each with observers of its own; what the pieces found, joined, is
// what the walk alone finds, or the walk is made alone.
class Vorabstuecke {
public:
    Vorabstuecke(XercesXML::Vorabscanner const& scanner, std::string const& mitglied, bool schluessel,
                 Idsuche const& suche, std::map<std::string, std::string> const& paare, bool mitStellen)
        : m_Scanner(scanner), m_strMitglied(mitglied), m_bSchluessel(schluessel), m_Suche(suche), m_Paare(paare),
          m_bMitStellen(mitStellen)
    {
    }
    // False when the pieces do not fit together (nothing is kept then).
    bool Durchlaufe(std::size_t teile)
    {
        std::vector<std::size_t> grenzen;
        if (teile > 1) {
            grenzen = m_Scanner.Schnittstellen(m_strMitglied, teile);
            if (grenzen.empty())
                return false;
        }
        grenzen.insert(grenzen.begin(), 0);
        grenzen.push_back(std::string::npos);
        m_Stuecke.clear();
        for (std::size_t i = 0; i + 1 < grenzen.size(); ++i)
            m_Stuecke.push_back(std::make_unique<Stueck>(*this));
        if (m_Stuecke.size() == 1) {
            m_Stuecke.front()->ganz = m_Scanner.Durchlaufe(m_Stuecke.front()->lauf);
            Uebernimm();
            return true;
        }
        auto lauf = [&](std::size_t i) {
            Stueck& s = *m_Stuecke[i];
            try {
                s.ganz = m_Scanner.DurchlaufeStueck(grenzen[i], grenzen[i + 1], s.lauf);
            } catch (...) {
                s.ganz = false;
                s.fehler = true;
            }
        };
        {
            std::vector<std::thread> faeden;
            faeden.reserve(m_Stuecke.size());
            try {
                for (std::size_t i = 1; i < m_Stuecke.size(); ++i)
                    faeden.emplace_back(lauf, i);
            } catch (...) {
                for (std::thread& f : faeden)
                    f.join();
                return false;
            }
            lauf(0);
            for (std::thread& f : faeden)
                f.join();
        }
        // A piece after a cut starts at a member without a hit: the walk
        // alone reaches it with nothing pending.
        std::size_t texte = 0;
        for (std::size_t i = 0; i < m_Stuecke.size(); ++i) {
            Stueck const& s = *m_Stuecke[i];
            if (!s.ganz || s.fehler || (i == 0 ? s.lauf.erstesMitglied : s.lauf.erstesTreffer))
                return false;
            texte += s.treffer.texte.Ende();
        }
        // The walk alone may stop where the texts of all the pieces would no
        // longer fit one store.
        if (texte >= (std::size_t(1) << 29))
            return false;
        Uebernimm();
        // The walk alone stops once neither goes on.
        return zaehlt || sammelt;
    }
    std::vector<Idtreffer> NimmTreffer()
    {
        std::vector<Idtreffer> treffer;
        treffer.reserve(m_Stuecke.size());
        for (auto& s : m_Stuecke)
            treffer.push_back(std::move(s->treffer));
        return treffer;
    }

    bool ganz = false;
    bool zaehlt = true;
    bool sammelt = true;
    unsigned int anzahl = 0;
    std::shared_ptr<XercesXML::Mitgliedsstellen> stellen;

private:
    struct Stueck {
        explicit Stueck(Vorabstuecke const& v)
            : zaehler(v.m_strMitglied, v.m_bSchluessel), sammler(v.m_Suche, v.m_Paare, treffer),
              stellensammler(v.m_bMitStellen ? std::make_unique<XercesXML::Stellensammler>(
                                                   v.m_strMitglied,
                                                   std::vector<std::string>{Adaptername::kGml, Adaptername::kGml32},
                                                   stellen)
                                             : nullptr),
              lauf(zaehler, sammler, treffer, stellensammler.get())
        {
        }
        Mitgliederzaehler zaehler;
        Idtreffer treffer;
        Idsammler sammler;
        XercesXML::Mitgliedsstellen stellen;
        std::unique_ptr<XercesXML::Stellensammler> stellensammler;
        Erstdurchlauf lauf;
        bool ganz = false;
        bool fehler = false;
    };

    // Joins what the pieces found.
    void Uebernimm()
    {
        ganz = zaehlt = sammelt = true;
        anzahl = 0;
        stellen.reset();
        for (auto const& s : m_Stuecke) {
            ganz = ganz && s->ganz;
            zaehlt = zaehlt && s->lauf.zaehlt;
            sammelt = sammelt && s->lauf.sammelt;
            anzahl += s->zaehler.anzahl;
        }
        if (!m_bMitStellen)
            return;
        stellen = std::make_shared<XercesXML::Mitgliedsstellen>();
        if (m_Stuecke.size() == 1) {
            *stellen = std::move(m_Stuecke.front()->stellen);
            return;
        }
        for (auto const& s : m_Stuecke) {
            XercesXML::Mitgliedsstellen& teil = s->stellen;
            stellen->brauchbar = stellen->brauchbar && teil.brauchbar;
            // A piece's first bindings are those the walk alone has in scope
            // there: the same as the last ones before them make no new entry.
            std::size_t erster = 0;
            if (!teil.kontexte.empty() && !stellen->kontexte.empty() &&
                teil.kontexte.front() == stellen->kontexte.back())
                erster = 1;
            std::size_t const versatz = stellen->kontexte.size() - erster;
            for (std::size_t k = erster; k < teil.kontexte.size(); ++k)
                stellen->kontexte.push_back(std::move(teil.kontexte[k]));
            if (stellen->kontexte.size() > UINT32_MAX)
                stellen->brauchbar = false;
            for (XercesXML::Mitgliedsstellen::Stelle stelle : teil.stellen) {
                stelle.kontext = static_cast<std::uint32_t>(stelle.kontext + versatz);
                stellen->stellen.push_back(stelle);
            }
        }
    }

    XercesXML::Vorabscanner const& m_Scanner;
    std::string const& m_strMitglied;
    bool const m_bSchluessel;
    Idsuche const& m_Suche;
    std::map<std::string, std::string> const& m_Paare;
    bool const m_bMitStellen;
    std::vector<std::unique_ptr<Stueck>> m_Stuecke;
};

} // namespace

bool XMLEingabeKonverter::s_bVorabfundeNutzen = true;

bool XMLEingabeKonverter::MitgliederVorab(Text const& praefix, Version const& version, bool schluessel,
                                          unsigned int& anzahl)
{
    std::unique_ptr<XercesXML::Vorabscanner> const scanner = GibVorabscanner();
    if (scanner == nullptr)
        return false;
    std::string const mitglied = Mitgliedsname(version);
    Mitgliederzaehler zaehler(mitglied, schluessel);
    if (!s_bVorabfundeNutzen) {
        ++m_nVorabdurchlaeufe;
        if (!scanner->Durchlaufe(zaehler))
            return false;
        m_bVorabGanz = true;
        anzahl = zaehler.anzahl;
        return true;
    }
    // Pass 2 looks for them with the settings it has then; it takes them only
    // where those are the same.
    if (m_pVorabfunde == nullptr)
        m_pVorabfunde = std::make_shared<Vorabfunde>();
    Vorabfunde::Fund& fund = m_pVorabfunde->versionen[praefix.AlsString()];
    fund = Vorabfunde::Fund();
    fund.suche = Idsuche{IdAttributnamen(), mitglied, version.GibModellierung() == mod_uml, RepariertNachDemLaden()};
    // A filling pass on worker threads records each member there from its
    // place; a member whose first element is GML is left to the loading thread.
    unsigned const faeden =
        m_bMultithreading ? std::min(Umgebung::m_nNumThreads.load(), Umgebung::m_nMaxThreads.load()) : 0;
    bool const mitStellen = !m_bZaehlen && m_bSAX && faeden > 0 && XMLAdapter::s_bAufgezeichnetFuellen;
    // With threads the walk is cut into pieces at members, walked side by
    // side; one that does not fit the walk of the whole makes it walk alone.
    std::size_t const teile = std::min<std::size_t>(faeden + 1, scanner->GibLaenge() / kVorabStueck);
    Vorabstuecke stuecke(*scanner, mitglied, schluessel, fund.suche, IdAttributpaare(), mitStellen);
    ++m_nVorabdurchlaeufe;
    if (teile < 2 || !stuecke.Durchlaufe(teile)) {
        if (teile >= 2)
            ++m_nVorabdurchlaeufe;
        stuecke.Durchlaufe(1);
    }
    bool const ganz = stuecke.ganz;
    fund.gelungen = ganz && stuecke.sammelt;
    if (fund.gelungen)
        fund.treffer = stuecke.NimmTreffer();
    if (ganz && stuecke.stellen != nullptr && stuecke.stellen->brauchbar)
        fund.stellen = std::move(stuecke.stellen);
    if (ganz)
        m_bVorabGanz = true;
    if (!ganz || !stuecke.zaehlt)
        return false;
    anzahl = stuecke.anzahl;
    return true;
}

std::string XMLEingabeKonverter::Mitgliedsname(Version const& version)
{
    return version.GibModellierung() == mod_uml ? XMLAdapter::m_strGmlFeatMem.AlsString()
                                                : XMLAdapter::m_strElmtName.AlsString();
}

Text XMLEingabeKonverter::LokaleIdVon(XercesXML::DOMNode const& objekt) const
{
    Text const& gml = m_pAdapter->GibGmlIdAttribut();
    Text const& gml32 = m_pAdapter->GibGml32IdAttribut();
    auto lies = [&](Text const& name) {
        return name.size() != 0 ? Text(objekt.getAttributeByName(name.AlsString())) : Text();
    };
    Text id = lies(gml);
    Text const q = m_pAdapter->NameMitPrefix(ns_gml, gml);
    if (id.size() == 0 && q.size() != 0 && q != gml)
        id = lies(q);
    if (id.size() == 0 && gml32 != gml) {
        id = lies(gml32);
        Text const q32 = m_pAdapter->NameMitPrefix(ns_gml, gml32);
        if (id.size() == 0 && q32.size() != 0 && q32 != gml32)
            id = lies(q32);
    }
    // A member may bind GML to a prefix of its own, as the scan finds it.
    for (auto paar = IdAttributpaare().begin(); id.size() == 0 && paar != IdAttributpaare().end(); ++paar)
        id = Text(objekt.getAttributeByName(paar->second, paar->first));
    return id;
}

void XMLEingabeKonverter::LadenSD(Datenbestand* bestand)
{
    bool const zaehlen = m_bZaehlen;
    m_bAbgebrochen = false;
    m_bOhneSchema = false;
    m_strFehlergrund.clear();
    m_nVorabdurchlaeufe = 0;
    // What pass 1 kept for pass 2 goes with the load, on every way out.
    struct Vorabfundende {
        std::shared_ptr<Vorabfunde>& funde;
        ~Vorabfundende() { funde.reset(); }
    } const vorabfundende{m_pVorabfunde};
    m_pVorabfunde.reset();
    if (m_pEingabe == nullptr) {
        Umgebung::Fortschrittsmeldung(0, ft_ende);
        if (!zaehlen)
            Profilschritt(bestand);
        if (!zaehlen)
            Status(Text());
        return;
    }
    m_pAdapter->m_pDatenbestand = bestand;
    Text const beschreibung = m_pEingabe->GibBeschreibung();
    unsigned int const vorher = bestand != nullptr ? bestand->GibAnzahl() : 0;
    uint64_t laenge = 0;
    if (!file_exists(beschreibung) || !file_length(beschreibung, laenge))
        laenge = 0;

    Fehler(Text(zaehlen ? M::kBeginnZaehlung : M::kBeginnImport) + beschreibung, mt_info);
    Fehler(Text(M::kKonverterVersion), mt_info);

    Version* kopie = GibVersion(false);
    kopie->Vernichte();
    WirfAusnahmebericht();
    Text const ns = GibNamespace(&m_Version);
    if (GibDatenbestand(ns, false) == nullptr && bestand != nullptr)
        m_mapDatenbestaende[ns] = bestand;
    Text relRep;
    E_RelRep(relRep);
    m_bRelationenEinseitig = relRep.stricmp(Text(M::kEinseitig)) == 0 && m_Version.GibModellierung() == mod_express;

    m_nFortschritt = 0;
    Umgebung::Fortschrittsmeldung(0, ft_start);
    std::string mitglied = Mitgliedsname(m_Version);
    Status(Text(zaehlen ? M::kInitZaehlung : M::kInitLaden));

    Datenbestand* aktuell = bestand;
    DomTeile dom;
    XercesXML::DOMNode wurzel;
    unsigned int mitglieder = 0;
    // Leaves the passes early: the cancel of step 23.
    auto abbruch = [&]() {
        Fehler(Text(M::kAbbruchBenutzer), mt_warnung);
        m_pEingabe->Schliesse();
        Umgebung::Fortschrittsmeldung(0, ft_ende);
        m_bAbgebrochen = true;
        m_strLadefehler = Text(M::kAbbruchBenutzer);
    };
    try {
        if (m_bSAX) {
            if (m_pSAXReader == nullptr)
                createSAXReader(false);
        } else {
            XercesXML::initializeSystem(XercesXML::kLocalCodePage);
            dom.gestartet = true;
            // Without validation: the toolkit then checks only where the
            // document names a grammar, and reports without failing.
            dom.parser = std::make_unique<XercesXML::Parser>(true, false);
            if (m_strSchemaLocation.size() != 0) {
                dom.parser->setExternalSchemaLocation(m_strSchemaLocation.AlsString());
                Fehler(Text(M::kExterneSchemaLocation) + m_strSchemaLocation, mt_info);
            }
        }
        m_nFortschritt = zaehlen ? 12 : 6;
        Umgebung::Fortschrittsmeldung(m_nFortschritt, ft_schritt);
        Status(Text(M::kUntersucheHeader));
        HeaderLaden(true);

        if (m_bSAX)
            Validiere();
        else {
            dom.fehler = std::make_unique<XercesXMLErrorHandler>(false);
            dom.parser->setErrorHandler(dom.fehler.get());
            XercesXML::DOMNode dokument;
            if (auto* puffer = dynamic_cast<TextpufferEingabe*>(m_pEingabe)) {
                dokument = dom.parser->parseString(puffer->GibPuffer().AlsString(), M::kTextpuffer);
            } else if (dynamic_cast<DateiEingabe*>(m_pEingabe) == nullptr) {
                // Any other input (a web request, a channel's answer) is read
                // through a connector of its own, as the SAX mode reads it; the
                // header's SAX reader may still hold the reader's connector.
                std::unique_ptr<InputSourceConnector> verbinder(new InputSourceConnector(m_pEingabe));
                dokument = dom.parser->parseSource(*verbinder, beschreibung.AlsString());
            } else {
                // The header may have pointed the input at an unpacked copy.
                dokument = dom.parser->parse(
                    basic_to_platform_encoding(m_pEingabe->GibBeschreibung().AlsString(), false));
            }
            if (!dokument.isValid())
                throw XercesXML::ParsingError(std::string(M::kKeinXml) + beschreibung.AlsString() + M::kGeparsed);
            wurzel = dokument.getFirstElementChild();
            if (!wurzel.isValid())
                throw XercesXML::ParsingError(std::string(M::kKeinRoot) + beschreibung.AlsString() + M::kGefunden);
        }

        // Namespaces.
        m_pAdapter->NamespaceReinit();
        std::vector<std::string> praefixe, uris;
        if (m_bSAX) {
            std::set<std::string> wurzelnamen{XMLAdapter::m_strObjectSet.AlsString(),
                                              XMLAdapter::m_strWfsFeatColl.AlsString()};
            // The header's search for the root looks for more names: when it
            // found one of these first, a search for these alone finds the same
            // element, and the header kept its declarations.
            Wurzelnamespaces const& kopf = m_Wurzelnamespaces;
            if (!kopf.name.empty() && wurzelnamen.count(kopf.name) != 0 && kopf.kodierung == m_nNamenskodierung) {
                praefixe = kopf.praefixe;
                uris = kopf.uris;
            } else {
                m_pSAXReader->reset();
                m_pSAXReader->getNextElementName(wurzelnamen, m_nNamenskodierung, std::set<int>());
                m_pSAXReader->getNamespaces(praefixe, uris);
            }
            m_pAdapter->LokaleXmlIdsLoeschen();
        } else {
            wurzel.getInScopeNamespaces(praefixe, uris);
        }
        NamespaceLaden(praefixe, uris);
        m_pAdapter->InitPrefix();

        // Pass 1.
        double akku = 0.0;
        // Not when the schema was missing: the document was not checked then.
        bool const geprueft = !m_bWfsResponse && Umgebung::GibXMLSchemavalidierung() && !m_bOhneSchema;
        Text const c(geprueft ? M::kGeprueft : M::kNichtGeprueftDatei);
        Fehler(c + Text(zaehlen ? M::kZaehlungBeginnt : M::kLadenBeginnt) + Zeit(), mt_info);
        Status(Text(zaehlen ? M::kErsterZaehlung : M::kErsterLaden));
        m_mapStatistik.clear();
        m_pAdapter->StatistikMerken(&m_mapStatistik);
        m_bVorabGanz = false;
        if (m_bSAX) {
            m_nFortschritt = 0;
            Umgebung::Fortschrittsmeldung(0, ft_start);
            double const elemente = laenge != 0 ? static_cast<double>(laenge) / 800.0 : 100000.0;
            double schritt = 100.0 / elemente;
            if (m_mapVersionen.size() >= 2)
                schritt /= static_cast<double>(m_mapVersionen.size());
            for (auto const& [praefix, version] : m_mapVersionen) {
                if (version == nullptr || !IstErsterPraefix(praefix, *version))
                    continue;
                WechsleVersion(*version);
                aktuell = GibDatenbestand(GibNamespace(version), !zaehlen);
                mitglied = Mitgliedsname(*version);
                std::set<std::string> namen{mitglied};
                bool const schluessel = version->ToInt() < 10150;
                if (schluessel)
                    namen.insert(XMLAdapter::m_strKeyValue.AlsString());
                resetSAXReader(Text(), Text());
                // One step per element found; false after a cancel.
                auto schreite = [&]() {
                    akku += schritt;
                    while (akku >= 1.0) {
                        if (m_nFortschritt >= 99)
                            m_nFortschritt = 98;
                        ++m_nFortschritt;
                        Umgebung::Fortschrittsmeldung(m_nFortschritt, ft_schritt);
                        akku -= 1.0;
                        if (Umgebung::AbbruchstatusErfragen()) {
                            abbruch();
                            return false;
                        }
                    }
                    return true;
                };
                unsigned int vorab = 0;
                if (MitgliederVorab(praefix, *version, schluessel, vorab)) {
                    for (unsigned int i = 0; i < vorab; ++i) {
                        ++mitglieder;
                        if (!schreite())
                            return;
                    }
                    continue;
                }
                std::string name = m_pSAXReader->getNextElementName(namen, m_nNamenskodierung, std::set<int>());
                while (!name.empty()) {
                    if (name == mitglied) {
                        ++mitglieder;
                        m_pSAXReader->rejectCurrentNode();
                    } else {
                        XercesXML::DOMNode knoten = m_pSAXReader->getCurrentNode();
                        ViakatKeyValRegistrierenSAX(aktuell, knoten, false);
                    }
                    name = m_pSAXReader->getNextElementName();
                    if (!schreite())
                        return;
                }
            }
        } else {
            for (XercesXML::DOMNode k = wurzel.findFirstNodeByName(mitglied); k.isValid();
                 k = k.getNextElementSibling())
                if (k.getNodeName() == mitglied)
                    ++mitglieder;
        }

        // The members counted ahead size the dataset's identifier map once.
        if (!zaehlen && aktuell != nullptr)
            aktuell->ReserviereKennungen(mitglieder);

        // Pass 2.
        m_nFortschritt = 15;
        double const schritt2 = 15.0 / (mitglieder != 0 ? mitglieder : 1);
        Umgebung::Fortschrittsmeldung(15, ft_schritt);
        if (zaehlen) {
            Status(Text(M::kZweiterZaehlung));
            Fehler(Zeit() + Text(M::kStarteAnalyse), mt_info);
        } else {
            Status(Text(M::kZweiterLaden));
            Text zeile = Zeit() + Text(M::kStarteErzeugung);
            if (m_bSAX && m_bMultithreading && Umgebung::m_nThreadFaktor != 0) {
                unsigned int m = Umgebung::m_nThreadFaktor * Umgebung::m_nNumThreads;
                if (m >= Umgebung::m_nMaxThreads)
                    m = Umgebung::m_nMaxThreads;
                zeile += Text(M::kBenutze) + AlsText(m) + Text(M::kThreadsAusPool) + AlsText(number_of_processors()) +
                         Text(M::kKerneImSystem);
            }
            Fehler(zeile, mt_info);
        }
        if (m_bSAX) {
            if (!LokaleIdsRegistrierenSAX(aktuell, schritt2)) {
                m_pEingabe->Schliesse();
                Umgebung::Fortschrittsmeldung(0, ft_ende);
                m_bAbgebrochen = true;
                m_strLadefehler = Text(M::kAbbruchBenutzer);
                return;
            }
        } else {
            LokaleIdsRegistrierenDOM(wurzel, aktuell, schritt2);
        }

        // Pass 3.
        if (!zaehlen && !Befuellen(aktuell, mitglied, mitglieder, m_bSAX ? nullptr : &wurzel))
            return;
    } catch (XercesXML::Exception const& e) {
        Text const text(XercesXML::Meldungszeile(e));
        // The DOM parser's handler has reported the line of its failure.
        if (dom.fehler == nullptr || dom.fehler->GibLetzteZeile() != text.AlsString())
            Umgebung::Melde(-1, text, mt_fehler, pt_meldungen);
        if (m_strFehlergrund.size() == 0)
            m_strFehlergrund = text;
    }

    if (m_strFehlergrund.size() != 0) {
        Fehler(Text(M::kFehlgeschlagenGrund) + m_strFehlergrund, mt_warnung);
        m_strLadefehler = m_strFehlergrund;
    }
    resetSAXObjects();
    dom.Freigeben();
    if (zaehlen)
        Fehler(Text(M::kEndeZaehlung) + beschreibung, mt_info);
    else
        Diagnose(aktuell, vorher);
    Fehler(Zeit(), mt_info);
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    if (!zaehlen) {
        Profilschritt(aktuell);
        Status(Text());
    }
}

void XMLEingabeKonverter::WechsleVersion(Version const& version)
{
    m_Version = version;
    m_pAdapter->SetzeVIAKATVersion(version);
}

// ------------------------------------------------------------ validation

namespace {

// The schemas a validation reads, and the first one it needs that is not at
// hand: without its grammar the toolkit reports every element of the document.
struct Schemawahl {
    std::string fehlt;           // empty: all there
    std::string fehltNamensraum; // the namespace of the missing one, if any
    std::string ort;             // the external locations to hand the toolkit ("namespace location" pairs)
};

// Whether the toolkit can read the schema at the location, taken from the
// document's place as the entity resolver takes it: a local file that is
// there, or a web address while the setting allows the network.
bool IstLesbar(std::string const& ort, std::u16string const& basis)
{
    std::u16string const zeichen = XercesXML::transcodeToXMLCh(ort);
    std::u16string const voll =
        XercesXML::EntityResolver::expandLocation(zeichen.c_str(), basis.empty() ? nullptr : basis.c_str());
    if (voll.empty())
        return false;
    if (XercesXML::EntityResolver::isNetworkLocation(voll))
        return XercesXML::EntityResolver::isNetworkAllowed();
    if (voll[0] != u'/')
        return false;
    std::error_code fehler;
    return std::filesystem::is_regular_file(XercesXML::transcodeToUtf8(voll.c_str(), voll.size()), fehler);
}

// The words of a schema-location text, split at white space.
std::vector<std::string> Woerter(std::string const& text)
{
    std::vector<std::string> woerter;
    std::size_t i = 0;
    while ((i = text.find_first_not_of(" \t\r\n", i)) != std::string::npos) {
        std::size_t const ende = std::min(text.find_first_of(" \t\r\n", i), text.size());
        woerter.push_back(text.substr(i, ende - i));
        i = ende;
    }
    return woerter;
}

// The schemas the host gave (host) or, without them, those the document names
// (paare, ohne); the root's namespace gets the installed schema of its version
// when no readable one is named for it.
Schemawahl WaehleSchemas(std::string const& host, std::string const& paare, std::string const& ohne,
                         std::string const& wurzel, std::string const& installiert, std::u16string const& basis)
{
    Schemawahl wahl;
    std::vector<std::string> const woerter = Woerter(host.empty() ? paare : host);
    std::vector<std::pair<std::string, std::string>> genannt; // namespace, location
    if (woerter.size() == 1 && !host.empty())
        genannt.emplace_back(std::string(), woerter.front());
    for (std::size_t i = 0; woerter.size() > 1 && i + 1 < woerter.size(); i += 2)
        genannt.emplace_back(woerter[i], woerter[i + 1]);
    if (host.empty() && !Woerter(ohne).empty())
        genannt.emplace_back(std::string(), Woerter(ohne).front());
    bool wurzelGenannt = false;
    auto haengeAn = [&wahl](std::string const& teil) { wahl.ort += (wahl.ort.empty() ? "" : " ") + teil; };
    for (auto const& [namensraum, ort] : genannt) {
        bool const lesbar = IstLesbar(ort, basis);
        bool const wurzelort = !wurzel.empty() && namensraum == wurzel;
        wurzelGenannt = wurzelGenannt || (wurzelort && lesbar);
        if (!lesbar && !wurzelort && wahl.fehlt.empty()) {
            wahl.fehlt = ort;
            wahl.fehltNamensraum = namensraum;
        }
        // The host's own go to the toolkit, as the document's go with it; an
        // unreadable one of the root gives way to the installed schema.
        if (!host.empty() && lesbar)
            haengeAn(namensraum.empty() ? ort : namensraum + " " + ort);
    }
    if (!wurzelGenannt && !wurzel.empty()) {
        if (!installiert.empty() && IstLesbar(installiert, std::u16string()))
            haengeAn(wurzel + " " + installiert);
        else if (wahl.fehlt.empty()) {
            wahl.fehlt = installiert;
            wahl.fehltNamensraum = wurzel;
        }
    }
    return wahl;
}

} // namespace

void XMLEingabeKonverter::Validiere()
{
    bool const v = !m_bWfsResponse && m_bValidierung && Umgebung::GibXMLSchemavalidierung();
    if (!v) {
        Status(Text(M::kNichtValidiert), mt_warnung);
        Umgebung::Meldung(Text(M::kNichtValidiert), mt_warnung, M::kSchluesselValidierung);
        return;
    }
    Fachmodell const* modell = m_Version.GibFachdatenmodell();
    Schemawahl wahl;
    {
        // The root's namespace, or the version's where the header found no root.
        std::string wurzel = m_Wurzelnamespaces.uri;
        if (wurzel.empty() && modell != nullptr)
            wurzel = modell->GibEigenschaft(me_xmlnamespace, &m_Version).AlsString();
        std::string const installiert =
            modell != nullptr ? modell->GibEigenschaft(me_xmllocalschemalocation, &m_Version).AlsString() : "";
        std::u16string basis;
        if (dynamic_cast<DateiEingabe*>(m_pEingabe) != nullptr)
            basis = XercesXML::transcodeToXMLCh(
                basic_to_platform_encoding(m_pEingabe->GibBeschreibung().AlsString(), false), 1);
        wahl = WaehleSchemas(m_strSchemaLocation.AlsString(), m_Wurzelnamespaces.schemaorte,
                             m_Wurzelnamespaces.schemaOhneNamensraum, wurzel, installiert, basis);
    }
    if (!wahl.fehlt.empty()) {
        Text zeile = Text(M::kSchemaFehltVorn) + Text(wahl.fehlt);
        if (!wahl.fehltNamensraum.empty())
            zeile += Text(M::kSchemaFehltNamensraum) + Text(wahl.fehltNamensraum);
        zeile += Text(M::kSchemaFehltHinten);
        Status(Text(M::kNichtValidiert), mt_warnung);
        Fehler(zeile, mt_warnung);
        m_bOhneSchema = true;
        return;
    }
    Status(Text(M::kValidiere));
    try {
        Text const h = Zeit() + Text(M::kValidierungOrt);
        std::string const& ort = wahl.ort;
        if (ort.size() != 0) {
            Umgebung::Meldung(h + replace(Text(ort), Text(" "), Text("%20")), mt_info, M::kSchluesselValidierung);
            m_pSAXReader->Validate(ort);
        } else {
            Text const oeffentlich =
                modell != nullptr ? modell->GibEigenschaft(me_xmlpublicschemalocation, &m_Version) : Text();
            Umgebung::Meldung(h + oeffentlich, mt_info, M::kSchluesselValidierung);
            m_pSAXReader->Validate(std::string());
        }
        Status(Text());
        Umgebung::Meldung(Zeit() + Text(M::kValidierungBeendet), mt_info, M::kSchluesselValidierung);
    } catch (XercesXML::Exception const&) {
        Status(Text(M::kValidierungFehler));
        Umgebung::Meldung(Zeit() + Text(M::kValidierungBeendet), mt_info, M::kSchluesselValidierung);
        if (!Umgebung::GibEinstellung<bool>(es_XMLSchemafehlerErlauben)) {
            m_nBlockgroesse = -1;
            throw;
        }
        Umgebung::Meldung(Text(M::kMoeglicherweise), mt_warnung, M::kSchluesselWarnung);
    }
}

void XMLEingabeKonverter::Profilschritt(Datenbestand* aktuell)
{
    if (!SetProfil(m_nProfilSetups == 0))
        return;
    Profil const* vorher = aktuell != nullptr ? aktuell->GibProfil() : nullptr;
    Profil* neu = nullptr;
    try {
        neu = Profil::Erzeuge(Text(basic_to_platform_encoding(m_strProfilname.AlsString(), true)),
                              aktuell != nullptr ? &aktuell->GibVersion() : &m_Version);
        if (neu != nullptr && !neu->IstGueltig()) {
            neu->Vernichte();
            neu = nullptr;
        }
    } catch (Ausnahme const&) {
        neu = nullptr;
    }
    if (neu == nullptr) {
        Text const zeile = Text(M::kProfilVorn) + Text("\"") + m_strProfilname + Text("\"") + Text(M::kProfilUngueltig);
        Fehler(zeile, mt_warnung);
        if (!m_bProfilPruefen)
            return;
        Fehler(Text(M::kEntsprichtNicht), mt_warnung);
        Status(Text(M::kProfilFehler), mt_warnung);
        m_strLadefehler = zeile;
        throw FehlerLesen(zeile, at_LesenVerboten, mt_warnung, this);
    }
    if (!m_bProfilPruefen || aktuell == nullptr) {
        neu->Vernichte();
        return;
    }
    aktuell->SetzeProfil(neu);
    Status(Text(M::kPruefungProfil));
    Fehler(Zeit() + Text(M::kStartePruefung), mt_info);
    if (!PruefeProfil(aktuell)) {
        aktuell->SetzeProfil(vorher);
        neu->Vernichte();
        Status(Text(M::kFehlerPruefung), mt_warnung);
        Fehler(Text(M::kEntsprichtNicht), mt_warnung);
        Fehler(Zeit() + Text(M::kPruefungNicht), mt_warnung);
        m_strLadefehler = Text(M::kEntsprichtNicht);
        throw FehlerLesen(Text(M::kEntsprichtNicht), at_LesenVerboten, mt_warnung, this);
    }
    if (vorher != nullptr) {
        aktuell->SetzeProfil(vorher);
        neu->Vernichte();
    } else {
        ProfilIntern::UeberlasseBenutzern(*neu);
    }
    Fehler(Zeit() + Text(M::kPruefungErfolg), mt_info);
}

} // namespace Verdil
