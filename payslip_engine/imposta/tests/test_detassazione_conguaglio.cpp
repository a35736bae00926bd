// The productivity-pay substitute tax of 2024 at a clerk's December adjustment: 5 % on a
// performance bonus within the yearly limit of 3,000.00, for an employee entitled to it whose
// income of 2023 did not exceed 80,000.00. The bonus is counted again from the year's stored
// payslips, net of the employee's INPS (9.19 %, the clerk being above the 2024 wedge-cut pay).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/detassazione_conguaglio.hpp"
#include "payslip_engine/imposta/fonti_detassazione.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/base/tdetass.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/recbus.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/voci_busta_prova.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace lf = labor::files;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int PRESOS = 9101;  // the performance bonus item of the test's definitions

class DetassazioneConguaglio : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dip", "dipa", "dipc", "buste", "abuste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("tdetass", "/usr/base/tdetass");
        pds::Record aliquota(pds::tdetass::tracciato);
        aliquota.setIntero(pds::tdetass::TD_ANNO, 2024);
        pds::setDec(aliquota.dati(), pds::tdetass::TD_ALIQUOTA, dec("5"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/tdetass", aliquota.immagine()), 0);
        prova::scriviDefinizioni({prova::definizione(PRESOS, "PRESOS")});

        // December's base payslip, carrying the adjustment, of a company that settles the whole
        // month on it.
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONGUAGLIO_AGGIUNTIVE, 'N');
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        char* m = ctx_->anagraficaDipendente;
        pds::setLettera(m, di::DIP_TIPO, 'A');
        pds::setIntero(m, di::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(m, di::DIP_ANNO, 2024);
        pds::setLettera(m, di::DIP_RECUPERI_L, 'S');
        pds::setLettera(altri(), ab::AB_TASSAZIONE_ORDINARIA, 'N');
        ctx_->datiSBuste = sbuste_.data();
        sbImpostaLogCalcoliBinding(ctx_.get());
        calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
    }
    void TearDown() override {
        calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    char* altri() { return ctx_->altriDatiBusta; }
    char* conguaglio() { return ctx_->datiNuovoConguaglio; }
    std::string nc(const pds::Campo& c) { return pds::dec(conguaglio(), c).testo(2); }

    // The employee's numeric figures of a year: the substitute-tax taxable amount and tax posted
    // from his payslips, and the taxable income of the year.
    void datiAnno(int anno, const char* imponibileSostitutiva, const char* impostaSostitutiva,
                  const char* reddito = "0") {
        std::vector<char> sd(2048, '\0'), numerica(2048, '\0'), datiC(2048, '\0');
        pds::setDec(sd.data(), da::DA_IMPONIBILE_SOSTITUTIVA, dec(imponibileSostitutiva));
        pds::setDec(sd.data(), da::DA_IMPOSTA_SOSTITUTIVA, dec(impostaSostitutiva));
        pds::setDec(numerica.data(), pds::numerica::NU_REDDITO_DETRAZIONI, dec(reddito));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(sd.data(), anno, DIPENDENTE,
                                                                 lf::MODO_SCRIVI, 0),
                  0);
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, DIPENDENTE,
                                                        lf::MODO_SCRIVI, 0),
                  0);
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), anno, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
    }
    // A posted payslip of 2024 paying the bonus `premio` (gross) as a PRESOS item, with the
    // substitute-tax figures its month gave it.
    void bustaConPremio(int mese, const char* premio, const char* detassato, const char* imposta,
                        char nonPagata = ' ') {
        std::string b = testing::busta(2024, DIPENDENTE, mese, 'B', 0);
        pds::setLettera(b.data(), bu::BU_AGGIORNA_SCHEDA, 'S');
        pds::setLettera(b.data(), bu::BU_NON_PAGATA, nonPagata);
        pds::setDec(b.data(), bu::BU_ALIQUOTA, dec("9.19"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c = testing::vociDellaBusta(b);
        pds::setIntero(c.data(), cb::CB_CODICE, PRESOS, 0);
        pds::setLettera(c.data(), cb::CB_SEGNO, 'C', 0);
        pds::setDec(c.data(), cb::CB_IMPORTO, dec(premio), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        std::vector<char> d(2048, '\0');
        pds::setDec(d.data(), ab::AB_IMPONIBILE_IRPEF_L208, dec(detassato));
        pds::setDec(d.data(), ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA, dec(imposta));
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), d.data(), lf::MODO_SCRIVI, 0), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(2048, '\0');
};

// A June bonus taken again from its stored item: 2,000.00 less 9.19 % INPS (183.80) = 1,816.20,
// within the 3,000.00 limit, 5 % = 90.81, which June already withheld: nothing more is due and
// nothing returns to ordinary taxation. A bonus of 4,000.00 (3,632.40 net) counts only up to the
// limit, 3,000.00, whose 5 % (150.00) June withheld as well.
struct CasoPremio {
    const char* nome;
    const char* premio;
    const char* detassato;
    const char* imposta;
};
void PrintTo(const CasoPremio& c, std::ostream* os) {
    *os << c.nome;
}
class PremioDellAnno : public DetassazioneConguaglio,
                       public ::testing::WithParamInterface<CasoPremio> {};

TEST_P(PremioDellAnno, ContatoDalleBusteEntroIlLimite) {
    const CasoPremio& c = GetParam();
    bustaConPremio(6, c.premio, c.detassato, c.imposta);
    datiAnno(2024, c.detassato, c.imposta);
    pds::setDec(conguaglio(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("30000"));
    ASSERT_EQ(sbImponibileDetassazioneAnnuo(ctx_.get(), altri(), conguaglio(), 1), 0);
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO), c.detassato);
    EXPECT_EQ(nc(ab::AB_NC_IMPOSTA_SOSTITUTIVA_CONGUAGLIO), "0.00");
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_CONGUAGLIO), "30000.00");
    EXPECT_EQ(nc(ab::AB_NC_RITENUTE_ANNUE), "0.00");
}

INSTANTIATE_TEST_SUITE_P(
    Premi, PremioDellAnno,
    ::testing::Values(CasoPremio{"EntroIlLimite", "2000", "1816.20", "90.81"},
                      CasoPremio{"OltreIlLimiteContatoFinoAlLimite", "4000", "3000.00", "150.00"}),
    [](const ::testing::TestParamInfo<CasoPremio>& i) { return std::string(i.param.nome); });

// June's bonus payslip was never paid: it counts in the year only while the recoveries archive
// holds a recovery of it in force (1,816.20 within the limit, its 90.81 already withheld); a
// recovery no longer in force, or none, leaves it out.
TEST_F(DetassazioneConguaglio, BustaNonPagataSoloSeInRecupero) {
    struct Caso {
        const char* nome;
        char recupero;  // ' ' none, 'S' in force, 'N' closed
        const char* detassato;
    } casi[] = {{"in recupero", 'S', "1816.20"},
                {"recupero chiuso", 'N', "0.00"},
                {"nessun recupero", ' ', "0.00"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* a : {"buste", "abuste", "cbuste", "recbus"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        bustaConPremio(6, "2000", "1816.20", "90.81", 'S');
        if (c.recupero != ' ') {
            pds::Record r(pds::recbus::tracciato);
            r.setTesto(pds::recbus::RB_TIPO, "A");
            r.setIntero(pds::recbus::RB_DIPENDENTE, DIPENDENTE);
            r.setIntero(pds::recbus::RB_ANNO, 2024);
            r.setIntero(pds::recbus::RB_MESE, 6);
            r.setTesto(pds::recbus::RB_GENERE, "B");
            r.setTesto(pds::recbus::RB_IN_CORSO, std::string(1, c.recupero));
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/recbus", r.immagine()), 0);
        }
        datiAnno(2024, "1816.20", "90.81");
        pds::setDec(conguaglio(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("30000"));
        testing::PromptScriptato prompt;
        ASSERT_EQ(sbImponibileDetassazioneAnnuo(ctx_.get(), altri(), conguaglio(), 1), 0);
        EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO), c.detassato);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// December pays a second bonus of 2,000.00 (1,816.20 net), which its own month left whole for
// the adjustment. With June's 1,816.20 the year reaches 3,632.40: December keeps
// 3,000.00 - 1,816.20 = 1,183.80 at 5 % = 59.19; the excess 632.40 goes back to December's
// ordinary taxable income (2,497.25 + 632.40 = 3,129.65) and the substitute tax no longer
// withheld on it, 90.81 - 59.19 = 31.62, back to its net pay (2,000.00 + 31.62 = 2,031.62).
TEST_F(DetassazioneConguaglio, PremioOltreIlLimiteTornaInTassazioneOrdinaria) {
    bustaConPremio(6, "2000", "1816.20", "90.81");
    datiAnno(2024, "1816.20", "90.81");
    char* b = ctx_.busta();
    pds::setDec(b, bu::BU_IMPONIBILE_IRPEF, dec("2497.25"));
    dec("2497.25").salva(ctx_->imposta.imponibileIRPEFCalcolo, 7);
    pds::setDec(b, bu::BU_NETTO_LIRE, dec("2000"));
    pds::setDec(altri(), ab::AB_IMPONIBILE_IRPEF_L208, dec("1816.20"));
    pds::setDec(altri(), ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA, dec("90.81"));

    ASSERT_EQ(sbImponibileDetassazioneAnnuo(ctx_.get(), altri(), conguaglio(), 1), 0);
    EXPECT_EQ(pds::dec(altri(), ab::AB_IMPONIBILE_IRPEF_L208).testo(2), "1183.80");
    EXPECT_EQ(pds::dec(altri(), ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA).testo(2), "59.19");
    EXPECT_EQ(pds::dec(b, bu::BU_IMPONIBILE_IRPEF).testo(2), "3129.65");
    EXPECT_EQ(core::Dec::carica(ctx_->imposta.imponibileIRPEFCalcolo, 7).testo(2), "3129.65");
    EXPECT_EQ(pds::dec(b, bu::BU_NETTO_LIRE).testo(2), "2031.62");
    EXPECT_EQ(nc(ab::AB_NC_NETTO), "31.62");
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO), "3000.00");
    EXPECT_EQ(nc(ab::AB_NC_IMPOSTA_SOSTITUTIVA_CONGUAGLIO), "0.00");
}

// An income of 2023 above 80,000.00 is warned about once per payslip (80,000.00 itself is not
// above); once "Avente diritto" is unticked the year's bonus has no relief: the 1,816.20 on the
// numeric figures joins the ordinary taxable income (30,000.00 + 1,816.20 = 31,816.20) and the
// 90.81 withheld as substitute tax counts among the year's withholdings.
TEST_F(DetassazioneConguaglio, RedditoAnnoPrecedenteOltreIlLimite) {
    datiAnno(2024, "1816.20", "90.81");
    datiAnno(2023, "0", "0", "80000");
    {
        testing::PromptScriptato prompt;
        sbControlloRedditoAnnoPrecedenteDetassazione(ctx_.get(), 1);
        EXPECT_NE(pds::lettera(ctx_.busta(), bu::BU_AVVISO_REDDITO_PRODUTTIVITA), 'X');
    }
    datiAnno(2023, "0", "0", "82000");
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso,
                      "limite fissato per l'anno in corso (80.000,00)");
        sbControlloRedditoAnnoPrecedenteDetassazione(ctx_.get(), 1);
        sbControlloRedditoAnnoPrecedenteDetassazione(ctx_.get(), 1);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_AVVISO_REDDITO_PRODUTTIVITA), 'X');

    pds::setLettera(ctx_->anagraficaDipendente, di::DIP_RECUPERI_L, 'N');
    pds::setDec(conguaglio(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("30000"));
    ASSERT_EQ(sbImponibileDetassazioneAnnuo(ctx_.get(), altri(), conguaglio(), 1), 0);
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_CONGUAGLIO), "31816.20");
    EXPECT_EQ(nc(ab::AB_NC_RITENUTE_ANNUE), "90.81");
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO), "0.00");
}

// The unpaid payslips of December leave the year's taxable income: the December payslip itself
// (1,000.00) and its unposted additional payslip (500.00), not the additional payslip already on
// the numeric sheet (700.00): 30,000.00 - 1,000.00 - 500.00 = 28,500.00. Another field (the net
// pay) comes off for the unposted additional payslip (450.00), never for the payslip itself:
// 30,000.00 - 450.00 = 29,550.00.
TEST_F(DetassazioneConguaglio, BusteNonPagateDelMese) {
    const auto aggiuntiva = [](int numero, const char* imponibile, char aggiornata) {
        std::string b = testing::busta(2024, DIPENDENTE, 12, 'A', numero);
        pds::setLettera(b.data(), bu::BU_NON_PAGATA, 'S');
        pds::setLettera(b.data(), bu::BU_AGGIORNA_SCHEDA, aggiornata);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_IRPEF, dec(imponibile));
        pds::setDec(b.data(), bu::BU_NETTO_LIRE, dec("450"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    };
    aggiuntiva(1, "500", 'N');
    aggiuntiva(2, "700", 'S');
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_NON_PAGATA, 'S');
    pds::setDec(b, bu::BU_IMPONIBILE_IRPEF, dec("1000"));
    char totale[7];
    dec("30000").salva(totale, 7);
    sbDetraiBusteNonPagate(ctx_.get(), b, ctx_->recordDitta, totale, bu::BU_IMPONIBILE_IRPEF, 1);
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "28500.00");
    dec("30000").salva(totale, 7);
    pds::setDec(b, bu::BU_NETTO_LIRE, dec("900"));
    sbDetraiBusteNonPagate(ctx_.get(), b, ctx_->recordDitta, totale, bu::BU_NETTO_LIRE, 0);
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "29550.00");
}

// Without the adjustment on this payslip, or before July 2008, only the three results are
// cleared.
TEST_F(DetassazioneConguaglio, SenzaConguaglioSoloAzzerati) {
    pds::setDec(conguaglio(), ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO, dec("5"));
    pds::setDec(conguaglio(), ab::AB_NC_RITENUTE_ANNUE, dec("7"));
    ASSERT_EQ(sbImponibileDetassazioneAnnuo(ctx_.get(), altri(), conguaglio(), 0), 0);
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO), "0.00");
    EXPECT_EQ(nc(ab::AB_NC_RITENUTE_ANNUE), "7.00");
    EXPECT_EQ(fnLimiteRedditoDetassazione(2016), 50000);
    EXPECT_EQ(fnLimiteRedditoDetassazione(2024), 80000);
}

}  // namespace
}  // namespace kal::payslip
