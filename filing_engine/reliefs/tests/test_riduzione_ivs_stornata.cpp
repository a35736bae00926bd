// A month's IVS reduction taken back on another payslip of the same person and month.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/reliefs/riduzione_ivs_stornata.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/voci_busta_prova.hpp"

namespace kal::filing {
namespace {

// Checks two searches for a payslip that takes back an IVS reduction with a negative amount of the
// same item in the same month. The fixture stores three employee records, two of them for one
// person, and a June payslip with a positive amount; each test adds further payslips and asks both
// functions about a given one. The first function follows the person across employee records,
// while its twin stays with the employee number.
constexpr const char* PERSONA = "RSSMRA80A01H501U";

class RiduzioneIVSStornata : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dip", "buste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // Employees 7 and 8 carry the same worker code and 9 another, which lets the tests tell
        // the same person from the same employment.
        for (auto [numero, persona] :
             {std::pair{7, PERSONA}, std::pair{8, PERSONA}, std::pair{9, "VRDLGU70B02F205V"}}) {
            const std::string d = kal::testing::CostruttoreRecord("dip")
                                      .testo("DIP_TIPO", "A")
                                      .intero("DIP_NUMERO", numero)
                                      .intero("DIP_ANNO", 2022)
                                      .testo("DIP_CODICE_LAVORATORE", persona)
                                      .dati();
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
            // The record of employee 7 is kept because both functions take it as the starting
            // point of the search.
            if (numero == 7) dipendente = d;
        }
        // The payslip under test is stored too, so the searches run with it in the archive.
        lavoro = busta(7, 6, 'B', 0, 10465, 120);
    }

    // A payslip with one pay item of that amount in cents.
    static std::string busta(int dipendente, int mese, char genere, int numero, int causale,
                             long long centesimi) {
        std::string b(2048, '\0');
        pds::setTesto(b.data(), pds::buste::BU_TIPO, "B");
        pds::setIntero(b.data(), pds::buste::BU_ANNO, 2022);
        pds::setIntero(b.data(), pds::buste::BU_DIPENDENTE, dipendente);
        pds::setIntero(b.data(), pds::buste::BU_MESE, mese);
        pds::setTesto(b.data(), pds::buste::BU_GENERE, std::string(1, genere));
        pds::setIntero(b.data(), pds::buste::BU_NUMERO, numero);
        // EXPECT is needed here: ASSERT returns without a value, which a function returning a
        // string cannot do.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c = kal::testing::vociDellaBusta(b);
        pds::setIntero(c.data(), pds::cbuste::CB_CODICE, causale);
        // The factor 1000 turns cents into units of a hundred-thousandth: 120 cents become 120000,
        // that is 1.20.
        pds::setDec(c.data(), pds::cbuste::CB_IMPORTO, core::Dec::daScalato(centesimi * 1000));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        return b;
    }

    kal::testing::RadiceTemporanea radice;
    std::string dipendente, lavoro;
};

// Each added payslip misses one condition for the person-wide search. They stay in the archive
// together, so a single wrong match would turn the result into 1.
TEST_F(RiduzioneIVSStornata, SoloUnAltraBustaDelMeseConImportoNegativo) {
    busta(7, 5, 'A', 1, 10465, -120);  // another month
    busta(7, 6, 'A', 1, 10466, -120);  // another item
    busta(9, 6, 'A', 1, 10465, -120);  // another person
    busta(8, 6, 'A', 2, 10465, 50);    // a positive amount
    EXPECT_EQ(fnRiduzioneIVSStornataAltraBusta(1, dipendente.data(), lavoro.data(), 10465), 0);
    EXPECT_EQ(fnRiduzioneIVSStornataAltraBustaDip(1, dipendente.data(), lavoro.data(), 10465), 0);
}

// Employee 8 is reached through the worker code shared with 7, so the two functions must disagree
// here.
TEST_F(RiduzioneIVSStornata, AltroRapportoDellaStessaPersona) {
    busta(8, 6, 'A', 1, 10465, -120);
    EXPECT_EQ(fnRiduzioneIVSStornataAltraBusta(1, dipendente.data(), lavoro.data(), 10465), 1);
    EXPECT_EQ(fnRiduzioneIVSStornataAltraBustaDip(1, dipendente.data(), lavoro.data(), 10465), 0)
        << "the twin test keeps to the employee record of the payslip";
}

TEST_F(RiduzioneIVSStornata, AltraBustaDelloStessoRapporto) {
    busta(7, 6, 'A', 1, 10465, -120);
    EXPECT_EQ(fnRiduzioneIVSStornataAltraBusta(1, dipendente.data(), lavoro.data(), 10465), 1);
    EXPECT_EQ(fnRiduzioneIVSStornataAltraBustaDip(1, dipendente.data(), lavoro.data(), 10465), 1);
}

TEST_F(RiduzioneIVSStornata, LaBustaStessaNonConta) {
    // July holds no other payslip, so the negative amount could be found only on the payslip that
    // is being asked about.
    const std::string negativa = busta(7, 7, 'B', 0, 10465, -120);
    EXPECT_EQ(fnRiduzioneIVSStornataAltraBusta(1, dipendente.data(), negativa.data(), 10465), 0);
    EXPECT_EQ(fnRiduzioneIVSStornataAltraBustaDip(1, dipendente.data(), negativa.data(), 10465), 0);
}

}  // namespace
}  // namespace kal::filing
