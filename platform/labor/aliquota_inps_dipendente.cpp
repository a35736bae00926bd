#include "platform/labor/aliquota_inps_dipendente.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::labor::svc5 {

namespace {

// A rate is a 7-byte decimal.
constexpr int LUNGHEZZA_ALIQUOTA = 7;

// The body code of the entertainment workers' pension fund in the sector table.
constexpr std::string_view ENTE_SPETTACOLO = "0001";

// The pension rate an entertainment worker bears in the fund's row of his sector (the payslip's,
// else the master's): he pays it to the fund instead of INPS, so it belongs to his whole rate.
// Zero for any other employee, or when the sector names no fund row.
core::Dec aliquotaFondoSpettacolo(const char* anagrafica, const char* busta) {
    if (anagrafica == nullptr || pds::lettera(anagrafica, pds::dip::DIP_SPETTACOLO) != 'S')
        return core::Dec{};
    int settore = pds::intero(busta, pds::buste::BU_SETTORE);
    if (settore == 0) settore = pds::intero(anagrafica, pds::dip::DIP_SETTORE);
    if (settore == 0) return core::Dec{};
    namespace tb = pds::tabae;
    std::vector<char> record(static_cast<std::size_t>(tb::tracciato.lunghezza), '\0');
    if (svc4::LeggiArchivioLire_Euro(settore, 0, 'A', "/usr/pag/base/tabae", record.data(), 0) != 1)
        return core::Dec{};
    for (int k = 0; k < tb::TB_CODICE_ENTE_MAPPATO.ripetizioni; ++k) {
        char codice[4];
        fnRimappaCodiceEnteW32(pds::posto(record.data(), tb::TB_CODICE_ENTE_MAPPATO, k), codice);
        if (std::string_view(codice, sizeof codice) == ENTE_SPETTACOLO)
            return pds::dec(record.data(), tb::TB_ALIQUOTA_LAVORATORE, k);
    }
    return core::Dec{};
}

}  // namespace

int GetPercInps_Dip_TotW32(const char* anagrafica, const char* busta, char* risultato,
                           char* secondaAliquota) {
    if (busta == nullptr) {
        if (risultato != nullptr) std::memset(risultato, 0, LUNGHEZZA_ALIQUOTA);
        if (secondaAliquota != nullptr) std::memset(secondaAliquota, 0, LUNGHEZZA_ALIQUOTA);
        return 0;
    }
    if (risultato != nullptr) {
        const core::Dec aliquota =
            pds::dec(busta, pds::buste::BU_ALIQUOTA) + aliquotaFondoSpettacolo(anagrafica, busta);
        aliquota.salva(risultato, LUNGHEZZA_ALIQUOTA);
    }
    if (secondaAliquota != nullptr)
        pds::dec(busta, pds::buste::BU_ALIQUOTA_SECONDA).salva(secondaAliquota, LUNGHEZZA_ALIQUOTA);
    return 1;
}

}  // namespace kal::labor::svc5
