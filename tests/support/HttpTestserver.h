#pragma once
// A small HTTP/1.1 server on the loopback address for the tests of the HTTP
// access: it listens on a free port of 127.0.0.1, answers each path with the
// answer set for it (404 for others), records every request, and serves one
// connection at a time on its own thread. No outside network is involved.

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Verdil::Testhilfe {

class HttpTestserver {
public:
    struct Antwort {
        int status = 200;
        std::string kopfzeilen;           // further header lines, each ending in "\r\n"
        std::vector<std::string> stuecke; // the body, sent piece by piece with a pause between
        int pause = 30;                   // milliseconds between two pieces
        bool schweigen = false;           // accept the request and never answer
        bool ohneLaenge = false;          // no Content-Length: the body ends with the connection
    };
    struct Anfrage {
        std::string methode;
        std::string ziel;                        // path and query
        std::map<std::string, std::string> kopf; // names in lower case
        std::string inhalt;
        bool Hat(std::string const& name) const { return kopf.count(name) != 0; }
    };

    HttpTestserver();
    ~HttpTestserver();
    HttpTestserver(HttpTestserver const&) = delete;
    HttpTestserver& operator=(HttpTestserver const&) = delete;

    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string const& pfad = std::string()) const;
    void Setze(std::string const& pfad, Antwort antwort);
    void Setze(std::string const& pfad, std::string const& inhalt,
               std::string const& kopfzeilen = std::string());
    std::vector<Anfrage> Anfragen() const;

private:
    void Laufe();
    void Bediene(int verbindung);

    int m_nLauscher = -1;
    int m_Wecker[2] = {-1, -1}; // written to when the server stops
    unsigned short m_nPort = 0;
    mutable std::mutex m_Sperre;
    std::map<std::string, Antwort> m_Antworten;
    std::vector<Anfrage> m_Anfragen;
    std::thread m_Faden;
};

} // namespace Verdil::Testhilfe
