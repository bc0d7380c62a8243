#pragma once
// Input channel whose content comes from a web server: on first use it sends a
// GET or POST request, stores the answer's body in a temporary file (mode 0600,
// name ending in ".xml") and from then on reads that file. Any reader takes it
// like a file input; it neither owns nor is owned by the reader.
//
// User and password go to the server as HTTP credentials, never into the
// address; a password is never written into a message or log line: a
// "password=" parameter of the request and credentials in the address are
// shown as "****". The body is bounded (SetzeHoechstgroesse); a larger answer
// counts as a failed download.
//
// A failed download throws nothing: GibFehlermeldung says why, and the input
// reads as empty until a setting changes.

#include "Eingabe.h"
#include "Text.h"

#include <memory>

namespace Verdil {

class DateiEingabe;

namespace Plattform {
class TempDatei;
}

class HttpEingabe : public Eingabe {
public:
    // The bound of a body when none is set: 1 GiB.
    static constexpr unsigned int kStandardgrenze = 1u << 30;

    // A new input with empty settings, GET. Owned by the caller: Vernichte.
    static HttpEingabe* Erzeuge();

    // "HttpEingabe".
    Text GibKlassenname() const override;
    Text GibBeschreibung() override;

    // Store the value; a value other than the stored one makes the next access
    // download again (into the same file).
    void SetzeURL(Text const& url);
    void SetzeRequest(Text const& anfrage);
    void SetzePayload(Text const& inhalt);
    void SetzeUser(Text const& nutzer);
    void SetzePassword(Text const& passwort);
    void SetzePostRequest(bool post);
    // Bytes of a body at most (0 takes kStandardgrenze).
    void SetzeHoechstgroesse(unsigned int bytes);

    Text GibURL() const { return m_strURL; }
    Text GibRequest() const { return m_strRequest; }
    Text GibPayload() const { return m_strPayload; }
    Text GibUser() const { return m_strUser; }
    Text GibPassword() const { return m_strPassword; }
    bool GibPostRequest() const { return m_bPost; }
    unsigned int GibHoechstgroesse() const { return m_nGrenze; }

    // Downloads if needed; the path of the temporary file, empty without one.
    Text GibPfadname();
    // Downloads if needed; why the last download failed, empty after a success.
    Text GibFehlermeldung();

    // Each downloads if needed, then reads the downloaded file. Without one:
    // nothing to read, ended, not valid.
    void Oeffne() override;
    void Schliesse() override;
    int LiesZeichen() override;
    unsigned int LiesBlock(char* ziel, unsigned int anzahl) override;
    unsigned int GibAnzahl() override;
    unsigned int GibZeilen() override;
    bool IstBeendet() override;
    bool IstGueltig() override;
    void ZumAnfang() override;
    // False, without downloading.
    bool IstArchiv() const override;

    // The request as it is logged: the value of every credential parameter (in
    // any case: "password=", also inside a longer name, and the parameters named
    // passwd, pwd, pass, passwort, kennwort, secret, token, access_token, apikey
    // and api_key) replaced by "****".
    static Text MaskiereAnfrage(Text const& anfrage);
    // The address as it is logged: a password written into it as "****".
    static Text MaskiereAdresse(Text const& url);

protected:
    // Deletes the downloaded file.
    ~HttpEingabe() override;

private:
    HttpEingabe();
    // A copy would share the downloaded file.
    HttpEingabe(HttpEingabe const&) = delete;
    HttpEingabe& operator=(HttpEingabe const&) = delete;

    // Downloads unless loaded or failed since the last change; true when loaded.
    bool Initialisiere();
    // A setting changed: the next access downloads again.
    void Vergiss();
    void SetzeWert(Text& ziel, Text const& wert);
    // Reports the failure of a download.
    void Scheitere(Text const& grund);
    // A text as the log shows it: MaskiereAnfrage, and the password set on the
    // input (also percent-encoded) as "****" wherever it appears.
    Text Maskiere(Text const& text) const;

    DateiEingabe* m_pInnen; // owned; null until a download succeeded
    std::unique_ptr<Plattform::TempDatei> m_pDatei;
    Text m_strURL;
    Text m_strRequest;
    Text m_strPayload;
    Text m_strUser;
    Text m_strPassword;
    Text m_strFehlermeldung;
    unsigned int m_nGrenze;
    bool m_bPost;
    bool m_bGeladen;
    bool m_bFehlgeschlagen;
};

} // namespace Verdil
