// The arrears of the construction relief: the payslips of the arrears period that did not apply
// the relief, written as lines of the arrears print or carried into the month as "L207".

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/reliefs/arretrati_sgravio_edilizia.hpp"
#include "filing_engine/reliefs/stampa_arretrati_l207.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/record_l207.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;

// Runs sbRiportaArretratiSgravioEdilizia on small payroll archives and checks both places its
// result can go: lines in a print work archive when a print context is passed, or "L207" amounts
// in tele_da when it is null. A test writes an employee first, then the payslips, then starts the
// run through stampa or directly. The run takes its month from par and the last arrears month from
// azienda, so a test that needs another period changes azienda before the run. Reliefs,
// qualification and item codes come from the tables filled in SetUp, which some tests extend.
constexpr int AUTOTR = 11;
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* LAVORO_L207 = "l207arretrati";

namespace bu = pds::buste;

// A companion record of the payslip: its letter and the payslip's key fields (year, employee,
// month, kind, number) copied into the companion's own key fields.
std::string compagno(const char* lettera, const std::string& busta, const pds::Campo& tipo,
                     std::initializer_list<const pds::Campo*> chiave) {
    std::string r(2048, '\0');
    pds::setTesto(r.data(), tipo, lettera);
    // The caller's list must name the companion's fields in this same order and hold at most five,
    // because the two lists are paired by position alone.
    const pds::Campo* daBusta[] = {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE,
                                   &bu::BU_NUMERO};
    int i = 0;
    for (const pds::Campo* campo : chiave) {
        const pds::Campo& da = *daBusta[i++];
        // The raw bytes are copied with the payslip field's length, so each companion field must
        // have the same format and at least that length.
        std::memcpy(pds::posto(r.data(), *campo), pds::posto(busta.data(), da), da.lunghezza);
    }
    return r;
}

// A July 2024 run of company 1 (arrears period January to June 2024): relief table records 7
// "L206" at 2 %, 8 "L206" at 4 %, 9 "L390" and 10 "L206" of a computed rate; position 1;
// qualification 1.
class ArretratiSgravioEdilizia : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"dip", "dipa", "buste", "abuste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        radice.cartellaDati("/usr/lav/0001");
        // These archives serve the run without a print context: the L207 test puts the worker's
        // month record in mtele and reads the amounts from tele_da.
        for (const char* a : {"mtele", "tele_rv", "tele_da", "tele_ril", "tele_r", "tele_p"})
            testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"inps", "sgravi", "tabqu", "causa", "codm10"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        aggiungiRecord("/usr/pag/base/inps", posizione(1, "1234567890"));
        // Record 10 has a zero fixed rate and a computed percentage of 1, so it gives a rate only
        // when the qualification leads to a sector's contribution rates. The other three carry a
        // fixed rate.
        for (auto [chiave, codice, aliquota] :
             {std::tuple{7, "L206", "2"}, {8, "L206", "4"}, {9, "L390", "2"}, {10, "L206", "0"}})
            aggiungiRecord("/usr/pag/base/sgravi",
                           CostruttoreRecord("sgravi")
                               .testo("SG_TIPO", "A")
                               .intero("SG_CHIAVE", chiave)
                               .testo("SG_CODICE", codice)
                               .decimale("SG_ALIQUOTA", aliquota)
                               .decimale("SG_ALIQUOTA_CALCOLATA", chiave == 10 ? "1" : "0")
                               .dati());
        // This qualification names no sector or band. Relief 10 therefore yields no line until a
        // test supplies a qualification that does.
        std::string q = CostruttoreRecord("tabqu")
                            .testo("TQ_TIPO", "2")
                            .intero("TQ_CODICE", 1)
                            .testo("TQ_70", "  ")
                            .dati();
        aggiungiRecord("/usr/pag/base/tabqu", q);
        // The class "AUTOTR" is tied to a pay item only through this record: busta writes just the
        // code 11 on the item.
        std::string causa = CostruttoreRecord("causa")
                                .testo("CA_TIPO", " ")
                                .intero("CA_CODICE", AUTOTR)
                                .testo("CA_CLASSE", "AUTOTR")
                                .dati();
        aggiungiRecord("/usr/pag/base/causa", causa);
        azienda.assign(2048, ' ');
        // With the run in July, 6 gives the period January to June 2024. PeriodoDellAnnoPrecedente
        // sets 5 instead and gets a payslip of 2023.
        pds::setIntero(azienda.data(), pds::ditte::DT_ULTIMO_MESE_ARRETRATI, 6);
    }

    // Writes the employee's yearly record and its supplementary record. The own rate `propria`
    // counts as absent when it is "0", and so does the supplementary relief key when it is 0. The
    // year matters: an employee is known only for the year written here.
    void dipendente(int numero, char flag, int chiave, const char* propria, int anno = 2024,
                    int chiaveSupplementare = 0) {
        aggiungiRecord("/usr/pag/0001/dip", CostruttoreRecord("dip")
                                                .testo("DIP_TIPO", "A")
                                                .intero("DIP_NUMERO", numero)
                                                .intero("DIP_ANNO", anno)
                                                .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                                                .testo("DIP_FLAG_SGRAVIO", std::string(1, flag))
                                                .decimale("DIP_ALIQUOTA_SGRAVIO", propria)
                                                .intero("DIP_POSIZIONE_INPS", 1)
                                                .intero("DIP_CHIAVE_SGRAVIO", chiave)
                                                .dati());
        std::string s(2048, '\0');
        pds::setIntero(s.data(), pds::dipa::DA_CHIAVI_SGRAVIO, chiaveSupplementare);
        // The supplementary relief runs to the end of the year, so its end date does not exclude a
        // payslip of that year.
        pds::setData(s.data(), pds::dipa::DA_FINE_SGRAVIO, giorno(anno, 12, 31));
        // A failed write ends only this helper, not the calling test, which goes on and fails on
        // its own expectations.
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      s.data(), anno, numero, labor::files::MODO_SCRIVI, 1),
                  0);
    }
    // A base payslip with its contribution base, applied relief base and, unless told, its
    // new-adjustment data; `autotr` adds an "AUTOTR" item.
    void busta(int numero, int anno, int mese, const char* base, const char* applicata = "0",
               char partTime = 'F', bool conConguaglio = true, const char* autotr = nullptr) {
        // The base class name is needed because this method hides the inherited busta, which
        // starts the record. Kind 'B' is fixed, and qualification 1 is the one SetUp put in tabqu.
        const std::string b = FixturePaghe::busta(anno, numero, mese, 'B')
                                  .testo("BU_PART_TIME", std::string(1, partTime))
                                  .decimale("BU_IMPONIBILE_CONTRIBUTI", base)
                                  .intero("BU_QUALIFICA", 1)
                                  .data("BU_DATA", anno, mese, 1)
                                  .data("BU_PERIODO_FINE", anno, mese, 28)
                                  .decimale("BU_BASE_SGRAVIO", applicata)
                                  .dati();
        aggiungiRecord("/usr/pag/0001/buste", b);
        if (conConguaglio) {
            namespace ab = pds::abuste;
            // The run passes over a payslip without this "E" record, which is how the May payslip
            // of the first test drops out.
            const std::string e = compagno(
                "E", b, ab::AB_TIPO,
                {&ab::AB_ANNO, &ab::AB_DIPENDENTE, &ab::AB_MESE, &ab::AB_GENERE, &ab::AB_NUMERO});
            aggiungiRecord("/usr/pag/0001/abuste", e);
        }
        if (autotr != nullptr) {
            namespace cb = pds::cbuste;
            // The "C" record holds the single item in its first slot. Its amount is added to the
            // contribution base, so 800 with an item of 50 is printed as 850.00.
            std::string c = compagno(
                "C", b, cb::CB_TIPO,
                {&cb::CB_ANNO, &cb::CB_DIPENDENTE, &cb::CB_MESE, &cb::CB_GENERE, &cb::CB_NUMERO});
            pds::setIntero(c.data(), cb::CB_CODICE, AUTOTR);
            pds::setDec(c.data(), cb::CB_IMPORTO, kal::testing::dec(autotr));
            aggiungiRecord("/usr/pag/0001/cbuste", c);
        }
    }
    // The lines the arrears print gets in its work archive, as "month base rate".
    std::vector<std::string> stampa(int* daChiedere = nullptr, int* risposta = nullptr) {
        // The work archive is created before the run because the context below passes only its
        // name.
        EXPECT_EQ(fnCreaArchivioL207(LAVORO_L207, LUNGHEZZA_RECORD_L207), 0);
        ContestoStampaL207 s;
        s.nome = LAVORO_L207;
        int contatore = 0;
        // The context in the last argument turns the arrears into print lines. The two question
        // pointers go through unchanged, so a caller that keeps its variables can make several
        // runs share one answer.
        sbRiportaArretratiSgravioEdilizia(par.data(), nullptr, azienda.data(), &contatore, 0,
                                          daChiedere, risposta, &s);
        namespace rl = pds::record_l207;
        // Base and rate are rounded to two decimals here, so a rate of 0.2381 shows as 0.24. The
        // tests compare whole vectors, which also fixes the number and order of the lines.
        std::vector<std::string> righe;
        for (const std::string& r : prova::tutti(radice.home() + "/" + LAVORO_L207))
            righe.push_back(std::to_string(pds::intero(r.data(), rl::RL_MESE)) + " " +
                            pds::dec(r.data(), rl::RL_IMPONIBILE).testo(2) + " " +
                            pds::dec(r.data(), rl::RL_ALIQUOTA).testo(2));
        return righe;
    }

    // Each test gets a new fixture object, so whatever a run writes into this record does not
    // reach the next test.
    std::string par = parametri(2024, 7);
    std::string azienda;
};

TEST_F(ArretratiSgravioEdilizia, BusteDelPeriodoSenzaSgravioApplicato) {
    // January is the plain case: 1000 at the 2 % of table record 7. The other payslips of this
    // employee each change one condition, so a wrong line in the result points to the condition
    // that failed.
    dipendente(5, 'S', 7, "0");
    busta(5, 2024, 1, "1000");
    busta(5, 2024, 2, "800", "0", 'F', true, "50");  // with its "AUTOTR" item
    busta(5, 2024, 3, "900", "500");                 // the relief was applied
    busta(5, 2024, 4, "700", "0", 'P');              // part-time
    busta(5, 2024, 5, "600", "0", 'F', false);       // no new-adjustment data
    busta(5, 2024, 7, "500");                        // after the period
    // Employees 6 and 8 repeat the January payslip of employee 5 and differ only in the relief
    // flag or the relief code. Neither may add a line.
    dipendente(6, ' ', 7, "0");                      // no relief
    busta(6, 2024, 1, "1000");
    dipendente(8, 'S', 9, "0");  // another relief code
    busta(8, 2024, 1, "1000");
    const std::vector<std::string> attese = {"1 1000.00 2.00", "2 850.00 2.00"};
    EXPECT_EQ(stampa(), attese);
}

TEST_F(ArretratiSgravioEdilizia, AliquotaDellaTabellaODelDipendente) {
    dipendente(5, 'S', 7, "3");  // own rate before the table's without a supplementary key
    busta(5, 2024, 1, "1000");
    // Three rates compete here: 2 from record 7, the employee's own 3 and 4 from record 8. The
    // expected line shows 4.00, while employee 5, without a supplementary key, gets his own 3.00.
    dipendente(6, 'S', 7, "3", 2024, 8);  // the supplementary key's table record comes first
    busta(6, 2024, 1, "1000");
    // Record 10 has no fixed rate and the qualification no sector, so no rate results and the
    // payslip gives no line at all, not one at 0.00.
    dipendente(7, 'S', 10, "0");  // a rate only the payroll's relief computation gives
    busta(7, 2024, 1, "1000");
    const std::vector<std::string> attese = {"1 1000.00 3.00", "1 1000.00 4.00"};
    EXPECT_EQ(stampa(), attese);
}

// A relief of the sector table: qualification 1 of sector 93, band 2 (an industrial company of
// 16 to 50 workers), whose 2024 IVS rates are 33.00 % in all and 9.19 % the worker's; relief 11
// takes 100 % of the employer's 23.81 %; relief 10 takes 1 % of it, 0.2381, printed 0.24.
TEST_F(ArretratiSgravioEdilizia, AliquotaDallaTabellaDelSettore) {
    testing::creaArchivio("idsett", "/usr/pag/base/idsett");
    // Sector 93 and band 2 must match the qualification record added below, since that pair links
    // the two tables. The start date in 2016 lies before the payslips of 2024, so these rates
    // apply to them.
    aggiungiRecord("/usr/pag/base/idsett", CostruttoreRecord("idsett")
                                               .testo("IS_TIPO", "D")
                                               .intero("IS_SETTORE", 93)
                                               .intero("IS_FASCIA", 2)
                                               .intero("IS_ELEMENTO", 1)
                                               .data("IS_DECORRENZA", 2016, 1, 1)
                                               .decimale("IS_ALIQUOTA_IVS", "33")
                                               .decimale("IS_ALIQUOTA_IVS_DIPENDENTE", "9.19")
                                               .dati());
    aggiungiRecord("/usr/pag/base/sgravi", CostruttoreRecord("sgravi")
                                               .testo("SG_TIPO", "A")
                                               .intero("SG_CHIAVE", 11)
                                               .testo("SG_CODICE", "L206")
                                               .decimale("SG_ALIQUOTA_CALCOLATA", "100")
                                               .dati());
    // The archive is created a second time before the record is added, because SetUp already
    // stored a qualification 1 without sector or band.
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    aggiungiRecord("/usr/pag/base/tabqu", CostruttoreRecord("tabqu")
                                              .testo("TQ_TIPO", "2")
                                              .intero("TQ_CODICE", 1)
                                              .testo("TQ_70", "  ")
                                              .intero("TQ_SETTORE", 93)
                                              .intero("TQ_FASCIA", 2)
                                              .dati());
    dipendente(5, 'S', 11, "0");
    busta(5, 2024, 1, "1000");
    // This is the same relief 10 that gives no line in the previous test; the sector rates alone
    // make the difference. The February payslip keeps its line apart from that of employee 5.
    dipendente(6, 'S', 10, "0");
    busta(6, 2024, 2, "1000");
    const std::vector<std::string> attese = {"1 1000.00 23.81", "2 1000.00 0.24"};
    EXPECT_EQ(stampa(), attese);
}

TEST_F(ArretratiSgravioEdilizia, PeriodoDellAnnoPrecedente) {
    pds::setIntero(azienda.data(), pds::ditte::DT_ULTIMO_MESE_ARRETRATI, 5);
    // The employee has a record for 2023 only. The November 2023 payslip is reported and the
    // January 2024 one is not.
    dipendente(5, 'S', 7, "0", 2023);
    busta(5, 2023, 11, "1000");
    busta(5, 2024, 1, "1000");
    const std::vector<std::string> attese = {"11 1000.00 2.00"};
    EXPECT_EQ(stampa(), attese);
}

TEST_F(ArretratiSgravioEdilizia, DomandaUnaVoltaSola) {
    dipendente(5, 'S', 7, "0");
    busta(5, 2024, 1, "1000");
    busta(5, 2024, 2, "1000");
    {
        // The block ends this prompt's life before the second one is set up, so each script
        // answers only its own runs.
        testing::PromptScriptato prompt;
        // The answer 1 declines and 0 accepts. Only one question is scripted although two runs
        // follow.
        prompt.atteso(base::GenereMessaggio::Domanda, "delle buste del periodo 1/2024 - 6/2024?",
                      1);
        // These two variables carry the decision from run to run: the first run clears daChiedere
        // and leaves the refusal in risposta, and the second run obeys it without asking.
        int daChiedere = 1, risposta = 0;
        EXPECT_TRUE(stampa(&daChiedere, &risposta).empty()) << "declined";
        EXPECT_EQ(daChiedere, 0);
        EXPECT_TRUE(stampa(&daChiedere, &risposta).empty()) << "not asked again, still declined";
    }
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Domanda, "sgravio edilizia", 0);
    // Both variables start afresh, so the question is put again; this time it is accepted and both
    // payslips give a line.
    int daChiedere = 1, risposta = 0;
    EXPECT_EQ(stampa(&daChiedere, &risposta).size(), 2u);
}

TEST_F(ArretratiSgravioEdilizia, L207SulRecordDelMeseUnLavoratoreUnaVolta) {
    std::string codice(512, ' ');
    namespace cdm = pds::codm10;
    // The run looks up "L207" in this table, so the code must be defined before the arrears can be
    // posted under it.
    pds::setTesto(codice.data(), cdm::CDM_CODICE, "L207");
    pds::setTesto(codice.data(), cdm::CDM_FLAG_LAVORATORI, "X");
    pds::setTesto(codice.data(), cdm::CDM_UNITA, " ");
    pds::setTesto(codice.data(), cdm::CDM_FLAG_IMPONIBILE, "X");
    pds::setTesto(codice.data(), cdm::CDM_FLAG_IMPORTO, "X");
    pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 5);
    aggiungiRecord("/usr/pag/base/codm10", codice);
    // The archive of posted codes has to exist before the run and is removed at the end of the
    // test.
    fnCreaArchivioCodiciPostati();
    // Position number and worker code must equal those of SetUp and dipendente, because they tie
    // the arrears to this month record.
    aggiungiRecord("/usr/lav/0001/mtele",
                   prova::recordTele("mtele", "DC", 2024, 7, "1234567890", LAVORATORE));
    dipendente(5, 'S', 7, "0");
    busta(5, 2024, 1, "1000");
    busta(5, 2024, 2, "500");
    // With daChiedere at 0 no question is put, and the 0 in risposta lets the run go ahead.
    int contatore = 0, daChiedere = 0, risposta = 0;
    sbRiportaArretratiSgravioEdilizia(par.data(), nullptr, azienda.data(), &contatore, 0,
                                      &daChiedere, &risposta, nullptr);
    // Two payslips of the same worker count as one worker.
    EXPECT_EQ(contatore, 1);
    // The sum is taken over all L207 records, so it does not depend on how they are split: 2 % of
    // 1000 is 20.00, 2 % of 500 is 10.00, together 30.00.
    core::Dec totale;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_da"))
        if (pds::testo(r.data(), pds::tele_da::DA_CODICE_RT) == "L207")
            totale += pds::dec(r.data(), pds::tele_da::DA_IMPORTO_RT);
    EXPECT_EQ(totale.testo(2), "30.00");
    namespace par_ = pds::parametri;
    // The employee and work fields of the parameter record must be zero after the run, so that
    // nothing of the last employee handled stays behind for later steps.
    for (const pds::Campo* campo :
         {&par_::PAR_DIPENDENTE, &par_::PAR_LAVORO_1, &par_::PAR_LAVORO_2, &par_::PAR_LAVORO_3})
        EXPECT_EQ(pds::intero(par.data(), *campo), 0) << campo->nome;
    sbCancellaArchivioCodiciPostati();
}

}  // namespace
}  // namespace kal::filing
