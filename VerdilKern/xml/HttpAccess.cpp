#include "xml/HttpAccess.h"

#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"
#include "Zeichenketten.h"
#include "structured_exception.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"
#include "xml/XercesXMLTexte.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace XercesXML {

namespace T = Texte;

namespace {

constexpr char kHttp[] = "http://";
constexpr char kHttps[] = "https://";
// The only answer taken as data: any other (also "no content" or a part) is
// the server's refusal or a body that is not the document asked for.
constexpr long kErfolg = 200;

// The scheme's letters in any case, "://" exactly; 0 when it is neither.
std::size_t SchemaLaenge(std::string const& url)
{
    auto beginnt = [&url](char const* schema) {
        std::size_t const n = std::strlen(schema);
        if (url.size() < n)
            return false;
        for (std::size_t i = 0; i < n; ++i) {
            char c = url[i];
            if (std::isalpha(static_cast<unsigned char>(c)))
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (c != schema[i])
                return false;
        }
        return true;
    };
    if (beginnt(kHttp))
        return sizeof kHttp - 1;
    if (beginnt(kHttps))
        return sizeof kHttps - 1;
    return 0;
}

int Hexwert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Percent-decoding of the credentials in a URL; a "%" without two hex digits
// stays as it is.
std::string Entschluessle(std::string const& s)
{
    std::string ergebnis;
    ergebnis.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && Hexwert(s[i + 1]) >= 0 && Hexwert(s[i + 2]) >= 0) {
            ergebnis.push_back(static_cast<char>(Hexwert(s[i + 1]) * 16 + Hexwert(s[i + 2])));
            i += 2;
        } else {
            ergebnis.push_back(s[i]);
        }
    }
    return ergebnis;
}

// Percent-encoding of a user name shown in a URL: all but the unreserved
// characters, so that the shown URL reads as the request went.
std::string Verschluessle(std::string const& s)
{
    static char const hex[] = "0123456789ABCDEF";
    std::string ergebnis;
    for (char c : s) {
        auto const b = static_cast<unsigned char>(c);
        if (std::isalnum(b) || c == '-' || c == '.' || c == '_' || c == '~') {
            ergebnis.push_back(c);
        } else {
            ergebnis.push_back('%');
            ergebnis.push_back(hex[b >> 4]);
            ergebnis.push_back(hex[b & 0xF]);
        }
    }
    return ergebnis;
}

void Ueberschreibe(std::string& s)
{
    if (!s.empty())
        ::explicit_bzero(s.data(), s.size());
    s.clear();
}

void StarteCurl()
{
    // Once per process and before any handle; never undone, since other users of
    // libcurl in the host may rely on it.
    static CURLcode const ergebnis = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)ergebnis;
}

// The media type of a body that is text: its CR LF become LF in a file.
bool IstText(char const* art)
{
    if (art == nullptr)
        return false;
    std::string typ(art, std::strcspn(art, ";"));
    while (!typ.empty() && (typ.back() == ' ' || typ.back() == '\t'))
        typ.pop_back();
    for (char& c : typ)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto endet = [&typ](char const* s) {
        std::size_t const n = std::strlen(s);
        return typ.size() >= n && typ.compare(typ.size() - n, n, s) == 0;
    };
    return typ.rfind("text/", 0) == 0 || endet("/xml") || endet("+xml");
}

struct DateiSchliesser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
struct CurlSchliesser {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListeSchliesser {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The state of one transfer, shared with libcurl's write callback. Nothing may
// be thrown through libcurl: the callback keeps what went wrong and stops.
struct Uebertragung {
    enum class Abbruch { Keiner, Status, Grenze, Datei, Ausnahme };

    CURL* curl = nullptr;
    unsigned long long grenze = 0;
    std::FILE* datei = nullptr;
    std::string* ergebnis = nullptr;
    unsigned long long gesamt = 0;
    bool geprueft = false;
    bool text = false;
    bool wartendesCR = false; // a CR at the end of the last piece of a text
    long status = 0;
    Abbruch abbruch = Abbruch::Keiner;
    int dateifehler = 0;
    std::exception_ptr ausnahme;
    std::string puffer;

    bool SchreibeDatei(char const* daten, std::size_t n)
    {
        if (!text)
            return Roh(daten, n);
        puffer.clear();
        for (std::size_t i = 0; i < n; ++i) {
            char const c = daten[i];
            if (wartendesCR && c != '\n')
                puffer.push_back('\r');
            wartendesCR = c == '\r';
            if (!wartendesCR)
                puffer.push_back(c);
        }
        return Roh(puffer.data(), puffer.size());
    }

    bool Beende()
    {
        bool gut = !wartendesCR || Roh("\r", 1);
        wartendesCR = false;
        return gut;
    }

    bool Roh(char const* daten, std::size_t n)
    {
        if (n == 0 || std::fwrite(daten, 1, n, datei) == n)
            return true;
        dateifehler = errno;
        return false;
    }
};

std::size_t Empfange(char* daten, std::size_t, std::size_t n, void* nutzer) noexcept
{
    auto& u = *static_cast<Uebertragung*>(nutzer);
    try {
        if (!u.geprueft) {
            curl_easy_getinfo(u.curl, CURLINFO_RESPONSE_CODE, &u.status);
            if (u.status != kErfolg) {
                u.abbruch = Uebertragung::Abbruch::Status;
                return 0;
            }
            char* art = nullptr;
            curl_easy_getinfo(u.curl, CURLINFO_CONTENT_TYPE, &art);
            u.text = IstText(art);
            u.geprueft = true;
        }
        u.gesamt += n;
        if (u.gesamt > u.grenze) {
            u.abbruch = Uebertragung::Abbruch::Grenze;
            return 0;
        }
        if (u.datei != nullptr) {
            if (!u.SchreibeDatei(daten, n)) {
                u.abbruch = Uebertragung::Abbruch::Datei;
                return 0;
            }
        } else {
            u.ergebnis->append(daten, n);
        }
        return n;
    } catch (...) {
        u.ausnahme = std::current_exception();
        u.abbruch = Uebertragung::Abbruch::Ausnahme;
        return 0;
    }
}

std::string Stapelteil(structured_exception const& e)
{
    if (stack_trace_enabled() && e.stack_trace() != nullptr && *e.stack_trace() != '\0')
        return std::string(T::kStackdump) + e.stack_trace();
    return T::kNoStackdump;
}

} // namespace

// ------------------------------------------------------------ construction

HttpAccess::HttpAccess()
{
    if (!isSystemInitialized())
        throw NotInitialized(T::kHttpNotInitialized);
}

HttpAccess::HttpAccess(char const* url) : HttpAccess()
{
    setUrl(url);
}

HttpAccess::~HttpAccess()
{
    VergissZugang();
}

void HttpAccess::VergissZugang()
{
    Ueberschreibe(m_strUser);
    Ueberschreibe(m_strPassword);
}

unsigned int HttpAccess::getTimeout() const
{
    return m_nTimeout != 0 ? m_nTimeout : Verdil::Umgebung::m_nHttpTimeout.load();
}

// ------------------------------------------------------------------- URL

void HttpAccess::composeUrl(char const*, char const* baseUrl, char const* user, char const* password,
                            char const* request, bool addSlash)
{
    if (baseUrl == nullptr || request == nullptr)
        throw MalformedUrl(T::kUrlIncomplete);
    std::string const basis(baseUrl);
    bool const zugang = user != nullptr && *user != '\0' && password != nullptr && *password != '\0';
    std::size_t const schema = SchemaLaenge(basis);
    std::string url;
    if (schema == sizeof kHttp - 1)
        url = kHttp + basis.substr(schema);
    else if (schema == sizeof kHttps - 1)
        url = kHttps + basis.substr(schema);
    else
        url = basis;
    if (addSlash) {
        std::size_t const schraeg = url.rfind('/');
        if (schraeg != std::string::npos && schraeg + 1 != url.size() && request[0] != '/' &&
            request[0] != '?')
            url += '/';
    }
    url += request;
    setUrl(url.c_str());
    if (zugang && schema != 0) {
        VergissZugang();
        m_strUser = user;
        m_strPassword = password;
    }
}

void HttpAccess::setUrl(char const* url)
{
    VergissZugang();
    m_strUrl = url ? url : "";
    // Credentials in the authority ("scheme://user:password@host") leave the URL.
    std::size_t const anfang = m_strUrl.find("://");
    if (anfang == std::string::npos)
        return;
    std::size_t const autoritaet = anfang + 3;
    std::size_t ende = m_strUrl.find_first_of("/?#", autoritaet);
    if (ende == std::string::npos)
        ende = m_strUrl.size();
    std::size_t const at = m_strUrl.rfind('@', ende == 0 ? 0 : ende - 1);
    if (at == std::string::npos || at < autoritaet)
        return;
    std::string zugang = m_strUrl.substr(autoritaet, at - autoritaet);
    std::size_t const doppelpunkt = zugang.find(':');
    m_strUser = Entschluessle(zugang.substr(0, doppelpunkt));
    if (doppelpunkt != std::string::npos)
        m_strPassword = Entschluessle(zugang.substr(doppelpunkt + 1));
    Ueberschreibe(zugang);
    // A new string, and the old one wiped: erasing would leave the password's
    // bytes behind the new end.
    std::string ohne = m_strUrl.substr(0, autoritaet) + m_strUrl.substr(at + 1);
    Ueberschreibe(m_strUrl);
    m_strUrl = std::move(ohne);
}

std::string HttpAccess::getDisplayUrl() const
{
    if (m_strUser.empty())
        return m_strUrl;
    std::size_t const anfang = m_strUrl.find("://");
    if (anfang == std::string::npos)
        return m_strUrl;
    std::string zugang = Verschluessle(m_strUser);
    if (!m_strPassword.empty())
        zugang += std::string(":") + T::kPasswordMask;
    return m_strUrl.substr(0, anfang + 3) + zugang + "@" + m_strUrl.substr(anfang + 3);
}

// -------------------------------------------------------------- transfer

void HttpAccess::PruefeUrl() const
{
    if (m_strUrl.empty())
        throw GetError(T::kUrlEmpty);
    if (SchemaLaenge(m_strUrl) == 0)
        throw GetError(std::string(T::kHttpAbort) + getDisplayUrl() + T::kHttpMessageIs + T::kHttpScheme + "\n",
                       Katalogtext(T::kHttpReasonKey, {m_strUrl, T::kHttpScheme}));
}

std::string HttpAccess::getFile(unsigned int maxBytes, std::string const& outputFile, bool get,
                                std::string const& body)
{
    PruefeUrl();
    // The file first: a request whose answer could not be kept is not sent.
    std::unique_ptr<std::FILE, DateiSchliesser> datei;
    if (!outputFile.empty()) {
        datei.reset(std::fopen(Verdil::basic_to_platform_encoding(outputFile, false).c_str(), "wbe"));
        if (!datei)
            throw GetError(std::string(T::kHttpAbort) + getDisplayUrl() + T::kHttpMessageIs +
                           T::kHttpOutputFile + outputFile + ": " + std::strerror(errno) + "\n");
    }
    return getFile(maxBytes, datei.release(), outputFile, get, body);
}

std::string HttpAccess::getFile(unsigned int maxBytes, std::FILE* dateiZeiger, std::string const& outputFile,
                                bool get, std::string const& body)
{
    // The stream is this call's from here on, whatever happens.
    std::unique_ptr<std::FILE, DateiSchliesser> datei(dateiZeiger);
    PruefeUrl();
    std::string const anzeige = getDisplayUrl();
    auto fehler = [&anzeige](std::string const& grund) {
        return std::string(T::kHttpAbort) + anzeige + T::kHttpMessageIs + grund + "\n";
    };
    // The German line of a failure names the address without its credentials.
    auto meldung = [this](std::string const& grund) { return Katalogtext(T::kHttpReasonKey, {m_strUrl, grund}); };
    auto scheitere = [&](std::string const& grund) { return GetError(fehler(grund), meldung(grund)); };

    StarteCurl();
    std::unique_ptr<CURL, CurlSchliesser> curl(curl_easy_init());
    if (!curl)
        throw scheitere(curl_easy_strerror(CURLE_FAILED_INIT));
    // The setting bounds every answer, the caller's limit within it.
    unsigned long long grenze = static_cast<unsigned long long>(
                                    std::max(0, Verdil::Umgebung::GibEinstellung<int>(Verdil::es_MaxAntwort)))
        << 20;
    if (maxBytes != 0 && maxBytes < grenze)
        grenze = maxBytes;
    long const gesamtzeit = std::max(0, Verdil::Umgebung::GibEinstellung<int>(Verdil::es_KanalTimeout));
    std::string ergebnis;
    Uebertragung u;
    u.curl = curl.get();
    u.grenze = grenze;
    u.datei = datei.get();
    u.ergebnis = &ergebnis;

    // Extra headers: no "Expect: 100-continue" pause before a body, and no
    // connection kept after the answer.
    curl_slist* kopf = nullptr;
    if (!get)
        kopf = curl_slist_append(kopf, "Content-Type: text/xml");
    kopf = curl_slist_append(kopf, "Expect:");
    kopf = curl_slist_append(kopf, "Connection: close");
    std::unique_ptr<curl_slist, ListeSchliesser> kopfzeilen(kopf);

    long const zeit = static_cast<long>(getTimeout());
    char puffer[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, m_strUrl.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, zeit);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, zeit);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, gesamtzeit);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, puffer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Empfange);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &u);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopfzeilen.get());
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(grenze));
    if (!m_strUser.empty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, m_strUser.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, m_strPassword.c_str());
    }
    if (get) {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        // The body from memory, also when empty: libcurl would otherwise read it
        // from standard input.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
    }

    CURLcode const code = curl_easy_perform(c);
    if (code == CURLE_OK && u.abbruch == Uebertragung::Abbruch::Keiner) {
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &u.status);
        if (u.status != kErfolg)
            u.abbruch = Uebertragung::Abbruch::Status;
    }
    if (datei) {
        bool gut = u.Beende();
        gut = std::fflush(datei.get()) == 0 && gut;
        if (!gut && u.abbruch == Uebertragung::Abbruch::Keiner) {
            u.abbruch = Uebertragung::Abbruch::Datei;
            u.dateifehler = u.dateifehler != 0 ? u.dateifehler : errno;
        }
        if (std::fclose(datei.release()) != 0 && u.abbruch == Uebertragung::Abbruch::Keiner) {
            u.abbruch = Uebertragung::Abbruch::Datei;
            u.dateifehler = errno;
        }
    }

    switch (u.abbruch) {
    case Uebertragung::Abbruch::Keiner:
        break;
    case Uebertragung::Abbruch::Status:
        throw GetError(fehler(T::kHttpStatus + std::to_string(u.status) + "."),
                       Katalogtext(T::kHttpStatusKey, {m_strUrl, std::to_string(u.status)}));
    case Uebertragung::Abbruch::Grenze:
        throw SafetyException(fehler(T::kHttpMaxBytes), meldung(T::kHttpMaxBytes));
    case Uebertragung::Abbruch::Datei:
        throw scheitere(T::kHttpOutputFile + outputFile + ": " + std::strerror(u.dateifehler));
    case Uebertragung::Abbruch::Ausnahme:
        try {
            std::rethrow_exception(u.ausnahme);
        } catch (Exception const&) {
            throw;
        } catch (structured_exception const& e) {
            throw GetError(std::string(T::kHttpUnknown) + anzeige + T::kHttpMessageIs + Stapelteil(e) + "\n");
        }
        break;
    }
    if (code == CURLE_FILESIZE_EXCEEDED)
        throw SafetyException(fehler(T::kHttpMaxBytes), meldung(T::kHttpMaxBytes));
    if (code == CURLE_OPERATION_TIMEDOUT) {
        // The transfer's own time, or a wait for the connection or for data.
        // curl's timers may end the transfer a little before its time, and a
        // transfer time shorter than the wait can only be the transfer's own.
        double gebraucht = 0.0;
        curl_easy_getinfo(c, CURLINFO_TOTAL_TIME, &gebraucht);
        if (gesamtzeit > 0 && (gesamtzeit < zeit || gebraucht + 0.25 >= static_cast<double>(gesamtzeit)))
            throw scheitere(T::kHttpGesamtzeit1 + std::to_string(gesamtzeit) + T::kHttpGesamtzeit2);
        throw scheitere(T::kHttpTimeout1 + std::to_string(zeit) + T::kHttpTimeout2);
    }
    if (code != CURLE_OK)
        throw scheitere(puffer[0] != '\0' ? puffer : curl_easy_strerror(code));
    return ergebnis;
}

} // namespace XercesXML
