// The INAIL rates of the employee's position: a rate record counts only inside its validity, its
// rate is weighted by the pay's share on the tariff item, and the premium carries the reduction
// and the 1 % surcharge.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/testata/tassi_inail_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/inail_posizioni.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/inail.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using testing::dec;

// Company, position table and code under which the fixture files its records. The company number
// is also the folder, 0001, of the rate archives.
constexpr int DITTA = 1;
constexpr int POSIZIONE = 2;
constexpr int CODICE = 0;

// Writes the key shared by the company's INAIL archives. The records are joined by year, position,
// control digits and code, so they all go through here. The year's descriptor is a template
// parameter, which lets it be of a type other than pds::Campo.
template <typename Chiave>
void chiave(std::string& r, const Chiave& anno, const pds::Campo& pos, const pds::Campo& ctrl,
            const pds::Campo& codice) {
    pds::setIntero(r.data(), anno, 2024);
    pds::setTesto(r.data(), pos, "12345678");
    pds::setTesto(r.data(), ctrl, "44");
    pds::setIntero(r.data(), codice, CODICE);
}

// Builds the chain that leads from an employee's position to its rates: the base record gives the
// position number, the company's archives hold the position and its tariff item, and each test
// adds the dated rates before calling calcola.
class TassiInail : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("inail", "/usr/pag/base/inail");
        for (const char* a : {"inailc", "inailv", "inailp", "inailvt"})
            testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // This record turns company 1 and table 2 into position 12345678 with control 44. Those
        // two texts must equal the ones written by chiave, or the search stops here.
        std::string base = pds::Record(pds::inail::tracciato).immagine();
        pds::setLettera(base.data(), pds::inail::IN_TIPO, 'E');
        pds::setIntero(base.data(), pds::inail::IN_DITTA, DITTA);
        pds::setIntero(base.data(), pds::inail::IN_TABELLA, POSIZIONE);
        pds::setTesto(base.data(), pds::inail::IN_POSIZIONE, "12345678");
        pds::setTesto(base.data(), pds::inail::IN_CONTROLLO, "44");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/inail", base), 0);
        namespace ic = pds::inailc;
        std::string c = pds::Record(ic::tracciato).immagine();
        chiave(c, ic::IC_ANNO, ic::IC_POSIZIONE, ic::IC_CONTROLLO, ic::IC_CODICE);
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/inailc", c), 0);
        namespace iv = pds::inailv;
        std::string v = pds::Record(iv::tracciato).immagine();
        chiave(v, iv::IV_ANNO, iv::IV_POSIZIONE, iv::IV_CONTROLLO, iv::IV_CODICE);
        // Tariff item "0722" of type "D" is repeated in the rate and element records written by
        // tasso, and must stay the same in all three.
        pds::setTesto(v.data(), iv::IV_VOCE, "0722");
        pds::setTesto(v.data(), iv::IV_TIPO, "D");
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/inailv", v), 0);
        busta_ = pds::Record(pds::buste::tracciato).immagine();
        pds::setIntero(busta_.data(), pds::buste::BU_ANNO, 2024);
        pds::setIntero(busta_.data(), pds::buste::BU_MESE, 6);
        // The premium is worked out on this taxable pay, 2,000; the month above, June, decides
        // which rate records are valid.
        pds::setDec(busta_.data(), pds::buste::BU_IMPONIBILE_INAIL, dec("2000"));
    }
    // A rate record of the tariff item valid from 1 January to the day given, with its elements.
    void tasso(int numero, int meseFine, int giornoFine, const char* tassoPerMille,
               const char* quota, const char* riduzione) {
        namespace ip = pds::inailp;
        std::string p = pds::Record(ip::tracciato).immagine();
        chiave(p, ip::IP_ANNO, ip::IP_POSIZIONE, ip::IP_CONTROLLO, ip::IP_CODICE);
        pds::setTesto(p.data(), ip::IP_VOCE, "0722");
        pds::setTesto(p.data(), ip::IP_TIPO, "D");
        // The number tells apart several rate records of the same tariff item, and the element
        // record below carries it too, so that share and reduction go with their own rate.
        pds::setIntero(p.data(), ip::IP_NUMERO, numero);
        pds::setIntero(p.data(), ip::IP_GIORNO_INIZIO, 1);
        pds::setIntero(p.data(), ip::IP_MESE_INIZIO, 1);
        pds::setIntero(p.data(), ip::IP_GIORNO_FINE, giornoFine);
        pds::setIntero(p.data(), ip::IP_MESE_FINE, meseFine);
        pds::setDec(p.data(), ip::IP_TASSO, dec(tassoPerMille));
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/inailp", p), 0);
        namespace it = pds::inailvt;
        std::string e = pds::Record(it::tracciato).immagine();
        chiave(e, it::IT_ANNO, it::IT_POSIZIONE, it::IT_CONTROLLO, it::IT_CODICE);
        pds::setTesto(e.data(), it::IT_VOCE, "0722");
        pds::setTesto(e.data(), it::IT_TIPO, "D");
        pds::setIntero(e.data(), it::IT_NUMERO, numero);
        // The first element is the percentage of the pay that falls on the tariff item, the second
        // the percentage of reduction.
        pds::setDec(e.data(), it::IT_ELEMENTO, dec(quota));
        pds::setDec(e.data(), it::IT_SECONDO_ELEMENTO, dec(riduzione));
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/inailvt", e), 0);
    }
    // Runs the calculation for the month of the payslip. The results are left in the three
    // seven-byte members; another table number can be given to ask for a position that does not
    // exist.
    void calcola(int tabella = POSIZIONE) {
        sbTassiInailDipendente(busta_.data(), 2024, CODICE, DITTA, tabella, somma_, secondo_,
                               premio_, RIFERIMENTO_INAIL_MESE_BUSTA);
    }
    // Takes the array by reference, so a buffer of another size does not compile.
    std::string testo(const char (&c)[7]) { return core::Dec::carica(c, 7).testo(2); }

    testing::RadiceTemporanea radice_;
    std::string busta_;
    char somma_[7] = {};
    char secondo_[7] = {};
    char premio_[7] = {};
};

TEST_F(TassiInail, TassoValidoNelMeseDellaBusta) {
    tasso(1, 12, 31, "4", "100", "10");  // the whole year: counts for June
    // If the validity were ignored, the sum would be 4 + 9 = 13.00 instead of 4.00.
    tasso(2, 5, 31, "9", "100", "0");    // ends on 31 May: not for June
    calcola();
    EXPECT_EQ(testo(somma_), "4.00");
    EXPECT_EQ(testo(secondo_), "10.00");
    // 2,000 x 4 per thousand = 8.00, less 10 % = 7.20, plus 1 % = 7.272.
    EXPECT_EQ(core::Dec::carica(premio_, 7).testo(3), "7.272");
}

// With half of the pay on the tariff item the rate counts for half: 4 x 50 / 100 = 2.00.
TEST_F(TassiInail, QuotaDellaRetribuzioneSullaVoce) {
    tasso(1, 12, 31, "4", "50", "0");
    calcola();
    EXPECT_EQ(testo(somma_), "2.00");
}

TEST_F(TassiInail, PosizioneSenzaTabellaLasciaZero) {
    tasso(1, 12, 31, "4", "100", "0");
    // Dirties the result first, so the zero expected below must be written by the calculation and
    // cannot be the member's initial value.
    somma_[6] = 1;
    // No base record has table 9, so the valid rate just written is not reached.
    calcola(9);
    EXPECT_EQ(testo(somma_), "0.00");
    EXPECT_EQ(testo(premio_), "0.00");
}

}  // namespace
}  // namespace kal::payslip
