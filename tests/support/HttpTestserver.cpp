/*
 * Serves prepared answers over plain sockets: the constructor binds and listens, then starts a
 * thread that waits in poll for a connection or for a byte in a pipe. Each connection carries one
 * request, which is read, recorded and answered before the next is accepted, so a slow or silent
 * answer holds up later clients. One mutex guards the answer table and the request list, which the
 * test's thread and the serving thread share; it is released before anything is sent.
 */
#include "support/HttpTestserver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace Verdil::Testhilfe {

namespace {

std::string Klein(std::string s)
{
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trimme(std::string const& s)
{
    std::size_t a = s.find_first_not_of(" \t");
    std::size_t e = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, e - a + 1);
}

bool SendeGanz(int verbindung, std::string const& text)
{
    std::size_t gesendet = 0;
    while (gesendet < text.size()) {
        // send may take only part of the text, hence the loop; MSG_NOSIGNAL turns a client's early
        // close into an error return instead of a SIGPIPE that would end the test program.
        ssize_t n = ::send(verbindung, text.data() + gesendet, text.size() - gesendet, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        gesendet += static_cast<std::size_t>(n);
    }
    return true;
}

char const* Grund(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

HttpTestserver::HttpTestserver()
{
    m_nLauscher = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below.
    adresse.sin_port = 0;
    socklen_t laenge = sizeof adresse;
    if (m_nLauscher < 0 || ::bind(m_nLauscher, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::listen(m_nLauscher, 8) != 0 ||
        ::getsockname(m_nLauscher, reinterpret_cast<sockaddr*>(&adresse), &laenge) != 0 ||
        ::pipe2(m_Wecker, O_CLOEXEC) != 0)
        throw std::runtime_error("HttpTestserver: kein Port auf 127.0.0.1");
    m_nPort = ntohs(adresse.sin_port);
    // Started last, since the thread uses the listener and the pipe at once.
    m_Faden = std::thread([this] { Laufe(); });
}

HttpTestserver::~HttpTestserver()
{
    // The byte is never read, so the pipe stays readable and ends both the wait in Laufe and a
    // silent answer in Bediene.
    char c = 'x';
    (void)!::write(m_Wecker[1], &c, 1);
    // The descriptors may be closed only after the join, as the thread still polls them until
    // then.
    m_Faden.join();
    ::close(m_nLauscher);
    ::close(m_Wecker[0]);
    ::close(m_Wecker[1]);
}

std::string HttpTestserver::Url(std::string const& pfad) const
{
    return "http://127.0.0.1:" + std::to_string(m_nPort) + pfad;
}

void HttpTestserver::Setze(std::string const& pfad, Antwort antwort)
{
    std::lock_guard<std::mutex> sperre(m_Sperre);
    // Replaces an earlier answer for the path. Lookup drops the query, so a key containing '?' is
    // never found.
    m_Antworten[pfad] = std::move(antwort);
}

void HttpTestserver::Setze(std::string const& pfad, std::string const& inhalt, std::string const& kopfzeilen)
{
    Antwort antwort;
    antwort.stuecke.push_back(inhalt);
    antwort.kopfzeilen = kopfzeilen;
    Setze(pfad, std::move(antwort));
}

std::vector<HttpTestserver::Anfrage> HttpTestserver::Anfragen() const
{
    std::lock_guard<std::mutex> sperre(m_Sperre);
    return m_Anfragen;
}

void HttpTestserver::Laufe()
{
    for (;;) {
        pollfd warte[2] = {{m_nLauscher, POLLIN, 0}, {m_Wecker[0], POLLIN, 0}};
        if (::poll(warte, 2, -1) < 0)
            continue;
        if (warte[1].revents != 0)
            return;
        int verbindung = ::accept4(m_nLauscher, nullptr, nullptr, SOCK_CLOEXEC);
        if (verbindung < 0)
            continue;
        int eins = 1;
        ::setsockopt(verbindung, IPPROTO_TCP, TCP_NODELAY, &eins, sizeof eins);
        Bediene(verbindung);
        ::close(verbindung);
    }
}

void HttpTestserver::Bediene(int verbindung)
{
    // The request head, then as many body bytes as its length says.
    std::string daten;
    std::size_t kopfende = std::string::npos;
    char puffer[4096];
    while (kopfende == std::string::npos) {
        ssize_t n = ::recv(verbindung, puffer, sizeof puffer, 0);
        if (n <= 0)
            return;
        daten.append(puffer, static_cast<std::size_t>(n));
        // Searches all the data so far, because the blank line may be split between two reads.
        kopfende = daten.find("\r\n\r\n");
    }
    Anfrage anfrage;
    std::size_t zeilenende = daten.find("\r\n");
    std::string const erste = daten.substr(0, zeilenende);
    std::size_t blank1 = erste.find(' ');
    std::size_t blank2 = erste.find(' ', blank1 + 1);
    anfrage.methode = erste.substr(0, blank1);
    // For "GET /a?b=1 HTTP/1.1" the blanks are at 3 and 10, giving the 6 characters "/a?b=1".
    anfrage.ziel = erste.substr(blank1 + 1, blank2 - blank1 - 1);
    for (std::size_t stelle = zeilenende + 2; stelle < kopfende;) {
        std::size_t ende = daten.find("\r\n", stelle);
        std::string const zeile = daten.substr(stelle, ende - stelle);
        std::size_t doppelpunkt = zeile.find(':');
        if (doppelpunkt != std::string::npos)
            anfrage.kopf[Klein(zeile.substr(0, doppelpunkt))] = Trimme(zeile.substr(doppelpunkt + 1));
        stelle = ende + 2;
    }
    std::size_t laenge = anfrage.Hat("content-length") ? std::stoul(anfrage.kopf["content-length"]) : 0;
    // Reads for the head may already have brought part of the body.
    anfrage.inhalt = daten.substr(kopfende + 4);
    while (anfrage.inhalt.size() < laenge) {
        ssize_t n = ::recv(verbindung, puffer, sizeof puffer, 0);
        if (n <= 0)
            break;
        anfrage.inhalt.append(puffer, static_cast<std::size_t>(n));
    }

    Antwort antwort;
    bool gefunden = false;
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        // Recorded before the lookup, so requests answered with 404 or with silence also appear in
        // Anfragen.
        m_Anfragen.push_back(anfrage);
        std::string const pfad = anfrage.ziel.substr(0, anfrage.ziel.find('?'));
        auto eintrag = m_Antworten.find(pfad);
        if (eintrag != m_Antworten.end()) {
            antwort = eintrag->second;
            gefunden = true;
        }
    }
    if (!gefunden) {
        antwort.status = 404;
        antwort.stuecke = {"nicht gefunden"};
    }
    if (antwort.schweigen) {
        // Silent until the client gives up or the server stops.
        pollfd warte[2] = {{verbindung, POLLIN, 0}, {m_Wecker[0], POLLIN, 0}};
        ::poll(warte, 2, 30000);
        return;
    }
    std::size_t gesamt = 0;
    for (std::string const& stueck : antwort.stuecke)
        gesamt += stueck.size();
    std::string kopf = "HTTP/1.1 " + std::to_string(antwort.status) + " " + Grund(antwort.status) + "\r\n";
    if (!antwort.ohneLaenge)
        kopf += "Content-Length: " + std::to_string(gesamt) + "\r\n";
    // The last "\r\n" is the blank line ending the head, which holds only if kopfzeilen is empty
    // or itself ends in "\r\n".
    kopf += "Connection: close\r\n" + antwort.kopfzeilen + "\r\n";
    if (!SendeGanz(verbindung, kopf))
        return;
    for (std::size_t i = 0; i < antwort.stuecke.size(); ++i) {
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(antwort.pause));
        if (!SendeGanz(verbindung, antwort.stuecke[i]))
            return;
    }
    ::shutdown(verbindung, SHUT_WR);
    // Let the client read to the end before the socket closes.
    pollfd warte{verbindung, POLLIN, 0};
    // Stops at the client's close or after 2 seconds without data; closing with unread input could
    // reset the connection and lose the answer's tail.
    while (::poll(&warte, 1, 2000) > 0 && ::recv(verbindung, puffer, sizeof puffer, 0) > 0) {}
}

} // namespace Verdil::Testhilfe
