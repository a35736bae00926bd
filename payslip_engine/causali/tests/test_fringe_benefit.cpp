// Fringe benefits against the yearly exemption limit: the limit of each year, the ordinary
// payslip that taxes its benefit rows once the year passes the limit, and the year-end payslip
// that writes the give-back or the taxing adjustment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/fringe_benefit.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
using testing::dec;

// Employee number shared by the payslip, the master and the archive records written below, so that
// what a test stores belongs to the payslip being worked out.
constexpr int DIPENDENTE = 12;
// Written alike into the current payslip, the master and the earlier payslips, so they all carry
// one hire date. A test that gives a different date to one of them describes another situation.
const int32_t ASSUNZIONE = core::numeroGiorno(2019, 9, 2);

// Fixture with a temporary data root, a payslip context and the pay items the rules look up. SetUp
// leaves the employee's archives empty. A test then picks the month with anno, stores the yearly
// records, limits and earlier payslips it needs, fills the grid rows and calls the function under
// test.
class FringeBenefit : public ::testing::Test {
  protected:
    void SetUp() override {
        // This setting is global and outlives the fixture, as does the current folder set on the
        // next line. TearDown puts both back, otherwise later tests in the same process would
        // inherit them.
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // These start with no records, so a benefit counts only if a test writes it. The dipprec
        // archive is left out here; the test on the previous employment creates it.
        for (const char* a : {"buste", "cbuste", "dip", "dipa", "dipf", "detrfam"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("detraz", "/usr/base/detraz");
        // Each definition ties an item code to a customisation and a sign. FRBECO appears twice,
        // 702 with '+' and 703 with '-', so a lookup by customisation alone cannot tell taxing
        // from its opposite.
        prova::scriviDefinizioni(
            {prova::definizione(1, "PAGBAS", '+', 'M'), prova::definizione(700, "FRIBEN", '+', 'M'),
             prova::definizione(701, "COMNAT", '+', 'M'),
             prova::definizione(702, "FRBECO", '+', 'M'),
             prova::definizione(703, "FRBECO", '-', 'M'),
             prova::definizione(704, "FRBEAZ", '+', 'M'),
             prova::definizione(CAUSALE_RESTITUZIONE_BENEFIT, "RESBEN", '-', 'M')});
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        // The context only points at this buffer, which the fixture owns. Tests read the payslip's
        // benefit totals straight from sbuste_ after the call.
        ctx_->datiSBuste = sbuste_.data();
        // Starting value of the notice state. The test that passes the limit expects to find it at
        // 2 after the notice.
        ctx_->preparazioneCausali.avvisoBenefit = 1;
        anno(2024, 3);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The payslip of that month, with the employee's master, numeric card and supplementary data
    // of the year.
    void anno(int a, int mese) {
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, a);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        pds::setData(ctx_.busta(), bu::BU_DATA_ASSUNZIONE, ASSUNZIONE);
        char* m = ctx_->anagraficaDipendente;
        // The master is emptied before it is filled, so a second call for another year leaves
        // nothing of the first. The call changes only the context in memory and writes no archive
        // record.
        pds::recordVuoto(dip::tracciato, m);
        pds::setLettera(m, dip::DIP_TIPO, 'A');
        pds::setIntero(m, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(m, dip::DIP_ANNO, a);
        pds::setData(m, dip::DIP_DATA_ASSUNZIONE, ASSUNZIONE);
    }
    // Stores the year's 'N' card in dip and the 'A' record in dipa. The amounts are zero unless
    // tassatiEsterni is given, so the totals a test expects come from the grid and the earlier
    // payslips alone.
    void schedaESupplementari(int a, const char* tassatiEsterni = "0") {
        pds::Record n(dip::tracciato);
        n.setTesto(dip::DIP_TIPO, "N");
        n.setIntero(dip::DIP_NUMERO, DIPENDENTE);
        n.setIntero(dip::DIP_ANNO, a);
        pds::setDec(n.dati(), dip::DIP_N_BENEFIT_TASSATI, dec(tassatiEsterni));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);
        pds::Record d(pds::dipa::tracciato);
        d.setTesto(pds::dipa::DA_TIPO, "A");
        d.setIntero(pds::dipa::DA_NUMERO, DIPENDENTE);
        d.setIntero(pds::dipa::DA_ANNO, a);
        pds::setDec(d.dati(), pds::dipa::DA_BENEFIT_ESENTI_ESTERNI, core::Dec{});
        pds::setDec(d.dati(), pds::dipa::DA_BENEFIT_REGOLATI, core::Dec{});
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", d.immagine()), 0);
    }
    // The 2024 limits of the deduction table: 1,000.00, and 2,000.00 with dependent children.
    void tabellaLimiti(int a) {
        pds::Record t(pds::detraz::tracciato);
        t.setTesto(pds::detraz::DZ_TIPO, "O");
        t.setIntero(pds::detraz::DZ_ANNO, a);
        pds::setDec(t.dati(), pds::detraz::DZ_LIMITE_BENEFIT, dec("1000.00"));
        pds::setDec(t.dati(), pds::detraz::DZ_LIMITE_BENEFIT_FIGLI, dec("2000.00"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    }
    // An earlier base payslip of the year with one item.
    void bustaPrecedente(int a, int mese, int codice, const char* importo) {
        // The payslip needs two records that agree on year, employee, month and kind 'B': the
        // heading in buste and the item row in cbuste. The item goes into the first slot, index 0,
        // of the repeated code and amount fields.
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, a);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        pds::setData(b.dati(), bu::BU_DATA_ASSUNZIONE, ASSUNZIONE);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record v(cb::tracciato);
        v.setTesto(cb::CB_TIPO, "C");
        v.setIntero(cb::CB_ANNO, a);
        v.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
        v.setIntero(cb::CB_MESE, mese);
        v.setTesto(cb::CB_GENERE, "B");
        pds::setIntero(v.dati(), cb::CB_CODICE, codice, 0);
        pds::setDec(v.dati(), cb::CB_IMPORTO, dec(importo), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", v.immagine()), 0);
    }
    // Calling it again for the same row replaces the amount, which a test uses to bring the
    // payslip back within the limit.
    void rigaBenefit(int n, int codice, const char* personalizzazione, const char* importo) {
        prova::riga(ctx_.get(), n, 'C', codice, personalizzazione);
        pds::setDec(ctx_->righeCausali[n], f::RCB_IMPORTO, dec(importo));
    }
    // The limit comes back as a 7-byte decimal. It is turned into text with two decimals, so the
    // cases compare strings such as "258.23".
    std::string limite() {
        char l[7];
        fnLimiteEsenzioneFringeBenefit(ctx_.get(), l);
        return core::Dec::carica(l, 7).testo(2);
    }
    // Declared first, so the temporary root exists before the other members are built and is
    // removed after they are destroyed.
    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(2048, 0);
};

// Only 2024 has a table row, so the amounts of 2019 to 2023 must come out without one. For 2024
// the F data choice wins over the family: '3' gives 1,000.00 despite a child and '2' gives
// 2,000.00 without one. With no F data the dependent child decides.
TEST_F(FringeBenefit, LimiteDellAnno) {
    tabellaLimiti(2024);
    struct Caso {
        int anno;
        char sceltaF;  // 0: no F data
        bool figlio;
        const char* atteso;
    } casi[] = {
        {2019, 0, false, "258.23"},    {2021, 0, false, "516.46"},   {2022, 0, false, "3000.00"},
        {2023, 0, false, "258.23"},    {2024, '3', true, "1000.00"}, {2024, '2', false, "2000.00"},
        {2024, ' ', false, "1000.00"}, {2024, 0, true, "2000.00"},
    };
    for (const Caso& c : casi) {
        // Both archives are created anew for each case. Four cases share the year 2024, and a
        // choice or child left from one would decide the next.
        testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
        testing::creaArchivio("detrfam", "/usr/pag/0001/detrfam");
        if (c.sceltaF != 0) {
            pds::Record d(pds::dipf::tracciato);
            d.setTesto(pds::dipf::DF_TIPO, "A");
            d.setIntero(pds::dipf::DF_NUMERO, DIPENDENTE);
            d.setIntero(pds::dipf::DF_ANNO, c.anno);
            pds::setLettera(d.dati(), pds::dipf::DF_LIMITE_BENEFIT, c.sceltaF);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipf", d.immagine()), 0);
        }
        if (c.figlio) {
            namespace df = pds::detrfam;
            pds::Record m(df::tracciato);
            m.setTesto(df::DF_TIPO, "A");
            m.setIntero(df::DF_ANNO, c.anno);
            m.setIntero(df::DF_DIPENDENTE, DIPENDENTE);
            pds::setLettera(m.dati(), df::DF_PARENTELA, 'F');
            // Months count from 0, so index 2 is March, the month of the payslip. A child
            // dependent in that single month is enough for the 2,000.00 limit.
            for (int k = 0; k < df::DF_MESI.ripetizioni; ++k)
                pds::setLettera(m.dati(), df::DF_MESI, k == 2 ? 'S' : 'N', k);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/detrfam", m.immagine()), 0);
        }
        anno(c.anno, 3);
        EXPECT_EQ(limite(), c.atteso) << c.anno << " '" << c.sceltaF << "' " << c.figlio;
    }
}

TEST_F(FringeBenefit, SuperatoIlLimiteIBenefitDellaBustaSonoTassati) {
    // 2022: 2,900.00 in this payslip and 150.00 paid in February pass the 3,000.00 limit.
    anno(2022, 3);
    schedaESupplementari(2022);
    bustaPrecedente(2022, 2, 700, "150.00");
    // An ordinary pay row as a control: it must not be marked when the benefit rows are.
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    rigaBenefit(1, 700, "FRIBEN", "2500.00");
    rigaBenefit(2, 700, "FRIBEN", "400.00");
    // The message shows the limit in Italian notation. Passing it is a notice and not a failure,
    // as the call still returns 0.
    prompt_.atteso(base::GenereMessaggio::Avviso, "superato il limite di 3.000,00 euro");
    EXPECT_EQ(fnControllaLimiteFringeBenefit(ctx_.get(), nullptr, ctx_->anagraficaDipendente,
                                             ctx_.busta()),
              0);
    for (int n : {1, 2}) {
        const char* r = ctx_->righeCausali[n];
        EXPECT_EQ(pds::lettera(r, f::RCB_FORZATURA), 'Y') << n;
        EXPECT_EQ(pds::lettera(r, f::RCB_CODICE_FISCALE), '1') << n;
        EXPECT_EQ(pds::lettera(r, f::RCB_CODICE_PREVIDENZIALE), '1') << n;
    }
    EXPECT_NE(pds::lettera(ctx_->righeCausali[0], f::RCB_FORZATURA), 'Y');
    // The total holds this payslip's benefits only, 2,500.00 + 400.00. February's 150.00 counts
    // towards the limit, 3,050.00 against 3,000.00, but is not added here.
    EXPECT_EQ(pds::dec(sbuste_.data(), pds::sbuste::SB_BENEFIT_ESENTI_BUSTA), dec("2900.00"));
    EXPECT_EQ(ctx_->preparazioneCausali.avvisoBenefit, 2);

    // Within the limit the rows stay exempt, and no notice is shown.
    rigaBenefit(2, 700, "FRIBEN", "100.00");
    fnControllaLimiteFringeBenefit(ctx_.get(), nullptr, ctx_->anagraficaDipendente, ctx_.busta());
    // Now 2,500.00 + 100.00 + 150.00 make 2,750.00. Row 1 was not rewritten and still carried the
    // '1' of the first call, so this proves that the check also takes the taxing back.
    EXPECT_EQ(pds::lettera(ctx_->righeCausali[1], f::RCB_CODICE_FISCALE), '0');
    EXPECT_EQ(pds::dec(sbuste_.data(), pds::sbuste::SB_BENEFIT_ESENTI_BUSTA), dec("2600.00"));
}

TEST_F(FringeBenefit, DicembreLasciatoAlConguaglioDiFineAnno) {
    anno(2024, 12);
    schedaESupplementari(2024);
    // A leftover amount, to show that the December call clears the total even though it leaves the
    // rows alone.
    pds::setDec(sbuste_.data(), pds::sbuste::SB_BENEFIT_ESENTI_BUSTA, dec("5.00"));
    rigaBenefit(0, 700, "FRIBEN", "5000.00");
    const std::string prima = prova::griglia(ctx_.get());
    fnControllaLimiteFringeBenefit(ctx_.get(), nullptr, ctx_->anagraficaDipendente, ctx_.busta());
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    EXPECT_EQ(pds::dec(sbuste_.data(), pds::sbuste::SB_BENEFIT_ESENTI_BUSTA), core::Dec{});
}

TEST_F(FringeBenefit, FineAnnoEntroIlLimiteRestituisceLImpostaSuiBeniTassati) {
    // December 2024 within the 1,000.00 limit: 120.00 of benefits in kind taxed in June come
    // back as item 10527; an earlier give-back row is replaced.
    tabellaLimiti(2024);
    anno(2024, 12);
    schedaESupplementari(2024);
    bustaPrecedente(2024, 6, 701, "120.00");
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    // The old give-back of 80.00 sits in row 1. The new 120.00 must take its place there, and row
    // 2 must stay empty; a second row would return the tax twice.
    rigaBenefit(1, CAUSALE_RESTITUZIONE_BENEFIT, "RESBEN", "80.00");
    sbCalcolaFringeBenefitSoglia(ctx_.get(), nullptr, ctx_->anagraficaDipendente, ctx_.busta());
    ASSERT_EQ(codiceRiga(ctx_.get(), 1), CAUSALE_RESTITUZIONE_BENEFIT);
    EXPECT_EQ(pds::dec(ctx_->righeCausali[1], f::RCB_IMPORTO_UNITARIO), dec("120.00"));
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
    EXPECT_EQ(pds::dec(sbuste_.data(), pds::sbuste::SB_BENEFIT_TASSATI_ANNO), dec("120.00"));
}

TEST_F(FringeBenefit, FineAnnoOltreIlLimiteTassaGliEsenti) {
    // 700.00 exempt in May and 500.00 now pass 1,000.00: FRBECO '+' taxes the 1,200.00.
    tabellaLimiti(2024);
    anno(2024, 12);
    schedaESupplementari(2024);
    bustaPrecedente(2024, 5, 700, "700.00");
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    rigaBenefit(1, 700, "FRIBEN", "500.00");
    char nc[2048] = {};
    // The context borrows this local buffer, so it has to be set before the call and stay alive
    // through it. The year's exempt total is read from it below.
    ctx_->datiNuovoConguaglio = nc;
    sbCalcolaFringeBenefitSoglia(ctx_.get(), nullptr, ctx_->anagraficaDipendente, ctx_.busta());
    const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), "FRBECO");
    ASSERT_GE(n, 0);
    // Code 702 shows that the '+' item was chosen and not 703, which has the same customisation.
    EXPECT_EQ(codiceRiga(ctx_.get(), n), 702);
    // Once the limit is passed the whole 1,200.00 is taxed, not just the 200.00 above 1,000.00.
    EXPECT_EQ(pds::dec(ctx_->righeCausali[n], f::RCB_IMPORTO_UNITARIO), dec("1200.00"));
    EXPECT_EQ(pds::dec(nc, pds::abuste::AB_NC_BENEFIT_ESENTI_ANNO), dec("1200.00"));
}

TEST_F(FringeBenefit, RapportoPrecedenteDiAltroSostituto) {
    // December 2024, 500.00 exempt now; a previous employment with another employer. Within the
    // limit on its own it is taxed here through FRBEAZ; past the limit on its own it was already
    // taxed there, so no FRBEAZ arises from it.
    namespace dp = pds::dipprec;
    tabellaLimiti(2024);
    anno(2024, 12);
    schedaESupplementari(2024);
    // Differs from the employer's code in the previous employment record, which is what makes that
    // employment one with another employer.
    pds::setTesto(ctx_->recordDitta, pds::ditte::DT_CODICE_FISCALE, "01234567890     ");
    struct Caso {
        const char* precedente;
        const char* beneficiAzienda;  // "" no FRBEAZ row
    } casi[] = {{"600.00", "600.00"}, {"1200.00", ""}};
    for (const Caso& c : casi) {
        // Recreated for each case because both write the same key, progressive number 1, and only
        // the current case's amount may count.
        testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
        pds::Record r(dp::tracciato);
        r.setTesto(dp::DPR_TIPO, "N");
        r.setIntero(dp::DPR_ANNO, 2024);
        r.setIntero(dp::DPR_DIPENDENTE, DIPENDENTE);
        r.setIntero(dp::DPR_PROGRESSIVO, 1);
        pds::setTesto(r.dati(), dp::DPR_CODICE_FISCALE_DATORE, "09876543210     ");
        pds::setDec(r.dati(), dp::DPR_BENEFIT_ESENTI, dec(c.precedente));
        pds::setDec(r.dati(), dp::DPR_BENEFIT_AZIENDA, core::Dec{});
        pds::setDec(r.dati(), dp::DPR_BENEFIT_TASSATI, core::Dec{});
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", r.immagine()), 0);
        // The adjustment rows of the first case would otherwise still be in the grid, and the
        // second would find an FRBEAZ row it must not have.
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        rigaBenefit(0, 700, "FRIBEN", "500.00");
        sbCalcolaFringeBenefitSoglia(ctx_.get(), nullptr, ctx_->anagraficaDipendente, ctx_.busta());
        const int eccedenza = fnTrovaRigaPersonalizzazione(ctx_.get(), "FRBECO");
        ASSERT_GE(eccedenza, 0) << c.precedente;
        // The 500.00 is below 1,000.00 on its own, so it is taxed only because the previous
        // employment counts towards the limit: 1,100.00 in the first case, 1,700.00 in the second.
        EXPECT_EQ(pds::dec(ctx_->righeCausali[eccedenza], f::RCB_IMPORTO_UNITARIO), dec("500.00"))
            << c.precedente;
        const int azienda = fnTrovaRigaPersonalizzazione(ctx_.get(), "FRBEAZ");
        if (*c.beneficiAzienda == '\0') {
            EXPECT_EQ(azienda, -1) << c.precedente;
        } else {
            ASSERT_GE(azienda, 0) << c.precedente;
            EXPECT_EQ(pds::dec(ctx_->righeCausali[azienda], f::RCB_IMPORTO_UNITARIO),
                      dec(c.beneficiAzienda));
        }
    }
}

// June's 120.00 would call for a give-back row, as in the test within the limit, but the grid has
// no free row left. The calculation must then write nothing.
TEST_F(FringeBenefit, GrigliaPienaNienteOltreLUltimaRiga) {
    tabellaLimiti(2024);
    anno(2024, 12);
    schedaESupplementari(2024);
    bustaPrecedente(2024, 6, 701, "120.00");
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'T', 1, "PAGBAS");
    // The copy spans the whole array of the context and not just the rows filled above, so a write
    // past the last usable row would show up in the comparison too.
    const std::string prima(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali);
    sbCalcolaFringeBenefitSoglia(ctx_.get(), nullptr, ctx_->anagraficaDipendente, ctx_.busta());
    EXPECT_EQ(std::string(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali), prima);
}

}  // namespace
}  // namespace kal::payslip
