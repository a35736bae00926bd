/*
 * Picks a starting date from the payslip record and walks it back to a Saturday. The period start
 * is preferred; otherwise the month's first day is set, and the preceding payslip's date may then
 * replace it. Zero stands for no date throughout.
 */
#include "filing_engine/employees/senza_busta_data_settimana.hpp"

#include <vector>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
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
    const bool presenzeConDate =
        *pds::posto(recordAzienda, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' &&
        *pds::posto(recordAzienda, dt::DT_ORARIO_CALCOLATO) == 'S' &&
        *pds::posto(recordAzienda, dt::DT_1024) != 'S';
    int32_t data = pds::data(busta, bu::BU_PERIODO_INIZIO);
    if (data == 0 || presenzeConDate) {
        data =
            core::numeroGiorno(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE), 1);
        if (pds::intero(busta, bu::BU_NUMERO) != 0 &&
            pds::lettera(busta, bu::BU_STATO_RAPPORTO) != '5') {
            std::vector<char> precedente(LUNGHEZZA_BUSTA, 0);
            if (fnUltimoNumeroBusta(busta, precedente.data()) >= 0) {
                // A preceding payslip found without a date drops the first of the month and leads
                // to 0; when none is found, the first of the month stays.
                const int32_t dataPrecedente = pds::data(precedente.data(), bu::BU_DATA);
                data = dataPrecedente != 0 ? dataPrecedente + 1 : 0;
            }
        }
    }
    // A date that is not one has no weekday: it stays empty rather than being walked.
    if (data <= 0 || core::giornoSettimana(data) == 0) return 0;
    // A Saturday stays, a Friday goes back six days, and a first of the month on a Wednesday goes
    // back four, into the preceding month.
    while (core::giornoSettimana(data) != SABATO)
        --data;
    return data;
}

}  // namespace kal::filing
