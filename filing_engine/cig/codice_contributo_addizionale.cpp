#include "filing_engine/cig/codice_contributo_addizionale.hpp"

#include <cstring>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"

namespace kal::filing {

namespace {

namespace ec = pds::evcig;
using campi::intero;

constexpr int LUNGHEZZA_CODICE = 4;

// Codes of record 1 of the code table.
constexpr int TE_ORDINARIA_NON_AUTORIZZATA = 258;
constexpr int TE_ORDINARIA_NON_AUTORIZZATA_EDILIZIA = 262;
constexpr int TE_STRAORDINARIA = 266;
constexpr int TE_DEROGA_NON_AUTORIZZATA = 270;  // + 4 x sub-kind
constexpr int TE_DEROGA = 286;
constexpr int TE_ORDINARIA_AUTORIZZATA = 343;
constexpr int TE_STRAORDINARIA_AUTORIZZATA = 355;
constexpr int TE_ORDINARIA = 359;
constexpr int TE_DEROGA_AUTORIZZATA = 383;
constexpr int TE_STRAORDINARIA_798 = 387;
constexpr int TE_STRAORDINARIA_AUTORIZZATA_798 = 399;
constexpr int TE_STRAORDINARIA_799 = 407;
constexpr int TE_DEROGA_AUTORIZZATA_822000 = 415;

constexpr int DT_FLAG_E611 = 387;           // company record: "S" declares "E611"
constexpr int TC_CARATTERE_EDILIZIA = 111;  // contract record: "3" building trade

constexpr int FS_CODICE_ORDINARIO = 238;
constexpr int FS_CODICE_SOLIDARIETA = 242;
constexpr int FS_SCARTO_MASSIMALE_2022 = 155;

bool tipoContribuzione(const char* evento, const char* tipo) {
    return std::memcmp(evento + ec::EC_TIPO_CONTRIBUZIONE.offset, tipo, 2) == 0;
}

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

int imposta(char* codice, const char* origine) {
    std::memcpy(codice, origine, LUNGHEZZA_CODICE);
    if (vuoto(codice, LUNGHEZZA_CODICE)) {
        std::memset(codice, ' ', LUNGHEZZA_CODICE);
        return 0;
    }
    return 1;
}

// Extraordinary CIG by the two code-choice flags of the event.
const char* codiceStraordinaria(const char* evento, const char* tabe) {
    if (evento[ec::EC_798.offset] == 'S') return tabe + TE_STRAORDINARIA_798;
    if (evento[ec::EC_799.offset] == 'S') return tabe + TE_STRAORDINARIA_799;
    return tabe + TE_STRAORDINARIA;
}

// The code of an extraordinary CIG event of kind 2 authorised with the information item, by
// its contribution type; null when the type does not give one.
const char* codiceStraordinariaPerTipo(const char* evento, const char* azienda) {
    if (azienda[DT_FLAG_E611] == 'S') return "E611";
    if (tipoContribuzione(evento, "55")) return "E608";
    if (tipoContribuzione(evento, "53")) return "E609";
    if (tipoContribuzione(evento, "51")) return "E612";
    if (tipoContribuzione(evento, "00") &&
        !vuoto(evento + ec::EC_CODICE_DM10.offset, LUNGHEZZA_CODICE))
        return evento + ec::EC_CODICE_DM10.offset;
    return nullptr;
}

}  // namespace

int fnCodiceContributoAddizionaleCig(const char* evento, const char* azienda, const char* tabe,
                                     const char* contratto, char* codice) {
    std::memset(codice, ' ', LUNGHEZZA_CODICE);
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    const bool autorizzato = evento[ec::EC_265.offset] == 'X';
    const bool informazione = evento[ec::EC_257.offset] == 'S';
    const char* origine = nullptr;
    switch (tipo) {
        case 1:
            if (autorizzato && informazione)
                origine = tipoContribuzione(evento, "54") ? "E610" : tabe + TE_ORDINARIA;
            else if (autorizzato)
                origine = tabe + TE_ORDINARIA_AUTORIZZATA;
            else
                origine = contratto[TC_CARATTERE_EDILIZIA] == '3'
                              ? tabe + TE_ORDINARIA_NON_AUTORIZZATA_EDILIZIA
                              : tabe + TE_ORDINARIA_NON_AUTORIZZATA;
            break;
        case 2:
        case 11:
            if (autorizzato && informazione) {
                if (tipo == 2) origine = codiceStraordinariaPerTipo(evento, azienda);
                if (origine == nullptr) origine = codiceStraordinaria(evento, tabe);
            } else if (autorizzato) {
                origine = evento[ec::EC_798.offset] == 'S' ? tabe + TE_STRAORDINARIA_AUTORIZZATA_798
                                                           : tabe + TE_STRAORDINARIA_AUTORIZZATA;
            } else {
                origine = codiceStraordinaria(evento, tabe);
            }
            break;
        case 5:
            if (autorizzato && informazione) {
                origine = tipoContribuzione(evento, "93") || tipoContribuzione(evento, "94") ||
                                  tipoContribuzione(evento, "95")
                              ? "E602"
                              : tabe + TE_DEROGA;
            } else if (autorizzato) {
                const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
                origine = fnIsAziendaCodice822000(ditta) == 1 ? tabe + TE_DEROGA_AUTORIZZATA_822000
                                                              : tabe + TE_DEROGA_AUTORIZZATA;
            } else {
                const int sottotipo = pds::intero(evento, ec::EC_SOTTOTIPO);
                if (sottotipo >= 0 && sottotipo <= 3)
                    origine = tabe + TE_DEROGA_NON_AUTORIZZATA + LUNGHEZZA_CODICE * sottotipo;
            }
            break;
        default:
            break;
    }
    return origine == nullptr ? 0 : imposta(codice, origine);
}

int fnCodiceContributoAddizionaleFondo(const char* evento, const char* fondo, char* codice) {
    std::memset(codice, ' ', LUNGHEZZA_CODICE);
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    if ((tipo != 9 && tipo != 13) || evento[ec::EC_265.offset] != 'X' ||
        evento[ec::EC_257.offset] != 'S')
        return 0;
    if (tipoContribuzione(evento, "16")) return imposta(codice, "A107");
    int offset = tipo == 9 ? FS_CODICE_ORDINARIO : FS_CODICE_SOLIDARIETA;
    if (fnTestCigMassimaleUnico2022(evento) == 1) offset += FS_SCARTO_MASSIMALE_2022;
    return imposta(codice, fondo + offset);
}

}  // namespace kal::filing
