// The family members of an employee's year read one at a time from the company's archive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/detrfam_successivo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace df = pds::detrfam;

TEST(DetrfamSuccessivo, FamiliariDellAnnoInOrdine) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    const std::string percorso = "/usr/pag/0001/detrfam";
    int handle = -1;
    std::vector<char> r(DIMENSIONE_RECORD, '\0');
    EXPECT_EQ(fnLeggiDetrfamSuccessivo(percorso.c_str(), &handle, 2024, 12, r.data()), -1);

    testing::creaArchivio("detrfam", percorso);
    struct Familiare {
        int anno, dipendente, progressivo;
        const char* codice;
    };
    // Employee 12's wife and son in 2024, his 2023 record, and a member of employee 13.
    const Familiare familiari[] = {{2024, 12, 2, "RSSLCU15C10F205F"},
                                   {2024, 12, 1, "BNCLRA85C41F205P"},
                                   {2023, 12, 1, "BNCLRA85C41F205P"},
                                   {2024, 13, 1, "VRDGPP79H12L219P"}};
    for (const Familiare& f : familiari) {
        std::string m(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
        pds::setLettera(m, df::DF_TIPO, 'A');
        pds::setIntero(m, df::DF_ANNO, f.anno);
        pds::setIntero(m, df::DF_DIPENDENTE, f.dipendente);
        pds::setIntero(m, df::DF_PROGRESSIVO, f.progressivo);
        pds::setTesto(m, df::DF_CODICE_FISCALE, f.codice);
        ASSERT_EQ(testing::aggiungiRecord(percorso, m), 0);
    }
    std::vector<int> letti;
    handle = -1;
    while (fnLeggiDetrfamSuccessivo(percorso.c_str(), &handle, 2024, 12, r.data()) == 1)
        letti.push_back(pds::intero(r.data(), df::DF_PROGRESSIVO));
    EXPECT_GE(handle, 0);
    if (handle >= 0) isam::isamcl(handle);
    EXPECT_EQ(letti, (std::vector<int>{1, 2}));
    isam::rilasciaArchivio(percorso.c_str());
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
