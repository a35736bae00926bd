#pragma once
// The blocks a caller hands to a payslip operation: its host structure (`AmbienteHost`), its grid
// of 40 pay-item rows (`TabellaRigheCausali`) and its payslip record (`BustaHostRecord`). They
// cross the library boundary, so their sizes and offsets are fixed: the fields are those of the
// catalogue's layouts "ambiente_host", "riga_causale_busta" and "busta_host". The 32-bit words of
// these blocks are little-endian and are read and written here; the records inside the payslip
// slots are ISAM records (big-endian integers, packed decimals). The words that held addresses
// (callback, window, grid) hold handles of the process-wide handle table. The employees' and the
// collaborators' payslip engines take the same blocks.

#include <cstdint>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/cbuste.hpp"

namespace kal::pds::host_busta {

// The payslip record handed by the caller and, for each host call, by the engine: its four parts
// laid end to end (see busta_host.hpp), and the sizes of its blocks.
namespace host {
namespace dettaglio {
inline constexpr const pds::Tracciato* PARTI[] = {
    &pds::busta_host::tracciato, &pds::busta_host_operazione::tracciato,
    &pds::busta_host_archivi::tracciato, &pds::busta_host_bustece::tracciato};
constexpr int inizioParte(const pds::Tracciato& parte) {
    int inizio = 0;
    for (const pds::Tracciato* p : PARTI) {
        if (p->nome == parte.nome) return inizio;
        inizio += p->lunghezza;
    }
    return -1;
}
}  // namespace dettaglio

inline constexpr int DIMENSIONE = dettaglio::inizioParte(pds::busta_host_bustece::tracciato) +
                                  pds::busta_host_bustece::tracciato.lunghezza;
static_assert(DIMENSIONE == 23616);

// The start of a part of the record.
inline char* parte(char* record, const pds::Tracciato& quale) {
    return record + dettaglio::inizioParte(quale);
}
inline const char* parte(const char* record, const pds::Tracciato& quale) {
    return record + dettaglio::inizioParte(quale);
}
inline char* operazione(char* record) {
    constexpr int inizio = dettaglio::inizioParte(pds::busta_host_operazione::tracciato);
    return record + inizio;
}
inline const char* operazione(const char* record) {
    constexpr int inizio = dettaglio::inizioParte(pds::busta_host_operazione::tracciato);
    return record + inizio;
}
inline char* archivi(char* record) {
    constexpr int inizio = dettaglio::inizioParte(pds::busta_host_archivi::tracciato);
    return record + inizio;
}
inline const char* archivi(const char* record) {
    constexpr int inizio = dettaglio::inizioParte(pds::busta_host_archivi::tracciato);
    return record + inizio;
}
inline char* bustece(char* record) {
    constexpr int inizio = dettaglio::inizioParte(pds::busta_host_bustece::tracciato);
    return record + inizio;
}
inline const char* bustece(const char* record) {
    constexpr int inizio = dettaglio::inizioParte(pds::busta_host_bustece::tracciato);
    return record + inizio;
}

inline constexpr int NUMERO_CONTATORI = pds::busta_host::BH_CONTATORI.ripetizioni;
inline constexpr int DIMENSIONE_SLOT = pds::busta_host::BH_SLOT_BUSTA.lunghezza;
inline constexpr int LUNGHEZZA_TIPO_OPERAZIONE =
    pds::busta_host_operazione::BHO_TIPO_OPERAZIONE.lunghezza;
inline constexpr int DIMENSIONE_BUFFER_1 = pds::busta_host_operazione::BHO_BUFFER_1.lunghezza;
inline constexpr int DIMENSIONE_BUFFER_2 = pds::busta_host_operazione::BHO_BUFFER_2.lunghezza;
inline constexpr int NUMERO_IMPORTI_RIPORTATI =
    pds::busta_host_operazione::BHO_IMPORTI_RIPORTATI.ripetizioni;
// The four 60-character note lines that mode 0 hands back in buffer 1 (a pay-item record).
inline constexpr int NUMERO_RIGHE_NOTE = pds::cbuste::CB_RIGHE_NOTE.ripetizioni;
inline constexpr int LUNGHEZZA_RIGA_NOTE = pds::cbuste::CB_RIGHE_NOTE.lunghezza;
inline constexpr int DIMENSIONE_RBUSTE = pds::busta_host_archivi::BHA_RBUSTE.lunghezza;
inline constexpr int DIMENSIONE_SBUSTE = pds::busta_host_archivi::BHA_SBUSTE.lunghezza;
inline constexpr int DIMENSIONE_BUSTECE = pds::busta_host_bustece::BHC_BUSTECE.lunghezza;
static_assert(DIMENSIONE_SLOT == pds::busta_host_operazione::BHO_SLOT_NUOVO_CONGUAGLIO.lunghezza);
}  // namespace host

// The caller's host structure: only its word at byte 12 is read, the handle of the grid.
namespace ambiente_host {
inline constexpr int DIMENSIONE_MINIMA = pds::ambiente_host::tracciato.lunghezza;
}  // namespace ambiente_host

// One row of the pay-item grid, and the grid.
namespace riga_causale {
inline constexpr int DIMENSIONE = pds::riga_causale_busta::tracciato.lunghezza;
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

// The little-endian 32-bit word fields of the blocks above (occurrence `ripetizione` of a
// repeated one).
inline int32_t leggiParola(const char* blocco, const pds::Campo& campo, int ripetizione = 0) {
    auto p = reinterpret_cast<const unsigned char*>(pds::posto(blocco, campo, ripetizione));
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
}
inline void scriviParola(char* blocco, const pds::Campo& campo, int32_t valore,
                         int ripetizione = 0) {
    auto p = reinterpret_cast<unsigned char*>(pds::posto(blocco, campo, ripetizione));
    auto u = static_cast<uint32_t>(valore);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
    p[2] = static_cast<unsigned char>(u >> 16);
    p[3] = static_cast<unsigned char>(u >> 24);
}

}  // namespace kal::pds::host_busta
