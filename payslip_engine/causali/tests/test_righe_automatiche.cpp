// The rows the engine sets by itself: the refund of a tax-return credit, the header items a base
// takes, the hiring test with a master flag, the 2018-2021 relief period, board and lodging of
// domestic workers with the domestic-work table they read.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tcolf;
namespace fs = std::filesystem;
using testing::dec;

// Runs the routines that set payslip rows without the operator against small archives created
// under a temporary root, and reads the results from the row grid and the payslip record of a test
// context. SetUp chooses the currency flag and the current data folder, which are state shared
// with the code under test, and TearDown puts both back. A test writes its definitions or tables
// first, since the routines look them up while they run. Where several cases would disturb one
// another, a test builds a new context for each and leaves the fixture's own aside.
class RigheAutomatiche : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The domestic-work table of 2024: first meal 2.10, second meal 2.20, lodging 1.90, 30 days.
    void tabellaColf() {
        // The table lives in the common base folder and not in the company's folder, so it is
        // created by its own path whatever the current folder is.
        testing::creaArchivio("tcolf", "/usr/pag/base/tcolf");
        pds::Record t(tc::tracciato);
        t.setTesto(tc::TCF_TIPO, "A");
        t.setIntero(tc::TCF_ANNO, 2024);
        const char* valori[] = {"2.10", "2.20", "1.90"};
        // The loop index is the occurrence of the repeated field. The three letters given to colf
        // use the same positions, so "SNS" picks occurrences 0 and 2.
        for (int i = 0; i < 3; ++i)
            pds::setDec(t.dati(), tc::TCF_VALORE_VITTO_ALLOGGIO, dec(valori[i]), i);
        t.setIntero(tc::TCF_GIORNI_VITTO_ALLOGGIO, 30);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tcolf", t.immagine()), 0);
    }
    // Marks the fixture's worker as domestic and sets one letter for each of the three benefits.
    // The string must hold at least three characters, because the loop reads positions 0 to 2
    // without looking at its length.
    void colf(const char* vittoAlloggio) {
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_LAVORATORE_DOMESTICO, 'S');
        for (int i = 0; i < 3; ++i)
            pds::setLettera(a, dip::DIP_VITTO_ALLOGGIO, vittoAlloggio[i], i);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(RigheAutomatiche, IlRimborsoRicodePrendeIlNettoOIlCreditoESoloQuandoLaRigaCE) {
    // Two definitions share the personalisation and differ by sign. The cases show which one is
    // taken: 900 with '-' pays out the net, 901 with '+' gives back the credit, so a lookup by
    // name alone would not be enough.
    prova::scriviDefinizioni(
        {prova::definizione(900, "RICODE", '-', 'M'), prova::definizione(901, "RICODE", '+', 'M')});
    struct Caso {
        const char* nome;
        const char* netto;
        const char* credito;
        bool grigliaPiena;
        int codiceAtteso;  // 0: no row
        const char* importoAtteso;
        const char* nettoDopo;
        const char* creditoDopo;
    };
    // In the first case the net of 100.004 becomes a row of -100.00 and the payslip's net drops to
    // zero, while the credit of 50 is untouched. Only with a net of zero does the second case turn
    // the credit into a row of 50.00 and clear it.
    const Caso casi[] = {
        // The net goes first; the credit stays for a later payslip.
        {"netto e credito", "100.004", "50", false, 900, "-100.00", "0.00", "50.00"},
        {"solo credito", "0", "50", false, 901, "50.00", "0.00", "0.00"},
        {"niente da rimborsare", "0", "0", false, 0, nullptr, "0.00", "0.00"},
        // No free row: nothing is cleared, the refund waits.
        {"griglia piena", "100", "0", true, 0, nullptr, "100.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_NETTO_EURO, dec(c.netto));
        pds::setDec(b, bu::BU_NETTO_LIRE, dec(c.netto));
        pds::setDec(b, bu::BU_CREDITO_DA_RESTITUIRE, dec(c.credito));
        // Row 0 is taken by a header row, so the refund is expected in row 1, the first free one.
        prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
        if (c.grigliaPiena)
            for (int n = 1; n < riga_causale::NUMERO_RIGHE; ++n)
                prova::riga(ctx.get(), n, 'C', 100 + n);
        const std::string prima = prova::griglia(ctx.get());
        testing::PromptScriptato prompt;
        // An error message is expected only with the full grid. The check that the script is used
        // up then proves that the operator was really told.
        if (c.grigliaPiena) prompt.atteso(base::GenereMessaggio::Errore, "RICODE");
        sbInserisciCausaleRICODE(ctx.get(), b);
        EXPECT_TRUE(prompt.esaurito());
        if (c.codiceAtteso == 0) {
            EXPECT_EQ(prova::griglia(ctx.get()), prima);
            EXPECT_EQ(codiceRiga(ctx.get(), riga_causale::NUMERO_RIGHE), 0);  // nor the work row
        } else {
            const char* r = riga(ctx.get(), 1);
            EXPECT_EQ(codiceRiga(ctx.get(), 1), c.codiceAtteso);
            EXPECT_EQ(pds::lettera(r, f::RCB_TIPO), 'C');
            EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO), c.importoAtteso);
            // The flag is the number 1 and not the character '1', as the comparison with an
            // integer shows.
            EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 1);
        }
        EXPECT_EQ(testing::importo(b, bu::BU_NETTO_EURO), c.nettoDopo);
        EXPECT_EQ(testing::importo(b, bu::BU_CREDITO_DA_RESTITUIRE), c.creditoDopo);
    }
}

TEST_F(RigheAutomatiche, SenzaDefinizioneRicodeIlNettoResta) {
    // Only the '+' definition is written. A net of 80 needs the '-' one, so the routine must
    // neither fall back on item 901 nor clear the net for a row it could not insert.
    prova::scriviDefinizioni({prova::definizione(901, "RICODE", '+', 'M')});
    pds::setDec(ctx_.busta(), bu::BU_NETTO_EURO, dec("80"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "RICODE");  // the missing-item notice
    sbInserisciCausaleRICODE(ctx_.get(), ctx_.busta());
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_NETTO_EURO), "80.00");
}

TEST_F(RigheAutomatiche, LeRigheTestataDiUnaBasePerCarattereDiAssoggettamento) {
    // The four header items add up to 1640. With the matching 'T' row of 300 the total is 1940,
    // and when the relief is active base 3 leaves out the 40 of BU_SCATTI and gives 1900.
    char* b = ctx_.busta();
    pds::setDec(b, bu::BU_PAGA_BASE, dec("1000"));
    pds::setDec(b, bu::BU_CONTINGENZA, dec("500"));
    pds::setDec(b, bu::BU_SUPERMINIMO, dec("100"));
    pds::setDec(b, bu::BU_SCATTI, dec("40"));
    prova::riga(ctx_.get(), 0, 'T', 1);
    pds::setLettera(riga(ctx_.get(), 0), f::RCB_CODICE_TFR, '1');
    pds::setDec(riga(ctx_.get(), 0), f::RCB_IMPORTO, dec("300"));
    prova::riga(ctx_.get(), 1, 'T', 2);
    pds::setLettera(riga(ctx_.get(), 1), f::RCB_CODICE_TFR, '0');
    pds::setDec(riga(ctx_.get(), 1), f::RCB_IMPORTO, dec("-20"));
    prova::riga(ctx_.get(), 2, 'C', 3);  // a 'C' row never counts
    pds::setLettera(riga(ctx_.get(), 2), f::RCB_CODICE_TFR, '1');
    pds::setDec(riga(ctx_.get(), 2), f::RCB_IMPORTO, dec("999"));

    struct Caso {
        int includi;
        int base;
        char confronto;
        char carattere;
        bool agevolazione;
        const char* atteso;
    };
    // The first argument adds the header items to the rows, and '=' or '!' selects rows whose code
    // equals or differs from the given character. For base 0 the relief does not take the 40 away,
    // so the total stays 1640.00. Base 9 matches nothing and yields zero.
    const Caso casi[] = {
        {0, 3, '=', '1', false, "300.00"},  {0, 3, '!', '1', false, "-20.00"},
        {1, 3, '=', '1', false, "1940.00"}, {1, 3, '=', '1', true, "1900.00"},
        {1, 0, '=', '1', true, "1640.00"},  {0, 9, '=', '1', false, "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.base) + c.confronto + c.carattere +
                     (c.agevolazione ? " agevolazione" : ""));
        pds::setLettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_AGEVOLAZIONE_2018_2021,
                        c.agevolazione ? 'S' : 'N');
        // The relief depends on the flag and on the payslip's year together, so both change with
        // the case: 'S' with 2020, 'N' with 2024.
        pds::setIntero(b, bu::BU_ANNO, c.agevolazione ? 2020 : 2024);
        // The total comes back as a seven-byte stored decimal and has to be loaded with the same
        // length before it can be compared.
        char totale[7];
        sbSommaRigheTestataAssoggettate(ctx_.get(), c.includi, c.base, c.confronto, c.carattere,
                                        totale);
        EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), c.atteso);
    }
}

TEST(AgevolazioneScatti, DalDuemiladiciottoAOttobreDuemilaventuno) {
    struct Caso {
        int anno, mese;
        char flag;
        int atteso;
    };
    // The cases sit on both edges of the period: December 2017 is out and January 2018 is in,
    // October 2021 is in and November 2021 is out. The last one shows that a month inside the
    // period is not enough without the flag.
    const Caso casi[] = {{2017, 12, 'S', 0}, {2018, 1, 'S', 1},  {2020, 12, 'S', 1},
                         {2021, 10, 'S', 1}, {2021, 11, 'S', 0}, {2019, 5, 'N', 0}};
    prova::Contesto ctx;
    std::vector<char> dati(DIMENSIONE_RECORD, 0);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.mese) + c.flag);
        pds::setIntero(ctx.busta(), pds::buste::BU_ANNO, c.anno);
        pds::setIntero(ctx.busta(), pds::buste::BU_MESE, c.mese);
        pds::setLettera(dati.data(), pds::dipa::DA_AGEVOLAZIONE_2018_2021, c.flag);
        EXPECT_EQ(fnIsAgevolazioneAttiva2018_2021(ctx.busta(), dati.data()), c.atteso);
    }
}

TEST_F(RigheAutomatiche, AssuntoEntroIlMeseConIlFlagDellAnagrafica) {
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    // An ASSERT inside this lambda leaves only the lambda. A failed write is reported, but the
    // test goes on to the checks below.
    auto scrivi = [](int codice, int32_t data, char flag) {
        pds::Record a(dip::tracciato);
        a.setTesto(dip::DIP_TIPO, "A");
        a.setIntero(dip::DIP_NUMERO, codice);
        a.setIntero(dip::DIP_ANNO, 2024);
        pds::setData(a.dati(), dip::DIP_DATA_SOSPENSIONE, data);
        pds::setLettera(a.dati(), dip::DIP_RITENUTE_SOSPESE, flag);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", a.immagine()), 0);
    };
    scrivi(1, core::numeroGiorno(2024, 3, 15), 'S');
    scrivi(2, core::numeroGiorno(2024, 2, 28), 'S');
    scrivi(3, core::numeroGiorno(2025, 1, 1), 'S');
    scrivi(4, core::numeroGiorno(2024, 3, 15), 'N');
    // For March 2024 the answer is 1 when the suspension date falls in that month or later, as
    // with 15 March 2024 and 1 January 2025. It is 0 for 28 February 2024, for a flag of 'N' and
    // for an employee without a record.
    const int attesi[] = {1, 0, 1, 0, 0};  // employee 5 has no master
    for (int d = 1; d <= 5; ++d)
        EXPECT_EQ(fnAssuntoEntroMeseConFlag(dip::DIP_RITENUTE_SOSPESE, 2024, 3, d), attesi[d - 1])
            << "dipendente " << d;
}

TEST_F(RigheAutomatiche, LaTabellaColfDellAnnoMancanteOTroncata) {
    tabellaColf();
    std::vector<char> record(DIMENSIONE_RECORD, 0);
    // Three results have to be told apart: 0 for a record found, 1 for a year the table does not
    // hold, and -1, checked further down, for an archive that cannot be opened.
    EXPECT_EQ(fnLeggiTcolf(2024, record.data()), 0);
    EXPECT_EQ(pds::intero(record.data(), tc::TCF_GIORNI_VITTO_ALLOGGIO), 30);
    EXPECT_EQ(fnLeggiTcolf(2023, record.data()), 1);

    struct Caso {
        const char* nome;
        int lunghezza;  // 0: no archive
    };
    for (const Caso& c : {Caso{"mancante", 0}, Caso{"record troncati", 20}}) {
        SCOPED_TRACE(c.nome);
        // The reads above have used the archive, so it is released before its files are removed.
        // The next read then has to open what is on disk.
        isam::rilasciaArchivio("/usr/pag/base/tcolf");
        const std::string reale = env::percorsoReale("/usr/pag/base/tcolf");
        for (const char* ext : {".dat", ".idx", ".dat-wal", ".dat-shm"})
            fs::remove(reale + ext);
        if (c.lunghezza > 0) {
            const auto chiavi = pds::descrizioniChiavi(tc::tracciato);
            // Here the archive exists with its proper keys, but its records are 20 bytes long, too
            // short for the table. It must be refused at opening just like a missing one.
            ASSERT_GE(isam::ais_build(reale.c_str(), c.lunghezza, 0, chiavi.data(),
                                      static_cast<int>(chiavi.size()), 'C'),
                      0);
        }
        // The buffer is filled with 'x' so that the last check can show that a failed read leaves
        // the caller's memory as it was.
        std::vector<char> letto(DIMENSIONE_RECORD, 'x');
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/tcolf");
        EXPECT_EQ(fnLeggiTcolf(2024, letto.data()), -1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(letto, std::vector<char>(DIMENSIONE_RECORD, 'x'));
    }
}

TEST_F(RigheAutomatiche, VittoEAlloggioDellaColf) {
    tabellaColf();
    prova::scriviDefinizioni({prova::definizione(70, "VITALL", '+', 'G'),
                              prova::definizione(71, "INDSOS", '+', 'G'),
                              prova::definizione(72, "INDVIT", '+', 'G')});
    colf("SNS");
    char valore[7];
    // 2.10 for the first meal plus 1.90 for the lodging make 4.00. The 2.20 of the second meal
    // stays out because its letter is 'N'.
    sbValoreGiornalieroVittoAlloggio(ctx_.get(), ctx_->anagraficaDipendente, valore);
    EXPECT_EQ(core::Dec::carica(valore, 7).testo(2), "4.00");  // first meal and lodging

    testing::PromptScriptato prompt;
    sbInserisciRigheVittoAlloggio(ctx_.get(), ctx_->anagraficaDipendente);
    const int vitall = fnTrovaRigaPersonalizzazione(ctx_.get(), "VITALL");
    ASSERT_GE(vitall, 0);
    EXPECT_EQ(testing::importo(riga(ctx_.get(), vitall), f::RCB_IMPORTO_UNITARIO), "4.00");
    EXPECT_EQ(pds::lettera(riga(ctx_.get(), vitall), f::RCB_TIPO), 'C');
    const int indsos = fnTrovaRigaPersonalizzazione(ctx_.get(), "INDSOS");
    ASSERT_GE(indsos, 0);

    // With an INDVIT row the INDSOS row goes, and the rows stay compact.
    prova::riga(ctx_.get(), 2, 'C', 72, "INDVIT");
    // VITALL and INDSOS hold rows 0 and 1 and INDVIT is put in row 2. INDSOS gets a quantity of 20
    // first, so the test also shows that a row with a value is removed, after which INDVIT moves
    // up to row 1.
    pds::setDec(riga(ctx_.get(), indsos), f::RCB_ORE, dec("20"));
    sbAggiornaRigaINDSOS(ctx_.get(), indsos, ctx_->anagraficaDipendente);
    EXPECT_LT(fnTrovaRigaPersonalizzazione(ctx_.get(), "INDSOS"), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 70);
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 72);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);

    // An additional payslip, or a worker without board, gets no rows.
    prova::Contesto aggiuntiva;
    pds::setLettera(aggiuntiva.busta(), bu::BU_GENERE, 'A');
    // The worker is copied over so that only the kind of payslip differs from the case that did
    // get its rows.
    std::memcpy(aggiuntiva->anagraficaDipendente, ctx_->anagraficaDipendente, DIMENSIONE_RECORD);
    sbInserisciRigheVittoAlloggio(aggiuntiva.get(), aggiuntiva->anagraficaDipendente);
    EXPECT_EQ(codiceRiga(aggiuntiva.get(), 0), 0);
    colf("NNN");
    prova::Contesto senzaVitto;
    // The worker comes from the fixture's context and the grid from the new one. The routine goes
    // by the record it is handed, now with the three letters set to 'N'.
    sbInserisciRigheVittoAlloggio(senzaVitto.get(), ctx_->anagraficaDipendente);
    EXPECT_EQ(codiceRiga(senzaVitto.get(), 0), 0);
}

}  // namespace
}  // namespace kal::payslip
