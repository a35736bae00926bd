// The holiday residue rows of a base payslip from the holiday ledger: this payslip's takings from
// earlier residue whose contributions were paid, grouped by accrual year and rate, the residue of
// the obligation year, the ledger-year bounds, and a ledger that cannot be read.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/ferie/righe_residui.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace fp = pds::feper;
namespace tc = pds::tabco;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int DIPENDENTE = 12;
constexpr const char* LIBRO = "/usr/pag/0001/feper";

// A slot of an opening-residue row: obligation year, residue, and the payslip that paid the
// contributions on it (year 0: none) with the quantity paid, its rate and unit.
struct SlotProva {
    int anno;
    const char* residuo;
    int annoPagamento = 0;
    const char* pagato = "0";
    const char* tariffa = "0";
    char unita = ' ';
};

std::string rigaLibro(int anno, int mese, int numero, char codice, char sottocodice, char segno,
                      char unita, const char* quantita, const char* altraUnita, int causale = 0) {
    std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
    pds::recordVuoto(fp::tracciato, r.data());
    pds::setLettera(r.data(), fp::FP_FAMIGLIA, 'F');
    pds::setIntero(r.data(), fp::FP_ANNO, anno);
    pds::setIntero(r.data(), fp::FP_MESE, mese);
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, DIPENDENTE);
    pds::setIntero(r.data(), fp::FP_NUMERO, numero);
    pds::setLettera(r.data(), fp::FP_CODICE_MOVIMENTO, codice);
    pds::setLettera(r.data(), fp::FP_SOTTOCODICE, sottocodice);
    pds::setLettera(r.data(), fp::FP_ORIGINE, 'A');
    pds::setIntero(r.data(), fp::FP_CAUSALE, causale);
    pds::setLettera(r.data(), fp::FP_SEGNO, segno);
    pds::setDec(r.data(), fp::FP_QUANTITA, testing::dec(quantita));
    pds::setLettera(r.data(), fp::FP_UNITA, unita);
    pds::setDec(r.data(), fp::FP_QUANTITA_ALTRA_UNITA, testing::dec(altraUnita));
    return r;
}

std::string apertura(int anno, int mese, char unita, const char* quantita, const char* altraUnita,
                     const std::vector<SlotProva>& slot) {
    std::string r = rigaLibro(anno, mese, 0, '1', ' ', '+', unita, quantita, altraUnita);
    for (std::size_t i = 0; i < slot.size(); ++i) {
        const int k = static_cast<int>(i);
        const SlotProva& s = slot[i];
        pds::setIntero(r.data(), fp::FP_ANNO_MATURAZIONE, s.anno, k);
        pds::setDec(r.data(), fp::FP_RESIDUO, testing::dec(s.residuo), k);
        pds::setIntero(r.data(), fp::FP_ANNO_AGGIORNAMENTO, s.annoPagamento, k);
        pds::setIntero(r.data(), fp::FP_MESE_AGGIORNAMENTO, s.annoPagamento != 0 ? 6 : 0, k);
        pds::setDec(r.data(), fp::FP_RESIDUO_2, testing::dec(s.pagato), k);
        pds::setDec(r.data(), fp::FP_IMPORTO_3, testing::dec(s.tariffa), k);
        pds::setLettera(r.data(), fp::FP_UNITA_SLOT, s.unita, k);
    }
    return r;
}

// A row of the grid as the test reads it back.
struct RigaAttesa {
    std::string personalizzazione;
    std::string quantita;
    std::string tariffa;
};

class ResiduiFerie : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // A ledger written before the payslip's key existed: only the declaration's key.
        const auto chiavi = pds::descrizioniChiavi(fp::tracciato);
        const std::string reale = env::percorsoReale(LIBRO);
        ASSERT_EQ(isam::ais_build(reale.c_str(), fp::tracciato.lunghezza, 0, chiavi.data(), 1, 'C'),
                  0);

        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setTesto(c, tc::TC_TIPO, "1");
        pds::setTesto(c, tc::TC_CONTRATTO, "07");
        pds::setTesto(c, tc::TC_LIVELLO, "A");
        pds::setDec(c.data(), tc::TC_ORE_GIORNALIERE, testing::dec("8"));
        // Untaken holidays become subject to contribution 18 months after their year.
        pds::setIntero(c.data(), tc::TC_SCADENZA_FERIE, 18);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        std::string q(static_cast<std::size_t>(pds::tabqu::tracciato.lunghezza), '\0');
        pds::setTesto(q, pds::tabqu::TQ_TIPO, "2");
        pds::setIntero(q.data(), pds::tabqu::TQ_CODICE, 1);
        pds::setTesto(q, pds::tabqu::TQ_70, "I1");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);

        prova::scriviDefinizioni({prova::definizione(601, "FGOACG", '+', 'G'),
                                  prova::definizione(602, "FGOACH", '+', 'H'),
                                  prova::definizione(603, "FERCOG", '+', 'G'),
                                  prova::definizione(604, "FERCOH", '+', 'H')});

        char* ditta = ctx_->recordDitta;
        pds::setIntero(ditta, pds::ditte::DT_DITTA, 1);
        pds::setLettera(ditta, pds::ditte::DT_LEDGER_FERIE, 'S');
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setTesto(a, di::DIP_CONTRATTO, "07");
        pds::setTesto(a, di::DIP_LIVELLO, "A");
        pds::setLettera(a, di::DIP_PERMESSI_IN_ORE, 'G');
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, testing::dec("8"));
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setIntero(b, bu::BU_QUALIFICA, 1);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void libro(const std::vector<std::string>& righe) {
        for (const std::string& r : righe)
            ASSERT_EQ(testing::aggiungiRecord(LIBRO, r), 0);
    }
    // A half-time employee with own monthly hours and holidays in hours.
    void partTime() {
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, di::DIP_PERMESSI_IN_ORE, 'H');
        pds::setLettera(a, di::DIP_FLAG_PART_TIME, 'S');
        pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, testing::dec("86.67"));
        pds::setDec(a, di::DIP_PERCENTUALE_PART_TIME, testing::dec("50"));
    }
    // The employee's base payslip number 0 of March 2024.
    char* bustaBaseMarzo() {
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b, bu::BU_NUMERO, 0);
        return b;
    }
    // A reduction of `quantita` days written by the payslip's own routine.
    int scriviRiduzione(char* b, const char* quantita) {
        char q[7];
        testing::dec(quantita).salva(q, 7);
        return fnScriviMovimentoFeper(ctx_->recordDitta, ctx_->anagraficaDipendente, b, 'F', '6',
                                      ' ', '-', 'G', 0, q);
    }
    std::vector<RigaAttesa> righe() {
        std::vector<RigaAttesa> esito;
        for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
            const char* r = ctx_->righeCausali[i];
            if (codiceRiga(ctx_.get(), i) <= 0) break;
            const Dec tariffa = pds::dec(r, rcb::RCB_IMPORTO_UNITARIO);
            esito.push_back({std::string(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE)),
                             pds::dec(r, rcb::RCB_ORE).testo(2), tariffa.testo(2)});
        }
        return esito;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

void confronta(const std::vector<RigaAttesa>& ottenute, const std::vector<RigaAttesa>& attese) {
    ASSERT_EQ(ottenute.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ottenute[i].personalizzazione, attese[i].personalizzazione);
        EXPECT_EQ(ottenute[i].quantita, attese[i].quantita);
        EXPECT_EQ(ottenute[i].tariffa, attese[i].tariffa);
    }
}

// Days: 10 days taken in March from earlier residue. 2021 (6 days, paid at 90.00) already gave 3
// days to February's payslip, so its group holds 3; 2022 (8 days at 95.50) gives the other 7. The
// obligation year of March 2024 is 2022: its 8 days less what the takings left after the older
// 2021 residue (3 + 10 taken, 6 of them from 2021) leave 1 day.
TEST_F(ResiduiFerie, GiorniPerAnnoDiMaturazioneEResiduoDellAnnoDObbligo) {
    libro({apertura(2024, 1, 'G', "26", "208",
                    {{2023, "12"},
                     {2022, "8", 2023, "8", "95.5", 'G'},
                     {2021, "6", 2023, "6", "90", 'G'}}),
           rigaLibro(2024, 2, 0, '8', 'P', '-', 'G', "3", "24", 301),
           rigaLibro(2024, 3, 0, '8', 'P', '-', 'G', "10", "80", 301),
           rigaLibro(2024, 3, 0, '8', 'C', '-', 'G', "2", "16", 301)});

    EXPECT_EQ(sbValorizzaResiduiFeriePermessi(ctx_.get(), 'F'), 0);
    const std::vector<RigaAttesa> attese = {
        {"FGOACG", "3.00", "90.00"}, {"FGOACG", "7.00", "95.50"}, {"FERCOG", "1.00", "0.00"}};
    confronta(righe(), attese);
    // The groups keep their years for the log's description.
    char testo[256];
    sbDescrizioneResiduiAnni(0, "gg", testo);
    EXPECT_NE(std::string(testo).find("giorni residui 2021"), std::string::npos) << testo;

    // The ledger gained the payslip's key.
    {
        isam::ArchivioAperto a(LIBRO, 'r', 'm');
        EXPECT_EQ(a.selezionaChiave(fp::CHIAVE_LIBRO_PERIODO), 0);
    }
    // A second run with the same ledger leaves the same rows.
    EXPECT_EQ(sbValorizzaResiduiFeriePermessi(ctx_.get(), 'F'), 0);
    confronta(righe(), attese);

    // A second payslip of the month has no takings of its own and no residue row.
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    EXPECT_EQ(sbValorizzaResiduiFeriePermessi(ctx_.get(), 'F'), 0);
    EXPECT_TRUE(righe().empty());
}

// The obligation year of untaken holidays comes from the months of the employee's contract,
// read once within a payslip: a level changed within it reads its own contract, and a contract
// edited within the payslip or between two payslips is read again. 18 months: 2024 - 1 - 1 = 2022; 36
// months: 2024 - 3 = 2021; 12 months: 2024 - 1 = 2023.
TEST_F(ResiduiFerie, IlContrattoSiLeggeUnaVoltaPerBusta) {
    std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
    pds::setTesto(c, tc::TC_TIPO, "1");
    pds::setTesto(c, tc::TC_CONTRATTO, "07");
    pds::setTesto(c, tc::TC_LIVELLO, "B");
    pds::setIntero(c.data(), tc::TC_SCADENZA_FERIE, 36);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    char* a = ctx_->anagraficaDipendente;
    const auto annoObbligo = [&] {
        return fnAnnoObbligoContributivo(ctx_->recordDitta, a, 2024, 3, 1, 'F');
    };
    const auto scadenza = [](int mesi) {
        isam::ArchivioAperto tabco("/usr/pag/base/tabco", 'u', 'm');
        ASSERT_TRUE(tabco);
        std::string r(static_cast<std::size_t>(tabco.lunghezzaRecord()), '\0');
        pds::setTesto(r, tc::TC_TIPO, "1");
        pds::setTesto(r, tc::TC_CONTRATTO, "07");
        pds::setTesto(r, tc::TC_LIVELLO, "A");
        ASSERT_EQ(tabco.leggiEsatto(r), 0);
        pds::setIntero(r.data(), tc::TC_SCADENZA_FERIE, mesi);
        ASSERT_EQ(tabco.riscrivi(r), 0);
    };
    {
        const labor::AmbitoLettureBusta busta;
        EXPECT_EQ(annoObbligo(), 2022);
        const long letture = isam::lettureArchivi();
        EXPECT_EQ(annoObbligo(), 2022);
        EXPECT_EQ(isam::lettureArchivi(), letture) << "contract read again within the payslip";
        pds::setTesto(a, di::DIP_LIVELLO, "B");
        EXPECT_EQ(annoObbligo(), 2021);
        // A level without a contract record takes the default (two years back) and leaves
        // nothing of the level read before it.
        pds::setTesto(a, di::DIP_LIVELLO, "Z");
        EXPECT_EQ(annoObbligo(), 2022);
        pds::setTesto(a, di::DIP_LIVELLO, "B");
        EXPECT_EQ(annoObbligo(), 2021);
        pds::setTesto(a, di::DIP_LIVELLO, "A");
        EXPECT_EQ(annoObbligo(), 2022);
        // Rewritten straight through the record manager within the payslip, and back.
        scadenza(12);
        EXPECT_EQ(annoObbligo(), 2023);
        scadenza(18);
        EXPECT_EQ(annoObbligo(), 2022);
    }
    scadenza(12);
    const labor::AmbitoLettureBusta successiva;
    EXPECT_EQ(annoObbligo(), 2023);
}

// Hours: a half-timer (4 hours a day) takes 16 hours from earlier residue; the 2022 contributions
// were paid on 6 days, so the 16 hours count as 4 days of that group; the residue of 2022 (24
// hours) less the 16 leaves 8 hours.
TEST_F(ResiduiFerie, OreDiUnPartTimeConvertiteNeiGiorniDelGruppo) {
    partTime();
    libro({apertura(2024, 1, 'H', "48", "12", {{2023, "24"}, {2022, "24", 2023, "6", "95.5", 'G'}}),
           rigaLibro(2024, 3, 0, '8', 'P', '-', 'H', "16", "4", 301)});

    EXPECT_EQ(sbValorizzaResiduiFeriePermessi(ctx_.get(), 'F'), 0);
    confronta(righe(), {{"FGOACG", "4.00", "95.50"}, {"FERCOH", "8.00", "0.00"}});

    char ore[7], giorni[7], quattro[7];
    testing::dec("4").salva(quattro, 7);
    fnConvertiOreGiorniFeriePermessi(ctx_->anagraficaDipendente, ctx_.busta(), quattro, ore, 'G');
    fnConvertiOreGiorniFeriePermessi(ctx_->anagraficaDipendente, ctx_.busta(), ore, giorni, 'H');
    EXPECT_EQ(Dec::carica(ore, 7), testing::dec("16"));
    EXPECT_EQ(Dec::carica(giorni, 7), testing::dec("4"));
}

TEST_F(ResiduiFerie, UnLibroIlleggibileSiDiceELeRigheRestano) {
    struct Caso {
        const char* nome;
        int lunghezza;  // 0: no ledger at all
        const char* messaggio;
    };
    const Caso casi[] = {{"libro mancante", 0, "Errore <2> in apertura archivio: feper"},
                         {"record piu' corto del tracciato", 200, "in lettura archivio : feper"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string reale = env::percorsoReale(LIBRO);
        isam::rilasciaArchivio(reale.c_str());
        std::filesystem::remove(reale + ".dat");
        std::filesystem::remove(reale + ".idx");
        if (c.lunghezza != 0) {
            const auto chiavi = pds::descrizioniChiavi(fp::tracciato);
            ASSERT_EQ(isam::ais_build(reale.c_str(), c.lunghezza, 0, chiavi.data(), 1, 'C'), 0);
        }
        prova::riga(ctx_.get(), 0, 'C', 601, "FGOACG");
        pds::setDec(ctx_->righeCausali[0], rcb::RCB_ORE, testing::dec("5"));
        const std::string prima = prova::griglia(ctx_.get());
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, c.messaggio);
        EXPECT_EQ(sbValorizzaResiduiFeriePermessi(ctx_.get(), 'F'), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    }
}

TEST_F(ResiduiFerie, LimitiDellAnnoDelLibro) {
    struct Caso {
        const char* nome;
        int meseInizio;  // the company's start month of the holiday year
        int anno, mese;
        int annoInizio, meseInizioAtteso, annoFine, meseFine;
    };
    // An opening row of September 2023 restarts the year begun in July 2023.
    libro({apertura(2023, 9, 'G', "5", "40", {{2023, "5"}})});
    const Caso casi[] = {{"anno solare (1)", 1, 2024, 6, 2024, 1, 2024, 12},
                         {"anno solare (12)", 12, 2024, 6, 2024, 1, 2024, 12},
                         {"giugno nell'anno iniziato a luglio", 7, 2024, 6, 2023, 9, 2024, 6},
                         {"luglio apre un anno nuovo", 7, 2024, 7, 2024, 7, 2025, 6}};
    std::optional<isam::ArchivioAperto> a;
    ASSERT_TRUE(fnApriLibroFeper(a));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_INIZIO_FERIE, c.meseInizio);
        int mi = 0, mf = 0, ai = 0, af = 0;
        fnPeriodoAnnoFeper(*a, ctx_->recordDitta, &mi, &mf, &ai, &af, 'F', c.anno, c.mese,
                           DIPENDENTE);
        EXPECT_EQ(ai, c.annoInizio);
        EXPECT_EQ(mi, c.meseInizioAtteso);
        EXPECT_EQ(af, c.annoFine);
        EXPECT_EQ(mf, c.meseFine);
    }
}

// Several totals of the ledger year taken in one walk are each the total taken alone: rows of a
// later payslip of the month, of the payslip itself when left out, of a later month, of another
// sign or sub-code, and an opening residue with its balance below zero.
TEST_F(ResiduiFerie, PiuTotaliDellAnnoInUnaSolaScorsa) {
    libro({apertura(2024, 1, 'G', "6", "48", {{2023, "4"}, {2024, "2"}}),
           rigaLibro(2024, 1, 0, '1', ' ', '-', 'G', "1.5", "12"),
           rigaLibro(2024, 2, 0, '5', ' ', '+', 'G', "2.16", "17.28"),
           rigaLibro(2024, 2, 0, '6', ' ', '-', 'G', "0.5", "4"),
           rigaLibro(2024, 3, 0, '5', ' ', '+', 'G', "2.16", "17.28"),
           rigaLibro(2024, 3, 0, '8', 'C', '-', 'G', "2", "16", 601),
           rigaLibro(2024, 3, 0, '8', 'P', '-', 'G', "1", "8", 601),
           rigaLibro(2024, 3, 1, '5', ' ', '+', 'G', "3", "24"),
           rigaLibro(2024, 3, 1, '8', 'C', '-', 'G', "4", "32", 601),
           rigaLibro(2024, 4, 0, '5', ' ', '+', 'G', "2.16", "17.28")});
    char* b = bustaBaseMarzo();
    struct Caso {
        TotaleAnnoFeper totale;
        const char* atteso;
    };
    const Caso casi[] = {{{'1', ' ', ' ', false}, "4.50"}, {{'5', ' ', '+', false}, "4.32"},
                         {{'5', ' ', '+', true}, "2.16"},  {{'6', ' ', '-', false}, "0.50"},
                         {{'8', 'C', ' ', false}, "2.00"}, {{'8', 'C', ' ', true}, "0.00"},
                         {{'8', 'P', ' ', false}, "1.00"}, {{'5', ' ', '-', false}, "0.00"},
                         {{'@', ' ', ' ', false}, "2.00"}, {{'$', ' ', ' ', false}, "4.00"}};
    std::optional<isam::ArchivioAperto> a;
    ASSERT_TRUE(fnApriLibroFeper(a));
    for (const bool inBusta : {false, true}) {
        SCOPED_TRACE(inBusta ? "within a payslip's reads" : "without");
        std::optional<labor::AmbitoLettureBusta> letture;
        if (inBusta) letture.emplace();
        std::vector<TotaleAnnoFeper> insieme;
        for (const Caso& c : casi)
            insieme.push_back(c.totale);
        fnTotaliMovimentiAnnoFeper(*a, 'F', 2024, 3, ctx_->recordDitta, DIPENDENTE, 0, insieme,
                                   ctx_->anagraficaDipendente, b);
        for (std::size_t i = 0; i < std::size(casi); ++i) {
            const TotaleAnnoFeper& t = casi[i].totale;
            const std::string nome{t.codice, t.sottocodice, t.segno, t.esclusaBusta ? 'E' : ' '};
            SCOPED_TRACE(nome);
            char solo[7];
            fnTotaleMovimentiAnnoFeper(nullptr, *a, 'F', 2024, 3, ctx_->recordDitta, DIPENDENTE, 0,
                                       t.codice, t.sottocodice, t.segno, solo,
                                       ctx_->anagraficaDipendente, b, t.esclusaBusta);
            EXPECT_EQ(Dec::carica(solo, 7).testo(2), casi[i].atteso);
            EXPECT_EQ(insieme[i].totale.testo(2), casi[i].atteso);
        }
    }
}

TEST_F(ResiduiFerie, CancellaSoloIMovimentiDellaBustaScrittiDalCalcolo) {
    char* b = bustaBaseMarzo();
    std::string aMano = rigaLibro(2024, 3, 0, '5', ' ', '+', 'G', "1", "8");
    pds::setLettera(aMano.data(), fp::FP_ORIGINE, 'M');
    libro({rigaLibro(2024, 3, 0, '5', ' ', '+', 'G', "2.16", "17.28"), aMano,
           rigaLibro(2024, 3, 0, '8', 'C', '-', 'G', "1", "8", 601),
           rigaLibro(2024, 3, 0, '8', 'C', '-', 'G', "2", "16", 602),
           rigaLibro(2024, 3, 1, '5', ' ', '+', 'G', "2.16", "17.28"),
           rigaLibro(2024, 2, 0, '5', ' ', '+', 'G', "2.16", "17.28")});
    // What is left: month, payslip number, movement code, origin and item of each row.
    auto rimaste = [] {
        std::vector<std::string> esito;
        isam::ArchivioAperto a(env::percorsoReale(LIBRO), 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            esito.push_back(std::to_string(pds::intero(r.data(), fp::FP_MESE)) + "/" +
                            std::to_string(pds::intero(r.data(), fp::FP_NUMERO)) + " " +
                            pds::lettera(r.data(), fp::FP_CODICE_MOVIMENTO) +
                            pds::lettera(r.data(), fp::FP_ORIGINE) +
                            std::to_string(pds::intero(r.data(), fp::FP_CAUSALE)));
        std::sort(esito.begin(), esito.end());
        return esito;
    };
    // The accrual of this payslip written by the calculation goes; the one entered by hand, the
    // other payslip's and the other month's stay.
    EXPECT_EQ(fnCancellaMovimentiFeper(ctx_->recordDitta, b, 'F', '5', -1), 0);
    EXPECT_EQ(rimaste(), (std::vector<std::string>{"2/0 5A0", "3/0 5M0", "3/0 8A601", "3/0 8A602",
                                                   "3/1 5A0"}));
    // A taking of one pay item only.
    EXPECT_EQ(fnCancellaMovimentiFeper(ctx_->recordDitta, b, 'F', '8', 601), 0);
    EXPECT_EQ(rimaste(),
              (std::vector<std::string>{"2/0 5A0", "3/0 5M0", "3/0 8A602", "3/1 5A0"}));
    // Nothing for another kind, nor for a payslip that is not a base payslip.
    EXPECT_EQ(fnCancellaMovimentiFeper(ctx_->recordDitta, b, 'P', '8', -1), 0);
    pds::setLettera(b, bu::BU_GENERE, 'A');
    EXPECT_EQ(fnCancellaMovimentiFeper(ctx_->recordDitta, b, 'F', '8', -1), 0);
    EXPECT_EQ(rimaste().size(), 4u);
}

// Within a payslip the ledger year of an employee is walked once between two changes of the
// ledger, whichever total asks for it; a change by any route is seen by the next total: a
// movement written by the payslip's own routines, a row rewritten or added straight through the
// record manager, the bare name standing for another company's ledger, and another process's
// change between two payslips. Days of March 2024: accrued 2.16 in February and 2.16 in March,
// 2 taken in March: 4.32 - 2 = 2.32.
TEST_F(ResiduiFerie, IlLibroSiScorreUnaVoltaTraDueModifiche) {
    char* b = bustaBaseMarzo();
    libro({rigaLibro(2024, 2, 0, '5', ' ', '+', 'G', "2.16", "17.28"),
           rigaLibro(2024, 3, 0, '5', ' ', '+', 'G', "2.16", "17.28"),
           rigaLibro(2024, 3, 0, '8', 'C', '-', 'G', "2", "16", 601)});
    const auto residuo = [&] {
        char r[7];
        fnCalcolaResiduiFeper(nullptr, ctx_->recordDitta, ctx_->anagraficaDipendente, 'F', 2024, 3,
                              DIPENDENTE, '5', r, 0, 0, 0, nullptr);
        return Dec::carica(r, 7).testo(2);
    };
    const auto maturato = [&] {
        char r[7];
        std::optional<isam::ArchivioAperto> a;
        EXPECT_TRUE(fnApriLibroFeper(a));
        fnTotaleMovimentiAnnoFeper(nullptr, *a, 'F', 2024, 3, ctx_->recordDitta, DIPENDENTE, 0, '5',
                                   ' ', '+', r, ctx_->anagraficaDipendente, nullptr);
        return Dec::carica(r, 7).testo(2);
    };
    const auto riscriviQuantita = [](const char* percorso, int mese, const char* quantita) {
        isam::ArchivioAperto a(env::percorsoReale(percorso), 'u', 'm');
        ASSERT_TRUE(a);
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        bool fatto = false;
        for (int rc = a.leggiPrimo(r); rc == 0 && !fatto; rc = a.leggiSuccessivo(r)) {
            if (pds::intero(r.data(), fp::FP_MESE) != mese ||
                pds::lettera(r.data(), fp::FP_CODICE_MOVIMENTO) != '5')
                continue;
            pds::setDec(r.data(), fp::FP_QUANTITA, testing::dec(quantita));
            fatto = a.riscrivi(r) == 0;
        }
        ASSERT_TRUE(fatto);
    };
    // Another company whose ledger holds the same employee with other movements.
    constexpr const char* ALTRO = "/usr/pag/0002/feper";
    {
        const auto chiavi = pds::descrizioniChiavi(fp::tracciato);
        const std::string reale = radice_.cartellaDati("/usr/pag/0002") + "/feper";
        ASSERT_EQ(isam::ais_build(reale.c_str(), fp::tracciato.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 'C'),
                  0);
        ASSERT_EQ(
            testing::aggiungiRecord(ALTRO, rigaLibro(2024, 1, 0, '5', ' ', '+', 'G', "9", "72")),
            0);
    }
    {
        const labor::AmbitoLettureBusta busta;
        EXPECT_EQ(residuo(), "2.32");
        const long letture = isam::lettureArchivi();
        EXPECT_EQ(residuo(), "2.32");
        EXPECT_EQ(maturato(), "4.32");
        EXPECT_EQ(isam::lettureArchivi(), letture) << "the ledger walked again within the payslip";
        ASSERT_EQ(scriviRiduzione(b, "0.5"), 0);
        EXPECT_EQ(residuo(), "1.82");
        // Straight through the record manager: a row rewritten, then one added.
        riscriviQuantita(LIBRO, 2, "3");
        EXPECT_EQ(residuo(), "2.66");
        EXPECT_EQ(maturato(), "5.16");
        ASSERT_EQ(
            testing::aggiungiRecord(LIBRO, rigaLibro(2024, 1, 0, '5', ' ', '+', 'G', "1", "8")), 0);
        EXPECT_EQ(maturato(), "6.16");
        // The same bare name in another company's folder, then back.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
        EXPECT_EQ(maturato(), "9.00");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        EXPECT_EQ(maturato(), "6.16");
    }
    // Another process changes the ledger between two payslips.
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        bool fatto = false;
        {
            isam::ArchivioAperto a(env::percorsoReale(LIBRO), 'u', 'm');
            std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
            for (int rc = a.leggiPrimo(r); rc == 0 && !fatto; rc = a.leggiSuccessivo(r)) {
                if (pds::intero(r.data(), fp::FP_MESE) != 3 ||
                    pds::lettera(r.data(), fp::FP_CODICE_MOVIMENTO) != '5')
                    continue;
                pds::setDec(r.data(), fp::FP_QUANTITA, testing::dec("4"));
                fatto = a.riscrivi(r) == 0;
            }
        }
        _exit(fatto ? 0 : 1);
    }
    int esito = -1;
    ASSERT_EQ(waitpid(figlio, &esito, 0), figlio);
    ASSERT_TRUE(WIFEXITED(esito) && WEXITSTATUS(esito) == 0);
    const labor::AmbitoLettureBusta successiva;
    EXPECT_EQ(maturato(), "8.00");
}

// Within a payslip a delete of the payslip's movements that the kept rows of its month show to be
// absent asks nothing of the ledger; one written since by the payslip's own routine, or added
// straight through the record manager, is deleted.
TEST_F(ResiduiFerie, LaCancellazioneGuardaLeRigheTenuteDelMese) {
    char* b = bustaBaseMarzo();
    libro({rigaLibro(2024, 3, 0, '5', ' ', '+', 'G', "2.16", "17.28")});
    const auto totale = [&](char codice) {
        char r[7];
        fnTotaleMovimentiFeper(nullptr, 'F', 2024, 3, DIPENDENTE, 0, codice, ' ', r,
                               ctx_->anagraficaDipendente);
        return Dec::carica(r, 7).testo(2);
    };
    const labor::AmbitoLettureBusta busta;
    EXPECT_EQ(totale('6'), "0.00");
    const long letture = isam::lettureArchivi();
    EXPECT_EQ(fnCancellaMovimentiFeper(ctx_->recordDitta, b, 'F', '6', -1), 0);
    EXPECT_EQ(isam::lettureArchivi(), letture) << "the ledger read for nothing to delete";
    ASSERT_EQ(scriviRiduzione(b, "0.5"), 0);
    EXPECT_EQ(totale('6'), "0.50");
    EXPECT_EQ(fnCancellaMovimentiFeper(ctx_->recordDitta, b, 'F', '6', -1), 0);
    EXPECT_EQ(totale('6'), "0.00");
    ASSERT_EQ(testing::aggiungiRecord(LIBRO, rigaLibro(2024, 3, 0, '6', ' ', '-', 'G', "1", "8")),
              0);
    EXPECT_EQ(fnCancellaMovimentiFeper(ctx_->recordDitta, b, 'F', '6', -1), 0);
    EXPECT_EQ(totale('6'), "0.00");
    EXPECT_EQ(totale('5'), "2.16");
}

}  // namespace
}  // namespace kal::payslip
