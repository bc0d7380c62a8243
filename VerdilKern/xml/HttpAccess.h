#pragma once
// HTTP GET and POST of the XML toolkit, the base of HttpGet and HttpPost: it
// composes the request URL, performs the transfer on libcurl and turns every
// failure into a toolkit exception whose text names the URL.
//
//   XercesXML::HttpGet get;   // the toolkit must be started
//   get.composeUrl("VIKTOOL", "https://dienst.example/wfs", nutzer, passwort, "?request=GetFeature", true);
//   get.execute(0, tempfile);   // the body is in tempfile when this returns
//
// Only http and https are fetched; TLS peers are verified. User and password
// never enter the URL: they go to the server as HTTP Basic credentials, and a
// URL handed in with credentials has them taken out. Wherever a URL is shown
// (messages), the password is "****". Only a 2xx answer is data. Every request
// has a time-out: no connection, or no data for that many seconds, ends it
// (the object's own, else the configuration key HttpTimeout); and the whole
// transfer ends after the seconds of the setting KanalTimeout (none when it is
// 0), so that a server that sends a byte now and then cannot hold it forever.
//
// The byte limit of getFile counts the body's bytes; 0 takes the setting
// MaxAntwort (megabytes), which also bounds a larger limit. With an output file, a body
// the server declares as text (text/..., .../xml, ...+xml) is written with its
// CR LF line ends as LF; any other body is written byte for byte.
//
// An object is used by one thread at a time; separate objects may transfer at
// the same time.

#include <cstdio>
#include <string>

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT HttpAccess {
public:
    // Both throw NotInitialized while the toolkit is not started. Null is the
    // empty URL.
    HttpAccess();
    explicit HttpAccess(char const* url);
    HttpAccess(HttpAccess const&) = default;
    HttpAccess& operator=(HttpAccess const&) = default;
    virtual ~HttpAccess();

    // Base URL, then the request; the agent name is not used. A base URL that
    // begins with "http://" or "https://" (scheme in any case, written in lower
    // case) takes user and password as credentials when both are given. With
    // addSlash a "/" goes between a base URL that does not end in "/" and a
    // request that begins with neither "/" nor "?". MalformedUrl for a null base
    // URL or request.
    virtual void composeUrl(char const* agentName, char const* baseUrl, char const* user,
                            char const* password, char const* request, bool addSlash);
    // Stores the URL and forgets earlier credentials; credentials written into
    // the URL (user:password@, percent-encoded) are taken out of it and kept.
    virtual void setUrl(char const* url);

    // The URL the request goes to, without credentials.
    std::string const& getUrl() const { return m_strUrl; }
    // The URL as messages show it: with the user and "****" for the password.
    std::string getDisplayUrl() const;
    std::string const& getUser() const { return m_strUser; }

    // Seconds; 0 takes the configuration key HttpTimeout.
    void setTimeout(unsigned int sekunden) { m_nTimeout = sekunden; }
    unsigned int getTimeout() const;

protected:
    // Performs the transfer: the body is the result, or, with an output file
    // name, goes into that file (created or emptied) and the result is empty.
    // GetError for an empty URL, another scheme, a failed connection, a time-out,
    // an answer other than 2xx or an output file that cannot be written (what
    // was written so far stays); SafetyException when the body exceeds the byte
    // limit (the bytes of the read that passes it are neither kept nor written).
    std::string getFile(unsigned int maxBytes, std::string const& outputFile, bool get,
                        std::string const& body);
    // The same into an open stream, which this call closes in every case; the
    // name only appears in messages.
    std::string getFile(unsigned int maxBytes, std::FILE* datei, std::string const& name, bool get,
                        std::string const& body);

private:
    void VergissZugang();
    // GetError for an empty URL or another scheme than http and https.
    void PruefeUrl() const;

    std::string m_strUrl;
    std::string m_strUser;
    std::string m_strPassword;
    unsigned int m_nTimeout = 0;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
