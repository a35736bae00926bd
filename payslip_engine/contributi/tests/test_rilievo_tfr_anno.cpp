// The TFR of the year in the wage-cost survey (element 47): on the main December base payslip or
// a termination payslip, the year's TFR base (numeric sheet, the month's other payslips not
// carried yet, this payslip) over the contract's coefficient, less the TFR paid to the funds and
// to the treasury fund; nothing on another payslip. Put again on a stored survey, it takes its
// own slot and the first stage's total follows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "payslip_engine/contributi/rilievo_tfr_anno.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/dipendente_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace nu = pds::numerica;
namespace rb = pds::rbuste;

constexpr int DIPENDENTE = 5;
constexpr int CONTRATTO = 7;

const pds::Campo& imponibileTfrScheda() {
    for (const pds::Campo& c : nu::NU_PROGRESSIVI)
        if (c.nome == "NU_PROGRESSIVO_0090") return c;
    return nu::NU_PROGRESSIVI[0];
}

// A clerk of 2024 whose numeric sheet carries 33,000.00 of TFR base and 100.00 of TFR paid to the
// treasury fund, with a contract whose TFR coefficient is 13.5.
class RilievoTfrAnno : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "abuste", "rbuste", "dip", "dipa", "dipd"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        pds::Record contratto(pds::tabco::tracciato);
        contratto.setTesto(pds::tabco::TC_TIPO, "1");
        contratto.setIntero(pds::tabco::TC_CONTRATTO_NUMERO, CONTRATTO);
        contratto.setDec(pds::tabco::TC_COEFFICIENTE_TFR, dec("13.5"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
        std::string scheda = testing::recordDipendente(nu::tracciato, 'N', DIPENDENTE, 2024);
        pds::setDec(scheda.data(), imponibileTfrScheda(), dec("33000"));
        pds::setDec(scheda.data(), nu::NU_IMPONIBILE_INPS, dec("33000"));
        pds::setDec(scheda.data(), nu::NU_BASE_FONDO, dec("100"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", scheda), 0);
        anagrafica_ = testing::recordDipendente(pds::dip::tracciato, 'A', DIPENDENTE, 2024);
        pds::setDec(nc_.data(), ab::AB_QUOTA_TFR_1, dec("200"));
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The payslip of `mese`, kind `genere`, with 3,000.00 of TFR base of the month.
    pds::Record busta(int mese, char genere, const char* imponibileTfr = "3000") {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, mese);
        pds::setLettera(b.dati(), bu::BU_GENERE, genere);
        b.setIntero(bu::BU_CONTRATTO_NUMERO, CONTRATTO);
        b.setDec(bu::BU_IMPONIBILE_TFR_MESE, dec(imponibileTfr));
        b.setDec(bu::BU_IMPONIBILE_CONTRIBUTI, dec(imponibileTfr));
        return b;
    }
    RecordRilievo record(pds::Record& b) {
        RecordRilievo r;
        r.anagrafica = anagrafica_.data();
        r.ditta = 1;
        r.busta = b.dati();
        r.altriDati = altri_.data();
        r.nuovoConguaglio = nc_.data();
        r.rbuste = rbuste_.data();
        r.sbuste = sbuste_.data();
        r.modo = 1;
        return r;
    }

    testing::RadiceTemporanea radice_;
    std::string anagrafica_;
    std::vector<char> altri_ = std::vector<char>(2048, '\0');
    std::vector<char> nc_ = std::vector<char>(2048, '\0');
    std::vector<char> rbuste_ = std::vector<char>(2048, '\0');
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
};

// December: (33,000.00 + 3,000.00) / 13.5 = 2,666.67, less 200.00 to the pension fund and 100.00
// to the treasury fund: 2,366.67. A December additional payslip of 1,500.00 not carried yet
// raises the base to 37,500.00: 2,777.78 - 300.00 = 2,477.78. A termination in June counts the
// same way; March without one gives nothing.
TEST_F(RilievoTfrAnno, TfrDellAnnoSuDicembreOCessazione) {
    pds::Record dicembre = busta(12, 'B');
    EXPECT_EQ(sbQuotaTFRAnnoRilSalari(record(dicembre)).testo(2), "2366.67");
    pds::Record aggiuntiva = busta(12, 'A', "1500");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", aggiuntiva.immagine()), 0);
    EXPECT_EQ(sbQuotaTFRAnnoRilSalari(record(dicembre)).testo(2), "2477.78");

    pds::Record marzo = busta(3, 'B');
    EXPECT_EQ(sbQuotaTFRAnnoRilSalari(record(marzo)).testo(2), "0.00");
    pds::Record giugno = busta(6, 'B');
    pds::setData(giugno.dati(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 6, 20));
    EXPECT_EQ(sbQuotaTFRAnnoRilSalari(record(giugno)).testo(2), "2366.67");

    // A second December base payslip is not the one that closes the year.
    pds::Record seconda = busta(12, 'B');
    seconda.setIntero(bu::BU_NUMERO, 1);
    EXPECT_EQ(sbQuotaTFRAnnoRilSalari(record(seconda)).testo(2), "0.00");
}

// The stored survey of the December payslip (elements 1 and 2 of 1,000.00 and 200.00) gains
// element 47 in the first free slot, and its total becomes 3,566.67; a second run finds 47 in the
// last slot and leaves the same survey.
TEST_F(RilievoTfrAnno, AdeguaRilievoMemorizzato) {
    pds::setIntero(rbuste_.data(), rb::RB_CODICE_ELEMENTO, 1, 0);
    pds::setDec(rbuste_.data(), rb::RB_IMPORTO_ELEMENTO, dec("1000"), 0);
    pds::setIntero(rbuste_.data(), rb::RB_CODICE_ELEMENTO, 2, 1);
    pds::setDec(rbuste_.data(), rb::RB_IMPORTO_ELEMENTO, dec("200"), 1);
    pds::Record dicembre = busta(12, 'B');
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        sbAdeguaBustaPaga_TFRAnno_RilSalari(dicembre.dati(), altri_.data(), nc_.data(),
                                            rbuste_.data(), sbuste_.data(), anagrafica_.data(), 1);
        EXPECT_EQ(pds::intero(rbuste_.data(), rb::RB_CODICE_ELEMENTO, 2), 47);
        EXPECT_EQ(pds::dec(rbuste_.data(), rb::RB_IMPORTO_ELEMENTO, 2).testo(2), "2366.67");
        EXPECT_EQ(pds::intero(rbuste_.data(), rb::RB_CODICE_ELEMENTO, 3), 0);
        EXPECT_EQ(pds::dec(rbuste_.data(), rb::RB_TOTALE_ELEMENTI).testo(2), "3566.67");
    }
}

// The pension fund's share of the year's INPS base comes off the TFR: the qualification's fund
// rate of 0.50 % on 36,000.00 is 180.00, so December's 2,366.67 becomes 2,186.67.
TEST_F(RilievoTfrAnno, QuotaDelFondoSullImponibileInps) {
    constexpr int QUALIFICA = 3;
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    pds::Record generale(pds::tabe::tracciato);
    generale.setTesto(pds::tabe::TE_TIPO, "1");
    generale.setIntero(pds::tabe::TE_NUMERO, 1);
    pds::setDec(generale.dati(), pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE, dec("0.5"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale.immagine()), 0);
    pds::Record q(pds::tabqu::tracciato);
    q.setTesto(pds::tabqu::TQ_TIPO, "2");
    q.setIntero(pds::tabqu::TQ_CODICE, QUALIFICA);
    q.setTesto(pds::tabqu::TQ_70, "I1");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    pds::Record supplementare(pds::dipa::tracciato);
    supplementare.setTesto(pds::dipa::DA_TIPO, "A");
    supplementare.setIntero(pds::dipa::DA_NUMERO, DIPENDENTE);
    supplementare.setIntero(pds::dipa::DA_ANNO, 2024);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", supplementare.immagine()), 0);
    pds::setIntero(anagrafica_.data(), pds::dip::DIP_QUALIFICA, QUALIFICA);
    pds::Record dicembre = busta(12, 'B');
    dicembre.setIntero(bu::BU_QUALIFICA, QUALIFICA);
    testing::PromptScriptato prompt;  // no message is expected
    EXPECT_EQ(sbQuotaTFRAnnoRilSalari(record(dicembre)).testo(2), "2186.67");
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
