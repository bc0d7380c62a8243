#pragma once
// One SQL statement with the values bound to its parameters ("?", in order).
// Values never become part of the statement text: the connection hands them to
// the database as parameters, so no value can change what the statement does.
// Texts are kept in the kernel's 8-bit form; the connection converts them.
//
//   SqlAnweisung("SELECT oid FROM t WHERE VIAKAT_ID = ?;").BindeText(guid)

#include "Text.h"
#include "VerdilExport.h"

#include <cstdint>
#include <string>
#include <vector>

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT SqlAnweisung {
public:
    enum eWertart : uint8_t { wa_null = 0, wa_text = 1, wa_zahl = 2, wa_dezimal = 3, wa_blob = 4 };

    struct Wert {
        eWertart art = wa_null;
        int64_t zahl = 0;
        double dezimal = 0.0;
        Text text;
        // Bytes, handed over as they are.
        std::string blob;
    };

    explicit SqlAnweisung(Text text);

    // Each binds the next parameter and returns the statement.
    SqlAnweisung& BindeText(Text const& wert);
    SqlAnweisung& BindeZahl(int64_t wert);
    SqlAnweisung& BindeDezimal(double wert);
    SqlAnweisung& BindeNull();
    SqlAnweisung& BindeBlob(std::string bytes);

    Text const& GibText() const { return m_strText; }
    std::vector<Wert> const& GibWerte() const { return m_Werte; }

private:
    Text m_strText;
    std::vector<Wert> m_Werte;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
