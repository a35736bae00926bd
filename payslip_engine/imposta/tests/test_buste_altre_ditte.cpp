// The productivity pay of the year that the substitute tax counts includes what the employee was
// paid by the company of the same payroll he came from: employee 12 of company 0001 came on
// 1 April 2024 from company 0002, where he was employee 30 and had a productivity bonus (PRESOS)
// of 1,000.00 in February. Net of his INPS at 9.19 % (91.90) it counts 908.10, taxed at the 2024
// rate of 5 %: 45.41. A payslip after the month of the transfer (April there) is not visited.
// Left unpaid, the February payslip counts only while company 0002 is reclaiming its pay.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/fonti_detassazione.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/tdetass.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/recbus.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/voci_busta_prova.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dp = pds::dipprec;
namespace lf = labor::files;
using core::Dec;
using testing::dec;

constexpr int PREMIO = 980;

TEST(BustePrecedentiAltreDitte, PremioDellaDittaDiProvenienza) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    radice.cartellaDati("/usr/pag/0002");
    valoriModulo().flagValuta = 1;
    for (const char* ditta : {"0001", "0002"})
        for (const char* a : {"dip", "buste", "abuste", "cbuste", "dipprec"})
            testing::creaArchivio(a, std::string("/usr/pag/") + ditta + "/" + a);
    pds::Record premio = prova::definizione(PREMIO, "PRESOS", '+', 'M');
    pds::setLettera(premio.dati(), ca::CA_ASSOGGETTATA, '1');
    prova::scriviDefinizioni({premio});
    testing::creaArchivio("tdetass", "/usr/base/tdetass");
    pds::Record aliquota(pds::tdetass::tracciato);
    aliquota.setIntero(pds::tdetass::TD_ANNO, 2024);
    aliquota.setDec(pds::tdetass::TD_ALIQUOTA, dec("5"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/tdetass", aliquota.immagine()), 0);

    // His master and payslips at company 0002.
    const int gennaio = core::numeroGiorno(2024, 1, 8);
    std::vector<char> m(2048, '\0');
    pds::recordVuoto(pds::dip::tracciato, m.data());
    pds::setIntero(m.data(), pds::dip::DIP_NUMERO, 30);
    pds::setIntero(m.data(), pds::dip::DIP_ANNO, 2024);
    pds::setData(m.data(), pds::dip::DIP_DATA_ASSUNZIONE, gennaio);
    ASSERT_EQ(
        lf::fnLAVAccessoAnagraficaDipendentiExW32("/usr/pag/0002/dip", m.data(), 2024, 30, 3, 0),
        0);
    for (const int mese : {2, 4}) {
        std::string b = testing::busta(2024, 30, mese, 'B', 0);
        pds::setDec(b.data(), bu::BU_ALIQUOTA, dec("9.19"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0002/buste", b), 0);
        std::string c = testing::vociDellaBusta(b);
        pds::setIntero(c.data(), cb::CB_CODICE, PREMIO, 0);
        pds::setDec(c.data(), cb::CB_IMPORTO, dec("1000.00"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0002/cbuste", c), 0);
        std::vector<char> altri(2048, '\0');
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), altri.data(), 3, 2, 0),
                  0);
    }
    // The transfer up to March.
    pds::Record r(dp::tracciato);
    r.setTesto(dp::DPR_TIPO, "N");
    r.setIntero(dp::DPR_ANNO, 2024);
    r.setIntero(dp::DPR_DIPENDENTE, 12);
    r.setIntero(dp::DPR_PROGRESSIVO, 1);
    pds::setLettera(r.dati(), dp::DPR_PASSAGGIO_DIRETTO, 'S');
    r.setIntero(dp::DPR_ALTRA_AZIENDA, 2);
    r.setIntero(dp::DPR_ALTRO_DIPENDENTE, 30);
    r.setIntero(dp::DPR_MESE_PASSAGGIO, 3);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", r.immagine()), 0);

    prova::Contesto ctx;
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 1);
    char* b = ctx.busta();
    std::memcpy(b, testing::busta(2024, 12, 12, 'B', 0).data(), 2048);
    for (const auto& [spazio, imponibileAtteso, impostaAttesa] :
         {std::tuple{"3000.00", "908.10", "45.41"}, std::tuple{"500.00", "500.00", "25.00"}}) {
        SCOPED_TRACE(spazio);
        char room[7], imponibile[7], imposta[7];
        dec(spazio).salva(room, 7);
        EXPECT_EQ(fnImponibileDetassazioneBusteAnno(ctx.get(), b, imponibile, imposta, room), 0);
        EXPECT_EQ(Dec::carica(imponibile, 7), dec(imponibileAtteso));
        EXPECT_EQ(Dec::carica(imposta, 7), dec(impostaAttesa));
    }

    std::string febbraio = testing::busta(2024, 30, 2, 'B', 0);
    pds::setDec(febbraio.data(), bu::BU_ALIQUOTA, dec("9.19"));
    pds::setLettera(febbraio.data(), bu::BU_NON_PAGATA, 'S');
    {
        isam::ArchivioAperto buste("/usr/pag/0002/buste", 'u', 'a');
        ASSERT_TRUE(buste);
        ASSERT_EQ(buste.riscriviSeRegistrato(febbraio, true), 0);
    }
    const auto contato = [&]() {
        char room[7], imponibile[7], imposta[7];
        dec("3000.00").salva(room, 7);
        EXPECT_EQ(fnImponibileDetassazioneBusteAnno(ctx.get(), b, imponibile, imposta, room), 0);
        return Dec::carica(imponibile, 7);
    };
    EXPECT_EQ(contato(), Dec{});
    testing::creaArchivio("recbus", "/usr/pag/0002/recbus");
    pds::Record recupero(pds::recbus::tracciato);
    recupero.setTesto(pds::recbus::RB_TIPO, "A");
    recupero.setIntero(pds::recbus::RB_DIPENDENTE, 30);
    recupero.setIntero(pds::recbus::RB_ANNO, 2024);
    recupero.setIntero(pds::recbus::RB_MESE, 2);
    recupero.setTesto(pds::recbus::RB_GENERE, "B");
    recupero.setTesto(pds::recbus::RB_IN_CORSO, "S");
    recupero.setDec(pds::recbus::RB_IMPORTO, dec("908.10"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0002/recbus", recupero.immagine()), 0);
    EXPECT_EQ(contato(), dec("908.10"));
    valoriModulo().flagValuta = 0;
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
