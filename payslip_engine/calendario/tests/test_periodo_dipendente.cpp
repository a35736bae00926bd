// The employee's period of the month without attendance management: the hire-in-period flag and
// the hiring day from the work calendar, the payslip left as it is; nothing with attendance kept.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/assegni/periodo_dipendente.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;

// April 2024 on the standard five-day calendar 5; the employee works 8 hours a day.
TEST(PeriodoDipendente, AssunzioneNelPeriodo) {
    struct Caso {
        const char* nome;
        int presenze;      // the company keeps attendance
        int assunzione;    // hiring day in April 2024 (0: hired in 2019)
        int flag, giorno;  // hire-in-period flag and day afterwards
    } casi[] = {
        // Hired on Wednesday 10 April: inside the period, not on its first day.
        {"assunto il 10", 0, 10, 1, 10},
        // Hired on the 1st: the whole period.
        {"assunto il primo", 0, 1, 0, 0},
        {"assunto prima", 0, 0, 0, 0},
        // With attendance kept the sheet sets the period: the context is left alone.
        {"con le presenze", 1, 10, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::RadiceTemporanea radice;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        prova::Contesto ctx;
        char* a = ctx->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, testing::dec("8"));
        pds::setLettera(a, dip::DIP_TIPO_PAGA, '1');
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE,
                     c.assunzione != 0 ? core::numeroGiorno(2024, 4, c.assunzione)
                                       : core::numeroGiorno(2019, 9, 2));
        pds::setIntero(ctx.busta(), bu::BU_MESE, 4);
        ctx->meseRiferimento = 4;
        ctx->gestionePresenze = c.presenze;
        const std::string prima(ctx.busta(), host::DIMENSIONE_SLOT);
        EXPECT_EQ(sbImpostaPeriodoDipendente(ctx.get(), ctx->altriDatiBusta, ctx->recordLavoro, 1),
                  0);
        EXPECT_EQ(ctx->assuntoNelPeriodo, c.flag);
        EXPECT_EQ(ctx->giornoAssunzione, c.giorno);
        EXPECT_EQ(std::string(ctx.busta(), host::DIMENSIONE_SLOT), prima);
        env::impostaCartellaCorrente("");
    }
}

}  // namespace
}  // namespace kal::payslip
