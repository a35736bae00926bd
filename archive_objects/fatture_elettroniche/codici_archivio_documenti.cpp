#include "archive_objects/fatture_elettroniche/codici_archivio_documenti.hpp"

#include <fmt/format.h>

#include "archive_objects/base/convertitore.hpp"

namespace kal::archivi {

namespace {

struct TipoDocumento {
    int32_t numero;
    std::string_view descrizione;
};
// Trailing blanks of some descriptions are the suite's own and are kept.
constexpr TipoDocumento TIPI_DOCUMENTO[] = {
    {1, "Libro giornale"},
    {2, "Registro cronologico"},
    {3, "Registro incassi e pagamenti"},
    {4, "Registro iva degli onorari"},
    {5, "Schede contabili"},
    {6, "Registro delle fatture di acquisto"},
    {7, "Registro delle fatture emesse"},
    {8, "Registro delle fatture in sospeso"},
    {9, "Registro dei corrispettivi"},
    {10, "Registro dei corrispettivi da ventilare"},
    {11, "Registro sezionale iva interno acquisti"},
    {12, "Registro sezionale iva interno vendite"},
    {13, "Registro sezionale iva interno dei corrispettivi"},
    {14, "Registro sezionale iva interno dei corrispettivi da ventilare"},
    {15, "Registro sezionale iva interno in sospensione"},
    {19, "Inventario"},
    {20, "Registro beni strumentali"},
    {21, "Registro spese manut.\\ripar."},
    {22, "Registro beni usati regime ordinario"},
    {23, "Registro beni usati regime globale - acquisti"},
    {24, "Registro beni usati regime globale - cessioni"},
    {25, "Registro corrispettivi art.74-ter"},
    {26, "Registro corrispettivi art.24"},
    {27, "Registro fatture emesse art.23"},
    {28, "Registro acquisti art. 74-ter"},
    {29, "Registro acquisti art.25"},
    {30, "Registro dichiarazioni di intento emesse"},
    {31, "Registro dichiarazioni di intento ricevute"},
    {32, "Registro unico dichiarazioni di intento"},
    {36, "Registro unico art.39"},
    {37, "Registro sezionale iva interno degli onorari"},
    {38, "Beni strumentali su registro acquisti"},
    {39, "Registro spese manuten./ripar. su registro acquisti"},
    {40, "Registro fatture emesse art.74 ter"},
    {41, "Libro giornale art. 39"},
    {43, "Fattura "},
    {44, "Nota di credito "},
    {46, "Prospetto riepilogativo D.M. 11-02-1997"},
    {47, "Prospetto sezionale riepilogativo D.M. 11-02-1997"},
    {50, "Ricevuta Notifica XML PA"},
    {51, "Registro incassi"},
    {52, "Registro pagamenti"},
    {1001, "Fattura Accompagnatoria"},
    {1002, "Fattura Immediata e Autofattura"},
    {1003, "Fattura Differita"},
    {1004, "Fattura Fiscale"},
    {1005, "Bollettario #1"},
    {1006, "Bollettario #2"},
    {1007, "Bollettario #3"},
    {1008, "Bolla Reso a Fornitore"},
    {1009, "Ricevute Fiscali"},
    {1010, "Note Variazioni in Aumento"},
    {1011, "Note Variazioni in Diminuzione"},
    {1016, "Ricevuta Notifica XML PA"},
    {1601, "Ordini da Clienti"},
    {1602, "Ordini a Fornitori"},
    {1651, "Offerte a Clienti"},
    {1652, "Offerte da Fornitori"},
    {3001, "Modello 730"},
    {3002, "Modello Persone Fisiche"},
    {3003, "Modello Società Persone"},
    {3004, "Modello Società Capitali"},
    {3005, "Modello Enti non commerciali"},
    {3006, "Consolidato Nazionale e Mondiale"},
    {3007, "Dichiarazione Sostituti Imposta"},
    {3008, "Dichiarazione IVA"},
    {3010, ""},
    {3011, "Comunicazione Dati Iva "},
    {3019, "Comunicazione Sostituti 730/4"},
    {3021, "Delega F23"},
    {3022, "Delega F24"},
    {3023, "Modello IRAP"},
    {3033, "Dichiarazione IMU"},
    {3041, "Comunicazione beni ai soci"},
    {3045, "Comunicazione modello polivalente"},
    {3046, "Certificazione Unica Singola"},
    {3047, "Certificazione Unica Completa"},
    {3048, "Comunicazione liquidazioni periodiche IVA "},
};
static_assert(std::size(TIPI_DOCUMENTO) == 78);

const TipoDocumento* trova(int32_t tipo) {
    for (const auto& t : TIPI_DOCUMENTO)
        if (t.numero == tipo) return &t;
    return nullptr;
}

constexpr VoceCodice STATI[] = {
    {"I", 1, ""}, {"D", 2, ""}, {"A", 4, ""}, {"E", 8, ""}, {"N", 16, ""}};
const TabellaCodici TABELLA_STATI{STATI};

}  // namespace

int32_t fnEnumTipoDocumentoArcDocFromValue(std::string_view codice) {
    for (const auto& t : TIPI_DOCUMENTO)
        if (codice == fmt::format("{:04d}", t.numero)) return t.numero;
    return 0;
}
std::string fnValueTipoDocumentoArcDocFromEnum(int32_t tipo) {
    return trova(tipo) ? fmt::format("{:04d}", tipo) : std::string{};
}
std::string fnDescrizioneTipoDocumentoArcDoc(int32_t tipo) {
    const TipoDocumento* t = trova(tipo);
    return t ? std::string(t->descrizione) : std::string{};
}
int32_t fnLineaDocumentoArcDoc(int32_t tipo) {
    if ((tipo >= 1 && tipo <= 15) || (tipo >= 19 && tipo <= 28)) return 1;
    if ((tipo >= 3001 && tipo <= 3008) || tipo == 3010 || tipo == 3011 || tipo == 3019 ||
        (tipo >= 3021 && tipo <= 3023) || tipo == 3033 || tipo == 3041 ||
        (tipo >= 3045 && tipo <= 3048))
        return 3;
    return 0;
}

int32_t fnEnumStatoArchiviazioneFromValue(std::string_view codice) {
    return TABELLA_STATI.enumDaValore(codice);
}
std::string fnValueStatoArchiviazioneFromEnum(int32_t stato) {
    return TABELLA_STATI.valoreDaEnum(stato);
}

}  // namespace kal::archivi
