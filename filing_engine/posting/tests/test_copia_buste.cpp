// The payslip copy of the run that keeps the additional ASpI contributions, the share written
// back into the payslip, and the shares of the incentive arrears.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/arretrati_incentivo.hpp"
#include "filing_engine/posting/copia_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/copia_buste.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace bu = pds::buste;
namespace tr = pds::tele_r;
namespace cb = pds::copia_buste;

// The payslip key that the copy keeps.
constexpr int LUNGHEZZA_CHIAVE_BUSTA = cb::CB_CHIAVE_BUSTA.lunghezza;

// Builds a whole payslip record of employee 7 for 2018 and keeps its leading bytes. Month, kind
// and number are the parts the tests vary. The default number 0 is used for kind 'B', while the
// other kinds pass a number.
std::string chiaveBusta(char genere, int mese, int numero = 0) {
    std::string b(bu::tracciato.lunghezza, '\0');
    pds::setTesto(b.data(), bu::BU_TIPO, "B");
    pds::setIntero(b.data(), bu::BU_ANNO, 2018);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, 7);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    pds::setTesto(b.data(), bu::BU_GENERE, std::string(1, genere));
    pds::setIntero(b.data(), bu::BU_NUMERO, numero);
    // Cutting the record works as a key because the tests copy these bytes back to the start of a
    // payslip record. The length comes from the copy's own field, so both sides compare the same
    // number of bytes.
    b.resize(LUNGHEZZA_CHIAVE_BUSTA);
    return b;
}

// A blank declaration record with its key fields filled in. Worker code and month are what the
// tests vary; position and year are fixed, so records of one month sort by worker code.
std::string lavoratore(const char* codice, int mese, int progressivo = 1) {
    std::string r(2048, ' ');
    pds::setTesto(r.data(), tr::TR_TIPO, "DC");
    pds::setIntero(r.data(), tr::TR_MESE, mese);
    pds::setIntero(r.data(), tr::TR_ANNO, 2018);
    pds::setTesto(r.data(), tr::TR_POSIZIONE, "1234567890");
    pds::setTesto(r.data(), tr::TR_LAVORATORE, codice);
    pds::setIntero(r.data(), tr::TR_PROGRESSIVO, progressivo);
    return r;
}

// Tests of the copy, which is reached by a bare name under the HOME folder, and of the functions
// that read it to spread amounts over the payslips.
class CopiaBuste : public ::testing::Test {
  protected:
    // The copy's records in the order of its declaration-key index.
    std::vector<std::string> perDichiarazione(const char* nome) {
        std::vector<std::string> out;
        isam::ArchivioAperto a(env::KalGetEnv32("HOME") + "/" + nome, 'r', 'm');
        // A copy that does not exist reads as empty, which lets a test check that a write to an
        // unmade copy did not create it.
        if (!a) return out;
        int16_t chiavi = 0;
        // Index number 0 asks for information on the archive as a whole, which begins with its
        // number of keys. The declaration key is the last one and keys are selected from zero,
        // hence the minus one below.
        isam::ais_indexinfo(a.handle(), &chiavi, 0);
        if (a.selezionaChiave(chiavi - 1) != 0) return out;
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        // Records are cut after the amount field, so whatever may follow it does not reach the
        // comparisons.
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            out.emplace_back(r.data(), cb::CB_IMPORTO.fine());
        return out;
    }
    testing::RadiceTemporanea radice{true};
};

// The worker that sorts last is written first. Reading back AAAA before BBBB therefore proves the
// order comes from the index and not from the sequence of writes.
TEST_F(CopiaBuste, TieneUnRecordPerBustaInOrdineDiDichiarazione) {
    ASSERT_EQ(fnCreaCopiaBuste("bus_aspi"), 0);
    const std::string importo = prova::dec7("12.50");
    const std::string tardi = lavoratore("BBBBBBBBBBBBBBBB", 7);
    const std::string presto = lavoratore("AAAAAAAAAAAAAAAA", 7);
    EXPECT_EQ(
        fnScriviCopiaBuste("bus_aspi", chiaveBusta('B', 7).data(), tardi.data(), importo.data()),
        0);
    EXPECT_EQ(fnScriviCopiaBuste("bus_aspi", chiaveBusta('C', 7, 1).data(), presto.data(),
                                 importo.data()),
              0);
    const auto copie = perDichiarazione("bus_aspi");
    ASSERT_EQ(copie.size(), 2u);
    EXPECT_EQ(pds::testo(copie[0].data(), cb::CB_LAVORATORE), "AAAAAAAAAAAAAAAA");
    // The payslip key must come back byte for byte, since it is what later leads from the copy to
    // the payslip.
    EXPECT_EQ(pds::testo(copie[0].data(), cb::CB_CHIAVE_BUSTA), chiaveBusta('C', 7, 1));
    EXPECT_EQ(pds::testo(copie[1].data(), cb::CB_IMPORTO), importo);

    // A new copy starts empty; a copy that was never made takes nothing.
    ASSERT_EQ(fnCreaCopiaBuste("bus_aspi"), 0);
    EXPECT_TRUE(perDichiarazione("bus_aspi").empty());
    // Writing to a missing copy still returns 0, so a caller cannot learn from the return value
    // that nothing was kept.
    EXPECT_EQ(
        fnScriviCopiaBuste("mai_creata", chiaveBusta('B', 7).data(), tardi.data(), importo.data()),
        0);
    EXPECT_TRUE(perDichiarazione("mai_creata").empty());
}

TEST_F(CopiaBuste, SenzaModelloLaCopiaFallisce) {
    // The copy is modelled on this buste file. The path goes through the same mapping as the
    // program's own paths, so the file removed is the one under the temporary root.
    std::remove(
        (env::WKalChangePathNameArch(std::string_view("/usr/pag/idx")) + "/buste.dat").c_str());
    EXPECT_EQ(fnCreaCopiaBuste("bus_aspi"), -1);
}

// Base and additional payslips keep the share in abuste (key 'E'), the others in buste; a payslip
// that is not there is skipped.
TEST_F(CopiaBuste, ScriveLaQuotaNellArchivioDelGenere) {
    // Both archives exist from the start, so a share sent to the wrong one would be missing from
    // its expected record instead of failing on opening.
    testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    std::string base(pds::abuste::tracciato.lunghezza, '\0');
    std::memcpy(base.data(), chiaveBusta('B', 7).data(), LUNGHEZZA_CHIAVE_BUSTA);
    // This has to follow the memcpy, which would otherwise put back the type "B" carried by the
    // key.
    pds::setTesto(base.data(), pds::abuste::AB_TIPO, "E");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/abuste", base), 0);
    std::string conguaglio(bu::tracciato.lunghezza, '\0');
    std::memcpy(conguaglio.data(), chiaveBusta('C', 7, 1).data(), LUNGHEZZA_CHIAVE_BUSTA);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", conguaglio), 0);

    const std::string quota = prova::dec7("3.25");
    // The key passed still has type "B" although the stored record has "E", so the function must
    // change the type itself when it looks in abuste.
    EXPECT_EQ(fnScriviImportoAspiBusta(prova::AZIENDA, chiaveBusta('B', 7).data(), quota.data()),
              0);
    EXPECT_EQ(fnScriviImportoAspiBusta(prova::AZIENDA, chiaveBusta('C', 7, 1).data(), quota.data()),
              0);
    // No record has this key. The call returns 0 all the same, and the record counts below show
    // that no payslip was added.
    EXPECT_EQ(fnScriviImportoAspiBusta(prova::AZIENDA, chiaveBusta('I', 8, 2).data(), quota.data()),
              0);
    const auto a = prova::tutti("/usr/pag/0001/abuste");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(pds::testo(a[0].data(), pds::abuste::AB_QUOTA_ASPI), quota);
    const auto b = prova::tutti("/usr/pag/0001/buste");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(pds::testo(b[0].data(), bu::BU_QUOTA_ASPI_CIL), quota);
}

// The share follows the applied exemption over the available contributions, never above the
// whole amount; a month without available contributions bears nothing.
TEST_F(CopiaBuste, QuoteDegliArretratiProporzionateAlDisponibile) {
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    // The share is the payslip amount, 50.00, times applied over available, limited to one. July:
    // 100 / 80 is over one, so 50.00. August: 50 / 200 is a quarter, so 12.50. September: nothing
    // available, so 0.00 without a division.
    struct Caso {
        int mese;
        const char *disponibile, *applicato, *quota;
    } casi[] = {
        {7, "80.00", "100.00", "50.00"},  // 125 % is taken as 100 %
        {8, "200.00", "50.00", "12.50"},
        {9, "0.00", "30.00", "0.00"},
    };
    ASSERT_EQ(fnCreaCopiaBuste("bus_aspi2018"), 0);
    // Work area with the three monthly fields the function uses: available at the offset for event
    // 2, applied at event 3 and the resulting share at event 6.
    std::vector<char> lavoro(4096, '\0');
    for (const Caso& c : casi) {
        std::string busta(2048, '\0');
        std::memcpy(busta.data(), chiaveBusta('C', c.mese, 1).data(), LUNGHEZZA_CHIAVE_BUSTA);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        const std::string importo = prova::dec7("50.00");
        fnScriviCopiaBuste("bus_aspi2018", busta.data(),
                           lavoratore("AAAAAAAAAAAAAAAA", c.mese).data(), importo.data());
        prova::dec7(c.disponibile).copy(lavoro.data() + fnOffsetImportoEvento2(c.mese), 7);
        prova::dec7(c.applicato).copy(lavoro.data() + fnOffsetImportoEvento3(c.mese), 7);
        // Stores a proper decimal zero in the result field, so the value read later does not
        // depend on how raw zero bytes are decoded.
        prova::dec7("0").copy(lavoro.data() + fnOffsetImportoEvento6(c.mese), 7);
    }
    // The run is June 2020 while the payslips are of 2018, which is the arrears situation: the
    // year to share is passed separately from the run's parameters.
    const std::string par = prova::parametri(2020, 6);
    sbQuotaAspiArretrati("bus_aspi2018", par.data(), lavoro.data(), 7, 2018);
    const auto buste = prova::tutti("/usr/pag/0001/buste");
    ASSERT_EQ(buste.size(), 3u);
    // The payslip keys differ in their month alone, 7, 8 and 9, so reading the archive gives them
    // in the order of the cases. The same index can serve both lists.
    for (std::size_t i = 0; i < 3; ++i) {
        const Caso& c = casi[i];
        EXPECT_EQ(Dec::carica(lavoro.data() + fnOffsetImportoEvento6(c.mese), 7).testo(2), c.quota)
            << c.mese;
        // The share must also be in the payslip itself, not just in the work area.
        const Dec scritto = pds::dec(buste[i].data(), bu::BU_QUOTA_ASPI_CIL);
        EXPECT_EQ(scritto.testo(2), c.quota) << c.mese;
    }
}

// After the workers of July 2018: a payslip of the month shares its amount by the month's own
// fields (80 available, 100 applied: the whole), one of June by June's group (200, 50: a
// quarter); a worker of exemption kind 5 gets nothing.
TEST_F(CopiaBuste, RipartizioneDopoILavoratori) {
    radice.cartellaDati("/usr/lav/0001");
    prova::creaDaModello("tele_r");
    prova::creaDaModello("tele_rv");
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    ASSERT_EQ(fnCreaCopiaBuste("bus_aspi"), 0);
    struct Caso {
        const char* lavoratore;
        // The exemption kind doubles as the payslip number. This keeps the payslip keys distinct
        // and lets the last loop recognise which case a payslip belongs to.
        int tipo, meseBusta;
        const char* quota;
    } casi[] = {
        {"AAAAAAAAAAAAAAAA", 20, 7, "50.00"},
        {"BBBBBBBBBBBBBBBB", 21, 6, "12.50"},
        {"CCCCCCCCCCCCCCCC", 5, 7, "0.00"},
    };
    for (const Caso& c : casi) {
        const std::string lav = lavoratore(c.lavoratore, 7);
        std::string r(4096, '\0');
        // Prepares the key part of the record before the fields are filled in. The write below
        // then stores that same buffer.
        fnAccessoRecordTeleR(prova::AZIENDA, lav.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
        pds::setIntero(r.data(), tr::TR_TIPO_ESONERO, c.tipo);
        pds::setDec(r.data(), tr::TR_DISPONIBILE_ESONERO, kal::testing::dec("80"));
        pds::setDec(r.data(), tr::TR_APPLICATO_ESONERO, kal::testing::dec("100"));
        // June's own group: 50 applied over 200 available is a quarter, so June's payslip gets
        // 12.50 of its 50. Had July's 80 and 100 been used, it would have got the whole 50.
        prova::dec7("200").copy(r.data() + fnOffsetImportoEvento2(6), 7);
        prova::dec7("50").copy(r.data() + fnOffsetImportoEvento3(6), 7);
        ASSERT_EQ(fnAccessoRecordTeleR(prova::AZIENDA, lav.data(), r.data(), 'C', ACCESSO_SCRIVI),
                  0);
        std::string busta(2048, '\0');
        std::memcpy(busta.data(), chiaveBusta('C', c.meseBusta, c.tipo).data(),
                    LUNGHEZZA_CHIAVE_BUSTA);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        ASSERT_EQ(
            fnScriviCopiaBuste("bus_aspi", busta.data(), lav.data(), prova::dec7("50").data()), 0);
    }
    const std::string luglio = prova::parametri(2018, 7);
    sbRipartisciImportiAspi("bus_aspi", luglio.data());
    for (const Caso& c : casi) {
        const std::string lav = lavoratore(c.lavoratore, 7);
        std::string r(4096, '\0');
        ASSERT_EQ(fnAccessoRecordTeleR(prova::AZIENDA, lav.data(), r.data(), 'C', ACCESSO_LEGGI),
                  0);
        // The result sits in a different field according to the payslip's month. The declaration
        // month has its own field, while an earlier month uses the share field of its monthly
        // group.
        const Dec quota = c.meseBusta == 7 ? pds::dec(r.data(), tr::TR_DESTINAZIONE_ESONERO)
                                           : Dec::carica(r.data() + fnOffsetImportoEvento6(6), 7);
        EXPECT_EQ(quota.testo(2), c.quota) << c.lavoratore;
    }
    for (const std::string& b : prova::tutti("/usr/pag/0001/buste")) {
        const int numero = pds::intero(b.data(), bu::BU_NUMERO);
        // Number 20 is the July payslip, 21 the June one, and the remaining number 5 is the
        // excluded kind, which must hold zero.
        const char* atteso = numero == 20 ? "50.00" : numero == 21 ? "12.50" : "0.00";
        EXPECT_EQ(pds::dec(b.data(), bu::BU_QUOTA_ASPI_CIL).testo(2), atteso) << numero;
    }
}

}  // namespace
}  // namespace kal::filing
