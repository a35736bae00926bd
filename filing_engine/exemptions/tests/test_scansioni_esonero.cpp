// The readers of the worker's other declaration records and payslips that the exemption builders
// share.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/scansioni_esonero.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class ScansioniEsonero : public ::testing::Test {
  protected:
    ScansioniEsonero() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        for (const char* a : {"mtele", "tele_r", "tele_r2", "tele_rv"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", POSIZIONE)
                                                               .dati());
        EXPECT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (const char* a : {"buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    }

    // The worker's "DC" record of the month with its tele_r record (exemption kind and the
    // four progressives at one amount) and its tele_r2 record.
    static std::string denuncia(int anno, int mese, int progressivo, int tipo,
                                const char* progressivi) {
        const std::string d =
            prova::recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE, progressivo);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", d), 0);
        std::string r(4096, '\0');
        fnAccessoRecordTeleR(1, d.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE);
        pds::setIntero(r.data(), tr::TR_TIPO_ESONERO, tipo);
        for (const pds::Campo* c : {&tr::TR_PROGRESSIVO_1637, &tr::TR_PROGRESSIVO_1644,
                                    &tr::TR_PROGRESSIVO_1658, &tr::TR_PROGRESSIVO_1665})
            pds::setDec(r.data(), *c, dec(progressivi));
        EXPECT_EQ(fnAccessoRecordTeleR(1, d.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
        std::string r2(4096, '\0');
        fnAccessoRecordTeleR2(1, d.data(), r2.data(), 'C', ACCESSO_SOLO_CHIAVE);
        EXPECT_EQ(fnAccessoRecordTeleR2(1, d.data(), r2.data(), 'C', ACCESSO_SCRIVI), 0);
        return d;
    }

    kal::testing::RadiceTemporanea radice{true};
};

// June 2024, the record of progressive 1: May's record of kind 35 (100.00), June's own record
// (999.00, left out), June's second record of kind 35 (200.00) and third of kind 7 (300.00).
TEST_F(ScansioniEsonero, ProgressiviDelleAltreDenunce) {
    denuncia(2024, 5, 1, 35, "100");
    const std::string propria = denuncia(2024, 6, 1, 35, "999");
    denuncia(2024, 6, 2, 35, "200");
    denuncia(2024, 6, 3, 7, "300");
    struct Caso {
        int tipo;
        const char* atteso;
    } casi[] = {{35, "200"}, {0, "300"}, {36, "1"}};
    for (const Caso& c : casi) {
        std::string uno = prova::dec7("1"), due = prova::dec7("1"), tre = prova::dec7("1"),
                    quattro = prova::dec7("1");
        sbImportiTeleRAltreDenunce(1, propria.data(), uno.data(), due.data(), tre.data(),
                                   quattro.data(), c.tipo);
        for (const std::string* u : {&uno, &due, &tre, &quattro})
            EXPECT_EQ(Dec::carica(u->data(), 7), dec(c.atteso)) << c.tipo;
    }
    std::string solo = prova::dec7("0");
    sbImportiTeleRAltreDenunce(1, propria.data(), nullptr, nullptr, solo.data(), nullptr, 35);
    EXPECT_EQ(Dec::carica(solo.data(), 7), dec("200"));
}

// Groups 1 to 2 of 3: their first amounts 10 + 20 added to 5 = 35, the fifth of group 2 copied.
TEST_F(ScansioniEsonero, TotaliDeiGruppiEvento) {
    std::string r(4096, '\0');
    for (int g = 1; g <= 3; ++g) {
        Dec::daIntero(10 * g).salva(r.data() + fnOffsetImportoEvento1(g), 7);
        Dec::daIntero(g).salva(r.data() + fnOffsetImportoEvento5(g), 7);
    }
    std::string primo = prova::dec7("5"), ultimo = prova::dec7("0");
    EXPECT_EQ(
        sbTotaliGruppiEvento(r.data(), 2, primo.data(), nullptr, nullptr, nullptr, ultimo.data()),
        2);
    EXPECT_EQ(Dec::carica(primo.data(), 7), dec("35"));
    EXPECT_EQ(Dec::carica(ultimo.data(), 7), dec("2"));
}

// The exemption starts on 10 June 2024: the base payslip of the month from 1 June does not start
// within it, the additional payslip from 15 June does; a payslip without new-adjustment data
// does not count.
TEST_F(ScansioniEsonero, BustaDalPeriodoEsonero) {
    std::string dipendente(2048, ' ');
    pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 7);
    std::string supplementari(2048, '\0');
    pds::setData(supplementari.data(), pds::dipa::DA_DATA_ASSUNZIONE,
                 core::numeroGiorno(2024, 6, 10));
    const auto busta = [](char genere, int numero, int giorno, bool conDati) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", 6)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", numero)
                            .intero("BU_POSIZIONE_INPS", 1)
                            .dati();
        pds::setData(b.data(), pds::buste::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 6, giorno));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        if (!conDati) return;
        std::string nc(2048, '\0');
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), nc.data(),
                                                                               3, 1, 0),
                  0);
    };
    const std::string p = prova::parametri(2024, 6);
    const std::string record = prova::recordTele("mtele", "DC", 2024, 6, POSIZIONE, LAVORATORE);
    busta('B', 0, 1, true);
    busta('B', 1, 20, false);
    EXPECT_EQ(
        fnBustaDalPeriodoEsonero(p.data(), dipendente.data(), supplementari.data(), record.data()),
        0);
    busta('A', 0, 15, true);
    EXPECT_EQ(
        fnBustaDalPeriodoEsonero(p.data(), dipendente.data(), supplementari.data(), record.data()),
        1);
}

// An exemption from 1 July 2023 to 31 March 2025 at a current 60 %. In September 2023 the year
// July 2023 - June 2024 counts July (50 %) and the ten months from September at 60 %; August has
// no record and does not count: (50 + 600) / 11 = 59.0909, 59.09. With an August record at zero
// (taken as 100) the month counts and the result says so: (50 + 100 + 600) / 12 = 62.50. In
// September 2024 the first year is over: July 2024 - March 2025, of which the seven months from
// September count at 60 %, 60.00.
TEST_F(ScansioniEsonero, MediaPercentualeAnnoEsonero) {
    std::string supplementari(2048, '\0');
    pds::setData(supplementari.data(), pds::dipa::DA_DATA_ASSUNZIONE,
                 core::numeroGiorno(2023, 7, 1));
    pds::setData(supplementari.data(), pds::dipa::DA_FINE_ESONERO, core::numeroGiorno(2025, 3, 31));
    std::string luglio = prova::recordTele("mtele", "DC", 2023, 7, POSIZIONE, LAVORATORE);
    pds::setDec(luglio.data(), mt::MTDPERCPT, dec("50"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", luglio), 0);
    const std::string corrente = prova::dec7("60");
    std::string media = prova::dec7("0");
    EXPECT_EQ(fnMediaPercentualeAnnoEsonero(1, LAVORATORE, 9, 2023, corrente.data(), media.data(),
                                            supplementari.data()),
              0);
    EXPECT_EQ(Dec::carica(media.data(), 7), dec("59.09"));
    ASSERT_EQ(kal::testing::aggiungiRecord(
                  "/usr/lav/0001/mtele",
                  prova::recordTele("mtele", "DC", 2023, 8, POSIZIONE, LAVORATORE)),
              0);
    EXPECT_EQ(fnMediaPercentualeAnnoEsonero(1, LAVORATORE, 9, 2023, corrente.data(), media.data(),
                                            supplementari.data()),
              1);
    EXPECT_EQ(Dec::carica(media.data(), 7), dec("62.50"));
    EXPECT_EQ(fnMediaPercentualeAnnoEsonero(1, LAVORATORE, 9, 2024, corrente.data(), media.data(),
                                            supplementari.data()),
              0);
    EXPECT_EQ(Dec::carica(media.data(), 7), dec("60"));
}

// Declaration months June to September 2022, reference months 1 to 6 of 2022: September's
// record has amounts in event group 3 and an item "GIOV" for May; a second item for September
// itself marks the declaration month.
TEST_F(ScansioniEsonero, MesiArretratiDichiarati) {
    const std::string settembre = denuncia(2022, 9, 1, 33, "0");
    std::string r(4096, '\0');
    ASSERT_EQ(fnAccessoRecordTeleR(1, settembre.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
    Dec::daIntero(30).salva(r.data() + fnOffsetImportoEvento1(3), 7);
    ASSERT_EQ(fnAccessoRecordTeleR(1, settembre.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    namespace rvv = pds::tele_rv_voce;
    for (int riferimento : {5, 9}) {
        std::string voce =
            prova::recordTele("tele_rv", "KC", 2022, 9, POSIZIONE, LAVORATORE, 1, riferimento);
        pds::setTesto(voce.data(), rvv::RVV_CODICE, "GIOV");
        pds::setIntero(voce.data(), rvv::RVV_MESE_RIFERIMENTO, riferimento);
        pds::setIntero(voce.data(), rvv::RVV_ANNO_RIFERIMENTO, 2022);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", voce), 0);
    }
    int eventi[13] = {}, dichiarati[13] = {};
    const std::string p = prova::parametri(2022, 10);
    sbSegnaMesiArretratiDichiarati(p.data(), 2022, LAVORATORE, "GIOV", eventi, dichiarati, 6, 9, 1,
                                   6, 2022, 0, 0);
    for (int k = 1; k <= 12; ++k) {
        const int atteso = k == 3 || k == 5 || k == 9 ? 1 : 0;
        EXPECT_EQ(eventi[k], atteso) << k;
        EXPECT_EQ(dichiarati[k], atteso) << k;
    }
}

}  // namespace
}  // namespace kal::filing
