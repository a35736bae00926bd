// The collaborator's fringe benefits against their yearly limit (2024, L. 213/2023: 1,000.00, or
// 2,000.00 with dependent children; 2023: 258.23, or 3,000.00 with children; earlier years by
// the law of each): the ordinary payslip taxes its own benefit rows once the year's benefits,
// the earlier payslips' included, pass the limit; the December payslip works the year again and
// taxes the whole of it ("FRBECO" '+'), or gives back the tax on the benefits taxed during the
// year when the year stays within the limit ("FRBECO" '-').

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collab_payslip/causali/calcolo_causali_sub.hpp"
#include "collab_payslip/causali/fringe_benefit_sub.hpp"
#include "collab_payslip/causali/tests/preparazione_prova.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace rcb = pds::riga_causale_busta;
namespace dp = pds::dipprec;
using base::GenereMessaggio;
using testing::dec;

constexpr int COLLABORATORE = 5;
constexpr const char* CF_DITTA = "01234567890     ";
constexpr int FRIBEN = 701, COMNAT = 702, FRBECO_PIU = 703, FRBECO_MENO = 704, FRBEAZ = 705,
              BONBEN_ESENTE = 706, BONBEN_TASSATO = 707, COMPENSO = 708;

class FringeBenefitCollaboratore : public prova::PreparazioneVoci {
  protected:
    void SetUp() override {
        PreparazioneVoci::SetUp();
        prompt_.tolleraDiagnostiche();
        testing::creaArchivio("detraz", "/usr/base/detraz");
        testing::creaArchivio("detrfam", "/usr/sub/0001/detrfam");
        testing::creaArchivio("dipprec", "/usr/sub/0001/dipprec");
        // The benefits and their adjustments are figures of the taxable bases, paid in neither the
        // gross nor the net: the benefit in kind an informative row that keeps its amount ('2'),
        // the others with no share in the gross (blank).
        prova::definizioneVoce(FRIBEN, "FRINGE BENEFIT", "FRIBEN", "+", "2", "0", "0");
        prova::definizioneVoce(COMNAT, "AUTO AZIENDALE", "COMNAT", "+", "0", "1", "1");
        prova::definizioneVoce(FRBECO_PIU, "CONGUAGLIO BENEFIT", "FRBECO", "+", " ", "1", "1");
        prova::definizioneVoce(FRBECO_MENO, "RESTITUZIONE BENEFIT", "FRBECO", "-", " ", "1", "1");
        prova::definizioneVoce(FRBEAZ, "BENEFIT ALTRI RAPPORTI", "FRBEAZ", "+", " ", "1", "1");
        prova::definizioneVoce(BONBEN_ESENTE, "BONUS CARBURANTE", "BONBEN", "+", "2", "0", "0");
        prova::definizioneVoce(BONBEN_TASSATO, "BONUS CARBURANTE TASSATO", "BONBEN", "+", "2", "1",
                               "1");
        prova::definizioneVoce(COMPENSO, "COMPENSO", "", "+", "0", "1", "1");
        limiti(2023, "0", "3000");
        limiti(2024, "1000", "2000");
        pds::setIntero(ctx_->ditta, pds::sub_ditte::DS_DITTA, 1);
        pds::setTesto(ctx_->ditta, pds::sub_ditte::DS_CODICE_FISCALE, CF_DITTA);
        ctx_->datiConguaglio = conguaglio_.data();
        ctx_->statoAvvisoBenefit = 1;
        anno(2024, 3);
    }
    // The deduction table's limits of the year, without and with dependent children.
    void limiti(int a, const char* senzaFigli, const char* conFigli) {
        pds::Record t(pds::detraz::tracciato);
        t.setTesto(pds::detraz::DZ_TIPO, "O");
        t.setIntero(pds::detraz::DZ_ANNO, a);
        t.setDec(pds::detraz::DZ_LIMITE_BENEFIT, dec(senzaFigli));
        t.setDec(pds::detraz::DZ_LIMITE_BENEFIT_FIGLI, dec(conFigli));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    }
    // The payslip of that month and the collaborator's master and numeric sheet of the year, the
    // master with his own choice of limit.
    void anno(int a, int mese, char genere = 'B', int collaboratore = COLLABORATORE,
              char scelta = ' ') {
        char* b = busta_.data();
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, a);
        pds::setIntero(b, sb::SB_COLLABORATORE, collaboratore);
        pds::setIntero(b, sb::SB_MESE, mese);
        pds::setLettera(b, sb::SB_GENERE, genere);
        std::vector<char> m(LUNGHEZZA_RECORD, '\0');
        pds::setLettera(m.data(), sd::SD_LIMITE_BENEFIT, scelta);
        ASSERT_EQ(
            labor::files::fnLAVAccessoAnagraficaDipendentiW32(m.data(), a, collaboratore, 3, 0), 0);
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(ctx_->anagrafica, a,
                                                                    collaboratore, 1, 1),
                  0);
        scheda("0", "0", "0");
    }
    // The numeric sheet's benefits already carried: benefits in kind, conventional benefits and
    // an amount settled outside the payslips.
    void scheda(const char* esenti, const char* convenzionali, const char* regolati) {
        std::vector<char> s(LUNGHEZZA_RECORD, '\0');
        pds::setDec(s.data(), ns::NS_BENEFIT_ESENTI, dec(esenti));
        pds::setDec(s.data(), ns::NS_BENEFIT_CONVENZIONALI, dec(convenzionali));
        pds::setDec(s.data(), ns::NS_BENEFIT_REGOLATI, dec(regolati));
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(
                      s.data(), pds::intero(ctx_->anagrafica, sd::SD_ANNO),
                      pds::intero(ctx_->anagrafica, sd::SD_CODICE), 3, 1),
                  0);
    }
    // Row n of the payslip: the item of that code with its amount.
    void riga(int n, int codice, const char* importo) {
        std::vector<char> d(LUNGHEZZA_RECORD, '\0');
        ASSERT_TRUE(fnLeggiCausaleCodiceSub(codice, d.data()));
        sbIntestaRigaCausaleSub(ctx_.get(), n, d.data());
        Dec v = dec(importo);
        pds::setDec(ctx_->righe[n], rcb::RCB_IMPORTO_UNITARIO, v);
        if (pds::lettera(ctx_->righe[n], rcb::RCB_SEGNO) == '-') v = -v;
        pds::setDec(ctx_->righe[n], rcb::RCB_IMPORTO, v);
    }
    // An earlier payslip of the year with one stored item.
    void prima(int mese, int codice, const char* importo, int numero = 0) {
        prova::bustaRegistrata(pds::intero(busta_.data(), sb::SB_ANNO),
                               pds::intero(busta_.data(), sb::SB_COLLABORATORE), mese, numero,
                               false, codice, importo);
    }
    // An earlier employment of the year: the employer's tax code and its three benefit amounts.
    void rapportoPrecedente(int progressivo, const char* codiceFiscale, const char* esenti,
                            const char* azienda, const char* tassati) {
        pds::Record r(dp::tracciato);
        r.setTesto(dp::DPR_TIPO, "N");
        r.setIntero(dp::DPR_ANNO, pds::intero(ctx_->anagrafica, sd::SD_ANNO));
        r.setIntero(dp::DPR_DIPENDENTE, pds::intero(ctx_->anagrafica, sd::SD_CODICE));
        r.setIntero(dp::DPR_PROGRESSIVO, progressivo);
        r.setTesto(dp::DPR_CODICE_FISCALE_DATORE, codiceFiscale);
        r.setDec(dp::DPR_BENEFIT_ESENTI, dec(esenti));
        r.setDec(dp::DPR_BENEFIT_AZIENDA, dec(azienda));
        r.setDec(dp::DPR_BENEFIT_TASSATI, dec(tassati));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dipprec", r.immagine()), 0);
    }
    std::string limite() {
        char l[7];
        fnLimiteFringeBenefitSub(ctx_.get(), l);
        return Dec::carica(l, 7).testo(2);
    }
    // The rows in use: code, sign and amount of each.
    std::string righe() const {
        std::string s;
        for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx_.get(), n) > 0; ++n) {
            const char* r = ctx_->righe[n];
            s += (s.empty() ? "" : " ") + std::to_string(codiceRiga(ctx_.get(), n)) + ":" +
                 pds::dec(r, rcb::RCB_IMPORTO).testo(2);
        }
        return s;
    }
    // The subjection of row n: forcing mark, fiscal and contribution codes.
    std::string assoggettamento(int n) const {
        const char* r = ctx_->righe[n];
        return {pds::lettera(r, rcb::RCB_FORZATURA), pds::lettera(r, rcb::RCB_CODICE_FISCALE),
                pds::lettera(r, rcb::RCB_CODICE_PREVIDENZIALE)};
    }
    Dec conguaglio(const pds::Campo& c) const { return pds::dec(conguaglio_.data(), c); }
    void controlla() {
        fnControllaLimiteFringeBenefitSub(ctx_.get(), ctx_->ditta, ctx_->anagrafica, busta_.data());
    }
    void fineAnno() {
        sbCalcolaFringeBenefitSogliaSub(ctx_.get(), ctx_->ditta, ctx_->anagrafica, busta_.data());
    }

    std::vector<char> conguaglio_ = std::vector<char>(LUNGHEZZA_RECORD, '\0');
};

// The limit of each year the law sets apart; from 2023 the deduction table's, by the
// collaborator's choice or, without one, by a child dependent in some month.
TEST_F(FringeBenefitCollaboratore, LimiteDellAnno) {
    prova::aggiungiFamiliare(8, 2024, 1, "F", "RSSGNN15C10H501X", core::numeroGiorno(2015, 3, 10),
                             "100", 3, 3);
    prova::aggiungiFamiliare(9, 2024, 1, "F", "RSSLRA00A41H501K", core::numeroGiorno(2000, 1, 1),
                             "100", 0, 0);
    struct Caso {
        int anno, collaboratore;
        char scelta;
        const char* atteso;
    } casi[] = {
        {2019, COLLABORATORE, ' ', "258.23"},
        {2020, COLLABORATORE, ' ', "516.46"},
        {2021, COLLABORATORE, ' ', "516.46"},
        {2022, COLLABORATORE, ' ', "3000.00"},
        // 2023: no limit of its own without children in the table: 258.23 stays.
        {2023, COLLABORATORE, ' ', "258.23"},
        {2023, COLLABORATORE, '2', "3000.00"},
        {2024, COLLABORATORE, ' ', "1000.00"},
        {2024, COLLABORATORE, '2', "2000.00"},
        {2024, 8, ' ', "2000.00"},
        {2024, 8, '3', "1000.00"},
        {2024, 9, ' ', "1000.00"},
    };
    for (const Caso& c : casi) {
        anno(c.anno, 3, 'B', c.collaboratore, c.scelta);
        EXPECT_EQ(limite(), c.atteso) << c.anno << " " << c.collaboratore << " " << c.scelta;
    }
    // No master of the year: no limit at all.
    pds::setIntero(busta_.data(), sb::SB_ANNO, 2025);
    EXPECT_EQ(limite(), "0.00");
}

// March 2024, 600.00 of benefits in kind in the payslip: the year's benefits, the earlier
// payslips' and the same employer's earlier employments' included, against 1,000.00 (2,000.00
// with a child). Past it the row is taxed whole, not for the excess. In 2021 the limit is 516.46:
// 200.00 earlier and 300.00 now stay within, 220.00 and 300.00 pass it.
TEST_F(FringeBenefitCollaboratore, ControlloDelMese) {
    struct Caso {
        const char* nome;
        int codicePrima;
        const char *importoPrima, *esentiAltroRapporto, *cfAltroRapporto;
        bool figlio;
        const char* atteso;
        int anno = 2024;
        const char* importo = "600";
        const char* limite = "1.000,00";
    } casi[] = {
        // 300.00 + 600.00 = 900.00: within.
        {"entro", FRIBEN, "300", "0", "", false, " 00"},
        // 500.00 + 600.00 = 1,100.00: past the limit, the 600.00 taxed in full.
        {"oltre", FRIBEN, "500", "0", "", false, "Y11"},
        // 450.00 of conventional benefits + 600.00 = 1,050.00.
        {"convenzionali", COMNAT, "450", "0", "", false, "Y11"},
        // With a dependent child the limit is 2,000.00: 1,100.00 stays within.
        {"figlio", FRIBEN, "500", "0", "", true, " 00"},
        // 500.00 exempt in an earlier employment with the same employer: 1,100.00.
        {"stesso datore", 0, "0", "500", CF_DITTA, false, "Y11"},
        // Another employer's are left to the year-end step: 600.00.
        {"altro datore", 0, "0", "500", "98765432109     ", false, " 00"},
        {"2021 entro", FRIBEN, "200", "0", "", false, " 00", 2021, "300", "516,46"},
        {"2021 oltre", FRIBEN, "220", "0", "", false, "Y11", 2021, "300", "516,46"},
    };
    int collaboratore = 20;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        anno(c.anno, 3, 'B', ++collaboratore);
        if (c.figlio)
            prova::aggiungiFamiliare(collaboratore, 2024, 1, "F", "RSSGNN15C10H501X",
                                     core::numeroGiorno(2015, 3, 10), "100");
        if (c.codicePrima != 0) prima(2, c.codicePrima, c.importoPrima);
        if (!dec(c.esentiAltroRapporto).zero())
            rapportoPrecedente(1, c.cfAltroRapporto, c.esentiAltroRapporto, "0", "0");
        for (int n = 0; n < NUMERO_RIGHE; ++n)
            fnEliminaRigaCausaleSub(ctx_.get(), n);
        riga(0, COMPENSO, "3000");
        riga(1, FRIBEN, c.importo);
        ctx_->statoAvvisoBenefit = 1;
        const bool oltre = std::string(c.atteso) == "Y11";
        if (oltre)
            prompt_.atteso(GenereMessaggio::Avviso, std::string("risulta superato il limite di ") +
                                                        c.limite + " euro e pertanto i benefit");
        controlla();
        EXPECT_EQ(assoggettamento(1), c.atteso);
        EXPECT_EQ(assoggettamento(0).substr(1), "11");
        EXPECT_EQ(conguaglio(sc::SC_BENEFIT_ESENTI_BUSTA), dec(c.importo));
        EXPECT_EQ(ctx_->statoAvvisoBenefit, oltre ? 2 : 1);
        EXPECT_TRUE(prompt_.esaurito());
    }
}

// The warning is shown once in an operation; the December payslip is left to the year-end step.
TEST_F(FringeBenefitCollaboratore, AvvisoUnaVoltaEDicembreAllaFineAnno) {
    prima(2, FRIBEN, "500");
    riga(0, FRIBEN, "600");
    prompt_.atteso(GenereMessaggio::Avviso, "risulta superato il limite di 1.000,00 euro");
    controlla();
    controlla();
    EXPECT_EQ(assoggettamento(0), "Y11");
    EXPECT_TRUE(prompt_.esaurito());

    anno(2024, 12);
    fnEliminaRigaCausaleSub(ctx_.get(), 0);
    riga(0, FRIBEN, "600");
    controlla();
    EXPECT_EQ(assoggettamento(0).substr(1), "00");
    EXPECT_NE(assoggettamento(0)[0], 'Y');
    EXPECT_TRUE(conguaglio(sc::SC_BENEFIT_ESENTI_BUSTA).zero());
}

// December 2024: the year's benefits worked again. Past 1,000.00 the whole year's exempt
// benefits are taxed ("FRBECO" '+'), less what was taxed already; within it the conventional
// benefits taxed during the year are given back ("FRBECO" '-').
TEST_F(FringeBenefitCollaboratore, FineAnno) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, const char*>> precedenti;  // (item, amount) a month each
        const char *esentiAltroRapporto, *cfAltroRapporto;
        const char *righe, *esentiAnno, *rapporti, *tassatiAnno;
    } casi[] = {
        // 400.00 + 400.00 earlier, 300.00 now: 1,100.00 taxed whole.
        {"oltre",
         {{FRIBEN, "400"}, {FRIBEN, "400"}},
         "0",
         "",
         "701:300.00 703:1100.00",
         "1100.00",
         "0.00",
         "0.00"},
        // 300.00 of the year already taxed by an earlier adjustment: 800.00 left.
        {"gia tassati",
         {{FRIBEN, "400"}, {FRIBEN, "400"}, {FRBECO_PIU, "300"}},
         "0",
         "",
         "701:300.00 703:800.00",
         "1100.00",
         "0.00",
         "0.00"},
        // 200.00 of conventional benefits taxed in the year, 300.00 exempt: 500.00 within the
        // limit, the 200.00 given back.
        {"restituzione",
         {{COMNAT, "200"}},
         "0",
         "",
         "701:300.00 704:-200.00",
         "300.00",
         "0.00",
         "200.00"},
        // 300.00 of another employer's benefits: 800.00 + 300.00 passes 1,000.00, both taxed.
        {"altro datore",
         {{FRIBEN, "500"}},
         "300",
         "98765432109     ",
         "701:300.00 703:800.00 705:300.00",
         "800.00",
         "300.00",
         "0.00"},
        // An earlier employment of another employer that alone passed the limit (1,200.00) was
        // taxed there: nothing of it here.
        {"altro datore oltre",
         {{FRIBEN, "500"}},
         "1200",
         "98765432109     ",
         "701:300.00 703:800.00",
         "800.00",
         "1200.00",
         "0.00"},
        // Fuel bonuses of 250.00 exempt: the 50.00 beyond 200.00 counts, 960.00 + 50.00 > 1,000.
        {"bonus carburante",
         {{FRIBEN, "660"}, {BONBEN_ESENTE, "250"}},
         "0",
         "",
         "701:300.00 703:1010.00",
         "1010.00",
         "0.00",
         "0.00"},
        // 150.00 add nothing: 960.00 stays within, nothing taxed to give back.
        {"bonus carburante entro",
         {{FRIBEN, "660"}, {BONBEN_ESENTE, "150"}},
         "0",
         "",
         "701:300.00",
         "960.00",
         "0.00",
         "0.00"},
    };
    int collaboratore = 40;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        anno(2024, 12, 'B', ++collaboratore);
        int mese = 0;
        for (const auto& [codice, importo] : c.precedenti)
            prima(++mese, codice, importo);
        if (!dec(c.esentiAltroRapporto).zero())
            rapportoPrecedente(1, c.cfAltroRapporto, c.esentiAltroRapporto, "0", "0");
        for (int n = 0; n < NUMERO_RIGHE; ++n)
            fnEliminaRigaCausaleSub(ctx_.get(), n);
        riga(0, FRIBEN, "300");
        ctx_->flagFribenComnat = 0;
        fineAnno();
        EXPECT_EQ(righe(), c.righe);
        EXPECT_EQ(conguaglio(sc::SC_BENEFIT_ESENTI_ANNO), dec(c.esentiAnno));
        EXPECT_EQ(conguaglio(sc::SC_BENEFIT_RAPPORTI_PRECEDENTI), dec(c.rapporti));
        EXPECT_EQ(conguaglio(sc::SC_BENEFIT_TASSATI_ANNO), dec(c.tassatiAnno));
        EXPECT_EQ(ctx_->flagFribenComnat, std::string(c.nome) == "restituzione" ? 1 : 0);
    }
}

// Outside the payslip that closes the year the adjustment rows go and the year's figures are
// zero; a payslip closing the collaboration works the year like December.
TEST_F(FringeBenefitCollaboratore, FineAnnoSoloInDicembreOAFineCollaborazione) {
    prima(1, FRIBEN, "900");
    riga(0, FRIBEN, "300");
    riga(1, FRBECO_PIU, "1200");
    riga(2, FRBEAZ, "50");
    pds::setDec(conguaglio_.data(), sc::SC_BENEFIT_ESENTI_ANNO, dec("1200"));
    fineAnno();
    EXPECT_EQ(righe(), "701:300.00");
    EXPECT_TRUE(conguaglio(sc::SC_BENEFIT_ESENTI_ANNO).zero());

    pds::setLettera(busta_.data(), sb::SB_FINE_COLLABORAZIONE, 'S');
    fineAnno();
    EXPECT_EQ(righe(), "701:300.00 703:1200.00");
    EXPECT_EQ(conguaglio(sc::SC_BENEFIT_ESENTI_ANNO), dec("1200"));
}

// The pay items' valuation holds the benefits to the limit with the amounts the rows end with,
// whatever their order. A standing item comes unvalued (its unit amount only):
// - March: 600.00 of benefits in kind, then 450.00 of conventional benefits: 1,050.00 passes
//   1,000.00, so the 600.00 is taxed with the 450.00: taxable 3,000.00 + 600.00 + 450.00 =
//   4,050.00, gross 3,000.00 + 450.00 (the benefit in kind stays outside it).
// - December, 400.00 and 400.00 earlier and 300.00 now: the year's 1,100.00 taxed whole by the
//   "FRBECO" row the valuation adds and values: taxable 3,000.00 + 1,100.00 = 4,100.00.
// - The same with a give-back row of 200.00 left first from an earlier computation: it goes, and
//   the fee that moves into its place is still valued (taxable 4,100.00, gross 3,000.00).
TEST_F(FringeBenefitCollaboratore, ValorizzazioneDelleVoci) {
    struct Caso {
        int mese;
        std::vector<std::pair<int, const char*>> righe, precedenti;
        const char *dopo, *imponibile, *lordo;
    } casi[] = {
        {3,
         {{COMPENSO, "3000"}, {FRIBEN, "600"}, {COMNAT, "450"}},
         {},
         "708:3000.00 701:600.00 702:450.00",
         "4050",
         "3450"},
        {12,
         {{COMPENSO, "3000"}, {FRIBEN, "300"}},
         {{FRIBEN, "400"}, {FRIBEN, "400"}},
         "708:3000.00 701:300.00 703:1100.00",
         "4100",
         "3000"},
        {12,
         {{FRBECO_MENO, "200"}, {COMPENSO, "3000"}, {FRIBEN, "300"}},
         {{FRIBEN, "400"}, {FRIBEN, "400"}},
         "708:3000.00 701:300.00 703:1100.00",
         "4100",
         "3000"},
    };
    int collaboratore = 60;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.mese);
        anno(2024, c.mese, 'B', ++collaboratore);
        int mese = 0;
        for (const auto& [codice, importo] : c.precedenti)
            prima(++mese, codice, importo);
        for (int n = 0; n < NUMERO_RIGHE; ++n)
            fnEliminaRigaCausaleSub(ctx_.get(), n);
        int n = 0;
        for (const auto& [codice, importo] : c.righe) {
            riga(n, codice, importo);
            pds::setDec(ctx_->righe[n++], rcb::RCB_IMPORTO, Dec{});
        }
        for (const pds::Campo* f : {&sb::SB_IMPONIBILE_FISCALE, &sb::SB_TOTALE_LORDO})
            pds::setDec(busta_.data(), *f, Dec{});
        ctx_->statoAvvisoBenefit = 0;
        std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
        fnCalcolaCausaliBustaSub(ctx_.get(), altri.data(), 0);
        EXPECT_EQ(righe(), c.dopo);
        EXPECT_EQ(pds::dec(busta_.data(), sb::SB_IMPONIBILE_FISCALE), dec(c.imponibile));
        EXPECT_EQ(pds::dec(busta_.data(), sb::SB_TOTALE_LORDO), dec(c.lordo));
    }
}

}  // namespace
}  // namespace kal::collab
