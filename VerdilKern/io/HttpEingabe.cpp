#include "HttpEingabe.h"

#include "DateiEingabe.h"
#include "Umgebung.h"
#include "io/Kanalmeldungen.h"
#include "platform/TempDatei.h"
#include "structured_exception.h"
#include "xml/Exception.h"
#include "xml/HttpGet.h"
#include "xml/HttpPost.h"
#include "xml/XercesXML.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>

namespace Verdil {

namespace M = Kanalmeldung;

namespace {

bool EndetWert(char c)
{
    return c == '&' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Holds one start of the XML toolkit, which the HTTP access needs, for one
// download. A toolkit already started with another output encoding serves as it
// is (the start is then not counted and not undone).
class Werkzeugstart {
public:
    Werkzeugstart()
    {
        try {
            XercesXML::initializeSystem(XercesXML::kLocalCodePage);
            m_bGezaehlt = true;
        } catch (XercesXML::InitializationFailure const&) {
            if (!XercesXML::isSystemInitialized())
                throw;
        }
    }
    ~Werkzeugstart()
    {
        if (m_bGezaehlt)
            XercesXML::terminateSystem();
    }
    Werkzeugstart(Werkzeugstart const&) = delete;
    Werkzeugstart& operator=(Werkzeugstart const&) = delete;

private:
    bool m_bGezaehlt = false;
};

} // namespace

HttpEingabe* HttpEingabe::Erzeuge()
{
    return new HttpEingabe();
}

HttpEingabe::HttpEingabe()
    : m_pInnen(nullptr),
      m_nGrenze(kStandardgrenze),
      m_bPost(false),
      m_bGeladen(false),
      m_bFehlgeschlagen(false)
{
}

HttpEingabe::~HttpEingabe()
{
    if (m_pInnen != nullptr)
        m_pInnen->Vernichte();
    m_pInnen = nullptr;
    // The temporary file goes with its owner.
    m_pDatei.reset();
    // The password leaves no copy behind in the freed memory.
    if (m_strPassword.size() != 0)
        std::fill((*m_strPassword).begin(), (*m_strPassword).end(), '\0');
}

Text HttpEingabe::GibKlassenname() const
{
    return Text(M::kHttpKlasse);
}

Text HttpEingabe::GibBeschreibung()
{
    return Text(M::kHttpKlasse);
}

// ------------------------------------------------------------- settings

void HttpEingabe::Vergiss()
{
    m_bGeladen = false;
    m_bFehlgeschlagen = false;
}

void HttpEingabe::SetzeWert(Text& ziel, Text const& wert)
{
    if (ziel == wert)
        return;
    ziel = wert;
    Vergiss();
}

void HttpEingabe::SetzeURL(Text const& url)
{
    SetzeWert(m_strURL, url);
}
void HttpEingabe::SetzeRequest(Text const& anfrage)
{
    SetzeWert(m_strRequest, anfrage);
}
void HttpEingabe::SetzePayload(Text const& inhalt)
{
    SetzeWert(m_strPayload, inhalt);
}
void HttpEingabe::SetzeUser(Text const& nutzer)
{
    SetzeWert(m_strUser, nutzer);
}
void HttpEingabe::SetzePassword(Text const& passwort)
{
    SetzeWert(m_strPassword, passwort);
}

void HttpEingabe::SetzePostRequest(bool post)
{
    if (post == m_bPost)
        return;
    m_bPost = post;
    Vergiss();
}

void HttpEingabe::SetzeHoechstgroesse(unsigned int bytes)
{
    unsigned int const grenze = bytes != 0 ? bytes : kStandardgrenze;
    if (grenze == m_nGrenze)
        return;
    m_nGrenze = grenze;
    Vergiss();
}

// ------------------------------------------------------------- masking

Text HttpEingabe::MaskiereAnfrage(Text const& anfrage)
{
    std::string_view const text(anfrage.c_str(), anfrage.size());
    std::string gross(text);
    for (char& c : gross)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The length of a credential parameter's name with its "=" at the position,
    // or 0.
    auto const zugang = [&](std::size_t pos) -> std::size_t {
        std::string_view const rest = std::string_view(gross).substr(pos);
        if (rest.starts_with(M::kHttpPasswort))
            return sizeof M::kHttpPasswort - 1;
        if (pos != 0 && gross[pos - 1] != '?' && gross[pos - 1] != '&')
            return 0;
        for (char const* name : M::kHttpZugangsparameter)
            if (rest.starts_with(name))
                return std::strlen(name);
        return 0;
    };
    std::string ergebnis;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t const laenge = zugang(pos);
        if (laenge == 0) {
            ergebnis.push_back(text[pos++]);
            continue;
        }
        std::size_t ende = pos + laenge;
        ergebnis.append(text.substr(pos, laenge));
        ergebnis.append(M::kHttpMaske);
        while (ende < text.size() && !EndetWert(text[ende]))
            ++ende;
        pos = ende;
    }
    return Text(ergebnis);
}

Text HttpEingabe::Maskiere(Text const& text) const
{
    Text ergebnis = MaskiereAnfrage(text);
    // A message that repeats the password (a server's answer, a toolkit text)
    // does not show it either, neither as it is nor percent-encoded.
    std::string s = ergebnis.AlsString();
    std::string const passwort = m_strPassword.AlsString();
    if (passwort.empty())
        return ergebnis;
    std::string kodiert;
    for (unsigned char c : passwort) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            kodiert.push_back(static_cast<char>(c));
        } else {
            char stelle[4];
            std::snprintf(stelle, sizeof stelle, "%%%02X", c);
            kodiert += stelle;
        }
    }
    for (std::string const& gesucht : {passwort, kodiert}) {
        for (std::size_t fund = s.find(gesucht); fund != std::string::npos;
             fund = s.find(gesucht, fund + sizeof M::kHttpMaske - 1))
            s.replace(fund, gesucht.size(), M::kHttpMaske);
    }
    return Text(s);
}

Text HttpEingabe::MaskiereAdresse(Text const& url)
{
    std::string adresse(url.c_str(), url.size());
    std::size_t const schema = adresse.find("://");
    if (schema == std::string::npos)
        return url;
    std::size_t const anfang = schema + 3;
    std::size_t ende = adresse.find_first_of("/?#", anfang);
    if (ende == std::string::npos)
        ende = adresse.size();
    std::size_t const at = adresse.rfind('@', ende == 0 ? 0 : ende - 1);
    if (at == std::string::npos || at < anfang)
        return url;
    std::size_t const doppelpunkt = adresse.find(':', anfang);
    if (doppelpunkt == std::string::npos || doppelpunkt > at)
        return url;
    adresse.replace(doppelpunkt + 1, at - doppelpunkt - 1, M::kHttpMaske);
    return Text(adresse);
}

// ------------------------------------------------------------- download

void HttpEingabe::Scheitere(Text const& grund)
{
    m_bFehlgeschlagen = true;
    // The toolkit shows the address with the request, whose password must not
    // be seen either.
    m_strFehlermeldung = Maskiere(grund);
    Text const art(m_bPost ? M::kHttpPost : M::kHttpGet);
    Umgebung::Melde(-1,
                    Text(M::kHttpMeldungBei) + art + Text(M::kHttpAufAdresse) + Maskiere(MaskiereAdresse(m_strURL)) +
                        Text(M::kHttpAnfrage) + Maskiere(m_strRequest) + Text(" ") +
                        m_strFehlermeldung,
                    mt_info, pt_meldungen);
}

bool HttpEingabe::Initialisiere()
{
    if (m_bFehlgeschlagen || (m_bGeladen && m_pInnen != nullptr))
        return m_bGeladen;
    // A former download goes; the new one takes the same file.
    if (m_pInnen != nullptr) {
        m_pInnen->Vernichte();
        m_pInnen = nullptr;
    }
    m_bGeladen = false;
    Text const art(m_bPost ? M::kHttpPost : M::kHttpGet);
    Umgebung::Melde(-1,
                    Text(M::kHttp) + art + Text(M::kHttpAdresse) + Maskiere(MaskiereAdresse(m_strURL)) +
                        Text(M::kHttpAnfrage) + Maskiere(m_strRequest),
                    mt_info, pt_meldungen);
    Umgebung::Melde(-1, Text(M::kHttpLade), mt_info, pt_statuszeilen);
    m_strFehlermeldung.clear();
    try {
        if (!m_pDatei)
            m_pDatei = std::make_unique<Plattform::TempDatei>(M::kHttpPraefix, M::kHttpEndung);
        std::string const pfad = m_pDatei->GibPfad();
        Werkzeugstart start;
        std::FILE* strom = m_pDatei->OeffneStrom("wb");
        if (strom == nullptr)
            throw std::system_error(errno, std::generic_category(), M::kHttpTempDatei + pfad);
        if (m_bPost) {
            XercesXML::HttpPost post;
            post.composeUrl(M::kHttpAgent, m_strURL.c_str(), m_strUser.c_str(), m_strPassword.c_str(),
                            m_strRequest.c_str());
            post.setPayload(m_strPayload.c_str());
            post.execute(m_nGrenze, strom, pfad);
        } else {
            XercesXML::HttpGet get;
            get.composeUrl(M::kHttpAgent, m_strURL.c_str(), m_strUser.c_str(), m_strPassword.c_str(),
                           m_strRequest.c_str(), true);
            get.execute(m_nGrenze, strom, pfad);
        }
        m_pInnen = DateiEingabe::Erzeuge(Text(pfad));
        m_bGeladen = true;
    } catch (XercesXML::Exception const& e) {
        // The toolkit's German line; its English detail stays out of the
        // caller's message.
        std::string const text = XercesXML::Meldungszeile(e);
        Scheitere(Text(text.empty() ? std::string(M::kHttpKeinText) : text));
    } catch (structured_exception const& e) {
        Scheitere(Umgebung::GibFehlermeldung(e, "", M::kHttpSchwererFehler, M::kHttpKlasse));
    } catch (std::exception const& e) {
        Scheitere(Text(e.what()));
    }
    Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
    return m_bGeladen;
}

Text HttpEingabe::GibPfadname()
{
    Initialisiere();
    return m_pInnen != nullptr ? m_pInnen->GibPfadname() : Text();
}

Text HttpEingabe::GibFehlermeldung()
{
    Initialisiere();
    return m_strFehlermeldung;
}

// ------------------------------------------------------------- channel

void HttpEingabe::Oeffne()
{
    if (Initialisiere() && m_pInnen != nullptr)
        m_pInnen->Oeffne();
}

void HttpEingabe::Schliesse()
{
    if (Initialisiere() && m_pInnen != nullptr)
        m_pInnen->Schliesse();
}

int HttpEingabe::LiesZeichen()
{
    return Initialisiere() && m_pInnen != nullptr ? m_pInnen->LiesZeichen() : 0;
}

unsigned int HttpEingabe::GibAnzahl()
{
    return Initialisiere() && m_pInnen != nullptr ? m_pInnen->GibAnzahl() : 0;
}

unsigned int HttpEingabe::GibZeilen()
{
    return Initialisiere() && m_pInnen != nullptr ? m_pInnen->GibZeilen() : 0;
}

unsigned int HttpEingabe::LiesBlock(char* ziel, unsigned int anzahl)
{
    return Initialisiere() && m_pInnen != nullptr ? m_pInnen->LiesBlock(ziel, anzahl) : 0;
}

bool HttpEingabe::IstBeendet()
{
    return !(Initialisiere() && m_pInnen != nullptr) || m_pInnen->IstBeendet();
}

bool HttpEingabe::IstGueltig()
{
    return Initialisiere() && m_pInnen != nullptr && m_pInnen->IstGueltig();
}

void HttpEingabe::ZumAnfang()
{
    if (Initialisiere() && m_pInnen != nullptr)
        m_pInnen->ZumAnfang();
}

bool HttpEingabe::IstArchiv() const
{
    return false;
}

} // namespace Verdil
