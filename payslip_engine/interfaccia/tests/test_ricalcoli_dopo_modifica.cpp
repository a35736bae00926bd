// The net tax after the user changed the deductions of an open payslip: the sample clerk's March
// 2024 payslip (gross tax 478.72 on a taxable 2,081.41) with the work deduction as computed and
// raised beyond the tax; a payslip computed by hand and one already on the numeric sheet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/interfaccia/ricalcoli_dopo_modifica.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
using core::Dec;

using testing::importo;
Dec euro(const char* testo) {
    return testing::dec(testo);
}

class ImpostaDopoModificaDetrazioni : public ::testing::Test {
  protected:
    void SetUp() override {
        ctx_->datiSBuste = sbuste_.data();
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setDec(b, bu::BU_IMPOSTA_LORDA, euro("478.72"));
        pds::setDec(b, bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, euro("189.43"));
        pds::setDec(b, bu::BU_IMPOSTA_DOVUTA, euro("300.00"));
        // Family allowance of the month and of earlier months, and the two allowance totals.
        pds::setDec(b, bu::BU_IMPORTO_CIG, euro("137.50"));
        pds::setDec(b, bu::BU_TOTALE_TIPO_2, euro("12.40"));
        pds::setDec(b, bu::BU_IMPORTO_CIG_2, euro("0"));
        pds::setDec(b, bu::BU_TOTALE_TIPO_1, euro("5.10"));
    }

    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, 0);
};

TEST_F(ImpostaDopoModificaDetrazioni, LaNuovaImpostaNettaEIlRicalcoloDellaBusta) {
    struct Caso {
        const char* nome;
        char stato;           // byte 106
        char schedaNumerica;  // 'S' when carried onto the numeric sheet
        const char* detrazione;
        const char* netta;
        const char* incapienza;
        const char* totaleAssegni;
        bool ricalcolo;  // the payslip is then recalculated in full
    };
    const Caso casi[] = {
        {"detrazione calcolata", 'S', ' ', "189.43", "289.29", "0.00", "155.00", true},
        {"detrazione oltre l'imposta", 'S', ' ', "520.00", "0.00", "41.28", "155.00", true},
        {"busta calcolata a mano", 'N', ' ', "520.00", "300.00", "7.00", "155.00", false},
        {"busta gia' sulla scheda numerica", 'S', 'S', "520.00", "300.00", "7.00", "0.00", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, c.stato);
        pds::setLettera(b, bu::BU_AGGIORNA_SCHEDA, c.schedaNumerica);
        pds::setDec(b, bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, euro(c.detrazione));
        pds::setDec(b, bu::BU_IMPOSTA_DOVUTA, euro("300.00"));
        pds::setDec(b, bu::BU_TOTALE_IMPORTI_CIG, Dec{});
        pds::setDec(ctx_->altriDatiBusta, ab::AB_IMPOSTA_NEGATIVA, euro("7.00"));
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        EXPECT_EQ(
            sbImpostaNettaDopoModificaDetrazioni(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data()),
            c.ricalcolo);
        EXPECT_EQ(importo(b, bu::BU_IMPOSTA_DOVUTA), c.netta);
        EXPECT_EQ(importo(ctx_->altriDatiBusta, ab::AB_IMPOSTA_NEGATIVA), c.incapienza);
        EXPECT_EQ(importo(b, bu::BU_TOTALE_IMPORTI_CIG), c.totaleAssegni);
    }
}

// The three operations the host calls, by their exported names: without a company to set the
// context up with, the caller's grid and record stay as they were.
TEST(RicalcoliDopoModifica, SenzaContestoGrigliaERecordNonCambiano) {
    testing::RadiceTemporanea radice;
    std::vector<char> righe(sizeof(TabellaRigheCausali), '\x5a');
    const uint32_t handle =
        core::registraHandle(reinterpret_cast<TabellaRigheCausali*>(righe.data()));
    std::vector<char> ambiente(ambiente_host::DIMENSIONE_MINIMA, '\0');
    scriviParola(ambiente.data(), pds::ambiente_host::AH_TABELLA_RIGHE,
                 static_cast<int32_t>(handle));
    void* puntatore = ambiente.data();
    std::vector<char> record(host::DIMENSIONE, '\x33');
    scriviParola(record.data(), pds::busta_host::BH_AZIENDA, 7);
    scriviParola(record.data(), pds::busta_host::BH_MODO, 1);
    scriviParola(record.data(), pds::busta_host::BH_CALLBACK, 0);
    const std::vector<char> righePrima = righe, recordPrima = record;
    for (const char* nome : {"sbCalcolaImportiCalcMan", "_sbRicalcolaDopoModificaDetrazioniW32@8",
                             "sbRicalcolaDopoModificaOreQuotaTFRcINPS"}) {
        SCOPED_TRACE(nome);
        auto* operazione = reinterpret_cast<void (*)(void**, char*)>(trovaEsportazione(nome));
        ASSERT_NE(operazione, nullptr);
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio /usr/pag/base/ditte");
        operazione(&puntatore, record.data());
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(righe, righePrima);
        EXPECT_EQ(record, recordPrima);
    }
    core::rilasciaHandle(handle);
}

}  // namespace
}  // namespace kal::payslip
