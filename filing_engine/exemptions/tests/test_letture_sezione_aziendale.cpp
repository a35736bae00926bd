// The look-ups of the company section that keep a worker out of a company item: the worker's
// master record of a year, the 'AC' item records of tele_da, the reconciliation slots of
// tele_ril and the incentives already declared in tele_rv.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/exemptions/tele_da_ac.hpp"
#include "filing_engine/posting/anagrafica_dipendente.hpp"
#include "filing_engine/posting/esclusioni_tele_ril.hpp"
#include "filing_engine/posting/incentivo_dichiarato.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;
using kal::testing::CostruttoreRecord;
namespace da = pds::tele_da;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class LettureSezioneAziendale : public ::testing::Test {
  protected:
    LettureSezioneAziendale() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        namespace in = pds::inps;
        std::string p(512, ' ');
        pds::setTesto(p.data(), in::IN_TIPO, "A");
        pds::setIntero(p.data(), in::IN_DITTA, AZIENDA);
        pds::setIntero(p.data(), in::IN_NUMERO, 3);
        pds::setTesto(p.data(), in::IN_CODICE, POSIZIONE);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
    }

    // A reconciliation record of March 2024 of employee 7 at position number `numero`, with the
    // slots of the other block as (code, amount).
    static std::string ril(int numero,
                           std::initializer_list<std::pair<const char*, const char*>> slot,
                           int parametro = 0) {
        namespace ril = pds::tele_ril;
        std::string r(2048, '\0');
        char* x = r.data();
        for (int k = 0; k < ril::RIL_CODICE.ripetizioni; ++k) {
            pds::setTesto(x, ril::RIL_CODICE_DEBITO, "", k);
            pds::setTesto(x, ril::RIL_CODICE, "", k);
        }
        pds::setLettera(x, ril::RIL_TIPO, 'A');
        pds::setIntero(x, ril::RIL_ANNO, 2024);
        pds::setIntero(x, ril::RIL_MESE, 3);
        pds::setIntero(x, ril::RIL_NUMERO_POSIZIONE, numero);
        pds::setIntero(x, ril::RIL_PARAMETRO_1, parametro);
        pds::setIntero(x, ril::RIL_DIPENDENTE, 7);
        int i = 0;
        for (auto [codice, importo] : slot) {
            pds::setTesto(x, ril::RIL_CODICE, codice, i);
            std::memcpy(pds::posto(x, ril::RIL_IMPORTO, i), dec7(importo).data(),
                        ril::RIL_IMPORTO.lunghezza);
            ++i;
        }
        return r;
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
};

TEST_F(LettureSezioneAziendale, AnagraficaDellAnno) {
    auto dip = [](int numero, int anno, int annoData, int meseData) {
        return CostruttoreRecord("dip")
            .testo("DIP_TIPO", "A")
            .intero("DIP_NUMERO", numero)
            .intero("DIP_ANNO", anno)
            .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
            .data("DIP_DATA_ASSUNZIONE", annoData, meseData, 1)
            .dati();
    };
    for (const std::string& r : {dip(3, 2024, 2020, 1), dip(5, 2024, 2024, 6),
                                 dip(8, 2024, 2025, 1), dip(9, 2023, 2023, 12)})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", r), 0);
    std::string letto(2048, 'x');
    EXPECT_EQ(fnLeggiAnagraficaDipendente(AZIENDA, 2024, LAVORATORE, letto.data()), 1);
    // The June 2024 employment: the one of 2025 is later than the year.
    EXPECT_EQ(pds::intero(letto.data(), pds::dip::DIP_NUMERO), 5);
    EXPECT_EQ(fnLeggiAnagraficaDipendente(AZIENDA, 2022, LAVORATORE, letto.data()), 0);
    EXPECT_EQ(pds::data(letto.data(), pds::dip::DIP_DATA_ASSUNZIONE), 0);
}

TEST_F(LettureSezioneAziendale, RecordAC) {
    std::string ac = recordTele("tele_da", "AC", 2024, 3, POSIZIONE, "", 1);
    pds::setTesto(ac.data(), da::DA_CODICE_AC, "L238");
    pds::setTesto(ac.data(), da::TDADETESOUTI, dec7("12.50"));
    EXPECT_EQ(fnScriviTeleDA_AC(AZIENDA, ac.data()), 0);
    std::string letto(2048, '\0');
    EXPECT_EQ(fnCercaTeleDA_AC(AZIENDA, 2024, 3, POSIZIONE, "L239", letto.data()), 0);
    EXPECT_EQ(fnCercaTeleDA_AC(AZIENDA, 2024, 4, POSIZIONE, "L238", letto.data()), 0);
    ASSERT_EQ(fnCercaTeleDA_AC(AZIENDA, 2024, 3, POSIZIONE, "L238", letto.data()), 1);
    EXPECT_EQ(pds::testo(letto.data(), da::TDADETESOUTI), dec7("12.50"));
    // A second write of the same key rewrites the record.
    pds::setTesto(ac.data(), da::TDADETESOUTI, dec7("20"));
    EXPECT_EQ(fnScriviTeleDA_AC(AZIENDA, ac.data()), 0);
    EXPECT_EQ(tutti("/usr/lav/0001/tele_da").size(), 1u);
    EXPECT_EQ(fnCercaTeleDA_AC(AZIENDA, 2024, 3, POSIZIONE, "L238", letto.data()), 1);
    EXPECT_EQ(pds::testo(letto.data(), da::TDADETESOUTI), dec7("20"));
}

TEST_F(LettureSezioneAziendale, ScrivereSenzaArchivioFallisce) {
    radice.cartellaDati("/usr/lav/0002");
    std::string ac = recordTele("tele_da", "AC", 2024, 3, POSIZIONE, "", 1);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_da")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_da");
    EXPECT_EQ(fnScriviTeleDA_AC(2, ac.data()), -1);
    // The look-up shows the failure and finds nothing, leaving the buffer as it was.
    std::string letto(2048, 'x');
    EXPECT_EQ(fnCercaTeleDA_AC(2, 2024, 3, POSIZIONE, "L238", letto.data()), 0);
    EXPECT_EQ(letto, std::string(2048, 'x'));
}

TEST_F(LettureSezioneAziendale, CodiciL983L990) {
    struct Caso {
        std::string record;
        int atteso;
    };
    const Caso casi[] = {
        {ril(3, {{"M100", "5"}, {"L990", "10"}}), 1},
        {ril(3, {{"L983", "1"}}), 1},
        {ril(3, {{"L983", "0"}}), 0},   // zero amount
        {ril(3, {{"11  ", "10"}}), 0},  // pay-item pseudo-code
        {ril(4, {{"L990", "10"}}), 0},  // another position
        {ril(3, {{"L991", "10"}}), 0},
    };
    for (const Caso& c : casi) {
        for (const std::string& r : tutti("/usr/lav/0001/tele_ril")) {
            isam::ArchivioAperto a("/usr/lav/0001/tele_ril", 'u', 'm');
            a.cancella(r);
        }
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", c.record), 0);
        EXPECT_EQ(fnEsisteCodiceL983_L990(AZIENDA, 2024, 3, 7, POSIZIONE), c.atteso)
            << pds::testo(c.record.data(), pds::tele_ril::RIL_CODICE);
        EXPECT_EQ(fnEsisteCodiceL983_L990(AZIENDA, 2024, 3, 8, POSIZIONE), 0);
    }
}

TEST_F(LettureSezioneAziendale, IncentiviIncompatibili) {
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", ril(3, {{"ACAS", "50"}})), 0);
    EXPECT_EQ(fnEsisteIncentivoIncompatibileTeleRil(AZIENDA, 2024, 3, 7, POSIZIONE, "L906"), 1);
    EXPECT_EQ(fnEsisteIncentivoIncompatibileTeleRil(AZIENDA, 2024, 3, 7, POSIZIONE, "L553"), 0);
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", ril(3, {{"GI36", "50"}}, 1)), 0);
    EXPECT_EQ(fnEsisteIncentivoIncompatibileTeleRil(AZIENDA, 2024, 3, 7, POSIZIONE, "L553"), 1);
    EXPECT_EQ(fnEsisteIncentivoIncompatibileTeleRil(AZIENDA, 2024, 3, 7, POSIZIONE, "L238"), 0);
    radice.cartellaDati("/usr/lav/0002");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_ril");
    EXPECT_EQ(fnEsisteIncentivoIncompatibileTeleRil(2, 2024, 3, 7, POSIZIONE, "L238"), -1);
}

TEST_F(LettureSezioneAziendale, IncentivoGiaDichiarato) {
    for (auto [codice, cumulabile] : {std::pair{"L238", ' '}, {"L239", 'X'}}) {
        std::string r(512, ' ');
        pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
        pds::setTesto(r.data(), pds::codm10::CDM_CUMULO_INCENTIVO, std::string(1, cumulabile));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
    }
    std::string kc = recordTele("tele_rv", "KC", 2024, 3, POSIZIONE, LAVORATORE, 0, 0, 0);
    pds::setTesto(kc.data(), pds::tele_rv_voce::RVV_CODICE, "GI36");
    pds::setTesto(kc.data(), pds::tele_rv_voce::RVV_IMPORTO, dec7("10"));
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_rv", kc), 0);
    const std::string par = parametri(2024, 3);
    std::string dati(2048, ' ');
    pds::setTesto(dati.data(), pds::dipa::DA_CODICE_ESONERO, "GI36");
    EXPECT_EQ(fnTotaleVociTeleRVPerCodice(par.data(), LAVORATORE, -1, dati.data(), "L238"), 1);
    // The DM10 record lets the incentive and the exemption go together.
    EXPECT_EQ(fnTotaleVociTeleRVPerCodice(par.data(), LAVORATORE, -1, dati.data(), "L239"), 0);
    // No item of the month for another worker.
    EXPECT_EQ(fnTotaleVociTeleRVPerCodice(par.data(), "VRDGPP80A01H501U", -1, dati.data(), "L238"),
              0);
    // An incentive outside the list is never excluded.
    pds::setTesto(dati.data(), pds::dipa::DA_CODICE_ESONERO, "GECO");
    EXPECT_EQ(fnTotaleVociTeleRVPerCodice(par.data(), LAVORATORE, -1, dati.data(), "L238"), 0);
}

}  // namespace
}  // namespace kal::filing
