// The year's income of an employee whose master holds no presumed income: the payslip projects
// it (the year's taxable income so far and the payslip in work repeated over the months left,
// with the 13th month to come), works the work deduction and the supplementary treatment on it,
// says so in the calculation log, and works it again once the month's taxable income is final.
// An income the consultant gave (the master's presumed income, the payslip's own) is used as is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/driver_detrazioni.hpp"
#include "payslip_engine/imposta/reddito_proiettato.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/dipendente_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace dz = pds::detraz;
namespace sb = pds::sbuste;
using core::Dec;
using testing::dec;
using testing::recordDipendente;

constexpr int DIPENDENTE = 12;

// The "I" record of 2024: the work deduction (1,955 up to 15,000; 1,910 + 1,190 x (28,000 - R) /
// 13,000 up to 28,000; 1,910 x (50,000 - R) / 22,000 up to 50,000; 65 more between 25,000 and
// 35,000), the brackets (23 % to 28,000, 35 % to 50,000, 43 % above) and the supplementary
// treatment (1,200 a year, whole up to 15,000, up to 28,000 only as far as the deductions exceed
// the gross tax).
std::string tabella2024() {
    pds::Record r(dz::tracciato);
    r.setTesto(dz::DZ_TIPO, "I");
    r.setIntero(dz::DZ_ANNO, 2024);
    char* t = r.dati();
    pds::setDec(t, dz::DZ_LAVORO_BASE, dec("1910"));
    pds::setDec(t, dz::DZ_LAVORO_AGGIUNTIVA, dec("1190"));
    pds::setDec(t, dz::DZ_LAVORO_LIMITE, dec("15000"), 0);
    pds::setDec(t, dz::DZ_LAVORO_LIMITE, dec("28000"), 1);
    pds::setDec(t, dz::DZ_LAVORO_LIMITE, dec("50000"), 2);
    pds::setDec(t, dz::DZ_LAVORO_MINIMA, dec("1955"));
    pds::setDec(t, dz::DZ_ULTERIORE_DA, dec("25000.01"));
    pds::setDec(t, dz::DZ_ULTERIORE_A, dec("35000"));
    pds::setDec(t, dz::DZ_ULTERIORE_DETRAZIONE, dec("65"));
    const char* ampiezze[] = {"28000", "22000", "999999999"};
    const char* aliquote[] = {"23", "35", "43"};
    for (int i = 0; i < 3; ++i) {
        pds::setDec(t, dz::DZ_AMPIEZZA_ANNUA, dec(ampiezze[i]), i);
        pds::setDec(t, dz::DZ_ALIQUOTA, dec(aliquote[i]), i);
    }
    pds::setDec(t, dz::DZ_CREDITO_DL32020, dec("1200"));
    pds::setDec(t, dz::DZ_CREDITO_LIMITE, dec("15000"));
    pds::setDec(t, dz::DZ_CREDITO_LIMITE_SUPERIORE, dec("28000"));
    return r.immagine();
}

// The January 2024 base payslip of a clerk hired in 2020, the first of his year (nothing on the
// numeric sheet, no earlier payslip), entitled to the work deduction and to the supplementary
// treatment, with no presumed income in his master: 31 deduction days in the month, 365 in the
// year.
class RedditoProiettato : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        radice_.cartellaDati("/usr/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("detraz", "/usr/base/detraz");
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", tabella2024()), 0);
        for (const char* a : {"detrfam", "buste", "abuste", "cbuste", "sbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
        pds::setIntero(ctx_->recordDitta, dt::DT_DITTA, 1);
        pds::setIntero(ctx_->recordDitta, dt::DT_FINE_MATURAZIONE_13, 12);
        ctx_->meseRiferimento = 1;
        ctx_->datiBusta.tipoBusta = 'B';
        anagrafica_ = recordDipendente(di::tracciato, 'A', DIPENDENTE, 2024);
        char* an = anagrafica_.data();
        pds::setIntero(an, di::DIP_ANNO_FAMILIARI, 2024);
        pds::setLettera(an, di::DIP_DETRAZIONI_LAVORATORE, 'S');
        pds::setData(an, di::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 3, 1));
        numerica_ = recordDipendente(di::tracciato, 'N', DIPENDENTE, 2024);
        sbuste_.assign(4096, '\0');
        ctx_->datiSBuste = sbuste_.data();
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 1);
        pds::setIntero(b, bu::BU_GIORNI_DETRAZIONE, 31);
        pds::setIntero(b, bu::BU_GIORNI_NOTAX, 365);
        pds::setLettera(b, bu::BU_STATO_RAPPORTO, '1');
        pds::setLettera(b, bu::BU_DOCUMENTAZIONE_ANF, 'N');
    }
    void TearDown() override {
        env::impostaCartellaCorrente("");
        valoriModulo().flagValuta = 0;
    }
    // The month's pay: the IRPEF taxable income and the monthly pay; with `tredicesima` the
    // master grants the 13th month.
    void paga(const char* imponibile, const char* mensile, bool tredicesima) {
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF, dec(imponibile));
        pds::setDec(ctx_.busta(), bu::BU_RETRIBUZIONE_MENSILE, dec(mensile));
        pds::setLettera(anagrafica_.data(), di::DIP_TREDICESIMA, tredicesima ? 'S' : 'N');
    }
    // Writes the employee's records of the year.
    void registra() {
        for (const char* a : {"dip", "dipa", "dipc"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", anagrafica_), 0);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", numerica_), 0);
        std::string supplementare = recordDipendente(da::tracciato, 'A', DIPENDENTE, 2024);
        pds::setLettera(supplementare.data(), da::DA_CREDITO_DL32020, 'S');
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", supplementare), 0);
        EXPECT_EQ(
            testing::aggiungiRecord("/usr/pag/0001/dipc",
                                    recordDipendente(pds::dipc::tracciato, 'A', DIPENDENTE, 2024)),
            0);
        std::copy(anagrafica_.begin(), anagrafica_.end(), ctx_->anagraficaDipendente);
    }
    // The deductions of the month as the family-allowance step works them.
    int calcola() {
        registra();
        return sbCalcolaDetrazioniDipendenteFamiliari(ctx_.get(), ctx_.busta(), nullptr,
                                                      ctx_->altriDatiBusta, 2024, 0, 0, 0,
                                                      DETRAZIONI_BUSTA, 0);
    }
    std::string campo(const pds::Campo& c) { return pds::dec(ctx_.busta(), c).testo(2); }
    std::string credito() {
        return pds::dec(sbuste_.data(), sb::SB_CREDITO_DL32020_SPETTANTE).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::string anagrafica_, numerica_;
    std::vector<char> sbuste_;
};

// The clerk of 2,700.00 a month, by hand. INPS: 9.19 % of 2,700.00 = 248.13 (above 2,692 a month
// the 2024 cut of the employee's share does not apply); IRPEF taxable income 2,451.87.
// Projected year: January's 2,451.87, the same for the 11 months left (26,970.57) and the 13th
// month accrued on the monthly pay, 2,700.00 / 12 = 225.00 for each of the 12 months of
// employment (2,700.00): 32,122.44.
// Work deduction: 1,910 x (50,000 - 32,122.44) / 22,000 with the ratio truncated (0.8126) =
// 1,552.07, plus 65 (25,000 to 35,000) = 1,617.07 a year; January's share 1,617.07 / 365 x 31 =
// 137.34. Supplementary treatment: 32,122.44 is above 28,000, none.
// January's gross tax by the monthly brackets: 2,333.33 x 23 % = 536.67 and 118.54 x 35 % =
// 41.49, 578.16; net tax 578.16 - 137.34 = 440.82; net pay 2,700.00 - 248.13 - 440.82 =
// 2,011.05.
// Before, the missing presumed income counted as zero: the lowest band's 1,955 (166.04 in
// January) and the treatment, 1,200 / 365 x 31 = 101.92: net tax 412.12, net pay 2,141.67, that
// is 130.62 more than the law gives, taken back at the year-end adjustment.
TEST_F(RedditoProiettato, ImpiegatoDa2700EuroSenzaRedditoPresunto) {
    const Dec lordo = dec("2700.00");
    const Dec inps = Dec::dividi(lordo * dec("9.19"), Dec::daIntero(100)).arrotondato(2);
    EXPECT_EQ(inps.testo(2), "248.13");
    paga((lordo - inps).testo(2).c_str(), "2700.00", true);
    EXPECT_EQ(campo(bu::BU_IMPONIBILE_IRPEF), "2451.87");

    sbImpostaLogCalcoliBinding(ctx_.get());
    calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(campo(bu::BU_REDDITO_NOTAX), "32122.44");
    EXPECT_EQ(campo(bu::BU_REDDITO_PROIETTATO), "32122.44");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_SPETTANTE), "1617.07");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "137.34");
    EXPECT_EQ(credito(), "0.00");

    // The work deduction's section of the log opens with the projected income.
    auto* area =
        core::risolviHandle<calclog::AreaLavoroLog>(fnLogCalcoliContesto(ctx_.get()).areaLavoro);
    ASSERT_NE(area, nullptr);
    std::vector<std::string> righe;
    for (const auto& r : area->righe())
        if (r.sezione == 27) righe.push_back(r.testo);
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe[0],
              "Reddito complessivo = Reddito annuo proiettato (reddito presunto assente) "
              "32.122,44");
    calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
}

// The family-allowance step works the deductions before the month's taxable income is known:
// then only the 13th month accrued counts (2,700.00, the lowest band). Once the taxable income is
// final the projection is worked again on it, with the month's deductions: the figures of the
// clerk above. An income the consultant puts on the payslip afterwards is left as it is.
TEST_F(RedditoProiettato, ProiezioneRifattaSullImponibileDelMese) {
    paga("0", "2700.00", true);
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(campo(bu::BU_REDDITO_NOTAX), "2700.00");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "166.04");  // 1,955 / 365 x 31

    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF, dec("2451.87"));
    EXPECT_EQ(sbDetrazioniMeseRedditoProiettato(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(campo(bu::BU_REDDITO_NOTAX), "32122.44");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "137.34");
    EXPECT_EQ(credito(), "0.00");

    pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, dec("30000"));
    EXPECT_TRUE(!fnRedditoDaProiettare(ctx_.busta(), ctx_->anagraficaDipendente));
    EXPECT_EQ(sbDetrazioniMeseRedditoProiettato(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(campo(bu::BU_REDDITO_NOTAX), "30000.00");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "137.34");
}

// The income the deductions take, by hand, in January (yearly figures; the month's share is
// 31/365 of them):
// - a presumed income of 20,000 in the master is used as is: work deduction 1,910 + 1,190 x
//   (28,000 - 20,000) / 13,000 (ratio 0.6153) = 2,642.21; tax 4,600.00 above it, no treatment;
// - an income on the payslip (14,000) is used as is: 1,955 and the whole treatment (the tax of
//   3,220.00 exceeds 1,955 - 75);
// - projected 12 x 1,000.00 = 12,000 (no 13th month): 1,955, tax 2,760.00 above 1,880, the
//   whole treatment of 1,200 (101.92 in January);
// - projected 12 x 1,700.00 = 20,400: 1,910 + 1,190 x 7,600 / 13,000 (0.5846) = 2,605.67; the
//   deductions do not exceed the tax of 4,692.00, so the reduced treatment is nothing;
// - projected 12 x 2,451.87 + 2,700.00 = 32,122.44: above 28,000, nothing;
// - no pay at all: the year's income is nothing, and without any tax there is no treatment.
TEST_F(RedditoProiettato, RedditoUsatoELimitiDelTrattamento) {
    const struct {
        const char* caso;
        const char* presunto;  // master's presumed income ("" none)
        const char* busta;     // the payslip's own income ("" none)
        const char* imponibile;
        bool tredicesima;
        const char *reddito, *proiettato, *lavoro, *credito;
    } casi[] = {
        {"presunto", "20000", "", "1700", false, "20000.00", "0.00", "2642.21", "0.00"},
        {"busta", "", "14000", "1700", false, "14000.00", "0.00", "1955.00", "1200.00"},
        {"fino a 15.000", "", "", "1000", false, "12000.00", "12000.00", "1955.00", "1200.00"},
        {"fino a 28.000", "", "", "1700", false, "20400.00", "20400.00", "2605.67", "0.00"},
        {"oltre 28.000", "", "", "2451.87", true, "32122.44", "32122.44", "1617.07", "0.00"},
        {"senza paga", "", "", "0", false, "0.00", "0.00", "1955.00", "0.00"},
    };
    for (const auto& c : casi) {
        paga(c.imponibile, "2700.00", c.tredicesima);
        char* an = anagrafica_.data();
        const bool presunto = *c.presunto != '\0';
        pds::setLettera(an, di::DIP_USA_REDDITO_PRESUNTO, presunto ? 'S' : 'N');
        pds::setDec(an, di::DIP_REDDITO_PRESUNTO, presunto ? dec(c.presunto) : Dec{});
        pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, *c.busta != '\0' ? dec(c.busta) : Dec{});
        pds::setDec(ctx_.busta(), bu::BU_REDDITO_PROIETTATO, Dec{});
        std::fill(sbuste_.begin(), sbuste_.end(), '\0');
        ASSERT_EQ(calcola(), 0) << c.caso;
        EXPECT_EQ(campo(bu::BU_REDDITO_NOTAX), c.reddito) << c.caso;
        EXPECT_EQ(campo(bu::BU_REDDITO_PROIETTATO), c.proiettato) << c.caso;
        EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_SPETTANTE), c.lavoro) << c.caso;
        EXPECT_EQ(credito(), c.credito) << c.caso;
    }
}

// Without the employee's records of the year the estimate cannot run: the month's taxable income
// times the monthly pays the master grants (12 and the 13th: 13 x 2,451.87 = 31,874.31). The
// master's estimate code 'A' asks for the average of the months worked; any other code repeats
// the payslip in work.
TEST_F(RedditoProiettato, MensilitaDelContrattoSenzaDatiDellAnno) {
    paga("2451.87", "2700.00", true);
    EXPECT_EQ(fnMensilitaAnnue(anagrafica_.data()), 13);
    EXPECT_EQ(fnCodiceStimaProiezione(anagrafica_.data()), 'R');
    pds::setLettera(anagrafica_.data(), di::DIP_CODICE_DETRAZIONI, 'A');
    EXPECT_EQ(fnCodiceStimaProiezione(anagrafica_.data()), 'A');
    pds::setLettera(anagrafica_.data(), di::DIP_CODICE_DETRAZIONI, 'N');
    EXPECT_EQ(fnCodiceStimaProiezione(anagrafica_.data()), 'R');

    StrutturaCalcoloDetrazioni s;
    ImportiDetrazioni importi;
    sbInizializzaStrutturaDetrazioni(&s);
    sbAzzeraImportiDetrazioni(&importi);
    s.busta = ctx_.busta();
    s.anagrafica = anagrafica_.data();
    s.importi = &importi;
    s.tipo = DETRAZIONI_BUSTA;
    s.byteAnagrafica = 'X';
    // No numeric sheet, no company: the estimate does not run.
    EXPECT_EQ(fnRedditoAnnuoProiettato(ctx_.get(), &s, anagrafica_.data()).testo(2), "31874.31");
    EXPECT_EQ(Dec::carica(s.reddito, 7).testo(2), "31874.31");
    EXPECT_EQ(s.byteAnagrafica, 'X');
}

}  // namespace
}  // namespace kal::payslip
