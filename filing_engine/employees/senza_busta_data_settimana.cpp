#include "filing_engine/employees/senza_busta_data_settimana.hpp"

#include <vector>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/employees/ricerche_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;

constexpr int SABATO = 6;

}  // namespace

int32_t fnDataSettimanaSenzaBusta(const char* recordAzienda, const char* busta) {
    const bool presenzeConDate = *pds::posto(recordAzienda, dt::DT_424) == 'S' &&
                                 *pds::posto(recordAzienda, dt::DT_569) == 'S' &&
                                 *pds::posto(recordAzienda, dt::DT_1024) != 'S';
    int32_t data = core::caricaInt32(busta + bu::BU_PERIODO_INIZIO.offset);
    if (data == 0 || presenzeConDate) {
        data = core::numeroGiorno(core::caricaInt16(busta + bu::BU_ANNO.offset),
                                  core::caricaInt16(busta + bu::BU_MESE.offset), 1);
        if (core::caricaInt16(busta + bu::BU_NUMERO.offset) != 0 &&
            busta[bu::BU_218.offset] != '5') {
            std::vector<char> precedente(LUNGHEZZA_BUSTA, 0);
            if (fnUltimoNumeroBusta(busta, precedente.data()) >= 0) {
                const int32_t dataPrecedente =
                    core::caricaInt32(precedente.data() + bu::BU_DATA.offset);
                data = dataPrecedente != 0 ? dataPrecedente + 1 : 0;
            }
        }
    }
    // A date that is not one has no weekday: it stays empty rather than being walked.
    if (data <= 0 || core::giornoSettimana(data) == 0) return 0;
    while (core::giornoSettimana(data) != SABATO)
        --data;
    return data;
}

}  // namespace kal::filing
