// The repair of the pay-item dates of the month's payslips and the reading of the worker's tele_r
// record of type 'D', the average daily pay of the month.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/scansioni_date_causali.hpp"
#include "filing_engine/employees/scansioni_retribuzione_media.hpp"
#include "filing_engine/employees/scansioni_tele_r_tipo_d.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace cb = pds::cbuste;
using kal::testing::dec;
// The explicit length is needed: without it the string would end at the first zero byte and hold
// one byte instead of four.
const std::string GUASTA("\xC0\0\0\0", 4);
const std::string NULLA(4, '\0');
const std::string VALIDA("\x01\x02\x03\x04", 4);

// The tests write pay-item records to the cbuste archive of company 1, run the repair and read
// them back by key. Three four-byte patterns stand for a date to repair, an empty date and a date
// to leave alone.
class DateCausaliMese : public ::testing::Test {
  protected:
    // Only company 1 gets a folder and an archive, which lets the last test of this fixture use
    // company 2 for the missing archive.
    DateCausaliMese() {
        radice.cartellaDati("/usr/pag/0001");
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    }

    // The same arguments give the same bytes, so the result serves both as the record to store
    // and, later, as the key to read it back.
    static std::string causali(int dipendente, int mese, char genere) {
        std::string r(cb::tracciato.lunghezza, '\0');
        pds::setTesto(r.data(), cb::CB_TIPO, "C");
        pds::setIntero(r.data(), cb::CB_ANNO, 2024);
        pds::setIntero(r.data(), cb::CB_DIPENDENTE, dipendente);
        pds::setIntero(r.data(), cb::CB_MESE, mese);
        pds::setTesto(r.data(), cb::CB_GENERE, std::string(1, genere));
        // Every occurrence starts out valid, so a later difference can come only from the lines
        // below or from the repair. The count of the start dates is used for the end dates too, so
        // both fields must repeat equally often.
        for (int i = 0; i < cb::CB_DATA_INIZIO.ripetizioni; ++i) {
            std::memcpy(pds::posto(r.data(), cb::CB_DATA_INIZIO, i), VALIDA.data(), 4);
            std::memcpy(pds::posto(r.data(), cb::CB_DATA_FINE, i), VALIDA.data(), 4);
        }
        // The damaged dates sit at the first start date and at index 39 of the end dates, so the
        // repair must go through both fields and reach that far.
        std::memcpy(pds::posto(r.data(), cb::CB_DATA_INIZIO, 0), GUASTA.data(), 4);
        std::memcpy(pds::posto(r.data(), cb::CB_DATA_INIZIO, 1), NULLA.data(), 4);
        std::memcpy(pds::posto(r.data(), cb::CB_DATA_FINE, 39), GUASTA.data(), 4);
        return r;
    }

    // The parameter is taken by value because the buffer has two roles: it goes in with the key
    // and comes back with the stored record.
    static std::string letto(std::string chiave) {
        isam::ArchivioAperto a("/usr/pag/0001/cbuste", 'r', 'm');
        EXPECT_EQ(a.leggiEsatto(chiave), 0);
        return chiave;
    }

    testing::RadiceTemporanea radice{true};
};

// Only kinds 'A' and 'B' of the month are repaired; the other dates stay as they were.
TEST_F(DateCausaliMese, SoloGeneriBaseEAggiuntivaDelMese) {
    // Each case has its own employee number, so the keys never clash. Employee 3 has the wrong
    // kind in the right month and employee 4 the right kind in the wrong month; both must keep
    // their damaged dates.
    struct Caso {
        int dipendente;
        int mese;
        char genere;
        bool riparato;
    } casi[] = {{1, 5, 'A', true}, {2, 5, 'B', true}, {3, 5, 'C', false}, {4, 6, 'A', false}};
    for (const Caso& c : casi)
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste",
                                               causali(c.dipendente, c.mese, c.genere)),
                  0);

    // One call covers every employee of company 1 for May 2024; no employee number is passed.
    EXPECT_EQ(sbRipulisciCausaliBusteMese(1, 2024, 5), 0);

    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dipendente);
        // The rebuilt record still holds the damaged dates, so the checks below mean something
        // only if the read succeeded, which letto verifies.
        const std::string r = letto(causali(c.dipendente, c.mese, c.genere));
        // Repairing means replacing the damaged date with four zero bytes, not working out a
        // plausible date.
        EXPECT_EQ(pds::testo(r.data(), cb::CB_DATA_INIZIO, 0), c.riparato ? NULLA : GUASTA);
        EXPECT_EQ(pds::testo(r.data(), cb::CB_DATA_FINE, 39), c.riparato ? NULLA : GUASTA);
        EXPECT_EQ(pds::testo(r.data(), cb::CB_DATA_INIZIO, 2), VALIDA);
        EXPECT_EQ(pds::testo(r.data(), cb::CB_DATA_FINE, 0), VALIDA);
    }
}

// Without the archive nothing happens.
TEST_F(DateCausaliMese, ArchivioMancante) {
    // A missing archive gives 0, the same result as a completed repair, so a caller cannot tell
    // the two apart by the result.
    EXPECT_EQ(sbRipulisciCausaliBusteMese(2, 2024, 5), 0);
}

// The type 'D' record of the worker's kind is read by the worker key; another kind or type is not
// taken; an archive that cannot be opened is reported, not read.
TEST(TeleRTipoD, LetturaPerChiaveLavoratore) {
    testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/lav/0001");
    const std::string parametri = prova::parametri(2024, 5);
    const std::string lavoratore = prova::recordTele("mtele", "DC", 2024, 5, "1234567890", "0007");
    std::string letto(2048, '\0');
    // The folder exists but tele_r does not yet, so this call must come before the archive is
    // created.
    EXPECT_NE(fnLeggiTeleRTipoD(parametri.data(), lavoratore.data(), letto.data()), 0);

    prova::creaDaModello("tele_r");
    // Each record carries an amount of its own, to tell which one was read.
    int marca = 0;
    // The first letter is the record type and the second the worker's kind. The worker is of kind
    // 'C', so "DC" is the match, "RC" differs only in type and "DI" only in kind.
    for (const char* tipo : {"DC", "RC", "DI"}) {
        std::string r(2048, '\0');
        // The key-only mode prepares the key in r from the worker's record and the kind. The type
        // letter is set afterwards, so the loop can store a type other than the one the call
        // gives.
        fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), tipo[1], ACCESSO_SOLO_CHIAVE);
        pds::posto(r.data(), pds::tele_r::TR_TIPO)[0] = tipo[0];
        pds::setDec(r.data(), pds::tele_r::TR_IMPORTO_138, core::Dec::daIntero(++marca));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", r), 0);
    }
    ASSERT_EQ(fnLeggiTeleRTipoD(parametri.data(), lavoratore.data(), letto.data()), 0);
    EXPECT_EQ(pds::testo(letto.data(), pds::tele_r::TR_TIPO), "DC");
    // The records got the amounts 1, 2 and 3 in the order of the loop, so 1 identifies "DC".
    EXPECT_EQ(pds::dec(letto.data(), pds::tele_r::TR_IMPORTO_138), core::Dec::daIntero(1));

    // The other worker differs only in the last digit of the code and has no tele_r record, so the
    // read must fail although the archive is now open to it.
    const std::string altro = prova::recordTele("mtele", "DC", 2024, 5, "1234567890", "0008");
    EXPECT_NE(fnLeggiTeleRTipoD(parametri.data(), altro.data(), letto.data()), 0);
}

// busta stores a May 2024 payslip spread over three archives, calcola runs the calculation on
// teleP, and media reads the result back from it. Employee 7, position 1 and May 2024 must agree
// between SetUp, busta and calcola, or the payslips are not found.
class RetribuzioneMedia : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/pag/0001");
        // calcola passes no path to the calculation, so the company's "pag" folder is selected
        // here first.
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (const char* a : {"buste", "abuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        dipendente.assign(2048, '\0');
        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 7);
        pds::setIntero(dipendente.data(), pds::dip::DIP_CODICE_IPSEMA, 1);
        pds::setTesto(dipendente.data(), pds::dip::DIP_CATEGORIA, "PM");
        pds::setIntero(parametri.data(), pds::parametri::PAR_NUMERO_POSIZIONE, 1);
        // The section flags are a global array shared by all tests of the program. They are
        // blanked both before and after each test so that an 'S' cannot leak from one to the next.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
        // The starting value 9 is not the result of any payslip set used here, so finding it
        // afterwards shows that the field was not written.
        pds::setDec(teleP.data(), pds::tele_p::TP_RETRIBUZIONE_MEDIA_GIORNALIERA, dec("9"));
    }
    void TearDown() override {
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    // A payslip of May 2024 of the employee with its pay-item record and other data.
    void busta(char genere, int numero, int posizione, const char* giorni, const char* importo,
               const char* divisore = nullptr) {
        std::string b = kal::testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", 5)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", numero)
                            .dati();
        namespace bu = pds::buste;
        pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, posizione);
        pds::setDec(b.data(), bu::BU_GG_ORE_RETRIBUITE, dec(giorni));
        // Without a divisor the payslip is not marked part-time and its days count as they are.
        if (divisore != nullptr) {
            pds::setTesto(b.data(), bu::BU_PART_TIME, "P");
            pds::setDec(b.data(), bu::BU_ORE_GIORNALIERE, dec(divisore));
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        namespace cb = pds::cbuste;
        // The pay-item record must carry the same key as its payslip, so the key fields are copied
        // byte for byte and only the type letter is set apart.
        std::string c(cb::tracciato.lunghezza, '\0');
        for (auto [verso, da] :
             {std::pair{&cb::CB_ANNO, &bu::BU_ANNO},
              std::pair{&cb::CB_DIPENDENTE, &bu::BU_DIPENDENTE},
              std::pair{&cb::CB_MESE, &bu::BU_MESE}, std::pair{&cb::CB_GENERE, &bu::BU_GENERE},
              std::pair{&cb::CB_NUMERO, &bu::BU_NUMERO}})
            std::memcpy(pds::posto(c.data(), *verso), pds::posto(b.data(), *da), verso->lunghezza);
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        // The pay amount is kept in the payslip's additional data, not in the payslip itself, so
        // each payslip needs this third write.
        std::vector<char> dati(2048, 0);
        pds::setDec(dati.data(), pds::abuste::AB_RETRIBUZIONE_MEDIA, dec(importo));
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaWithPathNameW32(
                      b.data(), dati.data(), labor::files::MODO_SCRIVI, 1, 0),
                  0);
    }

    int calcola() {
        const std::string altri(2048, ' ');
        return sbCalcolaRetribuzioneMediaGiornaliera(teleP.data(), parametri.data(), 5, 2024,
                                                     dipendente.data(), nullptr, altri.data());
    }
    core::Dec media() const {
        return pds::dec(teleP.data(), pds::tele_p::TP_RETRIBUZIONE_MEDIA_GIORNALIERA);
    }

    testing::RadiceTemporanea radice{true};
    std::string parametri = prova::parametri(2024, 5);
    std::string dipendente;
    std::string teleP = std::string(2048, '\0');
};

// Base and additional payslips of the run's position add up; another position does not count.
TEST_F(RetribuzioneMedia, SommaDelleBusteDellaPosizione) {
    busta('A', 0, 1, "20", "1000");
    busta('B', 1, 1, "10", "500");
    busta('B', 2, 2, "1", "9999");
    EXPECT_EQ(calcola(), 0);
    // (1000 + 500) / (20 + 10) = 50. Counting the payslip of position 2 as well would give 11499 /
    // 31, about 370.94.
    EXPECT_EQ(media(), *core::Dec::daTesto("50"));
    // Writing the average also raises the flag at index 12, which marks the section as filled.
    EXPECT_EQ(IndicatoriSezioniLavoratore[12], 'S');
}

// A part-time payslip counts its days over the hours divisor, and the day sum is rounded to three
// decimals before the division: 1000 / 3.333, not 1000 / 3.33333.
TEST_F(RetribuzioneMedia, GiorniPartTimeArrotondati) {
    busta('A', 0, 1, "10", "1000", "3");
    EXPECT_EQ(calcola(), 0);
    // 10 / 3 rounds to 3.333 and 1000 / 3.333 gives 300.03; with the unrounded quotient the result
    // would be 300.00.
    EXPECT_EQ(media(), *core::Dec::daTesto("300.03"));
}

// Another category leaves the record as it was; so does a month without days.
TEST_F(RetribuzioneMedia, SoloCategoriePMeMF) {
    // Zero days with an amount present: the division is skipped, the old value 9 stays and the
    // result is still 0.
    busta('A', 0, 1, "0", "1000");
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(media(), *core::Dec::daTesto("9"));
    pds::setTesto(dipendente.data(), pds::dip::DIP_CATEGORIA, "XX");
    // This payslip brings 20 days, so a "PM" employee would now get (1000 + 1000) / 20 = 100. Only
    // the category can explain why 9 remains.
    busta('B', 1, 1, "20", "1000");
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(media(), *core::Dec::daTesto("9"));
    EXPECT_EQ(IndicatoriSezioniLavoratore[12], ' ');
}

}  // namespace
}  // namespace kal::filing
