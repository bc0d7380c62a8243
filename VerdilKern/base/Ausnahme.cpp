// The exception base: fields, marker, debug message, the exception report document
// and the table of error codes.

#include "Ausnahme.h"

#include "AusnahmeFabrik.h"
#include "Ausnahmen.h"
#include "base/Zahlform.h"
#include "base/Kanaldienste.h"
#include "base/Umgebungsdienste.h"

#include <string>

namespace Verdil {

namespace {

char const kStandardmeldung[] = "Ausnahme";

struct Codetext {
    eAusnTyp code;
    char const* text;
};

// In this order VonText tries the texts.
constexpr Codetext kCodetexte[] = {
    {at_AusnUnbekannt, "AusnUnbekannt"},
    {at_FatalerFehler, "FatalerFehler"},
    {at_ObjGeloescht, "ObjGeloescht"},
    {at_ObjGesichert, "ObjGesichert"},
    {at_RefUeberlauf, "RefUeberlauf"},
    {at_RefUnterlauf, "RefUnterlauf"},
    {at_NichtImpl, "NichtImpl"},
    {at_OeffnenVerboten, "OeffnenVerboten"},
    {at_SchreibenVerboten, "SchreibenVerboten"},
    {at_LesenVerboten, "LesenVerboten"},
    {at_DatumFalsch, "DatumFalsch"},
    {at_SRSUnbekannt, "SRSUnbekannt"},
    {at_ObjektartInit, "ObjektartInit"},
    {at_ObjektartVersch, "ObjektartVersch"},
    {at_NichtKonfig, "NichtKonfig"},
    {at_NichtGefunden, "NichtGefunden"},
    {at_SchluesselGanz, "SchluesselGanz"},
    {at_SchluesselText, "SchluesselText"},
    {at_KeinSchluessel, "KeinSchluessel"},
    {at_NichtSchreiben, "NichtSchreiben"},
    {at_VersionFalsch, "VersionFalsch"},
    {at_TypUnbekannt, "TypUnbekannt"},
    {at_TypIstLeer, "TypIstLeer"},
    {at_AmEnde, "AmEnde"},
    {at_TypUnpassend, "TypUnpassend"},
    {at_ProfilUnpassend, "ProfilUnpassend"},
    {at_IndexFalsch, "IndexFalsch"},
    {at_FachobjektErz, "FachobjektErz"},
    {at_FehlerInit, "FehlerInit"},
    {at_ObjektFehlt, "ObjektFehlt"},
    {at_IdUnbekannt, "IdUnbekannt"},
    {at_ObjektAnlegen, "ObjektAnlegen"},
    {at_NichtBekannt, "NichtBekannt"},
    {at_FehlerInhalt, "FehlerInhalt"},
    {at_FehlerAufbau, "FehlerAufbau"},
    {at_MultipleID, "MultipleID"},
    {at_FehlerTransaktion, "FehlerTransaktion"},
    {at_SrvcExcReport, "SrvcExcReport"},
};

// The published location of the OGC WMS 1.1.1 exception DTD.
char const kReportDtd[] = "http://schemas.opengis.net/wms/1.1.1/WMS_exception_1_1_1.dtd";

Text Hexadezimal(eAusnTyp code)
{
    return Text(Zahlform::Hexadezimal(static_cast<uint32_t>(code)));
}

// Markup characters of a text for element content and attribute values.
std::string AlsXml(std::string const& text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            ergebnis += "&amp;";
            break;
        case '<':
            ergebnis += "&lt;";
            break;
        case '>':
            ergebnis += "&gt;";
            break;
        case '"':
            ergebnis += "&quot;";
            break;
        default:
            ergebnis += c;
            break;
        }
    }
    return ergebnis;
}

} // namespace

// --- Construction ----------------------------------------------------------------

Ausnahme::Ausnahme() : Ausnahme(ak_allgemein, true)
{
}

Ausnahme::Ausnahme(Text const& meldung, eAusnTyp code, eMeldTyp schwere, VerdilObjekt* objekt, bool stapel)
    : structured_exception(meldung.c_str(), stapel),
      m_eCode(code),
      m_eSchwere(schwere),
      m_eKategorie(ak_allgemein),
      m_pObjekt(objekt)
{
    Umgebungsdienste const& umgebung = *GibUmgebungsdienste();
    if (*umgebung.bVerbose && !umgebung.Meldet())
        umgebung.Melde(-1, "--> Ausnahme " + meldung, mt_debug, pt_meldungen);
    SetzeAusnahmemarke();
}

Ausnahme::Ausnahme(eAusnKategorie kategorie, bool stapel)
    : structured_exception(kStandardmeldung, stapel), m_eKategorie(kategorie)
{
    SetzeAusnahmemarke();
}

Ausnahme::Ausnahme(eAusnKategorie kategorie, Text const& meldung, eAusnTyp code, eMeldTyp schwere,
                   VerdilObjekt* objekt, bool stapel)
    : structured_exception(meldung.c_str(), stapel),
      m_eCode(code),
      m_eSchwere(schwere),
      m_eKategorie(kategorie),
      m_pObjekt(objekt)
{
    SetzeAusnahmemarke();
}

// The VerdilObjekt part is made anew: a copy is an object of its own.
Ausnahme::Ausnahme(Ausnahme const& andere)
    : structured_exception(andere),
      VerdilObjekt(),
      m_eCode(andere.m_eCode),
      m_eSchwere(andere.m_eSchwere),
      m_eKategorie(andere.m_eKategorie),
      m_pObjekt(andere.m_pObjekt)
{
    SetzeAusnahmemarke();
}

Ausnahme& Ausnahme::operator=(Ausnahme const& andere)
{
    if (this == &andere)
        return *this;
    structured_exception::operator=(andere);
    m_eCode = andere.m_eCode;
    m_eSchwere = andere.m_eSchwere;
    m_eKategorie = andere.m_eKategorie;
    m_pObjekt = andere.m_pObjekt;
    SetzeAusnahmemarke();
    return *this;
}

Ausnahme::~Ausnahme() = default;

void Ausnahme::SetzeAusnahmemarke()
{
    SetzeMarke(kAusnahmemarke);
}

Ausnahme* Ausnahme::Erzeuge(Text const& klassenname, Text const& meldung, eAusnTyp code, eMeldTyp schwere,
                            VerdilObjekt* objekt)
{
    if (AusnahmeErzeuger erzeuger = AusnahmeFabrik::GibErzeugeFunktion(klassenname.c_str()))
        return erzeuger(meldung, code, schwere, objekt);
    Text const text = "Die Ausnahme mit dem Namen \"" + klassenname +
        Text("\" ist nicht implementiert. Meldungstext: ") + meldung;
    return new NichtImplementiert(text, code, schwere, objekt);
}

// --- Queries -----------------------------------------------------------------------

Text Ausnahme::GibMeldungstext() const
{
    char const* meldung = what();
    return meldung != nullptr ? Text(meldung) : Text();
}

eMeldTyp Ausnahme::GibSchwere() const
{
    return m_eSchwere;
}

eAusnTyp Ausnahme::GibCode() const
{
    return m_eCode;
}

VerdilObjekt* Ausnahme::GibObjekt() const
{
    return m_pObjekt;
}

char const* Ausnahme::trace() const
{
    return stack_trace();
}

char const* Ausnahme::getMessage() const
{
    return what();
}

eAusnKategorie Ausnahme::GibKategorie() const
{
    return m_eKategorie;
}

bool Ausnahme::KannVernichten() const
{
    return true;
}

// --- Reports -----------------------------------------------------------------------

Text Ausnahme::GibDebugMeldung(eMeldTyp stufe) const
{
    Text ergebnis = GibMeldungstext() + Text(" Code: ") + Hexadezimal(GibCode());
    if (GibSchwere() < stufe)
        ergebnis += GibUmgebungsdienste()->GibZeilenumbruch() + Text(trace());
    return ergebnis;
}

Text Ausnahme::GibReport() const
{
    std::string const umbruch = GibUmgebungsdienste()->GibZeilenumbruch().AlsString();
    std::string const code = Hexadezimal(GibCode()).AlsString();
    std::string report;
    report += "<?xml version='1.0' encoding=\"ISO-8859-1\" standalone=\"no\" ?>" + umbruch;
    report += "<!DOCTYPE ServiceExceptionReport SYSTEM \"" + std::string(kReportDtd) + "\">" + umbruch;
    report += "<ServiceExceptionReport version=\"1.1.1\">" + umbruch;
    report += "<ServiceException code=\"Verdil:" + code + ":" + AlsXml(AlsText(GibCode()).AlsString()) +
        "\">" + umbruch;
    report += AlsXml(GibMeldungstext().AlsString()) + umbruch;
    report += "</ServiceException>" + umbruch;
    report += "</ServiceExceptionReport>";
    return Text(report);
}

void Ausnahme::SchreibeReport(Ausgabe* kanal) const
{
    if (kanal == nullptr)
        return;
    std::string const report = GibReport().AlsString();
    Kanaldienste const& kanaele = *GibKanaldienste();
    for (char c : report) {
        // The character's 8-bit value, sign-extended as the channel expects.
        int const zeichen = static_cast<signed char>(c);
        kanaele.SchreibeZeichen(kanal, zeichen);
    }
}

// --- Error codes -------------------------------------------------------------------

Text AlsText(eAusnTyp code)
{
    for (Codetext const& eintrag : kCodetexte)
        if (eintrag.code == code)
            return Text(eintrag.text);
    return Hexadezimal(code);
}

eAusnTyp VonText(Text const& text)
{
    for (Codetext const& eintrag : kCodetexte)
        if (text == Text(eintrag.text))
            return eintrag.code;
    return at_AusnUnbekannt;
}

} // namespace Verdil
