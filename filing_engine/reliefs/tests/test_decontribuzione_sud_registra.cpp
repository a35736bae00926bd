// The South decontribution declared after all workers: the relief worked out from the "DS"
// markers (30 % of what the reconciliation does not already relieve, a part of it when the
// relief period ends within the month, the excess of one record carried to the next), declared
// as "ACAS" up to June 2022 and as the information item "DESU" afterwards.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/reliefs/decontribuzione_sud_acas.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_registra.hpp"
#include "filing_engine/reliefs/decontribuzione_sud_voce_nota.hpp"
#include "filing_engine/reliefs/tests/test_decontribuzione_sud_supporto.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"

namespace kal::filing {
namespace {

using namespace prova_sud;

using RegistraDecontribuzioneSud = DecontribuzioneSud;

TEST_F(RegistraDecontribuzioneSud, FinoAGiugno2022SiDichiaraACAS) {
    dipendente(2022, 6);
    const std::string dc = lavoratore(2022, 6, 1, "1000.00");
    riconciliazione(2022, 6, "L553", "200.00");
    std::string par = parametri(2022, 6);
    EXPECT_EQ(fnDecontribuzioneSudRegistra(par.data(), POSIZIONE, nullptr, 0), 0);
    EXPECT_EQ(sgravio(dc), "240.00");
    EXPECT_EQ(acas(par, dc), "240.00");
    EXPECT_EQ(vociDESU(), "");
    std::string r(LUNGHEZZA_LAVORO_TELE_R, '\0');
    ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, dc.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(std::string(pds::testo(r.data(), pds::tele_r::TR_INDICATORE_SEZIONE_140)) +
                  std::string(pds::testo(r.data(), pds::tele_r::TR_INDICATORE_SEZIONE_140_2)),
              "SS");
    // The position's employee integers of the run are given back.
    EXPECT_EQ(par, parametri(2022, 6));
}

TEST_F(RegistraDecontribuzioneSud, DaLuglio2022SiDichiaraDESU) {
    dipendente(2022, 7);
    const std::string dc = lavoratore(2022, 7, 1, "1000.00");
    riconciliazione(2022, 7, "L553", "200.00");
    std::string par = parametri(2022, 7);
    EXPECT_EQ(fnDecontribuzioneSudRegistra(par.data(), POSIZIONE, nullptr, 0), 0);
    EXPECT_EQ(sgravio(dc), "240.00");
    EXPECT_EQ(vociDESU(), "7/2022 240.00 N;");
    EXPECT_EQ(acas(par, dc), "none");
}

TEST_F(RegistraDecontribuzioneSud, PeriodoCheFinisceNelMeseDaUnaParteDelloSgravio) {
    dipendente(2022, 6, 10);
    const std::string dc = lavoratore(2022, 6, 1, "1000.00");
    std::string par = parametri(2022, 6);
    EXPECT_EQ(fnDecontribuzioneSudRegistra(par.data(), POSIZIONE, nullptr, 0), 0);
    // 300.00 for the whole month, ten days of thirty.
    EXPECT_EQ(sgravio(dc), "100.00");
}

TEST_F(RegistraDecontribuzioneSud, LEccedenzaDiUnRecordPassaAlSuccessivo) {
    dipendente(2022, 6);
    const std::string primo = lavoratore(2022, 6, 1, "100.00");
    const std::string secondo = lavoratore(2022, 6, 2, "1000.00");
    // A section 10 code counts once for the worker, on the first record.
    riconciliazione(2022, 6, "L700", "300.00");
    std::string par = parametri(2022, 6);
    EXPECT_EQ(fnDecontribuzioneSudRegistra(par.data(), POSIZIONE, nullptr, 0), 0);
    EXPECT_EQ(sgravio(primo), "0.00");
    // 1,000.00 less the 200.00 the first record could not take, at 30 %.
    EXPECT_EQ(sgravio(secondo), "240.00");
}

TEST_F(RegistraDecontribuzioneSud, AltreSituazioniSenzaDichiarazione) {
    dipendente(2022, 6);
    std::string dc = lavoratore(2022, 6, 1, "1000.00");
    std::string par = parametri(2022, 6);
    // Another position's markers are left alone.
    EXPECT_EQ(fnDecontribuzioneSudRegistra(par.data(), "9999999999", nullptr, 0), 0);
    EXPECT_EQ(sgravio(dc), "1000.00");
    // Everything already relieved: nothing to declare.
    riconciliazione(2022, 6, "L553", "1500.00");
    EXPECT_EQ(fnDecontribuzioneSudRegistra(par.data(), POSIZIONE, nullptr, 0), 0);
    EXPECT_EQ(sgravio(dc), "0.00");
    EXPECT_EQ(acas(par, dc), "none");
}

TEST_F(RegistraDecontribuzioneSud, SenzaArchivioDeiMarcatori) {
    std::string par = parametri(2022, 6);
    prompt.atteso(base::GenereMessaggio::Errore, "mtel7002");
    EXPECT_NE(fnDecontribuzioneSudRegistra(par.data(), POSIZIONE, nullptr, 1), 0);
}

TEST_F(RegistraDecontribuzioneSud, RegistrazioneACASDelLavoratore) {
    const std::string dc = recordTele("mtele", "DC", 2022, 6, POSIZIONE, LAVORATORE, 1);
    EXPECT_EQ(fnDecontribuzioneSud_EsisteRegistrazione(AZIENDA, dc.data()), 0);
    for (const char* codice : {"DL76", "ACAS"}) {
        std::string v = recordTele("tele_rv", "VC", 2022, 6, POSIZIONE, LAVORATORE, 1, 0, 1);
        pds::setTesto(v.data(), pds::tele_rv::RV_CODICE_V, codice);
        // A progressive of its own for each row.
        pds::setIntero(v.data(), pds::tele_rv::TRVPROREC, codice[0]);
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_rv", v), 0);
        EXPECT_EQ(fnDecontribuzioneSud_EsisteRegistrazione(AZIENDA, dc.data()),
                  codice[0] == 'A' ? 1 : 0);
    }
    // Another worker record of the month.
    const std::string altro = recordTele("mtele", "DC", 2022, 6, POSIZIONE, LAVORATORE, 2);
    EXPECT_EQ(fnDecontribuzioneSud_EsisteRegistrazione(AZIENDA, altro.data()), 0);
}

TEST_F(RegistraDecontribuzioneSud, VoceInformativaConBaseNellIdentificativo) {
    const std::string dc = recordTele("mtele", "DC", 2022, 9, POSIZIONE, LAVORATORE, 1);
    std::string par = parametri(2022, 9);
    // A code that keeps its base, which the identifier then shows in digits.
    EXPECT_EQ(fnPostaVoceTeleRVConNota(par.data(), dc.data(), "L024", "N", 2022, 8,
                                       dec7("1234.56").data(), dec7("50.00").data()),
              1);
    const auto voci = tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(kal::testing::importo(voci[0].data(), pds::tele_rv_voce::RVV_BASE_ACCUMULATA),
              "1234.56");
    EXPECT_EQ(pds::testo(voci[0].data(), pds::tele_rv_voce::RVV_TESTO).substr(0, 12),
              "        1235");
}

}  // namespace
}  // namespace kal::filing
