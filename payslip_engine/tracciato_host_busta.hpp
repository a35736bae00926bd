#pragma once
// The blocks a caller hands to a payslip operation: its host structure (`AmbienteHost`), its grid
// of 40 pay-item rows (`TabellaRigheCausali`) and its payslip record (`BustaHostRecord`). They
// cross the library boundary, so their sizes and offsets are fixed. The 32-bit words of these
// blocks are little-endian; the records inside the payslip slots are ISAM records (big-endian
// integers, packed decimals). The words that held addresses (callback, window, grid) hold handles
// of the process-wide handle table.

#include <cstdint>

namespace kal::payslip {

// Payslip record handed by the caller and, for each host call, by the engine.
namespace host {
inline constexpr int DIMENSIONE = 23616;
inline constexpr int AZIENDA = 0;       // int32 company code
inline constexpr int VALUTA = 4;        // int32 currency-display setting
inline constexpr int MODO = 8;          // int32 mode: 0 new, 1 open, 2 and 3 run
inline constexpr int ARGOMENTO_1 = 12;  // int32 window handle or first argument
inline constexpr int ARGOMENTO_2 = 16;  // int32 second argument
inline constexpr int CONTATORI = 20;    // 4 x int32 work counters
inline constexpr int NUMERO_CONTATORI = 4;
inline constexpr int ASSUNTO_NEL_PERIODO = 36;      // int32
inline constexpr int INTERRUTTORE = 40;             // int32 switch set by the calculation
inline constexpr int FLAG_VARIAZIONE = 44;          // int32
inline constexpr int FLAG_HOST = 48;                // int32
inline constexpr int CALLBACK = 56;                 // int32 handle of the BustaHostCallback
inline constexpr int SLOT_BUSTA = 60;               // 3,000 bytes: the payslip record
inline constexpr int SLOT_ALTRI_DATI = 3060;        // 3,000 bytes: other data
inline constexpr int SLOT_NUOVO_CONGUAGLIO = 6060;  // 3,000 bytes: new adjustment
inline constexpr int DIMENSIONE_SLOT = 3000;
inline constexpr int TIPO_OPERAZIONE = 9060;  // 8 characters
inline constexpr int LUNGHEZZA_TIPO_OPERAZIONE = 8;
inline constexpr int BUFFER_1 = 9068;  // 2,100 bytes
inline constexpr int DIMENSIONE_BUFFER_1 = 2100;
inline constexpr int BUFFER_2 = 11168;  // 2,048 bytes
inline constexpr int DIMENSIONE_BUFFER_2 = 2048;
// Mode 0 outputs, inside buffer 1 (a pay-item record): its bytes 1356, 1465, 1705 and 1707.
inline constexpr int USCITA_1356 = 10424;  // 2 bytes
inline constexpr int RIGHE_NOTE = 10533;   // 4 x 60 characters
inline constexpr int NUMERO_RIGHE_NOTE = 4;
inline constexpr int LUNGHEZZA_RIGA_NOTE = 60;
inline constexpr int USCITA_1705 = 10773;        // int16
inline constexpr int USCITA_1707 = 10775;        // 2 bytes
inline constexpr int IMPORTI_RIPORTATI = 13216;  // 19 x 7-byte decimals, contiguous
inline constexpr int NUMERO_IMPORTI_RIPORTATI = 19;
inline constexpr int SEGNO_CONGUAGLIO_FISCALE = 13349;
inline constexpr int SEGNO_CONGUAGLIO_PREVIDENZIALE = 13350;
inline constexpr int TERZO_SEGNO_CONGUAGLIO = 13351;
inline constexpr int IMPORTO_CONGUAGLIO = 13352;  // 7-byte decimal
inline constexpr int RBUSTE = 13359;              // 2,048 bytes
inline constexpr int DIMENSIONE_RBUSTE = 2048;
inline constexpr int SBUSTE = 15407;  // 4,096 bytes
inline constexpr int DIMENSIONE_SBUSTE = 4096;
inline constexpr int BUSTECE = 19503;  // 4,096 bytes
inline constexpr int DIMENSIONE_BUSTECE = 4096;
inline constexpr int NON_USATO = 23599;  // 17 bytes

static_assert(IMPORTI_RIPORTATI + NUMERO_IMPORTI_RIPORTATI * 7 == 13349);
static_assert(SLOT_ALTRI_DATI == SLOT_BUSTA + DIMENSIONE_SLOT);
static_assert(SLOT_NUOVO_CONGUAGLIO == SLOT_ALTRI_DATI + DIMENSIONE_SLOT);
static_assert(TIPO_OPERAZIONE == SLOT_NUOVO_CONGUAGLIO + DIMENSIONE_SLOT);
static_assert(BUFFER_2 == BUFFER_1 + DIMENSIONE_BUFFER_1);
static_assert(IMPORTI_RIPORTATI == BUFFER_2 + DIMENSIONE_BUFFER_2);
static_assert(USCITA_1356 == BUFFER_1 + 1356 && RIGHE_NOTE == BUFFER_1 + 1465 &&
              USCITA_1705 == BUFFER_1 + 1705 && USCITA_1707 == BUFFER_1 + 1707);
static_assert(RBUSTE == IMPORTO_CONGUAGLIO + 7);
static_assert(SBUSTE == RBUSTE + DIMENSIONE_RBUSTE && BUSTECE == SBUSTE + DIMENSIONE_SBUSTE);
static_assert(NON_USATO == BUSTECE + DIMENSIONE_BUSTECE && NON_USATO + 17 == DIMENSIONE);
}  // namespace host

// The caller's host structure: only its word at byte 12 is read, the handle of the grid.
namespace ambiente_host {
inline constexpr int TABELLA_RIGHE = 12;  // int32 handle of the TabellaRigheCausali
inline constexpr int DIMENSIONE_MINIMA = 16;
}  // namespace ambiente_host

// One row of the pay-item grid, and the grid.
namespace riga_causale {
inline constexpr int DIMENSIONE = 368;
inline constexpr int TIPO = 0;                 // 'T', 'C' or blank
inline constexpr int ORE = 2;                  // 7-byte decimal: days or hours
inline constexpr int PERCENTUALE = 9;          // 7-byte decimal
inline constexpr int IMPORTO_UNITARIO = 16;    // 7-byte decimal
inline constexpr int IMPORTO = 23;             // 7-byte decimal: amount with its sign
inline constexpr int CODICE_FISCALE = 164;     // tax subjection code
inline constexpr int PERSONALIZZAZIONE = 221;  // 6 letters
inline constexpr int LUNGHEZZA_PERSONALIZZAZIONE = 6;
inline constexpr int CODICE = 284;  // int32 pay-item code, 0 = free row
inline constexpr int NUMERO_RIGHE = 40;
inline constexpr int DIMENSIONE_TABELLA = NUMERO_RIGHE * DIMENSIONE;
static_assert(DIMENSIONE_TABELLA == 14720);
}  // namespace riga_causale

// The caller's grid, as the caller registers it in the handle table for byte 12 of its host
// structure.
struct TabellaRigheCausali {
    char righe[riga_causale::NUMERO_RIGHE][riga_causale::DIMENSIONE];
};
static_assert(sizeof(TabellaRigheCausali) == riga_causale::DIMENSIONE_TABELLA);

// Little-endian 32-bit words of the blocks above.
inline int32_t leggiParola(const char* blocco, int offset) {
    auto p = reinterpret_cast<const unsigned char*>(blocco) + offset;
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
}
inline void scriviParola(char* blocco, int offset, int32_t valore) {
    auto p = reinterpret_cast<unsigned char*>(blocco) + offset;
    auto u = static_cast<uint32_t>(valore);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
    p[2] = static_cast<unsigned char>(u >> 16);
    p[3] = static_cast<unsigned char>(u >> 24);
}

}  // namespace kal::payslip
