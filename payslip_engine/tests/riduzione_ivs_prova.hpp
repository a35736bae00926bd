#pragma once
// The records of company 0001 that the IVS reduction of March 2024 reads besides the payslip: the
// employee's choice of the reduction, and an earlier additional payslip of the month with its INPS
// base and the reduction it took (item 10465).

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip::prova {

// The employee's C data of 2024 with his choice of the reduction.
inline void opzioneRiduzioneIvs(int dipendente, char flag) {
    namespace dc = pds::dipc;
    pds::Record c(dc::tracciato);
    c.setTesto(dc::DC_TIPO, "A");
    c.setIntero(dc::DC_NUMERO, dipendente);
    c.setIntero(dc::DC_ANNO, 2024);
    pds::setLettera(c.dati(), dc::DC_RIDUZIONE_IVS, flag);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
}

// Payslip 1 of kind 'A' of employee `dipendente` (qualification `qualifica`), hired in 2020, full
// time and open-ended, with its other data and the reduction row.
inline void aggiuntivaRiduzioneIvs(const char* imponibile, const char* riduzione, int dipendente,
                                   int qualifica = 0) {
    namespace bu = pds::buste;
    namespace cb = pds::cbuste;
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_DIPENDENTE, dipendente);
    b.setIntero(bu::BU_MESE, 3);
    b.setTesto(bu::BU_GENERE, "A");
    b.setIntero(bu::BU_NUMERO, 1);
    b.setTesto(bu::BU_BASE_N, "N");
    pds::setData(b.dati(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 1));
    pds::setDec(b.dati(), bu::BU_IMPONIBILE_CONTRIBUTI, testing::dec(imponibile));
    b.setIntero(bu::BU_QUALIFICA, qualifica);
    b.setTesto(bu::BU_PART_TIME, "F");
    b.setTesto(bu::BU_CATEGORIA, "I");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    std::string a(2048, '\0');
    copiaChiave(a.data(), b.dati(), 'D');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/abuste", a), 0);
    pds::Record c(cb::tracciato);
    c.setTesto(cb::CB_TIPO, "C");
    c.setIntero(cb::CB_ANNO, 2024);
    c.setIntero(cb::CB_DIPENDENTE, dipendente);
    c.setIntero(cb::CB_MESE, 3);
    c.setTesto(cb::CB_GENERE, "A");
    c.setIntero(cb::CB_NUMERO, 1);
    c.setIntero(cb::CB_CODICE, 10465, 0);
    pds::setDec(c.dati(), cb::CB_IMPORTO, -testing::dec(riduzione), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
}

}  // namespace kal::payslip::prova
