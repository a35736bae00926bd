// The exemption amounts that the worker's UniEmens records of the month before the payslip's carry
// forward: each worker reads his own records, the last of them wins, and another month's or
// another kind's records are never read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contributi/letture_esoneri.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tr = pds::tele_r;

constexpr const char* ROSSI = "RSSMRA80A01H501U";
constexpr const char* VERDI = "VRDLCU85M12F205L";
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* ARCHIVIO = "/usr/lav/0001/tele_r";

class LettureTeleR : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        isam::rilasciaArchivio(ARCHIVIO);
        testing::creaArchivio("tele_r", ARCHIVIO);
        // February 2024: Rossi's record, then two of Verdi's (the second one corrects the first).
        registra("RC", 2, 2024, ROSSI, 1, "120.00", "35.00");
        registra("RC", 2, 2024, VERDI, 1, "80.00", "10.00");
        registra("RC", 2, 2024, VERDI, 2, "95.50", "22.40");
        // Verdi's March record and February's record of the previous month: never read for March.
        registra("RC", 3, 2024, VERDI, 1, "999.00", "999.00");
        registra("RP", 2, 2024, VERDI, 3, "888.00", "888.00");
        // December 2023 for the January payslip.
        registra("RC", 12, 2023, VERDI, 1, "41.30", "7.25");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void registra(const char* tipo, int mese, int anno, const char* lavoratore, int progressivo,
                  const char* riporto, const char* recuperato) {
        std::string r = pds::Record(tr::tracciato).immagine();
        pds::setTesto(r.data(), tr::TR_TIPO, tipo);
        pds::setIntero(r.data(), tr::TR_MESE, mese);
        pds::setIntero(r.data(), tr::TR_ANNO, anno);
        pds::setTesto(r.data(), tr::TR_POSIZIONE, POSIZIONE);
        pds::setTesto(r.data(), tr::TR_LAVORATORE, lavoratore);
        pds::setIntero(r.data(), tr::TR_PROGRESSIVO, progressivo);
        pds::setDec(r.data(), tr::TR_RIPORTO_ESONERO, testing::dec(riporto));
        pds::setDec(r.data(), tr::TR_RECUPERATO_R668, testing::dec(recuperato));
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO, r), 0);
    }

    kal::testing::RadiceTemporanea radice_;
};

std::string anagrafica(const char* lavoratore) {
    std::string a = pds::Record(dip::tracciato).immagine();
    pds::setTesto(a.data(), dip::DIP_TIPO, "A");
    pds::setIntero(a.data(), dip::DIP_ANNO, 2024);
    pds::setTesto(a.data(), dip::DIP_CODICE_LAVORATORE, lavoratore);
    return a;
}

std::string busta(int mese) {
    std::string b = pds::Record(bu::tracciato).immagine();
    pds::setTesto(b.data(), bu::BU_TIPO, "B");
    pds::setIntero(b.data(), bu::BU_ANNO, 2024);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    pds::setLettera(b.data(), bu::BU_GENERE, 'B');
    return b;
}

TEST_F(LettureTeleR, OgniLavoratoreLeggeIlProprioUltimoRecordDelMesePrecedente) {
    struct Caso {
        const char* lavoratore;
        int mese;  // of the payslip
        int trovato;
        const char* riporto;     // read by the exemption look-up
        const char* recuperato;  // read by the transport look-up
        int progressivo;         // of the record copied out
    } casi[] = {
        {ROSSI, 3, 1, "120.00", "35.00", 1},
        // The second worker of the month finds his own records, and the later one wins.
        {VERDI, 3, 1, "95.50", "22.40", 2},
        {VERDI, 1, 1, "41.30", "7.25", 1},
        // Nothing for Rossi in December, nor for anyone in March before April's payslip.
        {ROSSI, 1, 0, "0.00", "0.00", 0},
        {"BNCGPP72C15L219O", 3, 0, "0.00", "0.00", 0},
        {ROSSI, 4, 0, "0.00", "0.00", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.lavoratore) + " " + std::to_string(c.mese));
        const std::string a = anagrafica(c.lavoratore);
        const std::string b = busta(c.mese);
        char importo[7] = {};
        std::vector<char> record(2048, '\0');
        EXPECT_EQ(fnLeggiEsoneroTeleRMesePrecedente(importo, a.data(), b.data(), 1, record.data()),
                  c.trovato);
        EXPECT_EQ(core::Dec::carica(importo, 7).testo(2), c.riporto);
        if (c.trovato == 1) {
            EXPECT_EQ(pds::testo(record.data(), tr::TR_LAVORATORE), c.lavoratore);
            EXPECT_EQ(pds::intero(record.data(), tr::TR_PROGRESSIVO), c.progressivo);
        }
        char cumulato[7] = {};
        EXPECT_EQ(fnLeggiTrasportoTeleRMesePrecedente(cumulato, a.data(), b.data(), 1), c.trovato);
        EXPECT_EQ(core::Dec::carica(cumulato, 7).testo(2), c.recuperato);
    }
}

TEST_F(LettureTeleR, SenzaArchivioNienteTrovato) {
    const std::string a = anagrafica(VERDI);
    const std::string b = busta(3);
    char importo[7] = {};
    EXPECT_EQ(fnLeggiEsoneroTeleRMesePrecedente(importo, a.data(), b.data(), 2, nullptr), 0);
}

}  // namespace
}  // namespace kal::payslip
