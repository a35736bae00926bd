// The hiring incentive of the South on an agricultural worker's month: the theoretical incentive
// of a whole or partial month against the company contributions less the additional contribution,
// halved when the supplementary record says so, and the stop at a later additional payslip.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/incentivo_sud_dmag.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dp = pds::dip;
namespace ex = pds::exdmag;

constexpr int DIPENDENTE = 7, QUALIFICA = 5;

class IncentivoSudDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/lav/base", "/usr/pag/0001", "/usr/pag/base"})
            radice_.cartellaDati(c);
        for (const char* a : {"buste", "abuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        std::string q = kal::testing::CostruttoreRecord("tabqu")
                            .testo("TQ_TIPO", "2")
                            .intero("TQ_CODICE", QUALIFICA)
                            .dati();
        pds::setDec(q.data(), pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE, dec("2"));
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        pds::setIntero(azienda_.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        pds::setIntero(posizione_.data(), pds::posagr::PA_POSIZIONE, 1);
        pds::setIntero(dipendente_.data(), dp::DIP_NUMERO, DIPENDENTE);
        // A yearly incentive of 1,800.00 over twelve months, the window of 2024, the
        // additional contribution due and the exemption halved.
        pds::setDec(supplementare_.data(), da::DA_IMPORTO_INCENTIVO, dec("1800"));
        pds::setIntero(supplementare_.data(), da::DA_MESI_INCENTIVO, 12);
        pds::setIntero(supplementare_.data(), da::DA_TIPO_ESONERO, 0);
        pds::setData(supplementare_.data(), da::DA_FINE_ESONERO, core::numeroGiorno(2024, 12, 31));
        pds::setTesto(supplementare_.data(), da::DA_OPZIONE_ESONERO_2, "S");
        pds::setTesto(supplementare_.data(), da::DA_PERCENTUALE_RIDOTTA, "S");
        pds::setTesto(supplementare_.data(), da::DA_OPZIONE_ESONERO_1, "N");
    }

    // The worker hired on `giorno` March 2024 with his payslip of kind `genere` and number
    // `numero`: contributions of 30 % on a base of 1,000.00.
    std::string busta(char genere, int numero, int giorno) {
        const int32_t assunzione = core::numeroGiorno(2024, 3, giorno);
        pds::setData(dipendente_.data(), dp::DIP_DATA_ASSUNZIONE, assunzione);
        pds::setData(supplementare_.data(), da::DA_DATA_ASSUNZIONE, assunzione);
        std::string b(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2024);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, 3);
        pds::setLettera(b.data(), bu::BU_GENERE, genere);
        pds::setIntero(b.data(), bu::BU_NUMERO, numero);
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE, assunzione);
        pds::setData(b.data(), bu::BU_PERIODO_INIZIO, assunzione);
        pds::setData(b.data(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        pds::setDec(b.data(), bu::BU_ALIQUOTA_2, dec("1000"));
        pds::setDec(b.data(), bu::BU_ALIQUOTA, dec("0"));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("30"));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("1000"));
        pds::setIntero(b.data(), bu::BU_QUALIFICA, QUALIFICA);
        pds::setIntero(b.data(), bu::BU_SETTORE, settore_);
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b.substr(0, 2048));
        for (char tipo : {'D', 'E'}) {
            std::string altri(2048, '\0');
            pds::setLettera(altri.data(), pds::abuste::AB_TIPO, tipo);
            for (const pds::Campo* c :
                 {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
                pds::copia(altri.data(), b.data(), *c);
            if (tipo == 'D')
                for (int k = 0; k < 2; ++k)
                    pds::setDec(altri.data(), pds::abuste::AB_CONTRIBUTI_ENTI_2,
                                dec(k == 0 ? "12" : "45"), k);
            kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri);
        }
        std::string c(2048, '\0');
        pds::setTesto(c.data(), pds::cbuste::CB_TIPO, "C");
        for (const pds::Campo* k :
             {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
            pds::copia(c.data(), b.data(), *k);
        pds::setTesto(c.data(), pds::cbuste::CB_OPZIONE_CODICE, "1 ");
        pds::setIntero(c.data(), pds::cbuste::CB_OPZIONE_NUMERO, 1);
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c);
        sbDatiAgricoliBusta(b.data());
        return b;
    }

    int incentivo(std::string& b, Dec* usato) {
        char c[7];
        const int esito = fnIncentivoAssunzioniSud(elemento_.data(), c, b.data(),
                                                   dipendente_.data(), supplementare_.data(),
                                                   azienda_.data(), parametri_.data(),
                                                   posizione_.data());
        *usato = Dec::carica(c, 7);
        return esito;
    }
    Dec campo(const pds::Campo& c) const { return pds::dec(elemento_.data(), c); }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    int settore_ = 0;
    std::string azienda_ = std::string(2048, ' ');
    std::string posizione_ = std::string(2048, ' ');
    std::string dipendente_ = std::string(2048, ' ');
    std::string supplementare_ = std::string(2048, ' ');
    std::string elemento_ = std::string(2048, ' ');
    std::string parametri_ = prova::parametri(2024, 3, 'M');
};

TEST_F(IncentivoSudDmag, MeseInteroDimezzatoConEccedenza) {
    std::string b = busta('B', 0, 1);
    Dec usato;
    ASSERT_EQ(incentivo(b, &usato), 1);
    EXPECT_EQ(campo(ex::DMAGR_SUDIMPTE), dec("150"));
    EXPECT_EQ(campo(ex::DMAGR_SUDCOAZI), dec("300"));
    EXPECT_EQ(campo(ex::DMAGR_SUDCOADD), dec("20"));
    EXPECT_EQ(campo(ex::DMAGR_SUDCOESO), dec("140"));
    EXPECT_EQ(pds::lettera(elemento_.data(), ex::DMAGR_SUDESO50), 'S');
    EXPECT_EQ(campo(ex::DMAGR_SUDIMPIN), dec("140"));
    EXPECT_EQ(campo(ex::DMAGR_SUDECCED), dec("10"));
    EXPECT_EQ(usato, dec("140"));
}

// The payslip's sector adds the contribution of its first body with a code: here the second
// body, 45.00 of the payslip's other data, to the 300.00 of the rate.
TEST_F(IncentivoSudDmag, ContributoDelPrimoEnteDelSettore) {
    settore_ = 3;
    kal::testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    std::string t = kal::testing::CostruttoreRecord("tabae")
                        .testo("TB_TIPO", "A")
                        .intero("TB_SETTORE", settore_)
                        .dati();
    pds::setTesto(t.data(), pds::tabae::TB_CODICE_ENTE_MAPPATO, "0001", 1);
    kal::testing::aggiungiRecord("/usr/pag/base/tabae", t);
    std::string b = busta('B', 0, 1);
    Dec usato;
    ASSERT_EQ(incentivo(b, &usato), 1);
    EXPECT_EQ(campo(ex::DMAGR_SUDCOAZI), dec("345"));
    EXPECT_EQ(campo(ex::DMAGR_SUDCOESO), dec("162.50")) << "(345 - 20) / 2";
}

TEST_F(IncentivoSudDmag, MeseParzialeDaiGiorniDellaFinestra) {
    pds::setTesto(supplementare_.data(), da::DA_PERCENTUALE_RIDOTTA, "N");
    std::string b = busta('B', 0, 10);
    Dec usato;
    ASSERT_EQ(incentivo(b, &usato), 1);
    // 22 days from 10 March at 1,800.00 / 365 = 4.93 a day.
    EXPECT_EQ(campo(ex::DMAGR_SUDIMPTE), dec("108.46"));
    EXPECT_EQ(pds::lettera(elemento_.data(), ex::DMAGR_SUDESO50), 'N');
    EXPECT_EQ(campo(ex::DMAGR_SUDIMPIN), dec("108.46"));
    EXPECT_EQ(campo(ex::DMAGR_SUDECCED), dec("0"));
}

TEST_F(IncentivoSudDmag, BustaAggiuntivaFermaLaLettura) {
    busta('B', 0, 1);
    std::string aggiuntiva = busta('A', 1, 1);
    Dec usato;
    EXPECT_EQ(incentivo(aggiuntiva, &usato), 0);
    EXPECT_EQ(usato, dec("0"));
}

}  // namespace
}  // namespace kal::filing
