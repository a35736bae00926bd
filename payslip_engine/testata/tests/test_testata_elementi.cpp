// The pieces the payslip header load stands on, from fixture records: the qualification's
// percentages, the company's contract amount, the building workers' fund code, the reference date
// for the contract tables and the 2013 second tax advance already withheld in October.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/contesto/codice_cassa_edile.hpp"
#include "payslip_engine/imposta/acconti_novembre.hpp"
#include "payslip_engine/testata/data_riferimento_busta.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;
using testing::dec;
using testing::importo;

// Drives the header-load functions one at a time and checks what they leave in the records of a
// shared payslip context. ElementiTestata::SetUp points the working folder at a temporary root and
// seeds the employee; a test then writes the archives it needs with scrivi, sets the company or
// payslip fields that steer the choice, calls the function and reads the result back from the same
// context. The November 2013 tests extend that setup with pay item definitions and two empty
// payslip archives. Archives have to exist before the call, and leaving one out is how the error
// paths are reached.
constexpr int DITTA = 1;
constexpr int DIPENDENTE = 12;

// The path is created first and the records are then appended in the order given. The company
// amount test calls this for the same path on each of its cases, so it counts on the creation
// starting the archive over. The ASSERT leaves only this helper when an append fails; the calling
// test goes on.
void scrivi(const char* archivio, const std::string& percorso,
            const std::vector<pds::Record>& record) {
    testing::creaArchivio(archivio, percorso);
    for (const pds::Record& r : record)
        ASSERT_EQ(testing::aggiungiRecord(percorso, r.immagine()), 0);
}

class ElementiTestata : public ::testing::Test {
  protected:
    // The number 12 goes into both the employee record and the payslip, because the functions
    // under test may take the employee from either one. A derived fixture has to run this first,
    // since it sets the working folder under which its own archives are made.
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // The width of four pads with blanks, not zeros: company 1 becomes three blanks followed
        // by "1".
        std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", DITTA);
        // The record is emptied before its fields are set; in the other order the emptying would
        // wipe them.
        pds::recordVuoto(dip::tracciato, ctx_->anagraficaDipendente);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, DIPENDENTE);
        // Contract "ED" and level "1" are the same values that contratto() stores, so the lookup
        // in tabco finds that row. Changing one side alone turns the expected amounts into a
        // missing contract.
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CONTRATTO, "ED");
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_LIVELLO, "1");
        pds::setIntero(ctx_->recordBusta, bu::BU_DIPENDENTE, DIPENDENTE);
    }

    // The two letters are what the cases vary: whether the company uses contract amounts at all,
    // and which column its class selects. The number is DITTA, the same one written as text in the
    // context.
    static pds::Record ditta(char tabellaSgravi, char classe) {
        pds::Record d(dt::tracciato);
        pds::setLettera(d.dati(), dt::DT_TIPO, 'A');
        pds::setIntero(d.dati(), dt::DT_DITTA, DITTA);
        pds::setLettera(d.dati(), dt::DT_TABELLA_SGRAVI_CONTRATTO, tabellaSgravi);
        pds::setLettera(d.dati(), dt::DT_CLASSE_SGRAVIO, classe);
        return d;
    }
    // The contract with its two columns of company amounts and of "D" amounts.
    static pds::Record contratto() {
        // The non-zero amounts all differ, so a value read from the wrong column shows in the
        // result. The last "D" amount is zero on purpose: it is the case where the ordinary amount
        // of the same column, 80.00, has to be used.
        pds::Record c(tc::tracciato);
        pds::setTesto(c.dati(), tc::TC_TIPO, "1");
        pds::setTesto(c.dati(), tc::TC_CONTRATTO, "ED");
        pds::setTesto(c.dati(), tc::TC_LIVELLO, "1");
        pds::setDec(c.dati(), tc::TC_SGRAVIO_CLASSE_1, dec("120.00"));
        pds::setDec(c.dati(), tc::TC_SGRAVIO_ALTRE_CLASSI, dec("80.00"));
        pds::setDec(c.dati(), tc::TC_SGRAVIO_D_CLASSE_1, dec("150.00"));
        pds::setDec(c.dati(), tc::TC_SGRAVIO_D_ALTRE_CLASSI, dec("0"));
        return c;
    }

    // Declared before the context, so the temporary root is built first and is still there while
    // the context is destroyed.
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// One qualification, 31, is stored. The first call copies its two percentages into the payslip,
// and the second asks for a code that the table does not hold.
TEST_F(ElementiTestata, PercentualiDellaQualificaNellaBusta) {
    namespace tq = pds::tabqu;
    pds::Record q(tq::tracciato);
    pds::setTesto(q.dati(), tq::TQ_TIPO, "2");
    pds::setIntero(q.dati(), tq::TQ_CODICE, 31);
    pds::setDec(q.dati(), tq::TQ_PERCENTUALE_RIDUZIONE, dec("70"));
    pds::setDec(q.dati(), tq::TQ_SECONDA_PERCENTUALE, dec("30"));
    scrivi("tabqu", "/usr/pag/base/tabqu", {q});

    // Zero means that the table could be read, not that the code was found: code 32 below returns
    // zero as well.
    ASSERT_EQ(sbCaricaPercentualiQualifica(ctx_.get(), 31), 0);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_PERCENTUALE_QUALIFICA), "70.00");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_SECONDA_PERCENTUALE_QUALIFICA), "30.00");
    // A qualification not in the table leaves the payslip as it was.
    ASSERT_EQ(sbCaricaPercentualiQualifica(ctx_.get(), 32), 0);
    // The 70.00 is left from the call for code 31, which shows that a failed search neither clears
    // nor rewrites the field.
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_PERCENTUALE_QUALIFICA), "70.00");
}

// No tabqu archive is written here. An unreadable table gives -1 and an error message, unlike a
// code that is merely absent, which gives zero and no change.
TEST_F(ElementiTestata, TabellaQualificheMancanteNonScriveNulla) {
    testing::PromptScriptato prompt;
    // The expected message is scripted before the call, and the check at the end of the test
    // confirms that it was really shown.
    prompt.atteso(base::GenereMessaggio::Errore, "in lettura archivio : /usr/pag/base/tabqu");
    // A value that is neither zero nor the 70 of the other test, so that both a clearing and a
    // stray load would be noticed.
    pds::setDec(ctx_.busta(), bu::BU_PERCENTUALE_QUALIFICA, dec("55"));
    EXPECT_EQ(sbCaricaPercentualiQualifica(ctx_.get(), 31), -1);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_PERCENTUALE_QUALIFICA), "55.00");
    EXPECT_TRUE(prompt.esaurito());
}

// Walks the choice of the amount: company letter, then class (the employee's before the
// company's), then category, then percentage. For the third case, class 2 selects 80.00, and
// taking 25 percent off leaves 60.00.
TEST_F(ElementiTestata, ImportoContrattoDittaPerCategoriaEClasse) {
    scrivi("tabco", "/usr/pag/base/tabco", {contratto()});
    struct Caso {
        char tabellaSgravi;  // company 456
        char classeDitta;    // company 457
        char classe;         // master 642 (blank: the company's)
        // Two characters exactly, a letter and a digit. The letter separates the "D" and
        // apprentice cases from the ordinary ones, and the digit matters too: O1 and O3 get an
        // amount while O4 gets nothing.
        const char* categoria;
        const char* percentuale;  // master 1923
        const char* atteso;
    } casi[] = {
        {'S', '1', ' ', "O1", "0", "120.00"},  // the company's class: first column
        {'S', '1', '2', "O1", "0", "80.00"},   // the master's class wins
        {'S', '2', ' ', "O3", "25", "60.00"},  // reduced by the master's percentage
        {'S', '1', ' ', "I5", "100", "0.00"},  // a full percentage: nothing
        {'S', '1', ' ', "O4", "0", "0.00"},    // category 4: nothing
        {'S', '1', ' ', "A1", "0", "0.00"},    // apprentices: nothing
        {'S', '1', ' ', "D1", "0", "150.00"},  // the "D" amount of the column
        {'S', '2', ' ', "D1", "0", "80.00"},   // no "D" amount: the ordinary one
        {'N', '1', ' ', "O1", "0", "0.00"},    // the company keeps no contract amounts
    };
    // The context is shared by the cases, so whatever a case varies is set again on each turn; a
    // field left out here would carry over from the case before.
    for (const Caso& c : casi) {
        scrivi("ditte", "/usr/pag/base/ditte", {ditta(c.tabellaSgravi, c.classeDitta)});
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_CLASSE_SGRAVIO, c.classe);
        pds::setDec(a, dip::DIP_PERCENTUALE_CONTRATTO_DITTA, dec(c.percentuale));
        // The employee starts with 999, so an expected 0.00 proves that the function wrote the
        // zero itself and did not just skip the field.
        pds::setDec(a, dip::DIP_IMPORTO_CONTRATTO_DITTA, dec("999"));
        // Only the two characters are copied, without a terminator, as the field is filled by
        // width and not as a C string.
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, c.categoria, 2);
        // A failed call ends the whole test, while a wrong amount below is reported and the
        // remaining cases still run.
        ASSERT_EQ(sbCalcolaImportoContrattoDitta(ctx_.get(), a), 0) << c.categoria;
        EXPECT_EQ(importo(a, dip::DIP_IMPORTO_CONTRATTO_DITTA), c.atteso)
            << c.tabellaSgravi << c.classeDitta << c.classe << c.categoria;
    }
}

// Without the company archive the call returns 1 and still sets the amount to zero, so the 999
// does not survive. This differs from the qualification table, where a failure leaves the old
// value in place.
TEST_F(ElementiTestata, ImportoContrattoDittaSenzaArchivioAziende) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/ditte");
    char* a = ctx_->anagraficaDipendente;
    pds::setDec(a, dip::DIP_IMPORTO_CONTRATTO_DITTA, dec("999"));
    // O1 is a category that gets an amount when the company can be read, so the zero comes from
    // the missing archive and not from the category.
    std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "O1", 2);
    EXPECT_EQ(sbCalcolaImportoContrattoDitta(ctx_.get(), a), 1);
    EXPECT_EQ(importo(a, dip::DIP_IMPORTO_CONTRATTO_DITTA), "0.00");
    EXPECT_TRUE(prompt.esaurito());
}

// The fund's own code is used when its table row has one; otherwise the company's contract number,
// 41, stands in. Four codes cover a row with a code (5), a row without one (6), a code not in the
// table (9) and no fund at all (0).
TEST_F(ElementiTestata, CodiceCassaEdileDellaDittaODellaTabella) {
    namespace tce = pds::tabcae;
    pds::Record conCodice(tce::tracciato);
    pds::setTesto(conCodice.dati(), tce::TCE_TIPO, "2");
    pds::setIntero(conCodice.dati(), tce::TCE_CODICE, 5);
    pds::setIntero(conCodice.dati(), tce::TCE_CODICE_ALTRI_DATI, 77);
    // This row is found by its key, but its other-data code is never set, which tells "row without
    // a code" apart from "no row".
    pds::Record senzaCodice(tce::tracciato);
    pds::setTesto(senzaCodice.dati(), tce::TCE_TIPO, "2");
    pds::setIntero(senzaCodice.dati(), tce::TCE_CODICE, 6);
    scrivi("tabcae", "/usr/pag/base/tabcae", {conCodice, senzaCodice});

    pds::setIntero(ctx_->recordDitta, dt::DT_CONTRATTO_AZIENDA, 41);
    char* altri = ctx_->altriDatiBusta;
    // The first element names std::pair, and the type of the other braces follows from it.
    for (auto [codice, atteso] : {std::pair{5, 77}, {6, 41}, {9, 41}, {0, 41}}) {
        // Reset on each turn, so that a 41 or 77 written by the previous code cannot pass for this
        // one's result.
        pds::setIntero(altri, pds::abuste::AB_CONTRATTO_AZIENDA, 0);
        sbImpostaCodiceCassaEdile(altri, codice, ctx_->recordDitta);
        EXPECT_EQ(pds::intero(altri, pds::abuste::AB_CONTRATTO_AZIENDA), atteso) << codice;
    }
}

// Three calls on the same payslip, each adding to the state left by the one before, so their order
// matters: payslip date alone, then a period end that takes precedence, then the period month of a
// company that pays one month later.
TEST_F(ElementiTestata, DataDiRiferimentoPerLeTabelleDelContratto) {
    char* b = ctx_.busta();
    pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 27));
    int32_t data = 0;
    // The payslip date, or the end of its pay period when it has one.
    sbDataRiferimentoBusta(ctx_.get(), &data);
    EXPECT_EQ(data, core::numeroGiorno(2024, 3, 27));
    pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 20));
    sbDataRiferimentoBusta(ctx_.get(), &data);
    EXPECT_EQ(data, core::numeroGiorno(2024, 3, 20));

    // A company paying the month before: without a period end, the last day of the period month,
    // which becomes the payslip's period end too.
    pds::setData(b, bu::BU_PERIODO_FINE, 0);
    pds::setLettera(ctx_->recordDitta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    pds::setLettera(ctx_->recordDitta, dt::DT_ORARIO_CALCOLATO, 'S');
    // February of a leap year: the last day has to come out as the 29th, which a fixed 28 would
    // miss.
    ctx_->meseRiferimento = 2;
    ctx_->annoRiferimento = 2024;
    sbDataRiferimentoBusta(ctx_.get(), &data);
    EXPECT_EQ(data, core::numeroGiorno(2024, 2, 29));
    // The computed date is also stored in the payslip, so the call changes the record and a later
    // call finds a period end already there.
    EXPECT_EQ(pds::data(b, bu::BU_PERIODO_FINE), core::numeroGiorno(2024, 2, 29));
}

TEST_F(ElementiTestata, DataDiRiferimentoDalFoglioPresenze) {
    namespace pr = pds::pres;
    // Builds one attendance record of February 2024 from the day, the employee and the reference
    // mark.
    auto giorno = [](int g, int dipendente, char riferimento) {
        pds::Record r(pr::tracciato);
        pds::setLettera(r.dati(), pr::PR_TIPO, 'A');
        pds::setIntero(r.dati(), pr::PR_ANNO, 2024);
        pds::setIntero(r.dati(), pr::PR_MESE, 2);
        pds::setIntero(r.dati(), pr::PR_GIORNO, g);
        pds::setIntero(r.dati(), pr::PR_DIPENDENTE, dipendente);
        pds::setLettera(r.dati(), pr::PR_GIORNO_RIFERIMENTO, riferimento);
        return r;
    };
    // Another employee's marked day comes first in the archive; the employee's own mark is on
    // the 12th, after an unmarked day and the period start.
    scrivi(
        "pres", "/usr/pag/0001/pres",
        {giorno(1, DIPENDENTE, 'S'), giorno(5, DIPENDENTE, 'N'), giorno(6, 30, 'S'),
         giorno(12, DIPENDENTE, 'S'), giorno(20, DIPENDENTE, 'S'), giorno(3, DIPENDENTE + 1, 'S')});
    char* b = ctx_.busta();
    pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 27));
    // The start on the 5th shuts out the employee's marked day 1. Of the two marks left, on the
    // 12th and the 20th, the earlier one is taken.
    pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 2, 5));
    pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 2, 29));
    pds::setLettera(ctx_->recordDitta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    ctx_->meseRiferimento = 2;
    ctx_->annoRiferimento = 2024;
    int32_t data = 0;
    sbDataRiferimentoBusta(ctx_.get(), &data);
    EXPECT_EQ(data, core::numeroGiorno(2024, 2, 12));

    // No marked day from the start on: the period end stands.
    pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 2, 21));
    sbDataRiferimentoBusta(ctx_.get(), &data);
    EXPECT_EQ(data, core::numeroGiorno(2024, 2, 29));
}

// The October 2013 payslips and their pay items, with the advances they withheld.
class AccontiNovembre2013 : public ElementiTestata {
  protected:
    void SetUp() override {
        // Runs first because it sets the working folder and the employee number used below.
        ElementiTestata::SetUp();
        // Items 601 and 603 share the code IRPAC2 and differ only in sign: '-' is an advance
        // withheld, '+' is one given back.
        prova::scriviDefinizioni({prova::definizione(601, "IRPAC2", '-'),
                                  prova::definizione(602, "IRPAC4", '-'),
                                  prova::definizione(603, "IRPAC2", '+')});
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        // The payslip being worked on is November's; the October ones exist only in the archive.
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2013);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 11);
    }
    // Stores one October payslip and, when amounts are given, its pay items. A null first amount
    // stores the payslip alone, and the second amount is then not looked at, so it may be null
    // too.
    void bustaOttobre(int numero, const char* acconto, const char* secondo) {
        pds::Record b(bu::tracciato);
        pds::setLettera(b.dati(), bu::BU_TIPO, 'B');
        pds::setIntero(b.dati(), bu::BU_ANNO, 2013);
        pds::setIntero(b.dati(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.dati(), bu::BU_MESE, 10);
        pds::setLettera(b.dati(), bu::BU_GENERE, 'B');
        pds::setIntero(b.dati(), bu::BU_NUMERO, numero);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        if (acconto == nullptr) return;
        namespace cb = pds::cbuste;
        pds::Record c(cb::tracciato);
        // The first ten bytes are taken from the payslip record, which ties the pay items to it.
        // The type letter is set after the copy, so that the payslip's 'B' cannot replace the 'C'.
        std::memcpy(c.dati(), b.dati(), 10);
        pds::setLettera(c.dati(), cb::CB_TIPO, 'C');
        pds::setIntero(c.dati(), cb::CB_CODICE, 601, 0);
        // Withheld amounts are stored negative, so "10.00" goes in as -10.00; the last argument is
        // the item's position in the record.
        pds::setDec(c.dati(), cb::CB_IMPORTO, -dec(acconto), 0);
        pds::setIntero(c.dati(), cb::CB_CODICE, 603, 1);  // a refund of the advance counts not
        pds::setDec(c.dati(), cb::CB_IMPORTO, dec("5"), 1);
        pds::setIntero(c.dati(), cb::CB_CODICE, 602, 2);
        pds::setDec(c.dati(), cb::CB_IMPORTO, -dec(secondo), 2);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
};

TEST_F(AccontiNovembre2013, GliAccontiTrattenutiInOttobreSiTolgono) {
    bustaOttobre(0, "10.00", "4.00");
    bustaOttobre(1, "25.00", "6.50");   // the later payslip's amounts replace the earlier's
    bustaOttobre(2, nullptr, nullptr);  // no pay items: it changes nothing
    // Seven-byte stored decimals. The first two are read and rewritten in place, and area receives
    // the amounts that were taken off.
    char primo[7], secondo[7], area[2][7];
    dec("40.00").salva(primo, 7);
    dec("60.00").salva(secondo, 7);
    ASSERT_EQ(fnRiportaAccontiNovembre2013(ctx_.get(), primo, secondo, area), 0);
    EXPECT_EQ(core::Dec::carica(primo, 7), dec("15.00"));
    EXPECT_EQ(core::Dec::carica(secondo, 7), dec("53.50"));
    EXPECT_EQ(core::Dec::carica(area[0], 7), dec("25.00"));
    EXPECT_EQ(core::Dec::carica(area[1], 7), dec("6.50"));
}

TEST_F(AccontiNovembre2013, ArchivioBusteMancanteLasciaGliAcconti) {
    // The base setup has already created both archives, so the whole folder is removed and its
    // path is then set again without them.
    std::filesystem::remove_all(radice_.cartellaDati("/usr/pag/0001"));
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    char primo[7], secondo[7], area[2][7];
    dec("40.00").salva(primo, 7);
    dec("60.00").salva(secondo, 7);
    // The failure is reported as 1 and both advances keep their full amounts, so nothing is taken
    // off on the strength of an archive that could not be read.
    EXPECT_EQ(fnRiportaAccontiNovembre2013(ctx_.get(), primo, secondo, area), 1);
    EXPECT_EQ(core::Dec::carica(primo, 7), dec("40.00"));
    EXPECT_EQ(core::Dec::carica(secondo, 7), dec("60.00"));
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
