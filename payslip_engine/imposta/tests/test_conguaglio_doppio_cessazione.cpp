// A leaver's payslip in the month of the company's deferred adjustment of the previous year
// carries two adjustments: the previous year's results wait in the save area while the
// termination's are worked out, the termination's are kept in the payslip's other data and the
// SBuste record's second fields, and the payslip's tax and net pay settle both balances.

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/conguaglio_doppio_cessazione.hpp"
#include "payslip_engine/imposta/imponibile_annuo_conguaglio.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;
namespace nu = pds::numerica;
namespace lf = labor::files;
using base::GenereMessaggio;
using testing::dec;

constexpr int DIPENDENTE = 12;

class ConguaglioDoppioCessazione : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "cbuste", "abuste", "sbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        ctx_->datiSBuste = sbuste_.data();
        char* b = ctx_.busta();
        // A leaver's January 2025 payslip in a company that adjusts 2024 in January.
        pds::setIntero(b, bu::BU_ANNO, 2025);
        pds::setIntero(b, bu::BU_ANNO_FISCALE, 2025);
        pds::setIntero(b, bu::BU_MESE, 1);
        pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
        pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setIntero(ctx_->recordDitta, dt::DT_MESE_CONGUAGLIO, 1);
        pds::setLettera(ctx_->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE, 'N');
        pds::recordVuoto(dip::tracciato, ctx_->anagraficaDipendente);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    char* b() { return ctx_.busta(); }
    char* r() { return ctx_->datiNuovoConguaglio; }
    char* ad() { return ctx_->altriDatiBusta; }
    char* s() { return sbuste_.data(); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
};

// The previous year's results go to the save area and come back whole after the termination run
// has overwritten them; the termination's go to the other data and the SBuste record's second
// fields, and come back from there.
TEST_F(ConguaglioDoppioCessazione, SalvataggioERipristinoDeiDueConguagli) {
    // The 2024 adjustment as its run leaves it.
    pds::setDec(r(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("30000.00"));
    pds::setDec(r(), ab::AB_NC_RITENUTE_ANNUE, dec("7300.00"));
    pds::setDec(r(), ab::AB_NC_RIDUZIONI_ANNUE, dec("80.00"));
    pds::setIntero(r(), ab::AB_NC_GIORNI_CONGUAGLIO, 366);
    pds::setDec(s(), sb::SB_IMPONIBILE_FISCALE_ANNO, dec("30000.00"));
    pds::setDec(s(), sb::SB_CREDITO_EROGATO, dec("12.00"));
    pds::setDec(b(), bu::BU_SALDO_CONGUAGLIO, dec("300.00"));
    pds::setDec(b(), bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE, dec("40.00"));
    pds::setLettera(b(), bu::BU_CATEGORIA_LAVORATORE, 'I');
    sbAzzeraAreaConguaglio();
    sbSalvaConguaglioAnnoPrecedente(ctx_.get(), s());

    // The January 2025 termination, worked over the same fields.
    pds::setDec(r(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("2500.00"));
    pds::setDec(r(), ab::AB_NC_RITENUTE_ANNUE, dec("520.00"));
    pds::setDec(r(), ab::AB_NC_RIDUZIONI_ANNUE, dec("0"));
    pds::setIntero(r(), ab::AB_NC_GIORNI_CONGUAGLIO, 31);
    pds::setDec(s(), sb::SB_IMPONIBILE_FISCALE_ANNO, dec("2500.00"));
    pds::setDec(s(), sb::SB_CREDITO_EROGATO, dec("0"));
    pds::setDec(b(), bu::BU_SALDO_CONGUAGLIO, dec("-45.00"));
    pds::setDec(b(), bu::BU_ADDIZIONALE_REGIONALE, dec("30.00"));
    pds::setDec(b(), bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA, dec("10.00"));
    pds::setDec(b(), bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE, dec("20.00"));
    pds::setLettera(b(), bu::BU_CATEGORIA_LAVORATORE, 'O');
    sbSalvaConguaglioCessazione(ctx_.get(), ad(), s());
    EXPECT_EQ(pds::dec(ad(), ab::AB_IMPONIBILE_CONGUAGLIO_PREC), dec("2500.00"));
    EXPECT_EQ(pds::dec(ad(), ab::AB_RITENUTE_ANNUE_PREC), dec("520.00"));
    EXPECT_EQ(pds::intero(ad(), ab::AB_GIORNI_CONGUAGLIO_PREC), 31);
    EXPECT_EQ(pds::dec(s(), sb::SB_342), dec("2500.00"));
    EXPECT_EQ(pds::dec(ad(), ab::AB_SALDO_BUSTA_PREC), dec("-45.00"));
    EXPECT_EQ(pds::lettera(ad(), ab::AB_CATEGORIA_LAVORATORE_CESSAZIONE), 'O');
    // The regional surcharge left to withhold, 30.00 - 10.00, and the one still to withhold
    // with its sign reversed.
    EXPECT_EQ(pds::dec(ad(), ab::AB_ADDIZIONALE_REGIONALE_RESIDUA_PREC), dec("20.00"));
    EXPECT_EQ(pds::dec(ad(), ab::AB_ADDIZIONALE_REGIONALE_STORNO_CESSAZIONE), dec("-20.00"));

    sbRipristinaConguaglioAnnoPrecedente(ctx_.get(), s());
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_IMPONIBILE_CONGUAGLIO), dec("30000.00"));
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_RITENUTE_ANNUE), dec("7300.00"));
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_RIDUZIONI_ANNUE), dec("80.00"));
    EXPECT_EQ(pds::intero(r(), ab::AB_NC_GIORNI_CONGUAGLIO), 366);
    EXPECT_EQ(pds::dec(s(), sb::SB_CREDITO_EROGATO), dec("12.00"));
    EXPECT_EQ(pds::dec(b(), bu::BU_SALDO_CONGUAGLIO), dec("300.00"));
    EXPECT_EQ(pds::lettera(b(), bu::BU_CATEGORIA_LAVORATORE), 'I');
    EXPECT_EQ(pds::dec(b(), bu::BU_FISCALE_2055), dec("-40.00"));

    sbRipristinaConguaglioCessazione(ctx_.get(), ad(), s());
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_IMPONIBILE_CONGUAGLIO), dec("2500.00"));
    EXPECT_EQ(pds::intero(r(), ab::AB_NC_GIORNI_CONGUAGLIO), 31);
    EXPECT_EQ(pds::dec(s(), sb::SB_IMPONIBILE_FISCALE_ANNO), dec("2500.00"));
    EXPECT_EQ(pds::dec(b(), bu::BU_SALDO_CONGUAGLIO), dec("-45.00"));
    EXPECT_EQ(pds::dec(b(), bu::BU_ADDIZIONALE_REGIONALE_SOSPESA), dec("20.00"));
    // The category stays the previous year's.
    EXPECT_EQ(pds::lettera(b(), bu::BU_CATEGORIA_LAVORATORE), 'I');

    // Clearing the termination results leaves none behind.
    sbAzzeraDatiConguaglioCessazione(ctx_.get(), ad(), s());
    EXPECT_TRUE(pds::dec(ad(), ab::AB_IMPONIBILE_CONGUAGLIO_PREC).zero());
    EXPECT_TRUE(pds::dec(ad(), ab::AB_SALDO_BUSTA_PREC).zero());
    EXPECT_TRUE(pds::dec(s(), sb::SB_342).zero());
    EXPECT_EQ(pds::intero(ad(), ab::AB_GIORNI_CONGUAGLIO_PREC), 0);
}

// The termination's credit on the payslip when saved: paid only when the master links it to the
// termination and takes refunds ('N' at the no-refund option); a debit leaves none.
TEST_F(ConguaglioDoppioCessazione, CreditoDiCessazioneSecondoAnagrafica) {
    struct Caso {
        const char* nome;
        const char* saldo;
        char collegato;
        char nonRimborsato;
        const char* credito;  // payslip 1560 before the save
        const char* atteso;
    };
    const Caso casi[] = {
        {"credito collegato e rimborsato", "120.00", 'S', 'N', "0", "120.00"},
        {"credito collegato non rimborsato", "120.00", 'S', 'S', "75.00", "0.00"},
        {"credito non collegato: resta quello della busta", "120.00", 'N', 'N', "75.00", "75.00"},
        {"debito", "-40.00", 'S', 'N', "75.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setDec(b(), bu::BU_SALDO_CONGUAGLIO, dec(c.saldo));
        pds::setDec(b(), bu::BU_1560, dec(c.credito));
        pds::setDec(b(), bu::BU_1132, dec("9.00"));
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CREDITO_CESSAZIONE_COLLEGATO,
                        c.collegato);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CREDITO_NON_RIMBORSATO,
                        c.nonRimborsato);
        sbSalvaConguaglioCessazione(ctx_.get(), ad(), s());
        EXPECT_EQ(pds::dec(b(), bu::BU_1560).testo(2), c.atteso);
        EXPECT_EQ(pds::dec(ad(), ab::AB_1165).testo(2), c.atteso);
        EXPECT_TRUE(pds::dec(b(), bu::BU_1132).zero());
    }
}

// The payslip's tax and net pay for the two balances. The payslip's own income tax 250.00 and
// net pay 1,400.00 of the termination run give T = 1,650.00. Tax withheld in the year 5,300.00.
TEST_F(ConguaglioDoppioCessazione, NettoDeiDueSaldi) {
    struct Caso {
        const char* nome;
        const char* saldoPrecedente;
        const char* saldoCessazione;
        char collegato;      // master 1730
        char nonRimborsato;  // master 667
        const char* dovuta;  // the year's net tax due
        const char* imposta;
        const char* netto;
        const char* rimborsato;
        const char* credito;       // payslip 1560
        const char* impostaAnnua;  // payslip 1473
        const char* riepilogo;     // the summary's balance
    };
    const Caso casi[] = {
        // Both credits, refunded: B = 300.00 + 120.00 = 420.00; net 1,650.00 + 420.00 =
        // 2,070.00; the year's tax recorded is the tax withheld less the refund, 5,300.00 -
        // 420.00 = 4,880.00.
        {"due crediti rimborsati", "300.00", "120.00", 'S', 'N', "5000.00", "0.00", "2070.00",
         "420.00", "420.00", "4880.00", "420.00"},
        // Both debits, the master not refunding: the tax is 80.00 + 40.00 = 120.00, net
        // 1,650.00 - 120.00 = 1,530.00; the tax due 5,400.00 is not below the 5,300.00 withheld.
        {"due debiti", "-80.00", "-40.00", 'S', 'S', "5400.00", "120.00", "1530.00", "0.00", "0.00",
         "5400.00", "-120.00"},
        // A termination credit of 150.00 that the master does not link to the termination is
        // no part of this balance: B = 150.00 - 150.00 = 0, no tax, net 1,650.00; the tax due
        // 5,000.00 below the 5,300.00 withheld records the tax withheld, nothing refunded.
        {"credito di cessazione non collegato", "0.00", "150.00", 'N', 'N', "5000.00", "0.00",
         "1650.00", "0.00", "0.00", "5300.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setDec(ad(), ab::AB_IMPOSTA_NETTA_BUSTA_CESSAZIONE, dec("250.00"));
        pds::setDec(ad(), ab::AB_NETTO_BUSTA_CESSAZIONE, dec("1400.00"));
        pds::setDec(ad(), ab::AB_SALDO_BUSTA_PREC, dec(c.saldoCessazione));
        pds::setDec(b(), bu::BU_SALDO_CONGUAGLIO, dec(c.saldoPrecedente));
        for (const pds::Campo* f : {&bu::BU_IMPOSTA_DOVUTA, &bu::BU_NETTO_LIRE, &bu::BU_NETTO_EURO,
                                    &bu::BU_CREDITO_RIMBORSATO, &bu::BU_1560, &bu::BU_1132})
            pds::setDec(b(), *f, dec("0"));
        pds::setDec(r(), ab::AB_NC_IMPOSTA_NETTA_ANNUA, dec(c.dovuta));
        pds::setDec(r(), ab::AB_NC_RITENUTE_ANNUE, dec("5300.00"));
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CREDITO_CESSAZIONE_COLLEGATO,
                        c.collegato);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CREDITO_NON_RIMBORSATO,
                        c.nonRimborsato);
        ctx_->netto.conguaglioCessazioneAttivo = 1;
        sbSommaConguaglioCessazioneInBusta(ctx_.get(), ad());
        ASSERT_EQ(sbNettoConguaglioDoppio(ctx_.get(), ad()), 0);
        EXPECT_EQ(pds::dec(b(), bu::BU_IMPOSTA_DOVUTA).testo(2), c.imposta);
        EXPECT_EQ(pds::dec(b(), bu::BU_NETTO_EURO).testo(2), c.netto);
        EXPECT_EQ(pds::dec(b(), bu::BU_CREDITO_RIMBORSATO).testo(2), c.rimborsato);
        EXPECT_EQ(pds::dec(b(), bu::BU_1560).testo(2), c.credito);
        EXPECT_EQ(pds::dec(b(), bu::BU_IMPOSTA_ANNUA).testo(2), c.impostaAnnua);
        // The summary is written once the previous year's balance is back on the payslip.
        pds::setDec(b(), bu::BU_SALDO_CONGUAGLIO, dec(c.saldoPrecedente));
        sbRiepilogoConguaglioDoppio(ctx_.get(), ad(), 2);
        EXPECT_EQ(pds::dec(ad(), ab::AB_RIEPILOGO_SALDO_TOTALE).testo(2), c.riepilogo);
    }
}

// The income-tax table of a year: the 2024 brackets as monthly and annual widths (2025 keeps
// them), the 2024 employee work deduction (1,910 x (50,000 - R) / 22,000 from 28,000 to 50,000,
// with the further 65 from 25,000.01 to 35,000).
void tabellaImposta(int anno) {
    namespace dz = pds::detraz;
    pds::Record t(dz::tracciato);
    t.setTesto(dz::DZ_TIPO, "I");
    t.setIntero(dz::DZ_ANNO, anno);
    const char* mensili[] = {"2333.33333", "1833.33333", "999999999"};
    const char* annue[] = {"28000", "22000", "999999999"};
    const char* aliquote[] = {"23", "35", "43"};
    for (int i = 0; i < 3; ++i) {
        pds::setDec(t.dati(), dz::DZ_AMPIEZZA, dec(mensili[i]), i);
        pds::setDec(t.dati(), dz::DZ_AMPIEZZA_ANNUA, dec(annue[i]), i);
        pds::setDec(t.dati(), dz::DZ_ALIQUOTA, dec(aliquote[i]), i);
    }
    t.setDec(dz::DZ_LAVORO_BASE, dec("1910"));
    t.setDec(dz::DZ_LAVORO_AGGIUNTIVA, dec("1190"));
    pds::setDec(t.dati(), dz::DZ_LAVORO_LIMITE, dec("15000"), 0);
    pds::setDec(t.dati(), dz::DZ_LAVORO_LIMITE, dec("28000"), 1);
    pds::setDec(t.dati(), dz::DZ_LAVORO_LIMITE, dec("50000"), 2);
    t.setDec(dz::DZ_LAVORO_MINIMA, dec("1955"));
    t.setDec(dz::DZ_ULTERIORE_DA, dec("25000.01"));
    t.setDec(dz::DZ_ULTERIORE_A, dec("35000"));
    t.setDec(dz::DZ_ULTERIORE_DETRAZIONE, dec("65"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
}

// The employee's records of a year: the master, the card (taxable income, tax withheld and days
// of the year), the supplementary data, the other data and the data C.
void dipendenteAnno(int anno, const char* imponibile, const char* ritenute, int giorni) {
    std::vector<char> m(2048, '\0');
    pds::recordVuoto(dip::tracciato, m.data());
    pds::setTesto(m.data(), dip::DIP_CODICE_LAVORATORE, "RSSMRA80A01H501U");
    pds::setLettera(m.data(), dip::DIP_CATEGORIA_LAVORATORE, 'I');
    pds::setLettera(m.data(), dip::DIP_DETRAZIONI_LAVORATORE, 'S');
    pds::setLettera(m.data(), dip::DIP_CREDITO_NON_RIMBORSATO, 'N');
    pds::setLettera(m.data(), dip::DIP_CREDITO_CESSAZIONE_COLLEGATO, 'S');
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(m.data(), anno, DIPENDENTE, 3, 0), 0);
    std::vector<char> n(2048, '\0');
    pds::setDec(n.data(), nu::NU_IMPONIBILE_FISCALE, dec(imponibile));
    pds::setDec(n.data(), nu::NU_RITENUTE_IRPEF, dec(ritenute));
    pds::setIntero(n.data(), nu::NU_SECONDO_CONTEGGIO, giorni);
    ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(n.data(), anno, DIPENDENTE, 3, 0), 0);
    std::vector<char> a(2048, '\0');
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(a.data(), anno, DIPENDENTE, 3, 0), 0);
    std::vector<char> d(2048, '\0');
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiDipendentiW32(d.data(), anno, DIPENDENTE, 3, 0), 0);
    std::vector<char> c(2048, '\0');
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(c.data(), anno, DIPENDENTE, 3, 0),
              0);
}

// The clerk leaves in January 2025 with nothing taxable in the month; the company adjusts 2024
// in January. Worked by hand, the 2024 adjustment: income 30,000.00, tax withheld 6,000.00, days
// 366 counted as 365; gross tax on the deferred adjustment's monthly widths times twelve
// 27,999.99996 x 23 % = 6,439.99999 + 2,000.00004 x 35 % = 700.00001: 7,140.00; work deduction
// 1,910 x 0.9090 (20,000 / 22,000 cut at the fourth decimal) = 1,736.19 + 65 = 1,801.19 for the
// whole year; net tax 7,140.00 - 1,801.19 = 5,338.81; balance 6,000.00 - 5,338.81 = 661.19
// refunded. The termination of 2025: no income, no tax, no balance. The payslip pays the refund,
// and its tax and net are the two adjustments' together.
TEST_F(ConguaglioDoppioCessazione, CessazioneNelMeseDelConguaglioDifferito) {
    for (const char* a : {"dip", "dipa", "dipd", "dipc", "dipprec", "detra", "detrfam"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    testing::creaArchivio("detraz", "/usr/base/detraz");
    testing::creaArchivio("addreg", "/usr/base/addreg");
    prova::scriviDefinizioni(
        {prova::definizione(931, "UDATT ", '+', 'M'), prova::definizione(932, "RIMDTL", '+', 'M')});
    {
        pds::Record t(pds::tabe::tracciato);
        t.setTesto(pds::tabe::TE_TIPO, "1");
        t.setIntero(pds::tabe::TE_NUMERO, 1);
        t.setDec(pds::tabe::TE_1_LIMITE_CONTRIBUTI_ASSISTENZA, dec("3615.20"));
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", t.immagine()), 0);
    }
    tabellaImposta(2024);
    tabellaImposta(2025);
    dipendenteAnno(2024, "30000.00", "6000.00", 366);
    dipendenteAnno(2025, "0", "0", 0);
    std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
    ASSERT_EQ(
        lf::fnLAVAccessoAnagraficaDipendentiW32(ctx_->anagraficaDipendente, 2025, DIPENDENTE, 1, 0),
        0);
    char* p = b();
    pds::setIntero(p, bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setLettera(p, bu::BU_STATO_RAPPORTO, '1');
    pds::setLettera(p, bu::BU_FLAG_CALCOLO, 'S');
    // Nothing taxable in January: no tax of the month at the band rate either.
    pds::setDec(p, bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE, dec("0"));
    prova::copiaChiave(r(), p, 'E');
    prova::copiaChiave(ad(), p, 'D');
    prova::copiaChiave(s(), p, 'S');
    prova::riga(ctx_.get(), 0, 'C', 981, "NOTAX ");
    prova::riga(ctx_.get(), 1, 'C', 982, "FNOTAX");

    // No regional surcharge is set up for the employee: the surcharges of the year say so once
    // and are left out.
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso, "Tipologia di Calcolo per l'addizionale regionale");
    ASSERT_EQ(sbImponibileAnnuoConguaglio(ctx_.get(), ad(), s()), 0);
    EXPECT_TRUE(prompt.esaurito());
    // The 2024 adjustment stays in the new-adjustment record and on the payslip.
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_IMPONIBILE_CONGUAGLIO).testo(2), "30000.00");
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_IMPOSTA_LORDA_ANNUA).testo(2), "7140.00");
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_TOTALE_DETRAZIONI_ANNUE).testo(2), "1801.19");
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_IMPOSTA_NETTA_ANNUA).testo(2), "5338.81");
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_RITENUTE_ANNUE).testo(2), "6000.00");
    EXPECT_EQ(pds::intero(r(), ab::AB_NC_GIORNI_CONGUAGLIO), 365);
    EXPECT_EQ(pds::dec(p, bu::BU_SALDO_CONGUAGLIO).testo(2), "661.19");
    // The 2025 termination in the other data: nothing due.
    EXPECT_EQ(pds::dec(ad(), ab::AB_IMPONIBILE_CONGUAGLIO_PREC).testo(2), "0.00");
    EXPECT_EQ(pds::dec(ad(), ab::AB_IMPOSTA_NETTA_PREC).testo(2), "0.00");
    EXPECT_EQ(pds::dec(ad(), ab::AB_SALDO_BUSTA_PREC).testo(2), "0.00");
    // The payslip refunds the 2024 credit; the termination's fields are its own again.
    EXPECT_EQ(pds::dec(p, bu::BU_CREDITO_RIMBORSATO).testo(2), "661.19");
    EXPECT_EQ(pds::dec(p, bu::BU_IMPOSTA_DOVUTA).testo(2), "0.00");
    EXPECT_EQ(pds::dec(p, bu::BU_NETTO_EURO).testo(2), "661.19");
    EXPECT_EQ(pds::dec(ad(), ab::AB_RIEPILOGO_SALDO_TOTALE).testo(2), "661.19");
    EXPECT_EQ(pds::lettera(p, bu::BU_CONGUAGLIO_CESSAZIONE), 'S');
    EXPECT_EQ(pds::lettera(p, bu::BU_CREDITO_SENZA_RATE), 'S');
    // The No Tax Area and No Tax Family items left before the termination's run.
    EXPECT_LT(fnTrovaRigaPersonalizzazione(ctx_.get(), "NOTAX"), 0);
    EXPECT_LT(fnTrovaRigaPersonalizzazione(ctx_.get(), "FNOTAX"), 0);
}

}  // namespace
}  // namespace kal::payslip
