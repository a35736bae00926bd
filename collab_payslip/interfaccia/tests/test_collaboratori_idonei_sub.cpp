// The collaborators a new payslip of March 2024 may be given to, on a company of four: the search
// of the next one in each of its three orders, the test of one collaborator, and the question
// whether a collaborator has a contract with a reference code.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "collab_payslip/interfaccia/KalCollabPayslip.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace co = pds::contratt;

constexpr int AZIENDA = 1;
constexpr const char* NESSUNO =
    "Non esistono collaboratori in forza da selezionare per l'immissione della busta paga.";

struct Collaboratore {
    int codice, secondo;
    const char *cognome, *nome, *stato;
    int32_t cessazione;
    int riferimento1, riferimento2;  // of his contract of 2024 (no contract when both are -1)
};

// BIANCHI MARCO in service with a contract carrying the codes 10 and 20; ROSSI LUCA ended in
// January; VERDI ANNA in service with a contract without codes; NERI PAOLO (status 5 with no end
// date) with the codes 10 and 20 and his March payslip already there.
const Collaboratore collaboratori[] = {
    {3, 40, "BIANCHI", "MARCO", "1", 0, 10, 20},
    {5, 10, "ROSSI", "LUCA", "5", core::numeroGiorno(2024, 1, 31), 10, 20},
    {7, 30, "VERDI", "ANNA", "2", 0, 0, 0},
    {9, 20, "NERI", "PAOLO", "5", 0, 10, 20},
};

class CollaboratoriIdonei : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        pds::Record d(pds::sub_ditte::tracciato);
        d.setTesto(pds::sub_ditte::DS_TIPO, "A");
        d.setIntero(pds::sub_ditte::DS_DITTA, AZIENDA);
        testing::creaArchivio("sub_ditte", "/usr/sub/base/ditte");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/ditte", d.immagine()), 0);
        testing::creaArchivio("dip", "/usr/sub/0001/dip");
        testing::creaArchivio("contratt", "/usr/sub/0001/contratt");
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        for (const Collaboratore& c : collaboratori) {
            pds::Record a(sd::tracciato);
            a.setTesto(sd::SD_TIPO, "A");
            a.setIntero(sd::SD_CODICE, c.codice);
            a.setIntero(sd::SD_CODICE_2, c.secondo);
            a.setIntero(sd::SD_ANNO, 2024);
            a.setTesto(sd::SD_COGNOME, c.cognome);
            a.setTesto(sd::SD_NOME, c.nome);
            a.setTesto(sd::SD_STATO, c.stato);
            a.setData(sd::SD_DATA_CESSAZIONE, c.cessazione);
            ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", a.immagine()), 0);
            // His master of 2023, which a search of 2024 passes over.
            a.setIntero(sd::SD_ANNO, 2023);
            a.setTesto(sd::SD_STATO, "1");
            ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", a.immagine()), 0);
            pds::Record k(co::tracciato);
            k.setTesto(co::CO_TIPO, "A");
            k.setIntero(co::CO_ANNO, 2024);
            k.setIntero(co::CO_COLLABORATORE, c.codice);
            k.setIntero(co::CO_NUMERO, 1);
            k.setIntero(co::CO_CODICE_281, c.riferimento1);
            k.setIntero(co::CO_CODICE_283, c.riferimento2);
            ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/contratt", k.immagine()), 0);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", busta(9).immagine()), 0);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The base payslip number 0 of March 2024 of the collaborator, with the reference codes.
    static pds::Record busta(int collaboratore, int riferimento1 = 0, int riferimento2 = 0) {
        pds::Record r(sb::tracciato);
        r.setTesto(sb::SB_TIPO, "B");
        r.setIntero(sb::SB_ANNO, 2024);
        r.setIntero(sb::SB_COLLABORATORE, collaboratore);
        r.setIntero(sb::SB_MESE, 3);
        r.setTesto(sb::SB_GENERE, "B");
        r.setIntero(sb::SB_CODICE_RIFERIMENTO_1, riferimento1);
        r.setIntero(sb::SB_CODICE_RIFERIMENTO_2, riferimento2);
        return r;
    }
    // The search from collaborator `da` in the order `tipo`: the answer and the code in the key.
    std::pair<int, int> cerca(int da, int tipo, int riferimento1 = 0, int riferimento2 = 0) {
        std::string chiave = busta(da, riferimento1, riferimento2).immagine();
        const int esito = fnTrovaDipIdoneo(chiave.data(), AZIENDA, 0, tipo);
        return {esito, pds::intero(chiave.data(), sb::SB_COLLABORATORE)};
    }
    static std::string anagrafica(int codice, int anno = 2024) {
        pds::Record a(sd::tracciato);
        for (const Collaboratore& c : collaboratori) {
            if (c.codice != codice) continue;
            a.setTesto(sd::SD_TIPO, "A");
            a.setIntero(sd::SD_CODICE, c.codice);
            a.setIntero(sd::SD_ANNO, anno);
            a.setTesto(sd::SD_STATO, c.stato);
            a.setData(sd::SD_DATA_CESSAZIONE, c.cessazione);
        }
        return a.immagine();
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
};

// From where each order starts, with the payslip's codes: the collaborator found (the key's
// code; 0 when only collaborators who already have the payslip were met).
TEST_F(CollaboratoriIdonei, RicercaNeiTreOrdini) {
    struct Caso {
        int da, tipo, riferimento1, riferimento2, trovato;
    };
    const Caso casi[] = {
        // By code: BIANCHI first; from 4 on ROSSI has ended, VERDI's contract lacks the codes and
        // NERI has the payslip already: none eligible, one only with the payslip.
        {0, 0, 10, 20, 3},
        {4, 0, 10, 20, 0},
        // Both codes 0: every collaborator in service without the payslip, VERDI from 4 on.
        {4, 0, 0, 0, 7},
        {8, 0, 0, 0, 0},
        // By name from blanks (BIANCHI, NERI, ROSSI, VERDI) and from NERI's name.
        {0, 1, 0, 0, 3},
        {9, 1, 0, 0, 7},
        // By second code from NERI's (20): NERI with the payslip, VERDI (30).
        {9, 2, 0, 0, 7},
        {9, 2, 10, 0, 3},
        // Only the second code checked: BIANCHI's contract carries 20.
        {0, 0, 0, 20, 3},
    };
    for (const Caso& c : casi) {
        const auto [esito, trovato] = cerca(c.da, c.tipo, c.riferimento1, c.riferimento2);
        EXPECT_EQ(esito, 1) << c.da << ' ' << c.tipo;
        EXPECT_EQ(trovato, c.trovato) << c.da << ' ' << c.tipo;
    }
    EXPECT_TRUE(prompt_.esaurito());
}

// No contract carries the code 99, at the first reference in the order by code or at the second
// in the order by name: told, 0.
TEST_F(CollaboratoriIdonei, NessunCollaboratoreIdoneo) {
    prompt_.atteso(base::GenereMessaggio::Avviso, NESSUNO);
    EXPECT_EQ(cerca(0, 0, 99, 0).first, 0);
    prompt_.atteso(base::GenereMessaggio::Avviso, NESSUNO);
    EXPECT_EQ(cerca(3, 1, 0, 99).first, 0);
    EXPECT_TRUE(prompt_.esaurito());
}

// The test of one collaborator for the payslip in the company.
TEST_F(CollaboratoriIdonei, IdoneitaDelCollaboratore) {
    const auto idoneo = [](int codice, int r1, int r2) {
        const std::string b = busta(codice, r1, r2).immagine();
        return fnBustaDipIdoneoW32(AZIENDA, anagrafica(codice).data(), b.data());
    };
    EXPECT_EQ(idoneo(3, 10, 20), 1);
    EXPECT_EQ(idoneo(3, 10, 99), 0);
    EXPECT_EQ(idoneo(5, 0, 0), 0);  // ended in January
    EXPECT_EQ(idoneo(7, 0, 0), 1);
    EXPECT_EQ(idoneo(7, 10, 0), 0);
    EXPECT_EQ(idoneo(9, 10, 20), 0);  // his March payslip is there
    // February's payslip closed BIANCHI's collaboration: not paid again in March.
    pds::Record febbraio = busta(3);
    febbraio.setIntero(sb::SB_MESE, 2);
    febbraio.setTesto(sb::SB_FINE_COLLABORAZIONE, "S");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", febbraio.immagine()), 0);
    EXPECT_EQ(idoneo(3, 10, 20), 0);
    // Another company's archives: none there (told).
    prompt_.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio: buste");
    const std::string b = busta(3).immagine();
    EXPECT_EQ(fnBustaDipIdoneoW32(2, anagrafica(3).data(), b.data()), 0);
    EXPECT_TRUE(prompt_.esaurito());
}

// Whether a contract of the year carries the code, at the first (0) or second (1) reference.
TEST_F(CollaboratoriIdonei, ContrattoConCodiceDiRiferimento) {
    struct Caso {
        int azienda, anno, collaboratore, codice, quale, atteso;
    };
    const Caso casi[] = {
        {AZIENDA, 2024, 3, 10, 0, 1}, {AZIENDA, 2024, 3, 10, 1, 0}, {AZIENDA, 2024, 3, 20, 1, 1},
        {AZIENDA, 2023, 3, 10, 0, 0}, {AZIENDA, 2024, 7, 0, 0, 0},  {AZIENDA, 2024, 4, 10, 0, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnLeggiCentrodiCostoExW32(c.azienda, c.anno, c.collaboratore, c.codice, c.quale),
                  c.atteso)
            << c.azienda << ' ' << c.anno << ' ' << c.collaboratore << ' ' << c.codice;
    // Another company's contracts: none there (told).
    prompt_.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio: contratt");
    EXPECT_EQ(fnLeggiCentrodiCostoExW32(2, 2024, 3, 10, 0), 0);
    EXPECT_TRUE(prompt_.esaurito());
}

}  // namespace
}  // namespace kal::collab
