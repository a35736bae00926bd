#pragma once
// Fixture of the family-allowance tests: a 2022 month of wage supplement of one employee, as the
// payroll archives hold it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::filing::prova {

// The month `mese` of 2022 of employee `dipendente` of company 1, on INPS position 1: ten
// supplement days of attendance (6 to 10 and 13 to 17, eight hours of event `eventoPresenze`),
// the payslip's base event of kind `tipoCig` (event `eventoCig`, item `voceCig`) over the 30-day
// period, and the authorised event of May 2 to July 29 with its 2022 ceiling mark `massimale`.
inline void scriviMeseCig2022(int dipendente, int mese, int tipoCig, int eventoPresenze,
                              int eventoCig, int voceCig, char massimale) {
    namespace eb = pds::evcigbs;
    namespace ec = pds::evcig;
    for (int giorno : {6, 7, 8, 9, 10, 13, 14, 15, 16, 17}) {
        std::string d = testing::CostruttoreRecord("pres")
                            .testo("PR_TIPO", "A")
                            .intero("PR_ANNO", 2022)
                            .intero("PR_MESE", mese)
                            .intero("PR_GIORNO", giorno)
                            .intero("PR_DIPENDENTE", dipendente)
                            .testo("PR_GIORNO_SETTIMANA", "MER")
                            .dati();
        std::memcpy(pds::posto(d.data(), pds::pres::PR_ORE_EVENTO), dec7("8").data(), 7);
        pds::setIntero(d.data(), pds::pres::PR_EVENTO, eventoPresenze);
        pds::setTesto(d.data(), pds::pres::PR_MARCA_EVENTO, "CIG");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", d), 0);
    }
    std::string e(2048, '\0');
    pds::setLettera(e, eb::EB_TIPO, 'A');
    pds::setIntero(e.data(), eb::EB_ANNO, 2022);
    pds::setIntero(e.data(), eb::EB_DIPENDENTE, dipendente);
    pds::setIntero(e.data(), eb::EB_MESE, mese);
    pds::setLettera(e, eb::EB_GENERE, 'B');
    pds::setIntero(e.data(), eb::EB_TIPO_CIG, tipoCig);
    pds::setIntero(e.data(), eb::EB_PROGRESSIVO, 1);
    pds::setIntero(e.data(), eb::EB_EVENTO, eventoCig);
    pds::setIntero(e.data(), eb::EB_CAUSALE, voceCig);
    pds::setData(e.data(), eb::EB_DATA_INIZIO, core::numeroGiorno(2022, mese, 1));
    pds::setData(e.data(), eb::EB_DATA_FINE, core::numeroGiorno(2022, mese, 30));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", e), 0);
    std::string a(2048, ' ');
    pds::setIntero(a.data(), ec::EC_ANNO, 2022);
    pds::setIntero(a.data(), ec::EC_MESE, mese);
    pds::setIntero(a.data(), ec::EC_POSIZIONE, 1);
    pds::setIntero(a.data(), ec::EC_EVENTO, eventoCig);
    pds::setTesto(a.data(), ec::EC_AUTORIZZAZIONE, "2022AUTORIZZ0001");
    pds::setData(a.data(), ec::EC_INIZIO_EFFETTIVO, core::numeroGiorno(2022, 5, 2));
    pds::setData(a.data(), ec::EC_FINE_EFFETTIVA, core::numeroGiorno(2022, 7, 29));
    pds::setLettera(a, ec::EC_MASSIMALE_2022, massimale);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", a), 0);
}

}  // namespace kal::filing::prova
