// The end of an employment in the declaration month, read from the base and additional payslips.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/cessazione_nel_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

constexpr int DIPENDENTE = 7;

// Each test runs on its own temporary root with an empty buste archive, for May 2022 and employee
// 7; the tests add the payslips they need.
class CessazioneNelMese : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/pag/0001");
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
    }
    // Appends one 2022 payslip to the archive. A cessazione of 0 stands for a payslip without an
    // end date, and the fields not set here stay zero bytes.
    static void busta(int mese, char genere, int numero, int32_t cessazione,
                      int dipendente = DIPENDENTE) {
        std::string b(2048, '\0');
        namespace bu = pds::buste;
        *pds::posto(b.data(), bu::BU_TIPO) = 'B';
        pds::setIntero(b.data(), bu::BU_ANNO, 2022);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        *pds::posto(b.data(), bu::BU_GENERE) = genere;
        pds::setIntero(b.data(), bu::BU_NUMERO, numero);
        pds::setData(b.data(), bu::BU_DATA_CESSAZIONE, cessazione);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }
    // With the null default only the return value matters; a test that passes a buffer of 2048
    // bytes also gets the payslip that was found.
    int esito(char* trovata = nullptr) {
        return fnCessazioneNelMese(par_.data(), dipendente_.data(), trovata);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string par_ = prova::parametri(2022, 5);
    std::string dipendente_ = std::string(2048, ' ');
};

TEST_F(CessazioneNelMese, SoloBusteBaseEAggiuntiveDelMese) {
    const int32_t fine = core::numeroGiorno(2022, 5, 12);
    busta(5, 'A', 0, 0);
    busta(4, 'B', 0, core::numeroGiorno(2022, 4, 30));  // another month
    busta(6, 'B', 0, core::numeroGiorno(2022, 6, 30));
    busta(5, 'L', 1, fine);                  // a termination payslip
    busta(5, 'B', 0, fine, DIPENDENTE + 1);  // another employee
    // Each of the five payslips so far fails on one point alone: no end date, an earlier month, a
    // later month, kind 'L', another employee.
    EXPECT_EQ(esito(), 0);
    // Number 1 lets the test recognise this payslip in the buffer filled below.
    busta(5, 'B', 1, fine);
    std::string trovata(2048, '\0');
    EXPECT_EQ(esito(trovata.data()), 1);
    EXPECT_EQ(pds::testo(trovata.data(), pds::buste::BU_GENERE), "B");
    EXPECT_EQ(pds::intero(trovata.data(), pds::buste::BU_NUMERO), 1);
}

TEST_F(CessazioneNelMese, ArchivioMancanteSegnalato) {
    // The data file and the index both go, so that the archive cannot be opened.
    for (const char* estensione : {".dat", ".idx"})
        std::remove((env::percorsoReale("/usr/pag/0001/buste") + estensione).c_str());
    // The result is 0 here just as when no end is found, so the message is what tells the two
    // apart. It is registered before the call, and esaurito() then checks that it was issued.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/buste");
    EXPECT_EQ(esito(), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
