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

// The complete recalculations asked for, by their flag.
std::vector<int> ricalcoli;
int completoProva(CalcoloBustaContext*, char*, char*, char*, int conImportiManuali) {
    ricalcoli.push_back(conImportiManuali);
    return 0;
}
// A complete recalculation that stops half-way, after it changed the net tax.
int completoFermo(CalcoloBustaContext* ctx, char*, char*, char*, int conImportiManuali) {
    ricalcoli.push_back(conImportiManuali);
    pds::setDec(ctx->recordBusta, pds::buste::BU_IMPOSTA_DOVUTA, Dec{});
    return 1;
}

class ImpostaDopoModificaDetrazioni : public ::testing::Test {
  protected:
    void SetUp() override {
        salvati_ = serviziRicalcoliDopoModifica();
        serviziRicalcoliDopoModifica().sbRicalcoloCompletoBusta = completoProva;
        ricalcoli.clear();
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
    void TearDown() override { serviziRicalcoliDopoModifica() = salvati_; }

    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, 0);
    ServiziRicalcoliDopoModifica salvati_;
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
        std::vector<int> ricalcoli;
    };
    const Caso casi[] = {
        {"detrazione calcolata", 'S', ' ', "189.43", "289.29", "0.00", "155.00", {0}},
        {"detrazione oltre l'imposta", 'S', ' ', "520.00", "0.00", "41.28", "155.00", {0}},
        {"busta calcolata a mano", 'N', ' ', "520.00", "300.00", "7.00", "155.00", {}},
        {"busta gia' sulla scheda numerica", 'S', 'S', "520.00", "300.00", "7.00", "0.00", {}},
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
        ricalcoli.clear();
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        EXPECT_TRUE(sbRicalcolaImpostaDopoModificaDetrazioni(ctx_.get(), ctx_->altriDatiBusta,
                                                             sbuste_.data(), nullptr));
        EXPECT_EQ(importo(b, bu::BU_IMPOSTA_DOVUTA), c.netta);
        EXPECT_EQ(importo(ctx_->altriDatiBusta, ab::AB_IMPOSTA_NEGATIVA), c.incapienza);
        EXPECT_EQ(importo(b, bu::BU_TOTALE_IMPORTI_CIG), c.totaleAssegni);
        EXPECT_EQ(ricalcoli, c.ricalcoli);
    }
}

TEST_F(ImpostaDopoModificaDetrazioni, UnRicalcoloCompletoFermatoRisultaFallito) {
    serviziRicalcoliDopoModifica().sbRicalcoloCompletoBusta = completoFermo;
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    EXPECT_FALSE(sbRicalcolaImpostaDopoModificaDetrazioni(ctx_.get(), ctx_->altriDatiBusta,
                                                          sbuste_.data(), nullptr));
    EXPECT_EQ(ricalcoli, std::vector<int>{0});
}

TEST_F(ImpostaDopoModificaDetrazioni, SenzaIlRicalcoloCompletoLaBustaNonCambia) {
    serviziRicalcoliDopoModifica().sbRicalcoloCompletoBusta = nullptr;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "sbRicalcoloCompletoBusta non e' ancora disponibile");
    EXPECT_FALSE(sbRicalcolaImpostaDopoModificaDetrazioni(ctx_.get(), ctx_->altriDatiBusta,
                                                          sbuste_.data(), nullptr));
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPOSTA_DOVUTA), "300.00");
}

// The three operations the host calls, by their exported names: without the complete
// recalculation, or without a company to set the context up with, the caller's grid and record
// stay as they were.
TEST(RicalcoliDopoModifica, SenzaRicalcoloOContestoGrigliaERecordNonCambiano) {
    testing::RadiceTemporanea radice;
    const ServiziRicalcoliDopoModifica salvati = serviziRicalcoliDopoModifica();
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
        for (bool conRicalcolo : {false, true}) {
            serviziRicalcoliDopoModifica().sbRicalcoloCompletoBusta =
                conRicalcolo ? completoProva : nullptr;
            ricalcoli.clear();
            testing::PromptScriptato prompt;
            prompt.tolleraDiagnostiche();
            if (!conRicalcolo)
                prompt.atteso(base::GenereMessaggio::Errore,
                              "sbRicalcoloCompletoBusta non e' ancora disponibile");
            else
                prompt.atteso(base::GenereMessaggio::Errore,
                              "in apertura archivio /usr/pag/base/ditte");
            operazione(&puntatore, record.data());
            EXPECT_TRUE(prompt.esaurito());
            EXPECT_TRUE(ricalcoli.empty());
            EXPECT_EQ(righe, righePrima);
            EXPECT_EQ(record, recordPrima);
        }
    }
    serviziRicalcoliDopoModifica() = salvati;
    core::rilasciaHandle(handle);
}

}  // namespace
}  // namespace kal::payslip
