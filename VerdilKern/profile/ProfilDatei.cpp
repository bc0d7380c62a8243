// One profile file: validation against our local profile schema of its format
// version, and the search for the wanted profil element.
//
// Only the local schemas are trusted. A document whose namespace is no known
// format version, or whose version has no local schema, is not read: a schema
// location the document names itself could point at a schema that accepts
// anything.

#include "Profil.h"

#include "AlsText.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Dateihilfen.h"
#include "Fachmodell.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "Version.h"
#include "profile/ProfilIntern.h"
#include "profile/Profilmeldungen.h"
#include "profile/Profilvokabular.h"
#include "structured_exception.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/SAXReader.h"
#include "xml/XercesXML.h"
#include "xml/XercesXMLErrorHandlerInterface.h"

namespace Verdil {

namespace V = Profilvokabular;
namespace M = Profilmeldung;

namespace {

// Reports the findings of a validation to the message channel.
class Validierungsbericht : public XercesXML::XercesXMLErrorHandlerInterface {
public:
    void warning(std::string const& text) override
    {
        Umgebung::Melde(-1, Text(text), mt_warnung, pt_meldungen);
    }
    void error(std::string const& text) override { Umgebung::Melde(-1, Text(text), mt_fehler, pt_meldungen); }
    void fatalError(std::string const& text) override
    {
        Umgebung::Melde(-1, Text(text), mt_fehler, pt_meldungen);
    }
};

Validierungsbericht& Bericht()
{
    static Validierungsbericht bericht;
    return bericht;
}

void Status(Text const& text)
{
    Umgebung::Melde(-1, text, mt_info, pt_statuszeilen);
}

void Fehler(Text const& text)
{
    Umgebung::Melde(-1, text, mt_fehler, pt_meldungen);
}

// The name in double quotes; empty for the scan name.
Text Zitiert(Text const& name)
{
    if (name == Text(V::kSuchname))
        return Text();
    return Text("\"") + name + Text("\"");
}

Text Diagnose(Text const& name, Text const& datei, std::string const& diagnose)
{
    return Text(M::kValidierungsfehler1) + Zitiert(name) + Text(M::kValidierungsfehler2) + datei +
        Text(M::kValidierungsfehler3) + Text(diagnose);
}

// The reader over the file; starts the toolkit, which stays started while the
// reader lives (ProfilIntern::GibLeserFrei stops it).
XercesXML::SAXReader* NeuerLeser(Text const& datei)
{
    XercesXML::initializeSystem(XercesXML::kLocalCodePage);
    try {
        auto* leser = new XercesXML::SAXReader(datei.AlsString(), true);
        leser->setErrorHandler(&Bericht());
        return leser;
    } catch (...) {
        XercesXML::terminateSystem();
        throw;
    }
}

} // namespace

Text ProfilIntern::Namensraum(Text const& formatversion)
{
    Text basis = Umgebung::GibEinstellung<Text>(es_ProfilNamensraum);
    if (basis.size() == 0)
        basis = Text(V::kNamensraumBasis);
    unsigned position = 0;
    if (!ends_with(basis, Text("/"), position))
        basis += Text("/");
    return basis + formatversion;
}

Text ProfilIntern::LokalesSchema(Text const& formatversion)
{
    Text pfad = Umgebung::GibEinstellung<Text>(es_XMLSchema);
    Text const trenner = Umgebung::GibPfadTrenner();
    unsigned position = 0;
    if (pfad.size() != 0 && !ends_with(pfad, trenner, position))
        pfad += trenner;
    return pfad + Text(V::kSchemaordner) + trenner + formatversion + trenner + Text(V::kSchemadatei);
}

Text ProfilIntern::ErmittleProfilversion(Profil& profil, std::string& namensraum)
{
    XercesXML::SAXReader& leser = *profil.m_pLeser;
    namensraum.clear();
    leser.reset();
    std::string const name = leser.getNextElementName({V::kProfile}, 0, {0}, namensraum);
    if (name.empty()) {
        leser.reset();
        return Text();
    }
    std::vector<XercesXML::SAXAttribute> attribute;
    leser.getCurrentAttributes(attribute);
    leser.rejectCurrentNode();
    leser.reset();
    for (auto it = attribute.rbegin(); it != attribute.rend(); ++it) {
        if (it->qname != V::kXsiSchemaLocation && it->qname != V::kSchemaLocation)
            continue;
        std::string const& wert = it->value;
        std::size_t const blank = wert.find(' ');
        if (blank == std::string::npos)
            return Text(wert);
        std::string const uri = wert.substr(0, blank);
        std::size_t const segment = uri.rfind(V::kNamensraumSegment);
        if (segment == std::string::npos)
            return Text(uri);
        return Text(uri.substr(segment + std::string(V::kNamensraumSegment).size()));
    }
    return Text();
}

bool ProfilIntern::LiesProfildatei(Profil& profil, int modus, Text const& name, Text const& datei,
                                   Version const* version)
{
    bool const suchname = name == Text(V::kSuchname);
    if (datei.size() == 0)
        throw FehlerLesen(Text(M::kEingabeLeer1) + name + Text(M::kEingabeLeer2), at_OeffnenVerboten,
                          mt_warnung, &profil);
    if (version == nullptr)
        throw FehlerLesen(suchname ? Text(M::kVersionFehlt)
                                   : Text(M::kVersionZumProfil) + name + Text(M::kVersionFehlt2),
                          at_OeffnenVerboten, mt_warnung, &profil);
    if (version->GibText(true).find(V::kUnbekannt) != Text::npos)
        throw FehlerLesen(suchname ? Text(M::kVersionUngueltig)
                                   : Text(M::kVersionZumProfil) + name + Text(M::kVersionUngueltig2),
                          at_VersionFalsch, mt_warnung, &profil);

    bool const gefunden = profil.m_bGefunden;
    profil.m_bGefunden = false;
    try {
        if (profil.m_pLeser == nullptr || profil.m_strLeserDatei != datei) {
            GibLeserFrei(profil);
            profil.m_pLeser = NeuerLeser(datei);
            profil.m_strLeserDatei = datei;
            // The read of a profile just found in this file and validated does
            // not validate the same file again.
            profil.m_bNeueEingabe =
                !(modus == 0 && profil.m_bValidiert && gefunden && profil.m_strDatei == datei);
        } else {
            profil.m_pLeser->reset();
        }
    } catch (std::exception const&) {
        Fehler(Text(M::kKeinSaxReader));
        return false;
    }

    if (profil.m_bNeueEingabe) {
        profil.m_bNeueEingabe = false;
        profil.m_bValidiert = false;
        if (!Umgebung::GibEinstellung<bool>(es_XMLSchemavalidierung)) {
            profil.m_bValidiert = true;
        } else {
            bool abbruch = false;
            try {
                std::string namensraum;
                Text const angekuendigt = ErmittleProfilversion(profil, namensraum);
                Text formatversion;
                for (char const* bekannt : V::kFormatversionen)
                    if (Text(namensraum) == Namensraum(Text(bekannt)))
                        formatversion = Text(bekannt);
                if (formatversion.size() == 0) {
                    Fehler(Text(M::kFormatUnbekannt1) + angekuendigt + Text(M::kFormatUnbekannt2));
                    Fehler(Diagnose(name, datei,
                                    M::kNamensraumUnbekannt1 + namensraum + M::kNamensraumUnbekannt2));
                } else {
                    Text const schema = LokalesSchema(formatversion);
                    if (!file_exists(schema)) {
                        Umgebung::Melde(
                            -1, Text(M::kLokalesSchemaFehlt) + formatversion + Text(M::kNichtGefunden),
                            mt_info, pt_meldungen);
                        Umgebung::Melde(-1, Text(M::kKeineLokalenSchemata), mt_info, pt_meldungen);
                    } else {
                        Status(Text(M::kValidiere));
                        try {
                            std::string const ort = Text(namensraum).AlsString() + " " +
                                replace(schema, Text(" "), Text("%20")).AlsString();
                            profil.m_pLeser->Validate(ort);
                            profil.m_bValidiert = true;
                        } catch (XercesXML::Exception const& e) {
                            Fehler(Diagnose(name, datei, e.getMessage()));
                        }
                    }
                }
                Status(Text());
            } catch (XercesXML::Exception const& e) {
                Fehler(Diagnose(name, datei, e.getMessage()));
                Status(Text());
                abbruch = true;
            } catch (Ausnahme const&) {
                throw;
            } catch (structured_exception const& e) {
                Fehler(Umgebung::GibFehlermeldung(e, "", M::kAbbruchValidierung, M::kOrtProfil));
            }
            // A file that did not pass is not read; its reader goes, so that no
            // later call reads it unvalidated.
            if (abbruch || !profil.m_bValidiert) {
                GibLeserFrei(profil);
                return false;
            }
        }
    }

    Status(Text(M::kLadeProfil) + name + Text(M::kLadeProfilEnde));
    bool ergebnis = false;
    bool fehlgeschlagen = false;
    eMeldTyp schwere = mt_fehler;
    Text const fehlschlag = Text(M::kLesenFehlgeschlagen1) + name + Text(M::kLesenFehlgeschlagen2);
    try {
        ergebnis = SucheProfil(profil, modus, name, datei, version);
    } catch (XercesXML::Exception const& e) {
        Fehler(fehlschlag);
        Fehler(Diagnose(name, datei, e.getMessage()));
        Fehler(Text(M::kLesenAbgebrochen));
        fehlgeschlagen = true;
    } catch (Ausnahme const& e) {
        Fehler(fehlschlag);
        Text text =
            e.GibMeldungstext() + Text(M::kCode) + AlsText(static_cast<unsigned int>(e.GibCode()), true);
        if (e.trace() != nullptr && *e.trace() != 0 &&
            (e.GibSchwere() == mt_abbruch || e.GibSchwere() == mt_fehler))
            text += Umgebung::GibZeilenumbruch() + Text(e.trace());
        Fehler(text);
        Fehler(Text(M::kLesenAbgebrochen));
        fehlgeschlagen = true;
        schwere = mt_warnung;
    } catch (structured_exception const& e) {
        Fehler(Umgebung::GibFehlermeldung(e, "", M::kAbbruchLesen, M::kOrtProfil));
        fehlgeschlagen = true;
    }
    Status(Text());
    GibLeserFrei(profil);
    if (fehlgeschlagen)
        throw FehlerLesen(Text(M::kLesefehler) + Text("\"") + name + Text("\""), at_LesenVerboten, schwere,
                          nullptr);
    return ergebnis;
}

namespace {

std::string Attribut(std::vector<XercesXML::SAXAttribute> const& attribute, char const* name)
{
    for (XercesXML::SAXAttribute const& a : attribute)
        if (a.qname == name)
            return a.value;
    return std::string();
}

} // namespace

bool ProfilIntern::SucheProfil(Profil& profil, int modus, Text const& name, Text const& datei,
                               Version const* version)
{
    Register& r = Registry();
    bool const scan = name == Text(V::kSuchname);
    auto eintrag = r.dateien.find(datei);
    XercesXML::SAXReader& leser = *profil.m_pLeser;
    leser.reset();
    std::string element = leser.getNextElementName({V::kProfil}, 0, {1, 2});
    while (!element.empty()) {
        std::vector<XercesXML::SAXAttribute> attribute;
        leser.getCurrentAttributes(attribute);
        std::string const profilname = Attribut(attribute, V::kName);
        std::string const versionstext = Attribut(attribute, V::kModellversion);
        std::string modell = Attribut(attribute, V::kModell);
        if (modell.empty())
            modell = V::kStandardmodell;
        if (scan && modus == 2 && eintrag != r.dateien.end())
            eintrag->second.schluessel.push_back(
                Text(profilname + V::kTrenner + versionstext + V::kTrenner + modell));
        if (!scan && Text(profilname) == name) {
            int haupt = 0, unter = 0, entwicklung = 0, code = 0;
            if (!Version::Zerlege(Text(versionstext), haupt, unter, entwicklung, code))
                throw ProfilFehler(Text(M::kModellversionUngueltig1) + name +
                                       Text(M::kModellversionUngueltig2),
                                   at_VersionFalsch, mt_warnung, &profil);
            Version* gelesen = Version::Erzeuge(haupt, unter, entwicklung, Fachmodell::Gib(Text(modell)));
            bool const passt =
                gelesen->GibText(false).find(V::kUnbekannt) == Text::npos && *gelesen == *version;
            if (passt) {
                // The version searched may be the profile's own (a pending read):
                // it stays, being equal to the one read.
                if (profil.m_pVersion == nullptr)
                    profil.m_pVersion = ProfilIntern::Leihe(gelesen);
                else
                    gelesen->Vernichte();
                profil.m_strDatei = datei;
                profil.m_bGefunden = true;
                if (modus == 2) {
                    leser.rejectCurrentNode();
                    return true;
                }
                Umgebung::Melde(
                    -1, Text(M::kLadeProfilKlammer) + name + Text(M::kFuerVersion) + Text(versionstext),
                    mt_info, pt_meldungen);
                XercesXML::DOMNode const behaelter = leser.getCurrentNode();
                return LiesProfilinhalt(profil, behaelter.getFirstElementChild(), name);
            }
            gelesen->Vernichte();
        }
        leser.rejectCurrentNode();
        element = leser.getNextElementName();
    }
    return false;
}

} // namespace Verdil
