// The repair of the pay-item dates of the month's payslips and the reading of the worker's tele_r
// record of type 'D', the average daily pay of the month.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/scansioni_date_causali.hpp"
#include "filing_engine/employees/scansioni_retribuzione_media.hpp"
#include "filing_engine/employees/scansioni_tele_r_tipo_d.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

constexpr int INIZIO = 1709;
constexpr int FINE = 1869;
const std::string GUASTA("\xC0\0\0\0", 4);
const std::string NULLA(4, '\0');
const std::string VALIDA("\x01\x02\x03\x04", 4);

class DateCausaliMese : public ::testing::Test {
  protected:
    DateCausaliMese() {
        radice.cartellaDati("/usr/pag/0001");
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    }

    static std::string causali(int dipendente, int mese, char genere) {
        std::string r(2048, '\0');
        r[0] = 'C';
        core::salvaInt16(r.data() + 1, 2024);
        core::salvaInt16(r.data() + 3, static_cast<int16_t>(dipendente));
        core::salvaInt16(r.data() + 5, static_cast<int16_t>(mese));
        r[7] = genere;
        for (int i = 0; i < 40; ++i) {
            r.replace(INIZIO + 4 * i, 4, VALIDA);
            r.replace(FINE + 4 * i, 4, VALIDA);
        }
        r.replace(INIZIO, 4, GUASTA);
        r.replace(INIZIO + 4, 4, NULLA);
        r.replace(FINE + 4 * 39, 4, GUASTA);
        return r;
    }

    static std::string letto(std::string chiave) {
        isam::ArchivioAperto a("/usr/pag/0001/cbuste", 'r', 'm');
        EXPECT_EQ(a.leggiEsatto(chiave), 0);
        return chiave;
    }

    testing::RadiceTemporanea radice{true};
};

// Only kinds 'A' and 'B' of the month are repaired; the other dates stay as they were.
TEST_F(DateCausaliMese, SoloGeneriBaseEAggiuntivaDelMese) {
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

    EXPECT_EQ(sbRipulisciCausaliBusteMese(1, 2024, 5), 0);

    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dipendente);
        const std::string r = letto(causali(c.dipendente, c.mese, c.genere));
        EXPECT_EQ(r.substr(INIZIO, 4), c.riparato ? NULLA : GUASTA);
        EXPECT_EQ(r.substr(FINE + 4 * 39, 4), c.riparato ? NULLA : GUASTA);
        EXPECT_EQ(r.substr(INIZIO + 8, 4), VALIDA);
        EXPECT_EQ(r.substr(FINE, 4), VALIDA);
    }
}

// Without the archive nothing happens.
TEST_F(DateCausaliMese, ArchivioMancante) {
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
    EXPECT_NE(fnLeggiTeleRTipoD(parametri.data(), lavoratore.data(), letto.data()), 0);

    prova::creaDaModello("tele_r");
    for (const char* tipo : {"DC", "RC", "DI"}) {
        std::string r(2048, '\0');
        fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), tipo[1], ACCESSO_SOLO_CHIAVE);
        r[0] = tipo[0];
        r.replace(1000, 2, tipo);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", r), 0);
    }
    ASSERT_EQ(fnLeggiTeleRTipoD(parametri.data(), lavoratore.data(), letto.data()), 0);
    EXPECT_EQ(letto.substr(1000, 2), "DC");

    const std::string altro = prova::recordTele("mtele", "DC", 2024, 5, "1234567890", "0008");
    EXPECT_NE(fnLeggiTeleRTipoD(parametri.data(), altro.data(), letto.data()), 0);
}

class RetribuzioneMedia : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/pag/0001");
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (const char* a : {"buste", "abuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        dipendente.assign(2048, '\0');
        core::salvaInt16(dipendente.data() + 2, 7);
        core::salvaInt16(dipendente.data() + 563, 1);
        dipendente.replace(618, 2, "PM");
        core::salvaInt16(parametri.data() + 15, 1);
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
        teleP.replace(146, 7, dec7("9"));
    }
    void TearDown() override {
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    static std::string dec7(const char* valore) {
        std::string campo(7, '\0');
        core::Dec::daTesto(valore)->salva(campo.data(), 7);
        return campo;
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
        core::salvaInt16(b.data() + 162, static_cast<int16_t>(posizione));
        b.replace(48, 7, dec7(giorni));
        if (divisore != nullptr) {
            b[187] = 'P';
            b.replace(1230, 7, dec7(divisore));
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c(2048, '\0');
        c.replace(0, 10, b.substr(0, 10));
        c[0] = 'C';
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        std::vector<char> dati(2048, 0);
        std::memcpy(dati.data() + 466, dec7(importo).data(), 7);
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaWithPathNameW32(
                      b.data(), dati.data(), labor::files::MODO_SCRIVI, 1, 0),
                  0);
    }

    int calcola() {
        const std::string altri(2048, ' ');
        return sbCalcolaRetribuzioneMediaGiornaliera(teleP.data(), parametri.data(), 5, 2024,
                                                     dipendente.data(), nullptr, altri.data());
    }
    core::Dec media() const { return core::Dec::carica(teleP.data() + 146, 7); }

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
    EXPECT_EQ(media(), *core::Dec::daTesto("50"));
    EXPECT_EQ(IndicatoriSezioniLavoratore[12], 'S');
}

// A part-time payslip counts its days over the hours divisor, and the day sum is rounded to three
// decimals before the division: 1000 / 3.333, not 1000 / 3.33333.
TEST_F(RetribuzioneMedia, GiorniPartTimeArrotondati) {
    busta('A', 0, 1, "10", "1000", "3");
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(media(), *core::Dec::daTesto("300.03"));
}

// Another category leaves the record as it was; so does a month without days.
TEST_F(RetribuzioneMedia, SoloCategoriePMeMF) {
    busta('A', 0, 1, "0", "1000");
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(media(), *core::Dec::daTesto("9"));
    dipendente.replace(618, 2, "XX");
    busta('B', 1, 1, "20", "1000");
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(media(), *core::Dec::daTesto("9"));
    EXPECT_EQ(IndicatoriSezioniLavoratore[12], ' ');
}

}  // namespace
}  // namespace kal::filing
