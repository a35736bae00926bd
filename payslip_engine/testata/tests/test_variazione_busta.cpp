// The variation undo from the HOME folder's variation archive and the temporary employee file
// DIPE.TMP that tells the caller which employee and payslip were handled.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "payslip_engine/testata/variazione_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/home/varbu.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using prova::copiaChiave;

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace dp = pds::dip;
using base::GenereMessaggio;

// Exercises the undo of a payslip variation and the text file handed back to the caller. For the
// undo, prepara stores varied records in the payslip archives and earlier copies in the varbu
// archive under HOME; after the call the tests read the archives back with letto and compare whole
// records. The other tests check the fixed columns of DIPE.TMP and the absence code and dates that
// go into it. The working folder and HOME both have to point at the temporary root before anything
// is called.
const std::string CARTELLA = "/usr/pag/0003/";

// Joins an archive to its record layout and to the letter that marks its records. The letter is
// needed because varbu holds the copies of all the archives together.
struct Archivio {
    const char* nome;
    const pds::Tracciato* tracciato;
    char lettera;
};
// The payslip has to stay first, since the helpers and tests take it as ARCHIVI[0]. The archive
// abuste appears twice because it holds two records per payslip, 'D' and 'E', with the same
// layout.
const Archivio ARCHIVI[] = {{"buste", &bu::tracciato, 'B'},
                            {"cbuste", &pds::cbuste::tracciato, 'C'},
                            {"abuste", &ab::tracciato, 'D'},
                            {"abuste", &ab::tracciato, 'E'},
                            {"rbuste", &pds::rbuste::tracciato, 'R'},
                            {"sbuste", &pds::sbuste::tracciato, 'S'},
                            {"bustece", &pds::bustece::tracciato, 'F'}};

class VariazioneBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0003"));
        env::impostaImpostazione("HOME", radice_.home());
        for (const char* a : {"buste", "cbuste", "abuste", "rbuste", "sbuste", "bustece"})
            testing::creaArchivio(a, CARTELLA + a);
        testing::creaArchivio("varbu", radice_.home() + "/varbu");
        // The fixture owns these three record areas and lends them to the context, which needs
        // room for the 'R', 'S' and 'F' records.
        ctx_->recordRBuste = rbuste_.data();
        ctx_->datiSBuste = sbuste_.data();
        ctx_->datiBusteCE = bustece_.data();
    }
    // Both settings outlive the fixture, so they are cleared before another test can pick them up.
    void TearDown() override {
        env::impostaCartellaCorrente("");
        env::impostaImpostazione("HOME", "");
    }
    // A record of the payslip (employee 12, March 2024, base 0) whose body is filled with `seme`.
    static std::string record(const Archivio& a, char seme) {
        pds::Record r(*a.tracciato);
        // The fill starts after the key and repeats every seven bytes, so shifted or cut data is
        // noticed. Seed 'o' gives the characters 'o' to 'u' and seed 'v' starts right after them,
        // so a varied body and a copy have no filler byte in common.
        for (int i = pds::chiave_lavoro_busta::KLB_PRIMO_CAMPO.offset; i < r.lunghezza(); ++i)
            r.dati()[i] = static_cast<char>(seme + i % 7);
        pds::setLettera(r.dati(), pds::chiave_lavoro_busta::KLB_LETTERA, a.lettera);
        pds::setIntero(r.dati(), pds::chiave_lavoro_busta::KLB_ANNO, 2024);
        pds::setIntero(r.dati(), pds::chiave_lavoro_busta::KLB_DIPENDENTE, 12);
        pds::setIntero(r.dati(), pds::chiave_lavoro_busta::KLB_MESE, 3);
        pds::setLettera(r.dati(), pds::chiave_lavoro_busta::KLB_GENERE, 'B');
        pds::setIntero(r.dati(), pds::chiave_lavoro_busta::KLB_NUMERO, 0);
        return r.immagine();
    }
    // Reads the stored record back by its full key. The seed 'x' does not matter, as only the key
    // is copied from that record. A failed read gives an empty string, which cannot equal an
    // expected record, so the comparison in the test fails.
    static std::string letto(const Archivio& a) {
        isam::ArchivioAperto f(CARTELLA + a.nome, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(f.lunghezzaRecord()), 0);
        const std::string chiave = record(a, 'x');
        copiaChiave(r.data(), chiave.data(), a.lettera);
        if (f.leggiEsatto(r) != 0) return {};
        return std::string(r.begin(), r.end());
    }
    // The stored records varied ('v'), the variation copies ('o') in varbu except `manca`.
    void prepara(char manca = ' ') {
        // The default blank matches no archive letter, so every copy is stored unless a test names
        // one to leave out.
        for (const Archivio& a : ARCHIVI) {
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + a.nome, record(a, 'v')), 0);
            // The varied record is already in its archive at this point; only the copy is skipped.
            if (a.lettera == manca) continue;
            std::string copia = record(a, 'o');
            // The records of varbu have one length, so shorter copies are filled up with zero
            // bytes.
            copia.resize(static_cast<std::size_t>(pds::varbu::tracciato.lunghezza), '\0');
            ASSERT_EQ(testing::aggiungiRecord(radice_.home() + "/varbu", copia), 0);
        }
        // The payslip in memory starts out varied like the stored one, so the undo has to restore
        // both.
        const std::string b = record(ARCHIVI[0], 'v');
        std::memcpy(ctx_.busta(), b.data(), b.size());
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> rbuste_ = std::vector<char>(host::DIMENSIONE_RBUSTE, 0);
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, 0);
    std::vector<char> bustece_ = std::vector<char>(host::DIMENSIONE_BUSTECE, 0);
};

// After the undo the stored records equal their copies, with one exception: three amounts of the
// 'D' record.
TEST_F(VariazioneBusta, LAnnulloRimetteOgniArchivioComeNellaCopia) {
    prepara();
    // These go into the record in memory that is passed to the undo. Neither the varied record nor
    // the copy holds them, so finding them in the archive shows where they came from.
    pds::setDec(ctx_->altriDatiBusta, ab::AB_FONDO_TESORERIA_VERSATO, testing::dec("12.5"));
    pds::setDec(ctx_->altriDatiBusta, ab::AB_FONDO_TESORERIA_ULTERIORE, testing::dec("1"));
    pds::setDec(ctx_->altriDatiBusta, ab::AB_FONDO_TESORERIA_SUCCESSIVI, testing::dec("2"));
    testing::PromptScriptato prompt;
    ASSERT_EQ(fnAnnullaVariazioneBusta(ctx_.get(), ctx_->altriDatiBusta), 0);
    for (const Archivio& a : ARCHIVI) {
        SCOPED_TRACE(a.lettera);
        std::string atteso = record(a, 'o');
        // Only 'D' is adjusted; the 'E' record has the same layout but must come back exactly as
        // copied.
        if (a.lettera == 'D') {
            // The treasury-fund amounts are those of the record in memory.
            pds::setDec(atteso.data(), ab::AB_FONDO_TESORERIA_VERSATO, testing::dec("12.5"));
            pds::setDec(atteso.data(), ab::AB_FONDO_TESORERIA_ULTERIORE, testing::dec("1"));
            pds::setDec(atteso.data(), ab::AB_FONDO_TESORERIA_SUCCESSIVI, testing::dec("2"));
        }
        EXPECT_EQ(letto(a), atteso);
    }
    EXPECT_EQ(std::string(ctx_.busta(), bu::tracciato.lunghezza), record(ARCHIVI[0], 'o'));
    // The copies are still in varbu after an undo, so the variation can be read again.
    ASSERT_EQ(fnLeggiVariazioneBusta(ctx_.get()), 0);
    EXPECT_EQ(std::string(ctx_->variazione.copiaBusta, bu::tracciato.lunghezza),
              record(ARCHIVI[0], 'o'));
}

// The copies of the payslip, 'C' and 'D' are there and only 'E' is missing, yet no archive
// changes. The undo therefore has to have all the copies in hand before it writes the first
// record.
TEST_F(VariazioneBusta, UnaCopiaMancanteNonToccaGliArchivi) {
    prepara('E');
    {
        // The inner block ends this scripted prompt before the second one is set up further down.
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "in lettura archivio: varbu");
        EXPECT_EQ(fnAnnullaVariazioneBusta(ctx_.get(), ctx_->altriDatiBusta), 1);
        EXPECT_TRUE(prompt.esaurito());
    }
    for (const Archivio& a : ARCHIVI)
        EXPECT_EQ(letto(a), record(a, 'v')) << a.lettera;
    // Without the variation archive nothing can be read either.
    std::filesystem::remove(radice_.home() + "/varbu.dat");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: varbu");
    EXPECT_EQ(fnLeggiVariazioneBusta(ctx_.get()), 1);
}

// The reader of the file finds its values by position, so both the total length and the offsets
// are checked.
TEST_F(VariazioneBusta, IlFileDipeTmpHaLeColonneFisse) {
    char* anagrafica = ctx_->anagraficaDipendente;
    pds::recordVuoto(dp::tracciato, anagrafica);
    pds::setIntero(anagrafica, dp::DIP_NUMERO, 7);
    pds::setTesto(anagrafica, dp::DIP_COGNOME, "BIANCHI");
    pds::setTesto(anagrafica, dp::DIP_NOME, "GIULIA");
    char* busta = ctx_.busta();
    pds::setLettera(busta, bu::BU_STATO_RAPPORTO, '2');
    pds::setData(busta, bu::BU_DATA_EVENTO, core::numeroGiorno(2024, 3, 4));
    pds::setData(busta, bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 3, 8));
    ctx_->datiBusta.tipoBusta = 'B';
    // Twenty characters plus the terminator make the 21 bytes.
    std::memcpy(ctx_->datiBusta.testo13, "MARZO 2024          ", 21);
    ctx_->annoRiferimento = 2024;
    ctx_->meseRiferimento = 3;
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    // The file of an earlier hand-over, longer than the new one, is replaced whole.
    std::ofstream(radice_.home() + "/DIPE.TMP", std::ios::binary) << std::string(400, 'X');
    ASSERT_EQ(fnScriviFileDipeTmp(ctx_.get()), 0);
    std::ifstream in(radice_.home() + "/DIPE.TMP", std::ios::binary);
    const std::string riga((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(riga.size(), 153u);
    EXPECT_EQ(riga.substr(0, 5), "00007");
    // The surname is right-aligned in 25 columns: 18 blanks and the 7 letters of BIANCHI.
    EXPECT_EQ(riga.substr(5, 25), std::string(18, ' ') + "BIANCHI");
    EXPECT_EQ(riga.substr(55, 7), "202403B");
    EXPECT_EQ(riga.substr(82, 20), "MARZO 2024          ");
    EXPECT_EQ(riga.substr(107, 8), std::string(8, ' '));  // no termination date
    // Two characters of code and two dates of eight digits, 4 and 8 March 2024; the payslip's
    // state '2' gives "As".
    EXPECT_EQ(riga.substr(134, 18), "As2024030420240308");

    // A HOME folder that cannot be written gives -1 and the message.
    env::impostaImpostazione("HOME", radice_.home() + "/manca/ancora");
    prompt.atteso(GenereMessaggio::Errore, "Errore in apertura file DIPE.TMP");
    EXPECT_EQ(fnScriviFileDipeTmp(ctx_.get()), -1);
    EXPECT_TRUE(prompt.esaurito());
}

// The absence period as the hand-over file gives it, by the period kind and the dates set.
TEST(CodiceSospensioneTesto, CodiceEDateDelPeriodo) {
    struct Caso {
        char periodo;
        bool date;
        const char* atteso;
    };
    // The code and the dates do not depend on each other: kind '1' has no code but keeps its
    // dates, and kind '4' without dates keeps "Ml" followed by sixteen blanks.
    for (const Caso& c :
         {Caso{'2', true, "As2024030420240308"}, Caso{'4', true, "Ml2024030420240308"},
          Caso{'1', true, "  2024030420240308"}, Caso{'4', false, "Ml                "}}) {
        SCOPED_TRACE(std::string(1, c.periodo) + (c.date ? " con date" : " senza date"));
        // A new context for each case, otherwise the last one would still hold the dates of the
        // case before.
        prova::Contesto ctx;
        pds::setLettera(ctx.busta(), bu::BU_STATO_RAPPORTO, c.periodo);
        if (c.date) {
            pds::setData(ctx.busta(), bu::BU_DATA_EVENTO, core::numeroGiorno(2024, 3, 4));
            pds::setData(ctx.busta(), bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 3, 8));
        }
        // The three parts lie side by side with no terminator: code at 0, first date at 2, second
        // at 10. That is why the string below is built with an explicit length of 18.
        char testo[18];
        sbCodiceSospensioneTesto(ctx.busta(), testo, testo + 2, testo + 10);
        EXPECT_EQ(std::string(testo, 18), c.atteso);
    }
}

}  // namespace
}  // namespace kal::payslip
