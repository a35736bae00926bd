#include "filing_desk/editor/sezioni/vista_tipo_lavoratore.hpp"

#include <initializer_list>

#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

struct TipoLavoratore {
    const char* codice;
    const char* descrizione;
};

constexpr TipoLavoratore SPETTACOLO[] = {
    {"SC",
     "Lavoratore dello spettacolo iscritto a forme pensionistiche obbligatorie\r\n"
     "dopo il 31.12.1995 (ex codice tabella aliquota Enpals \"C3\")"},
    {"SY",
     "Lavoratore dello spettacolo iscritto a forme pensionistiche obbligatorie\r\n"
     "al 31.12.1995 (ex codice tabella aliquota Enpals \"Y3\")"},
};
constexpr TipoLavoratore TERSICOREI[] = {
    {"SR",
     "Tersicoreo/ballerino iscritto all'ex Enpals dopo il 31.12.1995 e privo\r\n"
     "di precedente anzianit\xE0 contributiva in altre forme pensionistiche\r\n"
     "obbligatorie (ex codice tabella aliquota Enpals \"R3\")"},
    {"SX",
     "Tersicoreo/ballerino iscritto all'ex Enpals dopo il 31.12.1995 con\r\n"
     "precedente anzianit\xE0 contributiva in altre forme pensionistiche\r\n"
     "obbligatorie (ex codice tabella aliquota Enpals \"X3\")"},
};
constexpr TipoLavoratore INTERPRETI[] = {
    {"SI", "Interprete principale in sala di incisione"},
};
constexpr TipoLavoratore SPORTIVI[] = {
    {"SE", "Lavoratore sportivo in apprendistato di primo livello"},
    {"SP", "Lavoratore sportivo in apprendistato di secondo livello"},
    {"SF", "Lavoratore sportivo in apprendistato di terzo livello"},
    {"ST", "Sportivo iscritto a forme pensionistiche obbligatorie dopo il 31.12.1995"},
    {"SZ", "Sportivo iscritto a forme pensionistiche obbligatorie al 31.12.1995"},
};

template <std::size_t N>
void gruppo(ui::VistaStatica& lista, int& opzione, const char* titolo,
            const TipoLavoratore (&tipi)[N]) {
    lista.AggiungiRiga(std::string("|") + titolo, 2, opzione);
    for (const TipoLavoratore& t : tipi)
        lista.AggiungiRiga(std::string(t.codice) + "|" + t.descrizione, 1, opzione);
}

}  // namespace

void sbCaricaVistaTipoLavoratore(ui::VistaStatica& lista, const std::string& genere) {
    lista.ImpostaTitolo("Tipo lavoratore");
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    const bool tutti = genere.empty();
    if (tutti || genere == "1") {
        gruppo(lista, opzione, "Lavoratori dello spettacolo", SPETTACOLO);
        gruppo(lista, opzione, "Tersicorei e ballerini", TERSICOREI);
        if (genere == "1") gruppo(lista, opzione, "Interpreti", INTERPRETI);
    }
    if (tutti || genere == "2") {
        gruppo(lista, opzione, "Interpreti", INTERPRETI);
        gruppo(lista, opzione, "Lavoratori sportivi", SPORTIVI);
    }
}

}  // namespace kal::desk::editor
