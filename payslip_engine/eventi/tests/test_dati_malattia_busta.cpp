// The payslip's stored sickness and injury statements: only those that name the payslip go, the
// other payslips' statements of the month stay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/eventi/dati_malattia_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace pm = pds::prospetto_malattia;

// Checks the deletion of a payslip's statements and the search for unconfirmed ones against two
// archives, buste and infor, under a temporary root. A test stores statements with prospetto,
// calls the engine on the payslip held by ctx_, then reads back with rimasti what is left. What
// ties a statement to a payslip is a piece of the payslip's image copied into it, which the tests
// steer through the number. SetUp has to set the current folder first, since the archives are
// opened by bare name.
class DatiMalattia : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
    }
    // The current folder is set through a free function and is no member of the fixture, so it
    // would outlast the test. It is replaced here while radice_ still exists.
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // A statement of March 2024 of kind `genere`, number `numero`, linked to the payslip whose
    // number is `bustaNumero`.
    void prospetto(const char* archivio, char genere, int numero, int bustaNumero,
                   char confermato = ' ') {
        // The link is cut from a copy of the context's payslip in which the number alone is
        // changed, so ctx_.busta() stays as it was.
        std::vector<char> collegata(ctx_.busta(), ctx_.busta() + 2048);
        pds::setIntero(collegata.data(), bu::BU_NUMERO, bustaNumero);
        pds::Record r(pm::tracciato);
        r.setTesto(pm::PM_TIPO, "B");
        r.setIntero(pm::PM_ANNO, 2024);
        r.setIntero(pm::PM_DIPENDENTE, 12);
        r.setIntero(pm::PM_MESE, 3);
        r.setTesto(pm::PM_GENERE, std::string(1, genere));
        r.setIntero(pm::PM_NUMERO, numero);
        r.setTesto(pm::PM_PROSPETTO_CONFERMATO, std::string(1, confermato));
        std::memcpy(pds::posto(r.dati(), pm::PM_BUSTA_COLLEGATA), collegata.data(),
                    pm::PM_BUSTA_COLLEGATA.lunghezza);
        // A failed assertion leaves this helper but not the test that called it, which runs on
        // without the record.
        ASSERT_EQ(testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, r.immagine()),
                  0);
    }
    // The kinds and numbers of the statements left, in key order.
    std::string rimasti(const char* archivio) {
        std::string esito;
        const int fd = isam::isamoo(archivio, 'r', 'm');
        std::vector<char> r(2048, '\0');
        // A nonzero code ends the walk, so an empty archive gives an empty string.
        for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
            esito += std::string(1, pds::lettera(r.data(), pm::PM_GENERE)) +
                     std::to_string(pds::intero(r.data(), pm::PM_NUMERO));
        isam::isamcl(fd);
        return esito;
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
};

TEST_F(DatiMalattia, SoloIProspettiDellaBusta) {
    prospetto("buste", 'M', 1, 0);
    prospetto("buste", 'M', 2, 1);
    prospetto("buste", 'N', 3, 0);
    prospetto("infor", 'I', 1, 0);
    prospetto("infor", 'D', 2, 0);
    prospetto("infor", 'I', 3, 1);
    // Selector 0 works on buste: M1 and N3 link to payslip 0 and go whatever their kind, while M2
    // links to payslip 1 and stays. The infor statements of payslip 0 wait for selector 1.
    EXPECT_EQ(fnCancellaDatiMalattiaBusta(ctx_.get(), 0), 0);
    EXPECT_EQ(rimasti("buste"), "M2");
    EXPECT_EQ(rimasti("infor"), "D2I1I3");
    EXPECT_EQ(fnCancellaDatiMalattiaBusta(ctx_.get(), 1), 0);
    EXPECT_EQ(rimasti("infor"), "I3");
}

TEST_F(DatiMalattia, ProspettiNonConfermati) {
    EXPECT_EQ(fnEsisteBustaNonStoricizzata(ctx_.get()), 0);
    prospetto("infor", 'I', 1, 0, 'S');
    prospetto("buste", 'M', 1, 0, 'S');
    EXPECT_EQ(fnEsisteBustaNonStoricizzata(ctx_.get()), 0);
    // One blank confirmation is enough to turn the answer to 1, although the two statements stored
    // before carry 'S'.
    prospetto("infor", 'I', 2, 0, ' ');
    EXPECT_EQ(fnEsisteBustaNonStoricizzata(ctx_.get()), 1);
}

TEST_F(DatiMalattia, ArchivioMancante) {
    // No archive is created for company 0002, so opening infor fails and the call returns 1.
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: infor");
    EXPECT_EQ(fnCancellaDatiMalattiaBusta(ctx_.get(), 1), 1);
}

}  // namespace
}  // namespace kal::payslip
