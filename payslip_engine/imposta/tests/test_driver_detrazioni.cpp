// The deductions of the payslip of the month: the employee's records of the year, the amounts due
// for the year (recomputed, or those recorded in the employee's data while the income has not
// changed), the month's share by days and by the months left; and the IRPEF bonus of 2014-2020
// with its income limits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/assegni_familiari.hpp"
#include "payslip_engine/imposta/bonus_irpef_mese.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/confronto_imposta_detrazioni.hpp"
#include "payslip_engine/imposta/credito_dl32020.hpp"
#include "payslip_engine/imposta/driver_detrazioni.hpp"
#include "payslip_engine/imposta/giorni_notax.hpp"
#include "payslip_engine/imposta/reddito_detrazioni.hpp"
#include "payslip_engine/interfaccia/ricalcolo_detrazioni_host.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/dati_ricalcolo_detrazioni.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/dipendente_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace dz = pds::detraz;
namespace nu = pds::numerica;
using core::Dec;
using testing::dec;
using testing::recordDipendente;

constexpr int DIPENDENTE = 12;

// The "I" record of a year: the 2024 work deduction, the annual brackets (23 % on 28,000, 35 % on
// 22,000, 43 % above) and the annual bonus of 960.
std::string tabella(int anno) {
    pds::Record r(dz::tracciato);
    r.setTesto(dz::DZ_TIPO, "I");
    r.setIntero(dz::DZ_ANNO, anno);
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
    pds::setDec(t, dz::DZ_BONUS_ANNUALE, dec("960"));
    return r.immagine();
}

// A March 2024 payslip of a full-time clerk with the employee's records of the year in a test
// root: the master (work deduction, deductions on the declared income), the numeric sheet, the
// supplementary data and the C data; 31 deduction days in the payslip, 365 in the year.
class DriverDetrazioni : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        radice_.cartellaDati("/usr/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("detraz", "/usr/base/detraz");
        for (const char* a : {"dip", "dipa", "dipc", "detrfam", "buste", "abuste", "sbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", tabella(2024)), 0);
        anagrafica_ = recordDipendente(di::tracciato, 'A', DIPENDENTE, 2024);
        pds::setIntero(anagrafica_.data(), di::DIP_ANNO_FAMILIARI, 2024);
        pds::setLettera(anagrafica_.data(), di::DIP_DETRAZIONI_LAVORATORE, 'S');
        pds::setLettera(anagrafica_.data(), di::DIP_USA_REDDITO_PRESUNTO, 'S');
        numerica_ = recordDipendente(di::tracciato, 'N', DIPENDENTE, 2024);
        sbuste_.assign(4096, '\0');
        ctx_->datiSBuste = sbuste_.data();
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_GIORNI_DETRAZIONE, 31);
        pds::setIntero(b, bu::BU_GIORNI_NOTAX, 365);
        pds::setLettera(b, bu::BU_STATO_RAPPORTO, '1');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // Writes the employee's records and runs the driver for the payslip of the month.
    int calcola() {
        for (const char* a : {"dip", "dipa", "dipc"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", anagrafica_), 0);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", numerica_), 0);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa",
                                          recordDipendente(da::tracciato, 'A', DIPENDENTE, 2024)),
                  0);
        EXPECT_EQ(
            testing::aggiungiRecord("/usr/pag/0001/dipc",
                                    recordDipendente(pds::dipc::tracciato, 'A', DIPENDENTE, 2024)),
            0);
        return sbCalcolaDetrazioniDipendenteFamiliari(ctx_.get(), ctx_.busta(), nullptr,
                                                      ctx_->altriDatiBusta, 2024, 2, 0, 0,
                                                      DETRAZIONI_BUSTA, 0);
    }
    std::string campo(const pds::Campo& c) { return pds::dec(ctx_.busta(), c).testo(2); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::string anagrafica_, numerica_;
    std::vector<char> sbuste_;
};

// March 2024 by hand: 3,000.00 gross less the worker's 9.19 % IVS (275.70) leaves an IRPEF base
// of 2,724.30; twelve such months declare 32,691.60. Work deduction of the year: 1,910 x
// (50,000 - 32,691.60) / 22,000 with the ratio truncated (0.7867) = 1,502.60, plus the 65 of the
// band 25,000-35,000 = 1,567.60; the month's share by days: 1,567.60 / 365 x 31 = 133.14 (not a
// twelfth, 130.63). The deductions leave the IRPEF base and its working copy alone.
TEST_F(DriverDetrazioni, MeseDiMarzo2024CalcolatoAManoPerGiorni) {
    const Dec lordo = dec("3000.00");
    const Dec ivs = Dec::dividi(lordo * dec("9.19"), Dec::daIntero(100)).arrotondato(2);
    const Dec imponibile = lordo - ivs;
    EXPECT_EQ(ivs.testo(2), "275.70");
    EXPECT_EQ(imponibile.testo(2), "2724.30");
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF, imponibile);
    imponibile.salva(ctx_->imposta.imponibileIRPEFCalcolo, 7);
    pds::setDec(anagrafica_.data(), di::DIP_REDDITO_PRESUNTO, imponibile * Dec::daIntero(12));

    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(campo(bu::BU_REDDITO_NOTAX), "32691.60");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_SPETTANTE), "1567.60");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "133.14");
    for (const pds::Campo* c :
         {&bu::BU_DETRAZIONE_CONIUGE, &bu::BU_DETRAZIONE_FIGLI, &bu::BU_DETRAZIONE_ALTRI_FAMILIARI})
        EXPECT_EQ(campo(*c), "0.00") << c->nome;
    EXPECT_EQ(campo(bu::BU_IMPONIBILE_IRPEF), "2724.30");
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF),
              Dec::carica(ctx_->imposta.imponibileIRPEFCalcolo, 7));
}

// The figures recorded in the employee's data (numeric sheet days and deduction) hold while the
// payslip's income is the declared one; one cent more and every amount is recomputed.
TEST_F(DriverDetrazioni, RedditoCambiatoDiUnCentesimoRicalcolaTutto) {
    pds::setDec(anagrafica_.data(), di::DIP_REDDITO_PRESUNTO, dec("32691.60"));
    pds::setIntero(numerica_.data(), nu::NU_GIORNI_DETRAZIONE, 365);
    pds::setDec(numerica_.data(), nu::NU_DETRAZIONE_LAVORO, dec("1200.00"));
    pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, dec("32691.60"));
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_SPETTANTE), "1200.00");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "101.92");  // 1,200 / 365 x 31

    pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, dec("32691.61"));
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_SPETTANTE), "1567.60");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "133.14");
}

// The numeric sheet holds a deduction of 1,200.00 recorded on a declared income of 32,691.60,
// which the clerk then raises by one cent. The new payslip, which comes in without an income of
// its own, takes the declared 32,691.61 and works every amount afresh: 1,910 x (50,000 -
// 32,691.61) / 22,000 with the ratio 0.7867 truncated = 1,502.60, plus 65 = 1,567.60; 1,567.60 /
// 365 x 31 = 133.14. The payslip computed again once it carries the recorded income, with the
// declared income back at 32,691.60, keeps the recorded 1,200.00 (1,200 / 365 x 31 = 101.92).
TEST_F(DriverDetrazioni, RedditoDichiaratoCambiatoTraDueCalcoliDellaBusta) {
    pds::setDec(anagrafica_.data(), di::DIP_REDDITO_PRESUNTO, dec("32691.61"));
    pds::setIntero(numerica_.data(), nu::NU_GIORNI_DETRAZIONE, 365);
    pds::setDec(numerica_.data(), nu::NU_DETRAZIONE_LAVORO, dec("1200.00"));
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(campo(bu::BU_REDDITO_NOTAX), "32691.61");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_SPETTANTE), "1567.60");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "133.14");

    pds::setDec(anagrafica_.data(), di::DIP_REDDITO_PRESUNTO, dec("32691.60"));
    pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, dec("32691.60"));
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_SPETTANTE), "1200.00");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "101.92");
}

// An employee without deductions gets the month's group cleared and nothing else; a secondary
// payslip of category '5' is passed over.
TEST_F(DriverDetrazioni, SenzaDetrazioniEBustaSecondaria) {
    pds::setDec(anagrafica_.data(), di::DIP_REDDITO_PRESUNTO, dec("20000"));
    pds::setDec(ctx_.busta(), bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, dec("99"));
    pds::setLettera(anagrafica_.data(), di::DIP_DETRAZIONI, 'S');
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "0.00");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_SPETTANTE), "0.00");

    pds::setLettera(anagrafica_.data(), di::DIP_DETRAZIONI, ' ');
    pds::setLettera(ctx_.busta(), bu::BU_STATO_RAPPORTO, '5');
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    EXPECT_EQ(calcola(), 1);
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_SPETTANTE), "0.00");
}

// The family-allowance step hands the payslip over to the driver.
TEST_F(DriverDetrazioni, LoStepDegliAssegniCalcolaLeDetrazioni) {
    pds::setDec(anagrafica_.data(), di::DIP_REDDITO_PRESUNTO, dec("20000"));
    ctx_->datiBusta.tipoBusta = 'B';
    pds::setLettera(ctx_.busta(), bu::BU_DOCUMENTAZIONE_ANF, 'N');
    calcola();  // the records in place
    EXPECT_EQ(sbCalcolaAssegniNucleoFamiliare(ctx_.get(), ctx_->altriDatiBusta, 2, 0), 0);
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "224.41");  // 2,642.21 / 365 x 31
}

// The IRPEF bonus of the month: full up to the lower limit, then down to nothing at the upper
// limit (26,000.00 before 2018, 26,600.00 from 2018); an income equal to a limit is still inside
// its band.
TEST_F(DriverDetrazioni, BonusIrpefLimitiDel2017EDel2018) {
    EXPECT_EQ(fnLimiteSuperioreBonus(2017).testo(2), "26000.00");
    EXPECT_EQ(fnLimiteSuperioreBonus(2018).testo(2), "26600.00");

    const struct {
        int anno;
        const char* reddito;
        const char* bonus;
    } casi[] = {
        {2017, "24000", "960.00"},  // the lower limit still takes the whole bonus
        {2017, "25000", "480.00"},  // 1,000 / 2,000 of it
        {2017, "26000", "0.00"},    // the upper limit: nothing left
        {2018, "24600", "960.00"},  {2018, "26000", "288.00"},  // 600 / 2,000 of 960
        {2018, "26600.01", "0.00"},                             // above the upper limit
    };
    for (const auto& c : casi) {
        anagrafica_ = recordDipendente(di::tracciato, 'A', DIPENDENTE, c.anno);
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        std::string supplementare = recordDipendente(da::tracciato, 'A', DIPENDENTE, c.anno);
        pds::setLettera(supplementare.data(), da::DA_BONUS_IRPEF, 'S');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", supplementare), 0);
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, c.anno);
        StrutturaCalcoloDetrazioni s;
        ImportiDetrazioni importi;
        sbInizializzaStrutturaDetrazioni(&s);
        sbAzzeraImportiDetrazioni(&importi);
        s.busta = ctx_.busta();
        s.anagrafica = anagrafica_.data();
        s.ditta = ctx_->recordDitta;
        s.importi = &importi;
        s.anno = c.anno;
        s.tipo = DETRAZIONI_BUSTA;
        s.giorniDetrazione = 365;
        const std::string t = tabella(c.anno);
        std::copy(t.begin(), t.end(), s.detraz);
        dec(c.reddito).salva(s.reddito, 7);
        dec(c.reddito).salva(s.redditoBonus, 7);
        dec("1000").salva(importi.lavoroDipendente, 7);
        sbBonusIrpefMese(ctx_.get(), &s, anagrafica_.data(), ctx_.busta());
        EXPECT_EQ(Dec::carica(importi.bonusIrpef, 7).testo(2), c.bonus)
            << c.anno << " " << c.reddito;
    }
}

// Gross tax over bracket widths; the excess of the deductions over it, never above the maximum,
// and nothing when the tax covers them.
TEST_F(DriverDetrazioni, ImpostaLordaControDetrazioni) {
    std::string t = tabella(2024);
    pds::setDec(t.data(), dz::DZ_AMPIEZZA_ANNUA, dec("15000"), 0);
    pds::setDec(t.data(), dz::DZ_AMPIEZZA_ANNUA, dec("13000"), 1);
    pds::setDec(t.data(), dz::DZ_ALIQUOTA, dec("25"), 1);
    EXPECT_EQ(fnImpostaLordaScaglioni(t.data(), dec("20000")).testo(2),
              "4700.00");  // 3,450 + 1,250

    calcola();  // the employee's records
    const struct {
        const char* imposta;
        const char* lavoro;
        const char* coniuge;
        const char* massimo;
        const char* atteso;
    } casi[] = {
        {"3000", "2000", "1000", "1200", "-1.00"},   // equal: nothing, the result untouched
        {"3000", "3500", "700", "1200", "1200.00"},  // excess 1,200 equal to the maximum
        {"3000", "3500", "800", "1200", "1200.00"},  // excess 1,300: the maximum
        {"3000", "3100", "100", "1200", "200.00"},
    };
    for (const auto& c : casi) {
        char imposta[7], lavoro[7], coniuge[7], massimo[7], risultato[7];
        dec(c.imposta).salva(imposta, 7);
        dec(c.lavoro).salva(lavoro, 7);
        dec(c.coniuge).salva(coniuge, 7);
        dec(c.massimo).salva(massimo, 7);
        dec("-1").salva(risultato, 7);
        fnConfrontaImpostaLordaDetrazioni(
            ctx_.get(), nullptr, nullptr, -1, anagrafica_.data(), ctx_.busta(), nullptr, massimo,
            imposta, lavoro, coniuge, nullptr, nullptr, nullptr, risultato, DETRAZIONI_CONGUAGLIO);
        EXPECT_EQ(Dec::carica(risultato, 7).testo(2), c.atteso) << c.lavoro << " " << c.coniuge;
    }
}

// The 2024 credit of D.L. 3/2020 to an entitled employee: 1,200 a year up to 15,000 by the
// deduction days, when the gross tax exceeds the work deduction less 75; between 15,000 and
// 28,000 only the excess of the deductions over the tax; nothing without the entitlement.
TEST_F(DriverDetrazioni, Credito2024PerRedditoEDiritto) {
    std::string t = tabella(2024);
    pds::setDec(t.data(), dz::DZ_CREDITO_DL32020, dec("1200"));
    pds::setDec(t.data(), dz::DZ_CREDITO_LIMITE, dec("15000"));
    pds::setDec(t.data(), dz::DZ_CREDITO_LIMITE_SUPERIORE, dec("28000"));
    const struct {
        bool diritto;
        const char* reddito;
        int giorni;
        const char* atteso;
    } casi[] = {
        {true, "12000", 365, "1200.00"},
        {true, "15000", 365, "1200.00"},  // the full-credit limit still takes it whole
        {true, "12000", 73, "240.00"},    // 1,200 / 365 x 73
        {true, "20000", 365, "0.00"},     // tax 4,600 above the deduction of 2,642.21
        {false, "12000", 365, "0.00"},
        // The tax must exceed the work deduction less 75 a year by the days: 8,400 taxes 1,932,
        // above 1,955 - 75 = 1,880 though not above 1,955; 8,000 taxes 1,840, not above it;
        // 8,173.91 taxes 1,880.00, equal, not above.
        {true, "8400", 365, "1200.00"},
        {true, "8000", 365, "0.00"},
        {true, "8173.91", 365, "0.00"},
    };
    for (const auto& c : casi) {
        calcola();
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        std::string supplementare = recordDipendente(da::tracciato, 'A', DIPENDENTE, 2024);
        if (c.diritto) pds::setLettera(supplementare.data(), da::DA_CREDITO_DL32020, 'S');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", supplementare), 0);
        StrutturaCalcoloDetrazioni s;
        ImportiDetrazioni importi;
        sbInizializzaStrutturaDetrazioni(&s);
        sbAzzeraImportiDetrazioni(&importi);
        s.busta = ctx_.busta();
        s.anagrafica = anagrafica_.data();
        s.numerica = numerica_.data();
        s.ditta = ctx_->recordDitta;
        s.importi = &importi;
        s.anno = 2024;
        s.tipo = DETRAZIONI_BUSTA;
        s.giorniDetrazione = c.giorni;
        std::copy(t.begin(), t.end(), s.detraz);
        dec(c.reddito).salva(s.reddito, 7);
        dec(c.reddito).salva(s.redditoBonus, 7);
        sbCalcolaCreditoDL32020(ctx_.get(), &s, anagrafica_.data(), ctx_.busta());
        EXPECT_EQ(Dec::carica(importi.creditoDL32020, 7).testo(2), c.atteso)
            << c.reddito << " " << c.giorni;
    }
}

// The host confirms the deduction days of the year; a host that keeps answering out of range
// (one that does not handle the question answers 0) is asked a few times, then the proposal (the
// whole year for an employee hired before it) stands instead of a question without end.
std::vector<int32_t> risposteGiorni;
int domandeGiorni = 0;
int32_t hostGiorni(char*, int32_t azione) {
    if (azione != 24) return 0;
    const int n = domandeGiorni++;
    return n < static_cast<int>(risposteGiorni.size()) ? risposteGiorni[static_cast<std::size_t>(n)]
                                                       : 0;
}

TEST_F(DriverDetrazioni, GiorniDellAnnoConfermatiDallHost) {
    BustaHostCallback callback = &hostGiorni;
    ctx_->callbackHost = core::registraHandle(&callback);
    pds::setData(ctx_->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2019, 9, 1));
    const struct {
        std::vector<int32_t> risposte;
        int giorni;
        int domande;
    } casi[] = {
        {{300}, 300, 1},
        {{0, 400, 365}, 365, 3},
        {{}, 365, 5},  // never a valid answer: the proposal
    };
    for (const auto& c : casi) {
        risposteGiorni = c.risposte;
        domandeGiorni = 0;
        EXPECT_EQ(fnGiorniDeduzioneConfermati(ctx_.get(), ctx_.busta()), c.giorni);
        EXPECT_EQ(domandeGiorni, c.domande);
    }
    core::rilasciaHandle(ctx_->callbackHost);
    ctx_->callbackHost = 0;
}

// The adjustment's income for the deductions: the year's taxable income gross of the deductions
// (31,200) plus the other income (1,000), less deductible charges (500), welfare contributions
// (200), the pension-fund exemption (300) and the solidarity contribution (100): 31,100, never
// below zero. The bonus and the credit of the adjustment are tested on the same income (not on
// zero, which would give the whole credit to any income).
TEST_F(DriverDetrazioni, RedditoDelConguaglioAlLordoDelleDeduzioni) {
    pds::setDec(anagrafica_.data(), di::DIP_REDDITO_ABITAZIONE, dec("1000"));
    calcola();  // the employee's records
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    std::string tabe(static_cast<std::size_t>(pds::tabe::tracciato.lunghezza), '\0');
    pds::setTesto(tabe.data(), pds::tabe::TE_TIPO, "1");
    pds::setIntero(tabe.data(), pds::tabe::TE_NUMERO, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
    char* nc = ctx_->datiNuovoConguaglio;
    const struct {
        const char* lordo;
        const char* atteso;
    } casi[] = {{"31200", "31100.00"}, {"50", "0.00"}};
    for (const auto& c : casi) {
        pds::setDec(nc, ab::AB_NC_REDDITO_COMPLESSIVO, dec(c.lordo));
        pds::setDec(nc, ab::AB_NC_ONERI_DEDUCIBILI_ANNUI, dec("500"));
        pds::setDec(nc, ab::AB_NC_CONTRIBUTI_ASSISTENZA, dec("200"));
        pds::setDec(nc, ab::AB_NC_ESENTE_CONGUAGLIO, dec("300"));
        pds::setDec(nc, ab::AB_NC_ULTERIORE_DEDUZIONE, dec("100"));
        StrutturaCalcoloDetrazioni s;
        ImportiDetrazioni importi;
        sbInizializzaStrutturaDetrazioni(&s);
        sbAzzeraImportiDetrazioni(&importi);
        s.busta = ctx_.busta();
        s.secondaBusta = nc;
        s.importi = &importi;
        s.tipo = DETRAZIONI_CONGUAGLIO;
        ASSERT_EQ(sbRedditoComplessivoDetrazioni(ctx_.get(), &s, anagrafica_.data()), 0);
        EXPECT_EQ(Dec::carica(s.reddito, 7).testo(2), c.atteso);
        EXPECT_EQ(Dec::carica(s.redditoBonus, 7).testo(2), c.atteso);
    }
}

// The recalculation the desk asks for on the same March payslip, whose employee's data record a
// work deduction of 1,200.00 over 365 days: the year's deduction recomputed (1,567.60) stands
// beside the recorded one, the month's share of it (133.14) beside what the payslip took
// (101.92), which stays as it is; the payslip keeps the recomputed year's figure for the
// write-back.
TEST_F(DriverDetrazioni, RicalcoloPerLaScrivaniaAccantoAiDatiRegistrati) {
    namespace dr = pds::dati_ricalcolo_detrazioni;
    pds::setDec(anagrafica_.data(), di::DIP_REDDITO_PRESUNTO, dec("32691.60"));
    pds::setIntero(numerica_.data(), nu::NU_GIORNI_DETRAZIONE, 365);
    pds::setDec(numerica_.data(), nu::NU_DETRAZIONE_LAVORO, dec("1200.00"));
    pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, dec("32691.61"));
    ASSERT_EQ(calcola(), 0);
    pds::setDec(ctx_.busta(), bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, dec("101.92"));
    pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, dec("32691.60"));
    std::string uscita(static_cast<std::size_t>(dr::tracciato.lunghezza), '\0');

    ASSERT_EQ(fnDatiRicalcoloDetrazioni(ctx_.get(), uscita.data(), 1, 0), 0);
    const auto u = [&](const pds::Campo& c, int k = 0) {
        return pds::dec(uscita.data(), c, k).testo(2);
    };
    EXPECT_EQ(pds::intero(uscita.data(), dr::DRD_GIORNI), 365);
    EXPECT_EQ(u(dr::DRD_LAVORO_RICALCOLATA), "133.14");
    EXPECT_EQ(u(dr::DRD_LAVORO_REGISTRATA), "1200.00");
    EXPECT_EQ(u(dr::DRD_DETRAZIONI_SPETTANTI, 0), "1567.60");
    EXPECT_EQ(u(dr::DRD_DETRAZIONI_NUMERICA, 0), "1200.00");
    EXPECT_EQ(u(dr::DRD_REDDITO_COMPLESSIVO), "32691.60");
    EXPECT_EQ(u(dr::DRD_CONIUGE_RICALCOLATA), "0.00");
    EXPECT_EQ(campo(bu::BU_RICALCOLO_LAVORO), "1567.60");
    EXPECT_EQ(campo(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE), "101.92");

    // Without the days worked out again the record's days and codes stay as the desk sent them:
    // over 300 days the year's deduction is 1,567.60 x 300 / 365 = 1,288.44, the month's share
    // the same 133.14.
    pds::setIntero(uscita.data(), dr::DRD_GIORNI, 300);
    pds::setLettera(uscita.data(), dr::DRD_CODICE_REDDITO, 'P');
    ASSERT_EQ(fnDatiRicalcoloDetrazioni(ctx_.get(), uscita.data(), 0, 0), 0);
    EXPECT_EQ(pds::intero(uscita.data(), dr::DRD_GIORNI), 300);
    EXPECT_EQ(pds::lettera(uscita.data(), dr::DRD_CODICE_REDDITO), 'P');
    EXPECT_EQ(campo(bu::BU_RICALCOLO_LAVORO), "1288.44");
    EXPECT_EQ(u(dr::DRD_LAVORO_RICALCOLATA), "133.14");
}

// The dependent spouse of the same March payslip worked out again: 690 + 20 on an income of
// 32,691.60 gives 710.00 for the year (the payslip keeps it), and the month's share is what is
// left over the ten months from March to December, 71.00; the recorded 600.00 stands beside it.
TEST_F(DriverDetrazioni, RicalcoloDelConiugeACaricoPerLaScrivania) {
    namespace dr = pds::dati_ricalcolo_detrazioni;
    namespace df = pds::detrfam;
    std::string t = tabella(2024);
    pds::setDec(t.data(), dz::DZ_CONIUGE_BASE, dec("690"));
    pds::setDec(t.data(), dz::DZ_CONIUGE_AGGIUNTIVA, dec("110"));
    pds::setDec(t.data(), dz::DZ_CONIUGE_LIMITE, dec("15000"), 0);
    pds::setDec(t.data(), dz::DZ_CONIUGE_LIMITE, dec("40000"), 1);
    pds::setDec(t.data(), dz::DZ_CONIUGE_LIMITE, dec("80000"), 2);
    pds::setDec(t.data(), dz::DZ_CONIUGE_FASCIA_DA, dec("29200.01"), 1);
    pds::setDec(t.data(), dz::DZ_CONIUGE_FASCIA_A, dec("34700"), 1);
    pds::setDec(t.data(), dz::DZ_CONIUGE_CORRETTIVO, dec("20"), 1);
    testing::creaArchivio("detraz", "/usr/base/detraz");
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t), 0);
    std::string c(static_cast<std::size_t>(df::tracciato.lunghezza), '\0');
    pds::setLettera(c, df::DF_TIPO, 'A');
    pds::setIntero(c, df::DF_ANNO, 2024);
    pds::setIntero(c, df::DF_DIPENDENTE, DIPENDENTE);
    pds::setIntero(c, df::DF_PROGRESSIVO, 1);
    pds::setLettera(c, df::DF_PARENTELA, 'C');
    pds::setTesto(c, df::DF_CODICE_FISCALE, "BNCLRA75D42F205U");
    pds::setData(c, df::DF_DATA_NASCITA, core::numeroGiorno(1975, 4, 2));
    pds::setLettera(c, df::DF_STATO, ' ');
    pds::setDec(c, df::DF_PERCENTUALE, dec("100"));
    for (int m = 0; m < 12; ++m)
        pds::setLettera(c, df::DF_MESI, 'S', m);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/detrfam", c), 0);
    pds::setLettera(anagrafica_.data(), di::DIP_DETRAZIONI_FAMILIARI, 'S');
    pds::setDec(anagrafica_.data(), di::DIP_REDDITO_PRESUNTO, dec("32691.60"));
    pds::setIntero(numerica_.data(), nu::NU_GIORNI_DETRAZIONE, 365);
    pds::setDec(numerica_.data(), nu::NU_DETRAZIONE_CONIUGE, dec("600.00"));
    pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, dec("32691.60"));
    ASSERT_EQ(calcola(), 0);

    std::string uscita(static_cast<std::size_t>(dr::tracciato.lunghezza), '\0');
    ASSERT_EQ(fnDatiRicalcoloDetrazioni(ctx_.get(), uscita.data(), 1, 0), 0);
    EXPECT_EQ(pds::dec(uscita.data(), dr::DRD_CONIUGE_RICALCOLATA).testo(2), "71.00");
    EXPECT_EQ(pds::dec(uscita.data(), dr::DRD_CONIUGE_REGISTRATA).testo(2), "600.00");
    EXPECT_EQ(pds::dec(uscita.data(), dr::DRD_DETRAZIONI_SPETTANTI, 1).testo(2), "710.00");
    EXPECT_EQ(campo(bu::BU_RICALCOLO_CONIUGE), "710.00");
    EXPECT_EQ(pds::dec(uscita.data(), dr::DRD_FIGLI_RICALCOLATA).testo(2), "0.00");
}

// The December payslip of a company adjusting in November, with the adjustment figures in the
// payslip and the employee's recorded amounts still valid: the annual bonus of the next year's
// table is due while the adjustment's income is not above the upper limit (26,000.00 before 2018,
// 26,600.00 from 2018), so an income equal to the limit still takes all of it; one cent above
// takes none.
TEST_F(DriverDetrazioni, BonusDelConguaglioAlLimiteSuperiore) {
    const struct {
        int anno;
        const char* reddito;
        const char* bonus;
    } casi[] = {
        {2017, "26000", "960.00"},
        {2017, "26000.01", "0.00"},
        {2018, "26600", "960.00"},
        {2018, "26600.01", "0.00"},
    };
    for (int anno : {2017, 2018, 2019})
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", tabella(anno)), 0);
    for (const auto& c : casi) {
        for (const char* a : {"dip", "dipa", "dipc"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::string anagrafica = recordDipendente(di::tracciato, 'A', DIPENDENTE, c.anno);
        pds::setIntero(anagrafica.data(), di::DIP_ANNO_FAMILIARI, c.anno);
        pds::setLettera(anagrafica.data(), di::DIP_DETRAZIONI_LAVORATORE, 'S');
        pds::setLettera(anagrafica.data(), di::DIP_USA_REDDITO_PRESUNTO, 'S');
        pds::setDec(anagrafica.data(), di::DIP_REDDITO_PRESUNTO, dec("25000"));
        std::string numerica = recordDipendente(di::tracciato, 'N', DIPENDENTE, c.anno);
        pds::setIntero(numerica.data(), nu::NU_GIORNI_DETRAZIONE, 334);
        std::string supplementare = recordDipendente(da::tracciato, 'A', DIPENDENTE, c.anno);
        pds::setLettera(supplementare.data(), da::DA_BONUS_IRPEF, 'S');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", anagrafica), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", numerica), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", supplementare), 0);
        ASSERT_EQ(testing::aggiungiRecord(
                      "/usr/pag/0001/dipc",
                      recordDipendente(pds::dipc::tracciato, 'A', DIPENDENTE, c.anno)),
                  0);

        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 11);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, c.anno);
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setLettera(b, bu::BU_LETTERA_CONGUAGLIO_2, '1');
        pds::setDec(b, bu::BU_REDDITO_NOTAX, dec("25000"));
        char* nc = ctx_->datiNuovoConguaglio;
        pds::setDec(nc, ab::AB_NC_REDDITO_ABITAZIONE_NOTAX, dec(c.reddito));
        pds::setDec(nc, ab::AB_NC_RIDUZIONI_ANNUE, Dec{});
        pds::setDec(nc, ab::AB_NC_IMPOSTA_LORDA_ANNUA,
                    dec("4500"));  // the year's tax above the deductions
        pds::setDec(nc, ab::AB_NC_DETRAZIONE_LAVORO_ANNUA, dec("1500"));
        pds::setDec(nc, ab::AB_NC_BONUS_SPETTANTE, dec("1"));
        ASSERT_EQ(
            sbCalcolaDetrazioniDipendenteFamiliari(ctx_.get(), b, nullptr, ctx_->altriDatiBusta,
                                                   c.anno, 11, 0, 0, DETRAZIONI_BUSTA, 0),
            0);
        EXPECT_EQ(pds::dec(nc, ab::AB_NC_BONUS_SPETTANTE).testo(2), c.bonus)
            << c.anno << " " << c.reddito;
    }
}

// The payslip opened again (adjustment kind 1) of an employee whose option 'R' closes the
// deduction period at an earlier termination: the February payslip that ended the employment on
// 14 February (the employee died) gives the period's end and its termination data to the March
// payslip. The host's mode alone (a payslip opened again by the host, adjustment kind 0) does not.
TEST_F(DriverDetrazioni, BustaRiapertaConOpzioneRChiudeAllaCessazionePrecedente) {
    const int32_t fine = core::numeroGiorno(2024, 2, 14);
    pds::Record febbraio(bu::tracciato);
    febbraio.setTesto(bu::BU_TIPO, "B");
    febbraio.setIntero(bu::BU_ANNO, 2024);
    febbraio.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    febbraio.setIntero(bu::BU_MESE, 2);
    pds::setLettera(febbraio.dati(), bu::BU_GENERE, 'B');
    pds::setData(febbraio.dati(), bu::BU_DATA_CESSAZIONE, fine);
    const int32_t assunzione = core::numeroGiorno(2020, 1, 7);
    pds::setData(febbraio.dati(), bu::BU_DATA_ASSUNZIONE, assunzione);
    pds::setData(ctx_->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE, assunzione);
    pds::setLettera(ctx_->anagraficaDipendente, di::DIP_CLASSE_LAVORATORE, '5');
    pds::setLettera(febbraio.dati(), bu::BU_STATO_RAPPORTO, '1');
    pds::setLettera(febbraio.dati(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    pds::setLettera(febbraio.dati(), bu::BU_TIPO_FINE_RAPPORTO, '5');
    pds::setLettera(febbraio.dati(), bu::BU_ASPI_FINE_RAPPORTO, 'N');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", febbraio.immagine()), 0);
    pds::setLettera(ctx_->datiSupplementariDipendente, da::DA_OPZIONE_DETRAZIONI, 'R');
    const struct {
        int modo, tipo;
        int32_t atteso;
    } casi[] = {{1, 0, 0}, {0, 1, fine}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, 0);
        ctx_->modoCalcolo = c.modo;
        ctx_->tipoConguaglio = c.tipo;
        EXPECT_EQ(calcola(), 0);
        EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_DATA_CESSAZIONE), c.atteso);
    }
}

}  // namespace
}  // namespace kal::payslip
