// The sample installation's March 2024 payslips that the payslip engine computes and saves when
// the installation is made, checked field by field against figures worked by hand from the
// clerks' contract (metalworking, level 5: 40 hours a week, 173 a month, 26 days, 13 monthly pays)
// and the 2024 INPS rules; the leaver's year up to his termination payslip is the engine's too.
//
//   Full-time clerk: 2,150.00 a month (the level's 1,993.04 and his personal 156.96).
//   Part-time clerk, horizontal at 50 %: 2,050.00 full time (1,993.04 and 56.96), paid her fixed
//   86.50 hours of 173: 2,050.00 / 173 x 86.50 = 1,025.00. The INPS daily minimum of 2024 (56.87)
//   on her share, 26 x 56.87 x 50 % = 739.31, is below her pay: the base stays 1,025.00. She works
//   4 hours from Monday to Friday (her five-day calendar): 21 days of March, 84.00 hours.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace ab = pds::abuste;
namespace bu = pds::buste;

// The month's base payslip of the employee, or of its companion of letter `lettera` (abuste).
std::string leggi(const char* archivio, const pds::Tracciato& t, const pds::Campo& tipo,
                  const pds::Campo& anno, const pds::Campo& dipendente, const pds::Campo& mese,
                  const pds::Campo& genere, const pds::Campo& numero, const char* lettera,
                  int codice) {
    isam::ArchivioAperto a(std::string("/usr/pag/0001/") + archivio, 'r', 'm');
    if (!a) return {};
    pds::Record chiave(t);
    chiave.setTesto(tipo, lettera);
    chiave.setIntero(anno, 2024);
    chiave.setIntero(dipendente, codice);
    chiave.setIntero(mese, 3);
    chiave.setTesto(genere, "B");
    chiave.setIntero(numero, 0);
    std::string r = chiave.immagine();
    return a.leggiEsatto(r) == 0 ? r : std::string{};
}
std::string busta(int dipendente) {
    return leggi("buste", bu::tracciato, bu::BU_TIPO, bu::BU_ANNO, bu::BU_DIPENDENTE, bu::BU_MESE,
                 bu::BU_GENERE, bu::BU_NUMERO, "B", dipendente);
}
std::string nuovoConguaglio(int dipendente) {
    return leggi("abuste", ab::tracciato, ab::AB_TIPO, ab::AB_ANNO, ab::AB_DIPENDENTE, ab::AB_MESE,
                 ab::AB_GENERE, ab::AB_NUMERO, "E", dipendente);
}

class BusteEsempio : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        radice_ = new kal::testing::RadiceTemporanea();
        esito_ = strumenti::creaInstallazioneEsempio(radice_->cartella() + "/campione");
    }
    static void TearDownTestSuite() {
        delete radice_;
        radice_ = nullptr;
    }
    static kal::testing::RadiceTemporanea* radice_;
    static int esito_;
};
kal::testing::RadiceTemporanea* BusteEsempio::radice_ = nullptr;
int BusteEsempio::esito_ = -1;

TEST_F(BusteEsempio, BusteDelMotoreConLeFigureDelContratto) {
    ASSERT_EQ(esito_, 0);
    struct Atteso {
        int dipendente;
        const pds::Campo& campo;
        const char* valore;
    };
    const Atteso attesi[] = {
        {1, bu::BU_TOTALE_LORDO, "2150.00"},          {1, bu::BU_IMPONIBILE_TFR_MESE, "2150.00"},
        {1, bu::BU_IMPONIBILE_CONTRIBUTI, "2150.00"}, {1, bu::BU_GG_ORE_RETRIBUITE, "26.00"},
        {1, bu::BU_PERCENTUALE_PART_TIME, "0.00"},    {2, bu::BU_TOTALE_LORDO, "1025.00"},
        {2, bu::BU_IMPONIBILE_TFR_MESE, "1025.00"},   {2, bu::BU_IMPONIBILE_CONTRIBUTI, "1025.00"},
        {2, bu::BU_GG_ORE_RETRIBUITE, "86.50"},       {2, bu::BU_ORE, "86.50"},
        {2, bu::BU_PERCENTUALE_PART_TIME, "50.00"},   {2, bu::BU_GG_ORE_MINIMALE, "86.50"},
    };
    for (const Atteso& a : attesi) {
        SCOPED_TRACE(std::to_string(a.dipendente) + " " + std::string(a.campo.nome));
        const std::string b = busta(a.dipendente);
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(pds::dec(b.data(), a.campo).testo(2), a.valore);
    }
    struct Lettera {
        int dipendente;
        const pds::Campo& campo;
        char valore;
    };
    // Full time 'F'; the part-timer 'P', horizontal ('3' of the contribution code); both in
    // service (position 1).
    for (const Lettera& l :
         {Lettera{1, bu::BU_PART_TIME, 'F'}, Lettera{2, bu::BU_PART_TIME, 'P'},
          Lettera{2, bu::BU_CODICE_PART_TIME_CONTRIBUTI, '3'},
          Lettera{1, bu::BU_STATO_RAPPORTO, '1'}, Lettera{2, bu::BU_STATO_RAPPORTO, '1'}}) {
        SCOPED_TRACE(std::to_string(l.dipendente) + " " + std::string(l.campo.nome));
        EXPECT_EQ(pds::lettera(busta(l.dipendente).data(), l.campo), l.valore);
    }
}

TEST_F(BusteEsempio, OreDelMeseNeiDatiDelNuovoConguaglio) {
    ASSERT_EQ(esito_, 0);
    struct Atteso {
        int dipendente;
        const pds::Campo& campo;
        const char* valore;
    };
    // The full-timer's 26 days of a sixth of 40 hours: 173.33.
    for (const Atteso& a :
         {Atteso{1, ab::AB_NC_ORE, "173.33"}, Atteso{2, ab::AB_NC_ORE, "84.00"},
          Atteso{1, ab::AB_NC_ORE_CONTRATTO, "40.00"}, Atteso{2, ab::AB_NC_ORE_CONTRATTO, "40.00"},
          Atteso{1, ab::AB_NC_PERCENTUALE_PART_TIME, "0.00"},
          Atteso{2, ab::AB_NC_PERCENTUALE_PART_TIME, "50.00"},
          Atteso{1, ab::AB_NC_MENSILITA, "13.00"}, Atteso{2, ab::AB_NC_MENSILITA, "13.00"}}) {
        SCOPED_TRACE(std::to_string(a.dipendente) + " " + std::string(a.campo.nome));
        const std::string e = nuovoConguaglio(a.dipendente);
        ASSERT_FALSE(e.empty());
        EXPECT_EQ(pds::dec(e.data(), a.campo).testo(2), a.valore);
    }
    EXPECT_EQ(pds::lettera(nuovoConguaglio(2).data(), ab::AB_TIPO_PART_TIME), 'O');
}

// The leaver's year is the engine's too: his January and February (2,050.00 each) and his
// termination payslip of March, whose gross is his 13 days, his 13th month's accrual of January
// to March and the holidays and leave he has not taken, 1,025.00 + 512.50 + 473.99 + 308.09 =
// 2,319.58, on a contribution base of 2,320.00 in whole euro (worked figure by figure in
// tools/tests/test_cessato_esempio.cpp).
TEST_F(BusteEsempio, AnnoDelDimessoCalcolatoDalMotore) {
    ASSERT_EQ(esito_, 0);
    isam::ArchivioAperto buste("/usr/pag/0001/buste", 'r', 'm');
    ASSERT_TRUE(buste);
    for (const auto& [mese, lordo] :
         {std::pair{1, "2050.00"}, std::pair{2, "2050.00"}, std::pair{3, "2319.58"}}) {
        SCOPED_TRACE(mese);
        pds::Record chiave(bu::tracciato);
        chiave.setTesto(bu::BU_TIPO, "B");
        chiave.setIntero(bu::BU_ANNO, 2024);
        chiave.setIntero(bu::BU_DIPENDENTE, 101);
        chiave.setIntero(bu::BU_MESE, mese);
        chiave.setTesto(bu::BU_GENERE, "B");
        chiave.setIntero(bu::BU_NUMERO, 0);
        std::string b = chiave.immagine();
        ASSERT_EQ(buste.leggiEsatto(b), 0);
        EXPECT_EQ(pds::dec(b.data(), bu::BU_TOTALE_LORDO).testo(2), lordo);
        EXPECT_EQ(pds::data(b.data(), bu::BU_DATA_CESSAZIONE),
                  mese == 3 ? core::numeroGiorno(2024, 3, 15) : 0);
    }
    EXPECT_EQ(pds::dec(busta(101).data(), bu::BU_IMPONIBILE_CONTRIBUTI).testo(2), "2320.00");
}

}  // namespace
