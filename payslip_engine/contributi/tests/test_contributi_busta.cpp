// The payslip's own figures in the INPS contribution driver: the driver run with all its steps
// on a March 2024 clerk (9.19 % and the additional 1 % above the monthly band), the contractual
// pay set against the base, the relief's monthly maximum quota, the solidarity fund's amounts, the
// monthly severance quotas of 2018 and the one-off indemnity of November 2022.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/bus_confs.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_rapporti.hpp"
#include "payslip_engine/contributi/passi_contributi_busta.hpp"
#include "payslip_engine/contributi/quota_mensile_massima.hpp"
#include "payslip_engine/fondi/driver_contributi.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_mensili.hpp"
#include "payslip_engine/mensilita_tfr/retribuzione_contrattuale_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/fonsolbs.hpp"
#include "platform/descriptors/pag/fosoltip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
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
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using testing::dec;
using testing::importo;

constexpr int QUALIFICA = 1;

// A clerk (employee 12 of company 0001) on the 2024 INPS tables: ceiling 119,650.00, first
// band 4,584.00 a month, additional rate 1 %, total rate 33 % of which 9.19 % his.
class ContributiBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tabco", "tabqu", "dinps", "tabe", "idsett", "sgravi", "fonsol"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "abuste", "busconfs", "dip"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::Record inps(pds::dinps::tracciato);
        inps.setTesto(pds::dinps::DI_TIPO, "A");
        inps.setIntero(pds::dinps::DI_ANNO, 2024);
        inps.setDec(pds::dinps::DI_MASSIMALE_L335, dec("119650"));
        inps.setDec(pds::dinps::DI_PRIMA_FASCIA_ANNUA, dec("55008"));
        inps.setDec(pds::dinps::DI_PRIMA_FASCIA_MENSILE, dec("4584"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", inps.immagine()), 0);
        pds::Record generale(pds::tabe::tracciato);
        generale.setTesto(pds::tabe::TE_TIPO, "1");
        generale.setIntero(pds::tabe::TE_NUMERO, 1);
        generale.setDec(pds::tabe::TE_1_ALIQUOTA_CONTRIBUTO_AGGIUNTIVO, dec("1"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale.immagine()), 0);
        qualifica("I1");

        std::strcpy(ctx_->codiceDittaTesto, "   1");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setLettera(a, dip::DIP_TIPO, 'A');
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setLettera(a, dip::DIP_TIPO_DIPENDENTE, 'N');
        pds::setLettera(a, dip::DIP_REGIME_COOPERATIVA, 'N');
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '3');
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I1", 2);
        dec("33").salva(ctx_->tabelle.aliquotaQualifica, 7);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_QUALIFICA, QUALIFICA);
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
        pds::setDec(b, bu::BU_ALIQUOTA_2, dec("33"));
        pds::setDec(b, bu::BU_GG_ORE_MINIMALE, dec("26"));
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }
    // The qualification row in force: the class ("D1" for managers) and INPS class 99 (no
    // sector table needed).
    void qualifica(const char* classe) {
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        pds::Record q(pds::tabqu::tracciato);
        q.setTesto(pds::tabqu::TQ_TIPO, "2");
        q.setIntero(pds::tabqu::TQ_CODICE, QUALIFICA);
        q.setTesto(pds::tabqu::TQ_DESCRIZIONE, "IMPIEGATO");
        q.setTesto(pds::tabqu::TQ_70, classe);
        q.setIntero(pds::tabqu::TQ_CLASSE_INPS, 99);
        q.setDec(pds::tabqu::TQ_RIFERIMENTO_PRIMO, dec("33"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    }
    void base(const char* previdenziale) {
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec(previdenziale));
        pds::setDec(ctx_.busta(), bu::BU_TOTALE_LORDO, dec(previdenziale));
    }
    // The employee's relief (code 5) with its rate taken by the set-up and its yearly maximum.
    void sgravio(const char* codice, const char* aliquota, const char* massimo) {
        pds::Record s(pds::sgravi::tracciato);
        s.setTesto(pds::sgravi::SG_TIPO, "A");
        s.setIntero(pds::sgravi::SG_CHIAVE, 5);
        s.setTesto(pds::sgravi::SG_CODICE, codice);
        s.setDec(pds::sgravi::SG_MISURA_MASSIMA, dec(massimo));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/sgravi", s.immagine()), 0);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CODICE_SGRAVIO, 5);
        dec(aliquota).salva(ctx_->tabelle.aliquotaSgravio[std::string(codice) == "45  " ? 1 : 0],
                            7);
    }
    // An earlier payslip of the employee in the same month, with its contribution base.
    void altraBusta(char genere, int numero, char lettera12, const char* imponibile) {
        pds::Record r(bu::tracciato);
        r.setTesto(bu::BU_TIPO, "B");
        r.setIntero(bu::BU_ANNO, 2024);
        r.setIntero(bu::BU_DIPENDENTE, 12);
        r.setIntero(bu::BU_MESE, 3);
        pds::setLettera(r.dati(), bu::BU_GENERE, genere);
        r.setIntero(bu::BU_NUMERO, numero);
        pds::setLettera(r.dati(), bu::BU_BASE_N, lettera12);
        r.setDec(bu::BU_IMPONIBILE_PREVIDENZIALE, dec(imponibile));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", r.immagine()), 0);
    }

    std::string contrattuale() {
        return Dec::carica(ctx_->contributiInps.retribuzioneContrattuale, 7).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The driver with all its steps: the base to the euro times 9.19 % (and 1 % of the part above
// 4,584.00 a month), the figures of an earlier calculation cleared, no fund and no relief
// quota for a company without them, no message, and the net of the treasury shares never
// negative.
TEST_F(ContributiBusta, DriverConIPassiDellaBusta) {
    struct Caso {
        const char* pagato;
        const char* imponibile;
        const char* ritenute;
    } casi[] = {
        {"1993.04", "1993.00", "183.16"},  // 1,993 x 9.19 % = 183.1567
        {"4584.49", "4584.00", "421.27"},  // at the band: 421.2696, nothing more
        {"5000.49", "5000.00", "463.66"},  // 459.50 + 1 % of 416 = 4.16
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pagato);
        ctx_->contributiInps = ContributiINPSContesto{};
        char* nc = ctx_->datiNuovoConguaglio;
        for (const pds::Campo* f :
             {&ab::AB_NC_FONDO_ESONERATO, &ab::AB_NC_CONTRIBUTI_ESONERATI,
              &ab::AB_NC_CONTRIBUTI_ESONERATI_2, &ab::AB_NC_IMPORTO_FONDO_BUSTA})
            pds::setDec(nc, *f, dec("77.77"));
        pds::setIntero(nc, ab::AB_NC_SETTORE, 4);
        base(c.pagato);
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec(c.pagato));
        pds::setDec(ctx_.busta(), bu::BU_BASE_CODICE_45, dec("12"));
        testing::PromptScriptato prompt;
        ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
        const char* b = ctx_.busta();
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_CONTRIBUTI), c.imponibile);
        EXPECT_EQ(importo(b, bu::BU_RITENUTE_INPS), c.ritenute);
        EXPECT_EQ(importo(b, bu::BU_BASE_CODICE_45), "0.00");
        for (const pds::Campo* f :
             {&ab::AB_NC_FONDO_ESONERATO, &ab::AB_NC_CONTRIBUTI_ESONERATI,
              &ab::AB_NC_CONTRIBUTI_ESONERATI_2, &ab::AB_NC_IMPORTO_FONDO_BUSTA})
            EXPECT_EQ(importo(nc, *f), "0.00") << f->nome;
        EXPECT_EQ(pds::intero(nc, ab::AB_NC_SETTORE), 4);
        EXPECT_EQ(importo(b, bu::BU_QUOTA_TFR_MESE), "0.00");
        EXPECT_EQ(contrattuale(), Dec::daTesto(c.pagato)->testo(2));
    }
}

// The one-off indemnity of November 2022 is a step of the driver, taken without messages: the
// base payslip of an employee who declared himself entitled, whose social-security base of
// 1,200.00 stays within 1,538.00, leaves the driver with the INDEN2 row of 150.00.
TEST_F(ContributiBusta, IndennitaUnaTantumNovembre2022) {
    prova::scriviDefinizioni(
        {prova::definizione(1, "PAGBAS", '+', 'M'), prova::definizione(10508, "INDEN2", '+', 'M')});
    for (const char* a : {"cbuste", "dipf"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    pds::Record f(pds::dipf::tracciato);
    f.setTesto(pds::dipf::DF_TIPO, "A");
    f.setIntero(pds::dipf::DF_NUMERO, 12);
    f.setIntero(pds::dipf::DF_ANNO, 2022);
    pds::setLettera(f.dati(), pds::dipf::DF_INDENNITA_NOVEMBRE_2022, 'X');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipf", f.immagine()), 0);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, 2022);
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b, bu::BU_ANNO, 2022);
    pds::setIntero(b, bu::BU_MESE, 11);
    pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
    pds::setData(b, bu::BU_DATA, core::numeroGiorno(2022, 11, 30));
    pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2022, 11, 1));
    pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2022, 11, 30));
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO, dec("1200"));
    base("1200");
    testing::PromptScriptato prompt;
    ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_TRUE(prompt.mostrati().empty());
    const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), "INDEN2");
    ASSERT_GE(n, 0);
    EXPECT_EQ(importo(ctx_->righeCausali[n], rcb::RCB_IMPORTO), "150.00");
}

// The contractual pay: the base itself without the employee's own pay amounts, nothing for a
// master without level, else the month's pay (1,730.00: 10.00 an hour on 173 hours) on the time
// paid, lowered by the absence rows by their subjection class (an 8-hour class '2' row by half of
// 80.00).
TEST_F(ContributiBusta, RetribuzioneContrattuale) {
    struct Caso {
        const char* perche;
        bool propria;
        const char* livello;
        char classe;
        char classeAssenza;
        const char* atteso;
    } casi[] = {
        {"no own pay: the unrounded base", false, "2   ", '1', ' ', "1993.04"},
        {"no level", true, "    ", '1', ' ', "0.00"},
        {"hourly: 160 h x 10.00", true, "2   ", '1', ' ', "1600.00"},
        {"hourly, class '2' absence of 8 h: 1,600 - 40", true, "2   ", '1', '2', "1560.00"},
        {"hourly, class '9' absence of 8 h: 1,600 - 80", true, "2   ", '1', '9', "1520.00"},
        {"daily: 20 days x 1,730 / 26 = 1,330.77", true, "2   ", '2', ' ', "1330.77"},
        {"monthly: 26 days of 26", true, "2   ", '3', ' ', "1730.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        char* a = ctx_->anagraficaDipendente;
        char* b = ctx_.busta();
        pds::setDec(a, dip::DIP_PAGA_BASE_PERSONALE, c.propria ? dec("1") : Dec{});
        pds::setTesto(a, dip::DIP_LIVELLO_QUALIFICA, c.livello);
        pds::setDec(a, dip::DIP_IMPORTO_SCATTI, dec("1730"));
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, c.classe);
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec("1993.04"));
        pds::setDec(b, bu::BU_ORE_LAVORATE, dec("160"));
        pds::setIntero(b, bu::BU_GIORNI, 20);
        pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, dec("26"));
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        if (c.classeAssenza != ' ') {
            prova::riga(ctx_.get(), 0, 'C', 300, "ASMALH");
            char* r = ctx_->righeCausali[0];
            pds::setLettera(r, rcb::RCB_SEGNO, '-');
            pds::setLettera(r, rcb::RCB_UNITA, 'H');
            pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, c.classeAssenza);
            pds::setDec(r, rcb::RCB_ORE, dec("8"));
        }
        EXPECT_EQ(sbCalcolaRetribuzioneContrattuale(ctx_.get()), 0);
        EXPECT_EQ(contrattuale(), c.atteso);
    }
}

// An additional payslip hands its pay to the additional pays, which make the base of their rows
// from it: a 13th-month payslip with six months of the 13th pay takes 1,730.00 x 6 / 12.
TEST_F(ContributiBusta, RetribuzioneContrattualeBustaAggiuntiva) {
    char* a = ctx_->anagraficaDipendente;
    pds::setDec(a, dip::DIP_PAGA_BASE_PERSONALE, dec("1"));
    pds::setTesto(a, dip::DIP_LIVELLO_QUALIFICA, "2   ");
    pds::setDec(a, dip::DIP_IMPORTO_SCATTI, dec("1730"));
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
    pds::setLettera(ctx_.busta(), bu::BU_SOTTOGENERE, 'T');
    prova::riga(ctx_.get(), 0, 'C', 4, "TREDIC");
    pds::setLettera(ctx_->righeCausali[0], rcb::RCB_UNITA, 'M');
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_ORE, dec("6"));
    EXPECT_EQ(sbCalcolaRetribuzioneContrattuale(ctx_.get()), 0);
    EXPECT_EQ(contrattuale(), "865.00");
}

// The relief's monthly maximum: 3,000.00 a year gives 250.00 a month; 10 % of the month's bases
// is taken when lower. The month's additional payslips count, the additional payslips paid alone
// do not; a part-timer on 86.5 of 173 hours has half the maximum; a secondary payslip and an
// employee without relief rate get zero.
TEST_F(ContributiBusta, QuotaMensileMassima) {
    struct Caso {
        const char* perche;
        const char* aliquota;
        int numero;
        bool altre;
        bool partTime;
        const char* atteso;
    } casi[] = {
        {"10 % of 2,000.00", "10", 0, false, false, "200.00"},
        {"10 % of 2,000 + 1,000: the maximum 250.00", "10", 0, true, false, "250.00"},
        {"part time: 250.00 x 50 %", "10", 0, true, true, "125.00"},
        {"secondary payslip", "10", 1, true, false, "0.00"},
        {"no relief rate", "0", 0, false, false, "0.00"},
    };
    sgravio("45  ", "10", "3000");
    altraBusta('A', 1, 'T', "1000");
    altraBusta('A', 2, 'N', "5000");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        dec(c.aliquota).salva(ctx_->tabelle.aliquotaSgravio[1], 7);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_NUMERO, c.numero);
        pds::setIntero(b, bu::BU_MESE, c.altre ? 3 : 4);
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2000"));
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_MENSILI_PROPRIE,
                    c.partTime ? dec("86.5") : Dec{});
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_FLAG_PART_TIME,
                        c.partTime ? 'S' : ' ');
        sbCalcolaQuotaMensileMassima(ctx_.get());
        EXPECT_EQ(importo(b, bu::BU_BASE_CODICE_45), c.atteso);
    }
}

// The solidarity fund's amounts on "Imponibile INPS" 1,993.00 at 0.45 % and 0.15 %: 8.97 and
// 2.99; an employee left out of the fund, a manager of a fund that leaves managers out and a
// payslip not subject to the fund get nothing; the setting of the rates is refused.
TEST_F(ContributiBusta, FondoSolidarieta) {
    pds::Record f(pds::fonsol::tracciato);
    f.setTesto(pds::fonsol::FS_TIPO, "F");
    f.setIntero(pds::fonsol::FS_CODICE, 10004);
    f.setTesto(pds::fonsol::FS_ESCLUDI_DIRIGENTI, "S");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
    struct Caso {
        const char* perche;
        int fondoDitta;
        char soggetta;
        char escluso;
        const char* classe;
        const char* totale;
        const char* dipendente;
    } casi[] = {
        {"subject to the fund", 10004, 'S', ' ', "I1", "8.97", "2.99"},
        {"company without fund", 0, 'S', ' ', "I1", "0.00", "0.00"},
        {"fund not in the table", 10007, 'S', ' ', "I1", "0.00", "0.00"},
        {"payslip not subject", 10004, ' ', ' ', "I1", "0.00", "0.00"},
        {"employee left out", 10004, 'S', 'S', "I1", "0.00", "0.00"},
        {"manager", 10004, 'S', ' ', "D1", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        qualifica(c.classe);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA, c.fondoDitta);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_FONDO_SOLIDARIETA, c.soggetta);
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("1993"));
        pds::setLettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_SENZA_FONDO, c.escluso);
        char* nc = ctx_->datiNuovoConguaglio;
        pds::setDec(nc, ab::AB_NC_ALIQUOTA, dec("0.45"));
        pds::setDec(nc, ab::AB_NC_ALIQUOTA_LAVORATORE, dec("0.15"));
        pds::setDec(nc, ab::AB_NC_IMPORTO_FONDO_BUSTA, dec("99"));
        pds::setDec(nc, ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE, dec("99"));
        sbContributoFondoSolidarietaBusta(ctx_.get());
        EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_BUSTA), c.totale);
        EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE), c.dipendente);
    }
    // The set-up: no fund answers the exemption flag at once.
    ArgomentiPasso argomenti;
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA, 0);
    EXPECT_EQ(passoFondoSolidarietaBusta(ctx_.get(), argomenti), 1);
}

// The set-up of a March 2024 payslip of a company of four workers (its payroll record's
// workforce, no monthly detail) whose fund is the FIS row of 5 to 15 workers: the band of up to 5
// workers gives its fund, 0.50 % from January 2023 (0.15 % in 2022) with 0.1667 % for the
// employee; the rates join the payslip's (33 + 0.50, 9.19 + 0.1667) and the context's figures, the
// fund used is kept, and a FIS class keeps the 2022 exemption flag at 1. The INPS step then
// takes 9.97 and 3.32 on 1,993.00. A fund of another class answers 0.
TEST_F(ContributiBusta, FondoSolidarietaPerFasciaDimensionale) {
    testing::creaArchivio("fosoltip", "/usr/pag/base/fosoltip");
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    pds::Record tipo(pds::fosoltip::tracciato);
    tipo.setTesto(pds::fosoltip::FT_TIPO, "A");
    tipo.setTesto(pds::fosoltip::FT_CODICE, "11");
    tipo.setDec(pds::fosoltip::FT_FASCIA0_A, dec("5"));
    tipo.setIntero(pds::fosoltip::FT_FASCIA0_FONDO, 10020);
    tipo.setDec(pds::fosoltip::FT_FASCIA1_DA, dec("5.01"));
    tipo.setDec(pds::fosoltip::FT_FASCIA1_A, dec("15"));
    tipo.setIntero(pds::fosoltip::FT_FASCIA1_FONDO, 10021);
    tipo.setDec(pds::fosoltip::FT_FASCIA2_DA, dec("15.01"));
    tipo.setIntero(pds::fosoltip::FT_FASCIA2_FONDO, 10022);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fosoltip", tipo.immagine()), 0);
    auto fondo = [](int codice, const char* descrizione, const char* classe, const char* dal2022,
                    const char* dal2023, const char* dip2023) {
        namespace fs = pds::fonsol;
        pds::Record f(fs::tracciato);
        f.setTesto(fs::FS_TIPO, "F");
        f.setIntero(fs::FS_CODICE, codice);
        f.setTesto(fs::FS_DESCRIZIONE, descrizione);
        f.setTesto(fs::FS_TIPO_FONDO, classe);
        f.setTesto(fs::FS_FORZA_AZIENDALE, "S");
        f.setIntero(fs::FS_MESE, 1);
        f.setIntero(fs::FS_ANNO, 2022);
        f.setDec(fs::FS_ALIQUOTA, dec(dal2022));
        f.setDec(fs::FS_ALIQUOTA_DIP, dec(dal2022) * dec("0.33333"));
        f.setIntero(fs::FS_MESE_2, 1);
        f.setIntero(fs::FS_ANNO_2, 2023);
        f.setDec(fs::FS_ALIQUOTA_2, dec(dal2023));
        f.setDec(fs::FS_ALIQUOTA_DIP_2, dec(dip2023));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
    };
    fondo(10020, "FIS-F.do Integraz.Salariale fino a 5 dip", "11", "0.15", "0.50", "0.1667");
    fondo(10021, "FIS-F.do Integraz.Salariale +5 a 15 dip.", "11", "0.55", "0.80", "0.2667");
    fondo(10030, "Fondo bilaterale alternativo", "21", "0.45", "0.45", "0.15");
    pds::Record ditta(pds::ditte::tracciato);
    ditta.setTesto(pds::ditte::DT_TIPO, "A");
    ditta.setIntero(pds::ditte::DT_DITTA, 1);
    ditta.setDec(pds::ditte::DT_SOGLIA_PREDEFINITA, dec("4"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", ditta.immagine()), 0);

    char* b = ctx_.busta();
    char* nc = ctx_->datiNuovoConguaglio;
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA, 10021);
    pds::setLettera(b, bu::BU_FONDO_SOLIDARIETA, 'S');
    pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("1993"));
    dec("9.19").salva(ctx_->tabelle.aliquoteCategorie[0], 7);
    ArgomentiPasso argomenti;
    EXPECT_EQ(passoFondoSolidarietaBusta(ctx_.get(), argomenti), 1);
    EXPECT_EQ(importo(nc, ab::AB_NC_ALIQUOTA), "0.50");
    EXPECT_EQ(pds::dec(nc, ab::AB_NC_ALIQUOTA_LAVORATORE).testo(4), "0.1667");
    EXPECT_EQ(pds::intero(nc, ab::AB_NC_CODICE_FONDO_EFFETTIVO), 10020);
    EXPECT_EQ(importo(b, bu::BU_ALIQUOTA_2), "33.50");
    EXPECT_EQ(pds::dec(b, bu::BU_ALIQUOTA).testo(4), "9.3567");
    EXPECT_EQ(core::Dec::carica(ctx_->tabelle.aliquoteCategorie[0], 7).testo(4), "9.3567");
    sbContributoFondoSolidarietaBusta(ctx_.get());
    EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_BUSTA), "9.97");
    EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE), "3.32");

    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA, 10030);
    EXPECT_EQ(passoFondoSolidarietaBusta(ctx_.get(), argomenti), 0);
    EXPECT_EQ(importo(nc, ab::AB_NC_ALIQUOTA), "0.45");
}

// The severance quota of 2018 paid with the pay from January 2018: paid in the month it becomes
// the row QUIRCO and the paid figure; deferred it waits in the deferred figure with no row; from
// July 2018, with the company's suspension or without the option there is no quota at all.
TEST_F(ContributiBusta, QuoteTFRMensili) {
    prova::scriviDefinizioni(
        {prova::definizione(901, "QUIRCO", '+', 'M'), prova::definizione(902, "QUIRFI", '+', 'M')});
    struct Caso {
        const char* perche;
        int mese;
        char opzione;
        char differita;
        char sospesa;
        const char* pagata;
        const char* differita1497;
        bool riga;
    } casi[] = {
        {"May 2018, paid", 5, 'S', ' ', ' ', "120.00", "0.00", true},
        {"May 2018, deferred", 5, 'S', 'S', ' ', "0.00", "120.00", false},
        {"July 2018: the option is over", 7, 'S', ' ', ' ', "0.00", "0.00", false},
        {"company suspension in May", 5, 'S', ' ', 'S', "0.00", "0.00", false},
        {"no option", 5, ' ', ' ', ' ', "0.00", "0.00", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2018);
        pds::setIntero(b, bu::BU_MESE, c.mese);
        pds::setDec(b, bu::BU_DIVISORE_QUOTE, dec("120"));
        pds::setDec(b, bu::BU_TESORERIA_1, dec("5"));
        char* s = ctx_->datiSupplementariDipendente;
        pds::setLettera(s, pds::dipa::DA_DATO_FONDO, c.opzione);
        pds::setLettera(s, pds::dipa::DA_QUIR_DIFFERITA, c.differita);
        pds::setIntero(s, pds::dipa::DA_QUIR_MESE_INIZIO, 1);
        pds::setIntero(s, pds::dipa::DA_QUIR_ANNO_INIZIO, 2018);
        char* d = ctx_->recordDitta;
        pds::setLettera(d, pds::ditte::DT_QUIR_SOSPESA, c.sospesa);
        pds::setData(d, pds::ditte::DT_QUIR_SOSPENSIONE_DAL, core::numeroGiorno(2018, 4, 1));
        pds::setData(d, pds::ditte::DT_QUIR_SOSPENSIONE_AL, core::numeroGiorno(2018, 5, 31));
        EXPECT_EQ(sbCalcolaQuIR(ctx_.get()), 0);
        const char* nc = ctx_->datiNuovoConguaglio;
        EXPECT_EQ(importo(nc, ab::AB_QUOTA_TFR_1), c.pagata);
        EXPECT_EQ(importo(nc, ab::AB_QUOTA_TFR_2), c.differita1497);
        EXPECT_EQ(pds::lettera(nc, ab::AB_NC_QUIR_DIFFERITA), c.differita);
        const int r = fnTrovaRigaPersonalizzazione(ctx_.get(), "QUIRCO");
        EXPECT_EQ(r >= 0, c.riga);
        if (r >= 0) {
            EXPECT_EQ(importo(ctx_->righeCausali[r], rcb::RCB_IMPORTO), "120.00");
        }
        if (c.opzione == 'S' && c.sospesa != 'S' && c.mese < 7) {
            EXPECT_EQ(importo(b, bu::BU_TESORERIA_1), "0.00");
        }
    }
}

// The TFR on wage-supplement hours at 10.00 an hour and the coefficient 13.5: 200 CIG hours of a
// full-timer count the 173 contract hours (1,730.00 / 13.5 = 128.15), 100 hours count as they
// are, the hours the user entered replace them, a part-timer stops at his monthly hours, and the
// pension-fund part comes off without going below zero.
TEST_F(ContributiBusta, QuotaTfrOreCig) {
    struct Caso {
        const char* perche;
        const char* oreCig;
        const char* oreUtente;
        char partTime;
        const char* fondo;
        const char* atteso;
    } casi[] = {
        {"200 h: the contract's 173", "200", "0", ' ', "0", "128.15"},
        {"100 h", "100", "0", ' ', "0", "74.07"},
        {"entered: 50 h", "200", "50", ' ', "0", "37.04"},
        {"part time: 86.5 h", "200", "0", 'P', "0", "64.07"},
        {"less the fund part", "100", "0", ' ', "4.07", "70.00"},
        {"fund part above the quota", "100", "0", ' ', "80", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("10"));
        pds::setLettera(b, bu::BU_PART_TIME, c.partTime);
        pds::setDec(b, bu::BU_ORE, dec("86.5"));
        pds::setDec(b, bu::BU_CONTRIBUTO_FONDO, dec(c.fondo));
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_ORE_QUOTA_TFR, dec(c.oreUtente));
        char ore[7];
        dec(c.oreCig).salva(ore, 7);
        sbCalcolaQuotaTfrCig(ctx_.get(), ore, b, ctx_->altriDatiBusta);
        EXPECT_EQ(importo(ctx_->altriDatiBusta, ab::AB_IMPORTO_CIG_STRAORDINARIA), c.atteso);
    }
}

// The event linked to a solidarity item is the RBuste link that carries its code: SOLID2 in
// the second link answers 2; an item in no link, or without definition, answers -1.
TEST_F(ContributiBusta, EventoCigDellaCausaleSolidarieta) {
    prova::scriviDefinizioni(
        {prova::definizione(710, "SOLID2"), prova::definizione(711, "SOLID3")});
    std::vector<char> r(4096, '\0');
    pds::setIntero(r.data(), pds::rbuste::RB_CAUSALE_FONDO, 709, 0);
    pds::setIntero(r.data(), pds::rbuste::RB_CAUSALE_FONDO, 710, 1);
    pds::setIntero(r.data(), pds::rbuste::RB_EVENTO_FONDO, 3, 1);
    EXPECT_EQ(fnLeggiEventoCIG_AssociatoAllaCausale(1, 710, ctx_.busta(), 0, r.data(), nullptr), 2);
    EXPECT_EQ(fnLeggiEventoCIG_AssociatoAllaCausale(1, 711, ctx_.busta(), 0, r.data(), nullptr),
              -1);
    EXPECT_EQ(fnLeggiEventoCIG_AssociatoAllaCausale(1, 999, ctx_.busta(), 0, r.data(), nullptr),
              -1);
}

// The fund settled over months: the payslip's month details are deleted on every calculation;
// a company without fund, or an employee left out of it, has nothing more; a fund that applies
// but lists no months is walked without a message and settles nothing. The settlement item
// concerns only the codes 10018 and 10019 in the month that is both their item and their
// settlement period.
TEST_F(ContributiBusta, FondoSolidarietaSuPiuMesi) {
    testing::creaArchivio("busconfs", "/usr/pag/0001/busconfs");
    for (int codice : {10004, 10018}) {
        pds::Record f(pds::fonsol::tracciato);
        f.setTesto(pds::fonsol::FS_TIPO, "F");
        f.setIntero(pds::fonsol::FS_CODICE, codice);
        f.setIntero(pds::fonsol::FS_MESE_VOCE, 3);
        f.setIntero(pds::fonsol::FS_ANNO_VOCE, 2024);
        f.setIntero(pds::fonsol::FS_MESE_REGOLARIZZAZIONE, 3);
        f.setIntero(pds::fonsol::FS_ANNO_REGOLARIZZAZIONE, 2024);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
    }
    const char* percorso = "/usr/pag/0001/busconfs";
    std::vector<char> r(bus_confs::LUNGHEZZA, '\0');
    fnAzzeraRecordBusConfs(r.data());
    sbChiaveBusConfs(ctx_.busta(), 'A', r.data());
    pds::setIntero(r.data(), pds::busconfs::BF_PROGRESSIVO, 1);
    ASSERT_EQ(fnScriviRecordBusConfs(percorso, r.data()), 0);
    ASSERT_EQ(fnScorriRecordBusConfs(percorso, ctx_.busta(), 'A'), 2);

    EXPECT_EQ(sbImponibileFondoSolidarietaRapporti(ctx_.get()), 0);
    EXPECT_EQ(fnScorriRecordBusConfs(percorso, ctx_.busta(), 'A'), 1);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA, 10004);
    pds::setLettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_SENZA_FONDO, 'S');
    EXPECT_EQ(sbImponibileFondoSolidarietaRapporti(ctx_.get()), 0);
    pds::setLettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_SENZA_FONDO, ' ');
    {
        testing::PromptScriptato prompt;
        EXPECT_EQ(sbImponibileFondoSolidarietaRapporti(ctx_.get()), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPONIBILE_FONDO_MESI), "0.00");
    }
    struct Caso {
        int fondo;
        int mese;
        int atteso;
    } casi[] = {{10018, 3, 1}, {10018, 4, 0}, {10004, 3, 0}, {0, 3, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fondo * 100 + c.mese);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA, c.fondo);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        EXPECT_EQ(fnIsMeseRegolarizzazioneFondo(ctx_->recordDitta, ctx_.busta(), 1), c.atteso);
    }
}

// The fund settled over months concerns only the payslip of the fund's settlement period that
// carries it: a FIS fund declared "M029" settled in March 2024 walks its months on the March base
// payslip, not on an additional payslip nor in a month that is not its settlement period; no
// case shows a message. A fund settled
// in September 2022 moves to October 2022 when September has no detail records; one of the M045
// family settled in December 2023 moves to January or February 2024, never to March, and only
// for a FIS fund and an employee whose F data mark it. "M036" outside the FIS classes concerns
// only the employees whose C data mark it.
TEST_F(ContributiBusta, FondoSolidarietaPeriodoDiRegolarizzazione) {
    testing::creaArchivio("busconfs", "/usr/pag/0001/busconfs");
    testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
    testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
    namespace fs = pds::fonsol;
    struct Caso {
        const char* dichiarazione;
        const char* classe;
        int annoFondo, meseFondo;  // the fund's settlement period
        int anno, mese;            // the payslip's
        char genere;
        int numero;
        char segnato;  // the employee's C and F data flags
        int atteso;    // 1: the months are walked
    } casi[] = {
        {"M029", "11", 2024, 3, 2024, 3, 'B', 0, ' ', 1},
        {"M029", "11", 2024, 2, 2024, 3, 'B', 0, ' ', 0},
        {"M029", "11", 2024, 3, 2024, 3, 'A', 1, ' ', 0},
        {"M029", "11", 2024, 3, 2024, 3, 'B', 1, ' ', 0},
        {"L029", "11", 2022, 9, 2022, 10, 'B', 0, ' ', 1},
        {"L029", "11", 2022, 9, 2022, 11, 'B', 0, ' ', 0},
        {"M045", "11", 2023, 12, 2024, 1, 'B', 0, 'S', 1},
        {"M045", "11", 2023, 12, 2024, 2, 'B', 0, 'S', 1},
        {"M045", "11", 2023, 12, 2024, 3, 'B', 0, 'S', 0},
        {"M045", "11", 2023, 12, 2024, 1, 'B', 0, ' ', 0},
        {"M045", "21", 2023, 12, 2024, 1, 'B', 0, 'S', 0},
        {"M036", "21", 2024, 3, 2024, 3, 'B', 0, 'S', 1},
        {"M036", "21", 2024, 3, 2024, 3, 'B', 0, ' ', 0},
        {"M036", "11", 2024, 3, 2024, 3, 'B', 0, ' ', 1},
        {"    ", "11", 2023, 12, 2024, 3, 'B', 0, ' ', 1},
    };
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA, 10020);
    const int dipendente = pds::intero(ctx_.busta(), bu::BU_DIPENDENTE);
    pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_ANNO, 2024);
    pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_NUMERO, dipendente);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.dichiarazione) + " " + c.classe + " " +
                     std::to_string(c.anno * 100 + c.mese) + c.genere + std::to_string(c.numero) +
                     c.segnato);
        testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
        pds::Record f(fs::tracciato);
        f.setTesto(fs::FS_TIPO, "F");
        f.setIntero(fs::FS_CODICE, 10020);
        f.setTesto(fs::FS_DESCRIZIONE, "FIS-F.do Integraz.Salariale fino a 5 dip");
        f.setTesto(fs::FS_TIPO_FONDO, c.classe);
        f.setTesto(fs::FS_CODICE_DM10, c.dichiarazione);
        f.setIntero(fs::FS_ANNO_REGOLARIZZAZIONE, c.annoFondo);
        f.setIntero(fs::FS_MESE_REGOLARIZZAZIONE, c.meseFondo);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
        std::vector<char> datiC(static_cast<std::size_t>(pds::dipc::tracciato.lunghezza), '\0');
        pds::setLettera(datiC.data(), pds::dipc::DC_FONDO_M036, c.segnato);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                      datiC.data(), 2024, dipendente, 7, 1),
                  0);
        std::vector<char> datiF(4096, '\0');
        pds::setLettera(datiF.data(), pds::dipf::DF_FONDO_M045, c.segnato);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
                      datiF.data(), 2024, dipendente, 7, 1),
                  0);
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, c.anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, c.genere);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, c.numero);
        // Every month of the year listed and the base payslip of the month stored at 2,150.00:
        // the walk shows in the base of the months.
        for (const char* a : {"buste", "busconfs"})
            isam::rilasciaArchivio(env::percorsoReale(std::string("/usr/pag/0001/") + a).c_str());
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("busconfs", "/usr/pag/0001/busconfs");
        testing::creaArchivio("fonsolbs", "/usr/pag/base/fonsolbs");
        pds::Record elenco(pds::fonsolbs::tracciato);
        elenco.setTesto(pds::fonsolbs::FB_TIPO, "F");
        elenco.setIntero(pds::fonsolbs::FB_DITTA, 1);
        elenco.setIntero(pds::fonsolbs::FB_ANNO, c.anno);
        elenco.setTesto(pds::fonsolbs::FB_MESI, "SSSSSSSSSSSS");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsolbs", elenco.immagine()), 0);
        pds::Record mese(bu::tracciato);
        mese.setTesto(bu::BU_TIPO, "B");
        mese.setIntero(bu::BU_ANNO, c.anno);
        mese.setIntero(bu::BU_DIPENDENTE, dipendente);
        mese.setIntero(bu::BU_MESE, c.mese);
        pds::setLettera(mese.dati(), bu::BU_GENERE, 'B');
        mese.setIntero(bu::BU_QUALIFICA, QUALIFICA);
        mese.setDec(bu::BU_IMPONIBILE_CONTRIBUTI, dec("2150"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", mese.immagine()), 0);
        testing::PromptScriptato prompt;
        EXPECT_EQ(sbImponibileFondoSolidarietaRapporti(ctx_.get()), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPONIBILE_FONDO_MESI),
                  c.atteso == 1 ? "2150.00" : "0.00");
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPONIBILE_FONDO_MESI, Dec{});
        for (const char* a : {"base/fonsol", "base/fonsolbs"})
            isam::rilasciaArchivio(env::percorsoReale(std::string("/usr/pag/") + a).c_str());
    }
}

// The fund settled over the months of a list, on the March 2024 base payslip of employee 12 of
// company 0001 (a clerk, 197.59 of INPS withheld on 2,150.00 at 9.19 %): the FIS fund of up to 5
// workers (10020, declared "M029", settled in March 2024) at its 2024 rates 0.50 % and 0.1667 %,
// and the FIS fund of 5 to 15 workers (10021, "M030") at 0.80 % and 0.2667 %.
class FondoSuiMesi : public ContributiBusta {
  protected:
    void SetUp() override {
        ContributiBusta::SetUp();
        testing::creaArchivio("busconfs", "/usr/pag/0001/busconfs");
        fondo(10020, "FIS-F.do Integraz.Salariale fino a 5 dip", "M029", "0.50", "0.1667", 3, 2024);
        fondo(10021, "FIS-F.do Integraz.Salariale +5 a 15 dip.", "M030", "0.80", "0.2667", 0, 0);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA, 10020);
        char* a = ctx_->anagraficaDipendente;
        pds::setTesto(a, dip::DIP_CODICE_LAVORATORE, "RSSMRA80A01H501U");
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2023, 3, 1));
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setLettera(b, bu::BU_CATEGORIA, 'I');
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("2150"));
    }
    void TearDown() override {
        calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
        ContributiBusta::TearDown();
    }
    // A FIS fund row whose rates of January 2023 still hold in 2024 (or, for a 2022 row, those
    // of January 2022); managers are left out.
    void fondo(int codice, const char* descrizione, const char* dichiarazione, const char* totale,
               const char* dipendente, int meseRegolarizzazione, int annoRegolarizzazione,
               int annoAliquote = 2023) {
        namespace fs = pds::fonsol;
        pds::Record f(fs::tracciato);
        f.setTesto(fs::FS_TIPO, "F");
        f.setIntero(fs::FS_CODICE, codice);
        f.setTesto(fs::FS_DESCRIZIONE, descrizione);
        f.setTesto(fs::FS_ESCLUDI_DIRIGENTI, "S");
        f.setTesto(fs::FS_TIPO_FONDO, "11");
        f.setTesto(fs::FS_CODICE_DM10, dichiarazione);
        f.setIntero(fs::FS_MESE, 1);
        f.setIntero(fs::FS_ANNO, annoAliquote);
        f.setDec(fs::FS_ALIQUOTA, dec(totale));
        f.setDec(fs::FS_ALIQUOTA_DIP, dec(dipendente));
        f.setIntero(fs::FS_MESE_REGOLARIZZAZIONE, meseRegolarizzazione);
        f.setIntero(fs::FS_ANNO_REGOLARIZZAZIONE, annoRegolarizzazione);
        fondi_.push_back(f);
        scriviFondi();
    }
    void scriviFondi() {
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/fonsol").c_str());
        testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
        for (const pds::Record& f : fondi_)
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
    }
    // The company's list of a year ('F', or 'I' for an INPS position): the month flags and the
    // fund code of each month; the lists written before go unless `aggiunto`.
    void elenco(int anno, const char* mesi, std::vector<int> codici = {}, char tipo = 'F',
                int posizione = 0, bool aggiunto = false) {
        namespace fb = pds::fonsolbs;
        if (!aggiunto) {
            isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/fonsolbs").c_str());
            testing::creaArchivio("fonsolbs", "/usr/pag/base/fonsolbs");
        }
        pds::Record e(fb::tracciato);
        pds::setLettera(e.dati(), fb::FB_TIPO, tipo);
        e.setIntero(fb::FB_POSIZIONE_INPS, posizione);
        e.setIntero(fb::FB_DITTA, 1);
        e.setIntero(fb::FB_ANNO, anno);
        e.setTesto(fb::FB_MESI, mesi);
        for (std::size_t m = 0; m < codici.size(); ++m)
            pds::setIntero(e.dati(), fb::FB_CODICE_FONDO_MESE, codici[m], static_cast<int>(m));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsolbs", e.immagine()), 0);
    }
    // A stored base payslip of the month, dated its last day (or the last day of `meseData`, the
    // month the pay is for, when it is paid in a later month).
    void bustaMese(int dipendente, int anno, int mese, const char* imponibile,
                   int posizione = 0, int meseData = 0) {
        pds::Record r(bu::tracciato);
        r.setTesto(bu::BU_TIPO, "B");
        r.setIntero(bu::BU_ANNO, anno);
        r.setIntero(bu::BU_DIPENDENTE, dipendente);
        r.setIntero(bu::BU_MESE, mese);
        pds::setLettera(r.dati(), bu::BU_GENERE, 'B');
        r.setIntero(bu::BU_NUMERO, 0);
        r.setIntero(bu::BU_QUALIFICA, QUALIFICA);
        pds::setLettera(r.dati(), bu::BU_CATEGORIA, 'I');
        r.setDec(bu::BU_IMPONIBILE_CONTRIBUTI, dec(imponibile));
        r.setIntero(bu::BU_POSIZIONE_INPS, posizione);
        const int m = meseData != 0 ? meseData : mese;
        pds::setData(r.dati(), bu::BU_DATA,
                     core::numeroGiorno(m == 12 ? anno + 1 : anno, m % 12 + 1, 1) - 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", r.immagine()), 0);
    }
    // The payslip's detail records of a kind, in order.
    std::vector<std::vector<char>> dettagli(char tipo) {
        std::vector<std::vector<char>> letti;
        std::vector<char> r(bus_confs::LUNGHEZZA, '\0');
        int handle = -1;
        while (fnLeggiRecordBusConfsSuccessivo("/usr/pag/0001/busconfs", ctx_.busta(), tipo,
                                               &handle, r.data()) == 1)
            letti.push_back(r);
        if (handle >= 0) isam::isamcl(handle);
        return letti;
    }
    // The months of the detail records, with their total and employee amounts.
    std::string mesiDettagli(char tipo) {
        namespace bf = pds::busconfs;
        std::string s;
        for (const std::vector<char>& r : dettagli(tipo))
            s += std::to_string(pds::intero(r.data(), bf::BF_MESE_BASE)) + ":" +
                 importo(r.data(), bf::BF_IMPORTO_SECONDO) + "/" +
                 importo(r.data(), bf::BF_IMPORTO_TERZO) + " ";
        return s;
    }
    // One calculation of the step, from the payslip's own withholding.
    void calcola() {
        pds::setDec(ctx_.busta(), bu::BU_RITENUTE_INPS, dec("197.59"));
        testing::PromptScriptato prompt;
        EXPECT_EQ(sbImponibileFondoSolidarietaRapporti(ctx_.get()), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    bool inLog(int campo, const std::string& testo) {
        auto* area = core::risolviHandle<calclog::AreaLavoroLog>(
            fnLogCalcoliContesto(ctx_.get()).areaLavoro);
        if (area == nullptr) return false;
        for (const auto& r : area->righe())
            if (r.sezione == campo && r.testo.find(testo) != std::string::npos) return true;
        return false;
    }

    std::vector<pds::Record> fondi_;
};

// January to March 2024 at 2,150.00 a month under the payslip's fund: 6,450.00, 3 x 10.75 = 32.25
// and 3 x 3.58 = 10.74 (each month rounded: 2,150.00 x 0.1667 % = 3.58405), withheld on top of
// 197.59. A month left out of the list, or a payslip with no base, counts for nothing and leaves
// no detail record; a month under fund 10021 goes to the other base at 0.80 % (17.20) and
// 0.2667 % (5.73, withheld), one under a code the fund table does not know to the other base
// alone. A second calculation gives the same figures and records, and figures of an earlier one
// do not stay behind.
TEST_F(FondoSuiMesi, BaseDeiMesiDellaLista) {
    struct Caso {
        const char* perche;
        const char* mesi;
        std::vector<int> codici;
        const char* febbraio;  // the February payslip's base
        const char* imponibileA;
        const char* totaleA;
        const char* dipendenteA;
        const char* imponibileB;
        const char* totaleB;
        const char* dipendenteB;
        const char* ritenute;
        std::string dettagliA;
        std::string dettagliB;
    } casi[] = {
        {"three months", "SSS         ", {}, "2150", "6450.00", "32.25", "10.74", "0.00", "0.00",
         "0.00", "208.33", "1:10.75/3.58 2:10.75/3.58 3:10.75/3.58 ", ""},
        {"February not listed", "S S         ", {}, "2150", "4300.00", "21.50", "7.16", "0.00",
         "0.00", "0.00", "204.75", "1:10.75/3.58 3:10.75/3.58 ", ""},
        {"February without base", "SSS         ", {}, "0", "4300.00", "21.50", "7.16", "0.00",
         "0.00", "0.00", "204.75", "1:10.75/3.58 3:10.75/3.58 ", ""},
        {"February under fund 10021", "SSS         ", {0, 10021, 0}, "2150", "4300.00", "21.50",
         "7.16", "2150.00", "17.20", "5.73", "210.48", "1:10.75/3.58 3:10.75/3.58 ",
         "2:17.20/5.73 "},
        {"February under an unknown code", "SSS         ", {0, 10099, 0}, "2150", "4300.00",
         "21.50", "7.16", "2150.00", "0.00", "0.00", "204.75", "1:10.75/3.58 3:10.75/3.58 ", ""},
        {"no month listed", "            ", {}, "2150", "0.00", "0.00", "0.00", "0.00", "0.00",
         "0.00", "197.59", "", ""},
    };
    char* nc = ctx_->datiNuovoConguaglio;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        bustaMese(12, 2024, 1, "2150");
        bustaMese(12, 2024, 2, c.febbraio);
        bustaMese(12, 2024, 3, "2150");
        elenco(2024, c.mesi, c.codici);
        for (const pds::Campo* f :
             {&ab::AB_NC_IMPORTO_FONDO_MESI, &ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE,
              &ab::AB_NC_IMPORTO_ALTRO_FONDO_MESI, &ab::AB_NC_IMPORTO_ALTRO_FONDO_MESI_LAVORATORE})
            pds::setDec(nc, *f, dec("99"));
        for (int volta = 0; volta < 2; ++volta) {
            calcola();
            EXPECT_EQ(importo(nc, ab::AB_NC_IMPONIBILE_FONDO_MESI), c.imponibileA);
            EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_MESI), c.totaleA);
            EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE), c.dipendenteA);
            EXPECT_EQ(importo(nc, ab::AB_NC_IMPONIBILE_ALTRO_FONDO_MESI), c.imponibileB);
            EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_ALTRO_FONDO_MESI), c.totaleB);
            EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_ALTRO_FONDO_MESI_LAVORATORE), c.dipendenteB);
            EXPECT_EQ(importo(ctx_.busta(), bu::BU_RITENUTE_INPS), c.ritenute);
            EXPECT_EQ(mesiDettagli('A'), c.dettagliA);
            EXPECT_EQ(mesiDettagli('B'), c.dettagliB);
        }
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/0001/buste").c_str());
    }
}

// The detail record of a month: the payslip's key with the next sequence number, the payslip
// counted, its base, the rates, the amounts, the fund applied and its declaration code.
TEST_F(FondoSuiMesi, DettaglioDelMese) {
    namespace bf = pds::busconfs;
    bustaMese(12, 2024, 1, "2150");
    bustaMese(12, 2024, 2, "2150");
    elenco(2024, "SS          ", {0, 10021});
    calcola();
    const std::vector<std::vector<char>> a = dettagli('A'), b = dettagli('B');
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    struct Atteso {
        const char* r;
        char tipo;
        int mese;
        const char* aliquota;
        const char* aliquotaDipendente;
        int codice;
        const char* dichiarazione;
    } attesi[] = {{a[0].data(), 'A', 1, "0.5000", "0.1667", 10020, "M029"},
                  {b[0].data(), 'B', 2, "0.8000", "0.2667", 10021, "M030"}};
    for (const Atteso& x : attesi) {
        SCOPED_TRACE(x.tipo);
        EXPECT_EQ(pds::lettera(x.r, bf::BF_TIPO), x.tipo);
        EXPECT_EQ(pds::intero(x.r, bf::BF_ANNO), 2024);
        EXPECT_EQ(pds::intero(x.r, bf::BF_DIPENDENTE), 12);
        EXPECT_EQ(pds::intero(x.r, bf::BF_MESE), 3);
        EXPECT_EQ(pds::lettera(x.r, bf::BF_GENERE), 'B');
        EXPECT_EQ(pds::intero(x.r, bf::BF_PROGRESSIVO), 1);
        EXPECT_EQ(pds::intero(x.r, bf::BF_ANNO_BASE), 2024);
        EXPECT_EQ(pds::intero(x.r, bf::BF_MESE_BASE), x.mese);
        EXPECT_EQ(pds::lettera(x.r, bf::BF_GENERE_BASE), 'B');
        EXPECT_EQ(pds::intero(x.r, bf::BF_NUMERO_BASE), 0);
        EXPECT_EQ(importo(x.r, bf::BF_IMPORTO_PRIMO), "2150.00");
        EXPECT_EQ(pds::dec(x.r, bf::BF_ALIQUOTA_TOTALE).testo(4), x.aliquota);
        EXPECT_EQ(pds::dec(x.r, bf::BF_ALIQUOTA_DIPENDENTE).testo(4), x.aliquotaDipendente);
        EXPECT_EQ(pds::intero(x.r, bf::BF_CODICE_FONDO), x.codice);
        EXPECT_EQ(pds::testo(x.r, bf::BF_56), x.dichiarazione);
    }
}

// The person's earlier relation of the year (employee 7, same fiscal code, left in January)
// adds its January payslip to the two February and March payslips of the current one:
// 4,300.00 + 2,150.00 = 6,450.00, 21.50 + 10.75 = 32.25, 7.16 + 3.58 = 10.74; the log names the
// earlier relation by its number. A relation of another person, or one still open, adds nothing.
TEST_F(FondoSuiMesi, RapportoPrecedenteDellaStessaPersona) {
    sbImpostaLogCalcoliBinding(ctx_.get());
    calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
    auto dipendente = [](int numero, const char* codiceFiscale, char stato, int anno, int mese) {
        pds::Record d(dip::tracciato);
        d.setTesto(dip::DIP_TIPO, "A");
        d.setIntero(dip::DIP_ANNO, 2024);
        d.setIntero(dip::DIP_NUMERO, numero);
        d.setTesto(dip::DIP_CODICE_LAVORATORE, codiceFiscale);
        pds::setLettera(d.dati(), dip::DIP_CLASSE_LAVORATORE, stato);
        d.setData(dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(anno, mese, 1));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", d.immagine()), 0);
    };
    dipendente(12, "RSSMRA80A01H501U", '1', 2024, 2);
    dipendente(7, "RSSMRA80A01H501U", '3', 2023, 3);
    dipendente(9, "VRDLGU85M41F205T", '3', 2023, 3);
    dipendente(5, "RSSMRA80A01H501U", '1', 2023, 3);
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2024, 2, 1));
    bustaMese(7, 2024, 1, "2150");
    bustaMese(9, 2024, 1, "1800");
    bustaMese(5, 2024, 1, "1600");
    bustaMese(12, 2024, 2, "2150");
    bustaMese(12, 2024, 3, "2150");
    elenco(2024, "SSS         ");
    calcola();
    char* nc = ctx_->datiNuovoConguaglio;
    EXPECT_EQ(importo(nc, ab::AB_NC_IMPONIBILE_FONDO_MESI), "6450.00");
    EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_MESI), "32.25");
    EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE), "10.74");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_RITENUTE_INPS), "208.33");
    EXPECT_EQ(mesiDettagli('A'), "2:10.75/3.58 3:10.75/3.58 1:10.75/3.58 ");
    EXPECT_TRUE(inLog(95, "Imponibile INPS attuale rapporto di lavoro"));
    EXPECT_TRUE(inLog(95, "Imponibile INPS precedente rapporto di lavoro con codice 0007"));
    EXPECT_TRUE(inLog(95, "Busta Anno 2024 Mese Gennaio  tipo B 0"));
    EXPECT_FALSE(inLog(95, "codice 0009"));
    EXPECT_FALSE(inLog(95, "codice 0005"));
}

// A September 2022 payslip of a fund declared "L029" and settled in September 2022 counts the
// fund's own months (July to September 2022 at 2,000.00, 0.15 % and 0.05 % in 2022: 6,000.00,
// 9.00, 3.00), not the company's list of that year (September alone).
TEST_F(FondoSuiMesi, Settembre2022MesiDelFondo) {
    namespace fs = pds::fonsol;
    fondi_.clear();
    fondo(10020, "FIS-F.do Integraz.Salariale fino a 5 dip", "L029", "0.15", "0.05", 9, 2022,
          2022);
    fondi_.back().setIntero(fs::FS_ANNI_MESI, 2022);
    fondi_.back().setTesto(fs::FS_MESI, "      SSS   ");
    scriviFondi();
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_ANNO, 2022);
    pds::setIntero(b, bu::BU_MESE, 9);
    pds::setData(b, bu::BU_DATA, core::numeroGiorno(2022, 9, 30));
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, 2022);
    for (int mese : {7, 8, 9}) bustaMese(12, 2022, mese, "2000");
    elenco(2022, "        S   ");
    calcola();
    char* nc = ctx_->datiNuovoConguaglio;
    EXPECT_EQ(importo(nc, ab::AB_NC_IMPONIBILE_FONDO_MESI), "6000.00");
    EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_MESI), "9.00");
    EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE), "3.00");
    EXPECT_EQ(mesiDettagli('A'), "7:3.00/1.00 8:3.00/1.00 9:3.00/1.00 ");
}

// Which list counts, for a payslip of INPS position 2 with payslips of 2,150.00 in January
// (position 2), February (position 3) and March (position 2): the position's own list, of its
// payslips only (4,300.00), before the company's; the company's list, of every payslip
// (6,450.00), for a position without a fund group or of the company's fund group; for a position
// of another group the fund's own months (January alone: 2,150.00).
TEST_F(FondoSuiMesi, ElencoDellaPosizioneODellaDitta) {
    namespace fs = pds::fonsol;
    struct Caso {
        const char* perche;
        bool elencoPosizione;
        int gruppo;
        const char* imponibile;
    } casi[] = {
        {"list of the position", true, 0, "4300.00"},
        {"company list, no group", false, 0, "6450.00"},
        {"company list, the company's group", false, 10020, "6450.00"},
        {"company list, another group", false, 10030, "2150.00"},
    };
    fondi_.front().setIntero(fs::FS_ANNI_MESI, 2024);
    fondi_.front().setTesto(fs::FS_MESI, "S           ");
    scriviFondi();
    pds::setIntero(ctx_.busta(), bu::BU_POSIZIONE_INPS, 2);
    bustaMese(12, 2024, 1, "2150", 2);
    bustaMese(12, 2024, 2, "2150", 3);
    bustaMese(12, 2024, 3, "2150", 2);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/inps").c_str());
        testing::creaArchivio("inps", "/usr/pag/base/inps");
        pds::Record p(pds::inps::tracciato);
        p.setTesto(pds::inps::IN_TIPO, "A");
        p.setIntero(pds::inps::IN_DITTA, 1);
        p.setIntero(pds::inps::IN_NUMERO, 2);
        p.setIntero(pds::inps::IN_GRUPPO_FONDO, c.gruppo);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/inps", p.immagine()), 0);
        elenco(2024, "SSS         ");
        if (c.elencoPosizione) elenco(2024, "SSS         ", {}, 'I', 2, true);
        calcola();
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPONIBILE_FONDO_MESI),
                  c.imponibile);
    }
}

// A numeric-sheet record of February (1,000.00 at 437) counts with the January payslip of
// 2,150.00: 3,150.00, 10.75 + 5.00 = 15.75 and 3.58 + 1.67 = 5.25. It is left out for a
// manager's qualification, and, where the fund counts only open-ended employees, when it marks a
// fixed-term one.
TEST_F(FondoSuiMesi, SchedaNumericaEdEsclusi) {
    namespace fs = pds::fonsol;
    pds::Record dirigente(pds::tabqu::tracciato);
    dirigente.setTesto(pds::tabqu::TQ_TIPO, "2");
    dirigente.setIntero(pds::tabqu::TQ_CODICE, QUALIFICA + 1);
    dirigente.setTesto(pds::tabqu::TQ_DESCRIZIONE, "DIRIGENTE");
    dirigente.setTesto(pds::tabqu::TQ_70, "D1");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", dirigente.immagine()), 0);
    struct Caso {
        const char* perche;
        int qualifica;
        char determinato;  // 1573 of the sheet
        const char* soloIndeterminati;
        const char* imponibile;
        const char* totale;
        const char* dipendente;
    } casi[] = {
        {"counted", QUALIFICA, ' ', " ", "3150.00", "15.75", "5.25"},
        {"fixed-term, fund of all employees", QUALIFICA, 'S', " ", "3150.00", "15.75", "5.25"},
        {"fixed-term, fund of open-ended ones", QUALIFICA, 'S', "S", "2150.00", "10.75", "3.58"},
        {"manager", QUALIFICA + 1, ' ', " ", "2150.00", "10.75", "3.58"},
    };
    elenco(2024, "SS          ");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/0001/buste").c_str());
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        bustaMese(12, 2024, 1, "2150");
        pds::Record s(bu::tracciato);
        s.setTesto(bu::BU_TIPO, "B");
        s.setIntero(bu::BU_ANNO, 2024);
        s.setIntero(bu::BU_DIPENDENTE, 12);
        s.setIntero(bu::BU_MESE, 2);
        pds::setLettera(s.dati(), bu::BU_GENERE, 'C');
        s.setIntero(bu::BU_NUMERO, 1);
        s.setDec(bu::BU_IMPORTO_CESSAZIONE, dec("1000"));
        s.setIntero(bu::BU_QUALIFICA_CIL, c.qualifica);
        s.setData(bu::BU_DATA_CIL, core::numeroGiorno(2024, 2, 29));
        pds::setLettera(s.dati(), bu::BU_SGRAVIO_L, c.determinato);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", s.immagine()), 0);
        fondi_.front().setTesto(fs::FS_SOLO_INDETERMINATO, c.soloIndeterminati);
        scriviFondi();
        calcola();
        char* nc = ctx_->datiNuovoConguaglio;
        EXPECT_EQ(importo(nc, ab::AB_NC_IMPONIBILE_FONDO_MESI), c.imponibile);
        EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_MESI), c.totale);
        EXPECT_EQ(importo(nc, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE), c.dipendente);
    }
}

// The rates of a month by the fund's class, on a January 2024 payslip of 2,000.00: the FIS
// above 15 workers still at its old 0.65 % and 0.22 % pays only what the new 0.80 % and
// 0.2667 % add (0.15 %, 0.0467 %: 3.00 and 0.93), that of 5 to 15 workers at 0.45 % and 0.15 %
// likewise (0.35 %, 0.1167 %: 7.00 and 2.33); a FIS fund already at the new rates keeps them, and
// one whose first set is empty takes its second (0.50 %, 0.1667 %: 10.00 and 3.33).
TEST_F(FondoSuiMesi, AliquoteDelMesePerClasseDelFondo) {
    namespace fs = pds::fonsol;
    struct Caso {
        int codice;
        const char* descrizione;
        const char* dichiarazione;
        const char* prima;
        const char* primaDipendente;
        const char* seconda;
        const char* secondaDipendente;
        const char* totale;
        const char* dipendente;
    } casi[] = {
        {10004, "FIS-F.do Integraz.Salariale +15 dip.", "M031", "0.65", "0.22", "0.80", "0.2667",
         "3.00", "0.93"},
        {10004, "FIS-F.do Integraz.Salariale +15 dip.", "M031", "0.80", "0.2667", "0.80", "0.2667",
         "16.00", "5.33"},
        {10007, "FIS-F.do Integraz.Salariale +5 a 15 dip.", "M030", "0.45", "0.15", "0.80",
         "0.2667", "7.00", "2.33"},
        {10022, "FIS-F.do Integraz.Salariale fino a 5 dip", "M029", "0", "0", "0.50", "0.1667",
         "10.00", "3.33"},
    };
    bustaMese(12, 2024, 1, "2000");
    elenco(2024, "S           ");
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.codice) + " " + c.prima);
        fondi_.clear();
        fondo(c.codice, c.descrizione, c.dichiarazione, c.prima, c.primaDipendente, 3, 2024);
        fondi_.back().setIntero(fs::FS_MESE_2, 1);
        fondi_.back().setIntero(fs::FS_ANNO_2, 2025);
        fondi_.back().setDec(fs::FS_ALIQUOTA_2, dec(c.seconda));
        fondi_.back().setDec(fs::FS_ALIQUOTA_DIP_2, dec(c.secondaDipendente));
        scriviFondi();
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA, c.codice);
        calcola();
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_MESI), c.totale);
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE),
                  c.dipendente);
    }
}

// The fund of the company's band, for the company of fund 10020 choosing by workforce (bands of
// up to 5, 5 to 15 and above 15 workers: 10040, 10021, 10004), on one stored payslip of
// 2,000.00. With 60 workers and the early reduction chosen, a month of the first half of 2022
// goes at the reduced FIS rate 0.80 % - 0.56 % = 0.24 % (employee 0.08 %: 4.80 and 1.60) under the
// declaration code "M033"; one of July 2022 at the full 0.80 % and 0.2667 % (16.00 and 5.33) under
// the fund's own "M031". A first-half month the payslip already charged at its own fund rate keeps
// its detail record, without amounts. With 4 workers in 2024 the band's fund declared "M045" takes
// its second rates, 0.80 % and 0.2667 %, over its first 0.50 % and 0.1667 % (16.00 and 5.33).
// The band is that of the workforce before the month the payslip is of: March 2022 paid for
// February, with 3 full-time workers registered in February alone, is in the band of up to 5
// (the fund declared "M045", at 16.00 and 5.33), not in that of the 60 workers of the company
// record that the months before February would give.
TEST_F(FondoSuiMesi, FondoDellaFasciaNel2022EDichiarazioneM045) {
    namespace fs = pds::fonsol;
    namespace bf = pds::busconfs;
    // The company's INPS positions: the workforce is counted over them.
    testing::creaArchivio("inps", "/usr/pag/base/inps");
    testing::creaArchivio("fosoltip", "/usr/pag/base/fosoltip");
    pds::Record tipo(pds::fosoltip::tracciato);
    tipo.setTesto(pds::fosoltip::FT_TIPO, "A");
    tipo.setTesto(pds::fosoltip::FT_CODICE, "11");
    tipo.setDec(pds::fosoltip::FT_FASCIA0_A, dec("5"));
    tipo.setIntero(pds::fosoltip::FT_FASCIA0_FONDO, 10040);
    tipo.setDec(pds::fosoltip::FT_FASCIA1_DA, dec("5.01"));
    tipo.setDec(pds::fosoltip::FT_FASCIA1_A, dec("15"));
    tipo.setIntero(pds::fosoltip::FT_FASCIA1_FONDO, 10021);
    tipo.setDec(pds::fosoltip::FT_FASCIA2_DA, dec("15.01"));
    tipo.setIntero(pds::fosoltip::FT_FASCIA2_FONDO, 10004);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fosoltip", tipo.immagine()), 0);
    fondi_.front().setTesto(fs::FS_FORZA_AZIENDALE, "S");
    fondo(10004, "FIS-F.do Integraz.Salariale +15 dip.", "M031", "0.80", "0.2667", 0, 0, 2022);
    fondo(10040, "FIS-F.do Integraz.Salariale fino a 5 dip", "M045", "0.50", "0.1667", 0, 0, 2024);
    fondi_.back().setIntero(fs::FS_MESE_2, 1);
    fondi_.back().setIntero(fs::FS_ANNO_2, 2025);
    fondi_.back().setDec(fs::FS_ALIQUOTA_2, dec("0.80"));
    fondi_.back().setDec(fs::FS_ALIQUOTA_DIP_2, dec("0.2667"));
    scriviFondi();
    struct Caso {
        const char* perche;
        const char* forza;
        int anno;
        int mese;
        int meseData;               // the month the counted payslip's pay is for (0: its own)
        const char* aliquotaBusta;  // the fund rate the counted payslip charged itself
        const char* totale;
        const char* dipendente;
        std::string dettaglio;
        int codice;
        const char* dichiarazione;
    } casi[] = {
        {"February 2022, above 50", "60", 2022, 2, 0, "0", "4.80", "1.60", "2:4.80/1.60 ", 10004,
         "M033"},
        {"July 2022, above 50", "60", 2022, 7, 0, "0", "16.00", "5.33", "7:16.00/5.33 ", 10004,
         "M031"},
        {"February 2022 already charged", "60", 2022, 2, 0, "0.24", "4.80", "1.60",
         "2:0.00/0.00 ", 10004, "M033"},
        {"January 2024, up to 5", "4", 2024, 1, 0, "0", "16.00", "5.33", "1:16.00/5.33 ", 10040,
         "M045"},
        {"March 2022 paid for February", "60", 2022, 3, 2, "0", "16.00", "5.33", "3:16.00/5.33 ",
         10040, "M045"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        for (const char* a : {"/usr/pag/base/ditte", "/usr/pag/0001/buste"})
            isam::rilasciaArchivio(env::percorsoReale(a).c_str());
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record ditta(pds::ditte::tracciato);
        ditta.setTesto(pds::ditte::DT_TIPO, "A");
        ditta.setIntero(pds::ditte::DT_DITTA, 1);
        ditta.setTesto(pds::ditte::DT_RIDUZIONE_FIS, "S");
        ditta.setDec(pds::ditte::DT_SOGLIA_PREDEFINITA, dec(c.forza));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", ditta.immagine()), 0);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        bustaMese(12, c.anno, c.mese, "2000", 0, c.meseData);
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/0001/busdimd").c_str());
        testing::creaArchivio("busdimd", "/usr/pag/0001/busdimd");
        for (int lavoratore = 1; c.meseData != 0 && lavoratore <= 3; ++lavoratore) {
            pds::Record r(pds::busdimd::tracciato);
            r.setTesto(pds::busdimd::BD_TIPO, "A");
            r.setIntero(pds::busdimd::BD_ANNO, c.anno);
            r.setIntero(pds::busdimd::BD_MESE, c.meseData);
            r.setIntero(pds::busdimd::BD_DIPENDENTE, 20 + lavoratore);
            r.setTesto(pds::busdimd::BD_GENERE, "F");
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/busdimd", r.immagine()), 0);
        }
        pds::Record contata(bu::tracciato);
        contata.setTesto(bu::BU_TIPO, "B");
        contata.setIntero(bu::BU_ANNO, c.anno);
        contata.setIntero(bu::BU_DIPENDENTE, 12);
        contata.setIntero(bu::BU_MESE, c.mese);
        pds::setLettera(contata.dati(), bu::BU_GENERE, 'B');
        std::vector<char> nc(2048, '\0');
        pds::setDec(nc.data(), ab::AB_NC_ALIQUOTA, dec(c.aliquotaBusta));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(contata.dati(), nc.data(),
                                                                   labor::files::MODO_SCRIVI, 1),
                  0);
        std::string mesi(12, ' ');
        mesi[static_cast<std::size_t>(c.mese - 1)] = 'S';
        elenco(c.anno, mesi.c_str());
        calcola();
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPONIBILE_FONDO_MESI), "2000.00");
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_MESI), c.totale);
        EXPECT_EQ(importo(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE),
                  c.dipendente);
        EXPECT_EQ(mesiDettagli('A'), c.dettaglio);
        const std::vector<std::vector<char>> a = dettagli('A');
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(importo(a[0].data(), bf::BF_IMPORTO_PRIMO), "2000.00");
        EXPECT_EQ(pds::intero(a[0].data(), bf::BF_CODICE_FONDO), c.codice);
        EXPECT_EQ(pds::testo(a[0].data(), bf::BF_56), c.dichiarazione);
    }
}

// The category test of the fund: only open-ended employees count, except the contribution types
// of intermittent and special schemes; an employee of type '5' counts whatever the type.
TEST(FondoSolidarietaCategoria, QualificaEsclusa) {
    namespace ab = pds::abuste;
    struct Caso {
        char categoria;
        const char* tipoContribuzione;
        char tipoLavoratore;
        int atteso;
    } casi[] = {{'I', "  ", ' ', 0}, {'D', "  ", ' ', 1}, {'I', "H0", ' ', 1},
                {'I', "88", '5', 1}, {'I', "53", ' ', 1}, {'I', "B1", '5', 0},
                {'I', "B1", ' ', 1}, {'I', "D2", ' ', 1}, {'I', "10", ' ', 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.categoria) + c.tipoContribuzione + c.tipoLavoratore);
        std::vector<char> nc(2048, '\0');
        pds::setTesto(nc.data(), ab::AB_TIPO_CONTRIBUZIONE, c.tipoContribuzione);
        pds::setLettera(nc.data(), ab::AB_TIPO_LAVORATORE, c.tipoLavoratore);
        EXPECT_EQ(fnQualificaEsclusaFondoSolidarieta(c.categoria, nc.data()), c.atteso);
    }
}

}  // namespace
}  // namespace kal::payslip
