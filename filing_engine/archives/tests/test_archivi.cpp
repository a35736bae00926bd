// The declaration archives of a company: index check and key additions, period deletes by section,
// the month reset and the atele records of a computed month.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/atele.hpp"
#include "filing_engine/archives/cancellazioni.hpp"
#include "filing_engine/archives/indici.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p2.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using namespace prova;
namespace tr = pds::tele_r;

class ArchiviAzienda : public ::testing::Test {
  protected:
    ArchiviAzienda() { radice.cartellaDati("/usr/lav/0001"); }
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

// ---- index check ----

struct CasoIndici {
    const char* archivio;
    int chiaviIniziali;
    int chiaviFinali;
};

TEST_F(ArchiviAzienda, LaVerificaIndiciAggiungeSoloLeChiaviMancanti) {
    const CasoIndici casi[] = {
        {"mtele", 2, 5},  {"mtele", 3, 5},   {"mtele", 4, 5},   {"mtele", 5, 5},  {"tele_r", 1, 3},
        {"tele_r", 2, 3}, {"tele_da", 1, 2}, {"tele_rv", 1, 2}, {"tele_s", 2, 2}, {"mtele", 1, 1},
    };
    for (const CasoIndici& c : casi) {
        ASSERT_EQ(creaConChiavi(c.archivio, c.chiaviIniziali), 0) << c.archivio;
        EXPECT_EQ(fnVerificaIndiciArchiviTele(AZIENDA), 0) << c.archivio << " " << c.chiaviIniziali;
        EXPECT_EQ(fnNumeroChiaviArchivio(AZIENDA, c.archivio), c.chiaviFinali)
            << c.archivio << " with " << c.chiaviIniziali << " keys";
    }
}

TEST_F(ArchiviAzienda, LeChiaviAggiunteOrdinanoComeQuelleDelTracciato) {
    ASSERT_EQ(creaConChiavi("mtele", 2), 0);
    // Two workers of May: key 3 orders by kind, year, position, worker, month.
    ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", recordTele("mtele", "DC", 2024, 5, "P2", "B")), 0);
    ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", recordTele("mtele", "DC", 2024, 4, "P1", "A")), 0);
    ASSERT_EQ(fnVerificaIndiciArchiviTele(AZIENDA), 0);
    const int fd = isam::isamoo("/usr/lav/0001/mtele", 'r', 'm');
    ASSERT_GE(fd, 0);
    ASSERT_GE(isam::isamkey(fd, 3), 0);
    std::string r(2048, '\0');
    ASSERT_EQ(isam::isamrf(fd, r.data(), 0), 0);
    EXPECT_TRUE(pds::inizia(r.data(), pds::mtele::MT_POSIZIONE, "P1"));
    isam::isamcl(fd);
}

TEST_F(ArchiviAzienda, UnaChiaveCheNonSiPuoAggiungereEDenunciata) {
    // A record too short for key 4 (which reads 140-149) refuses that key.
    ASSERT_EQ(creaConChiavi("mtele", 4, 100), 0);
    prompt.atteso(GenereMessaggio::Errore, "Errore in aggiunta nuova chiave: mtele");
    EXPECT_LT(fnVerificaIndiciArchiviTele(AZIENDA), 0);
    EXPECT_EQ(fnNumeroChiaviArchivio(AZIENDA, "mtele"), 4);
}

TEST_F(ArchiviAzienda, UnArchivioApertoInEsclusivaAltroveNonEToccato) {
    ASSERT_EQ(creaConChiavi("tele_da", 1), 0);
    const int fd = isam::isamoo("/usr/lav/0001/tele_da", 'r', 'm');
    ASSERT_GE(fd, 0);
    EXPECT_EQ(fnAggiungiChiaveArchivio(AZIENDA, "tele_da", 1), 0);
    isam::isamcl(fd);
    EXPECT_EQ(fnNumeroChiaviArchivio(AZIENDA, "tele_da"), 1);
}

TEST_F(ArchiviAzienda, UnArchivioSenzaLaChiaveERicostruitoDalModello) {
    ASSERT_EQ(creaConChiavi("tele_da", 1), 0);
    aggiungi("/usr/lav/0001/tele_da", recordTele("tele_da", "AD", 2024, 5, "P1", "", 3));
    EXPECT_EQ(fnVerificaIndiceArchivio(1, "tele_da", "/usr/lav/0001", "/usr/lav/idx"), 0);
    EXPECT_EQ(fnNumeroChiaviArchivio(AZIENDA, "tele_da"), 2);
    EXPECT_EQ(tutti("/usr/lav/0001/tele_da").size(), 1u);
    EXPECT_EQ(fnVerificaIndiceArchivio(1, "tele_da", "/usr/lav/0002", "/usr/lav/idx"), 1);
}

TEST_F(ArchiviAzienda, LetturaDellAziendaDiUnArea) {
    base::MCopy("/usr/lav/base/idx/lavditte.*", "/usr/lav/base");
    std::string ditta(2048, '\0');
    pds::recordVuoto(*pds::trovaTracciato("lavditte"), ditta.data());
    pds::setTesto(ditta.data(), pds::lavditte::LD_TIPO, "A");
    pds::setIntero(ditta.data(), pds::lavditte::LD_DITTA, AZIENDA);
    pds::setTesto(ditta.data(), pds::lavditte::LD_RAGIONE_SOCIALE, "ROSSI");
    aggiungi("/usr/lav/base/lavditte", ditta);
    std::string letto(2048, '\0');
    EXPECT_EQ(fnLeggiAziendaArea(AZIENDA, letto.data(), "lav", "lavditte", 1), 0);
    EXPECT_TRUE(pds::inizia(letto.data(), pds::lavditte::LD_RAGIONE_SOCIALE, "ROSSI "));
    prompt.atteso(GenereMessaggio::Errore, "Attenzione !! Azienda <2> non presente in archivio");
    EXPECT_EQ(fnLeggiAziendaArea(2, letto.data(), "lav", "lavditte", 1), 1);
    EXPECT_EQ(fnLeggiAziendaArea(2, letto.data(), "lav", "lavditte", 0), 1);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/ditte");
    EXPECT_EQ(fnLeggiAziendaArea(AZIENDA, letto.data(), "pag", "ditte", 1), 1);
}

// ---- deletes of a section's period ----

class CancellazioniPeriodo : public ArchiviAzienda {
  protected:
    CancellazioniPeriodo() {
        for (const char* a :
             {"mtele", "tele_rv", "tele_da", "tele_r", "tele_r2", "unicig_r", "unicigrv", "tele_p",
              "tele_s", "tele_cg", "tele_cig", "cigcongd", "cigcongq", "exenpdet", "exdmag",
              "tele_som", "dmag_evf", "tele_ril", "tsub_ril"})
            creaDaModello(a);
        // Months 4, 5 and 6 of 2024 for two workers of two positions.
        for (int mese : {4, 5, 6}) {
            for (const char* tipo : {"DC", "CC", "EC"})
                aggiungi("/usr/lav/0001/mtele", recordTele("mtele", tipo, 2024, mese, "P1", "W1"));
            for (char l = 'A'; l <= 'Z'; ++l)
                aggiungi("/usr/lav/0001/tele_rv",
                         recordTele("tele_rv", std::string{l, 'C'}, 2024, mese, "P1", "W1"));
            for (const char* tipo : {"RC", "IC"})
                aggiungi("/usr/lav/0001/tele_r",
                         recordTele("tele_r", tipo, 2024, mese, "P1", "W1"));
            aggiungi("/usr/lav/0001/tele_r", recordTele("tele_r", "RC", 2024, mese, "P2", "W2"));
            aggiungi("/usr/lav/0001/tele_s", recordTele("tele_s", "BC", 2024, mese, "P1", "W1"));
            aggiungi("/usr/lav/0001/tele_s", recordTele("tele_s", "BC", 2024, mese, "P2", "W2"));
        }
    }
    // The company's archive refuses every deletion from now on, as a damaged or read-only archive
    // would; false when the sqlite3 command that sets it up is not there.
    bool rifiutaCancellazioni(const char* archivio) {
        const std::string dat = radice.cartellaDati("/usr/lav/0001") + "/" + archivio + ".dat";
        const std::string comando =
            "sqlite3 '" + dat +
            "' \"CREATE TRIGGER guasto BEFORE DELETE ON rec BEGIN SELECT RAISE(ABORT, 'guasto'); "
            "END;\" >/dev/null 2>&1";
        return std::system(comando.c_str()) == 0;
    }
    // The kind letters of the records of a month: every declaration archive keeps its kind and
    // month where tele_r does.
    static std::string lettere(const std::vector<std::string>& record, int mese) {
        std::string l;
        for (const std::string& r : record)
            if (pds::intero(r.data(), tr::TR_MESE) == mese) l += *pds::posto(r.data(), tr::TR_TIPO);
        return l;
    }
};

TEST_F(CancellazioniPeriodo, LaSezioneDipendentiTogliesoloIlMeseELeLettereDelDipendente) {
    const std::string p = parametri(2024, 5);
    EXPECT_EQ(fnArchiviUniemens_Cancellazione(p.data(), 1, 0, 1, 1, nullptr), 0);
    const auto mtele = tutti("/usr/lav/0001/mtele");
    EXPECT_EQ(lettere(mtele, 4), "CDE");
    EXPECT_EQ(lettere(mtele, 5), "CE");
    EXPECT_EQ(lettere(mtele, 6), "CDE");
    const auto rv = tutti("/usr/lav/0001/tele_rv");
    EXPECT_EQ(lettere(rv, 4).size(), 26u);
    std::string rimaste = lettere(rv, 5);
    std::sort(rimaste.begin(), rimaste.end());
    EXPECT_EQ(rimaste, "BCWXY");
    EXPECT_EQ(lettere(rv, 6).size(), 26u);
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 5), "I");
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 4), "IRR");
}

TEST_F(CancellazioniPeriodo, IlFiltroPosizioneLimitaLaCancellazione) {
    const std::string p = parametri(2024, 5, 'D', 0, "P2");
    EXPECT_EQ(fnArchiviUniemens_Cancellazione(p.data(), 1, 0, 1, 0, nullptr), 0);
    // Only the P2 worker's record of May goes.
    std::string maggio;
    for (const std::string& r : tutti("/usr/lav/0001/tele_r"))
        if (pds::intero(r.data(), tr::TR_MESE) == 5)
            maggio += std::string(1, *pds::posto(r.data(), tr::TR_TIPO)) +
                      std::string(pds::posto(r.data(), tr::TR_POSIZIONE), 2);
    std::sort(maggio.begin(), maggio.end());
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 5), "IR");
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_s"), 5), "B");
}

TEST_F(CancellazioniPeriodo, SenzaTuttiNeLavoratoreRestanoMteleETeleR) {
    const std::string p = parametri(2024, 5);
    EXPECT_EQ(fnArchiviUniemens_Cancellazione(p.data(), 1, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/mtele"), 5), "CDE");
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 5), "IRR");
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_s"), 5), "");
    std::string rimaste = lettere(tutti("/usr/lav/0001/tele_rv"), 5);
    std::sort(rimaste.begin(), rimaste.end());
    EXPECT_EQ(rimaste, "BCWXY");
}

TEST_F(CancellazioniPeriodo, ConIlRecordDelLavoratoreTogliesoloIlSuo) {
    const std::string p = parametri(2024, 5);
    const std::string lavoratore = recordTele("tele_s", "BC", 2024, 5, "P2", "W2");
    EXPECT_EQ(fnArchiviUniemens_Cancellazione(p.data(), 1, 0, 0, 0, lavoratore.data()), 0);
    int rimasti = 0;
    for (const std::string& r : tutti("/usr/lav/0001/tele_s"))
        if (pds::intero(r.data(), pds::tele_s::TS_MESE) == 5) {
            EXPECT_TRUE(pds::inizia(r.data(), pds::tele_s::TS_LAVORATORE, "W1"));
            ++rimasti;
        }
    EXPECT_EQ(rimasti, 1);
}

struct CasoSezione {
    int sezione;
    const char* mteleRestanti;  // kinds of May left in mtele
};

TEST_F(CancellazioniPeriodo, OgniSezioneTogliesoloLaSuaLettera) {
    const CasoSezione casi[] = {{2, "DE"}, {3, "CDE"}, {5, "CD"}, {4, "CDE"}, {9, "CDE"}};
    for (const CasoSezione& c : casi) {
        const std::string p = parametri(2024, 5);
        EXPECT_EQ(fnArchiviUniemens_Cancellazione(p.data(), c.sezione, 0, 1, 0, nullptr), 0);
        std::string maggio = lettere(tutti("/usr/lav/0001/mtele"), 5);
        std::sort(maggio.begin(), maggio.end());
        EXPECT_EQ(maggio, c.mteleRestanti) << "section " << c.sezione;
        // Put the month back for the next case.
        for (const char* tipo : {"DC", "CC", "EC"})
            aggiungi("/usr/lav/0001/mtele", recordTele("mtele", tipo, 2024, 5, "P1", "W1"));
    }
}

TEST_F(CancellazioniPeriodo, UnArchivioMancanteDaMenoUno) {
    ASSERT_EQ(
        std::system(("rm -f '" + radice.cartellaDati("/usr/lav/0001") + "/tele_p.'*").c_str()), 0);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_p");
    const std::string p = parametri(2024, 5);
    EXPECT_EQ(fnArchiviUniemens_Cancellazione(p.data(), 1, 0, 1, 0, nullptr), -1);
    // The other archives were still cleared.
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 5), "I");
}

// The companion of tele_p goes with its month: May's record of the worker is deleted with the
// month, April's and June's stay. The company's other archives are created without it, and every
// delete above ran without it and without a message.
TEST_F(CancellazioniPeriodo, IlCompagnoDiTelePVaConIlSuoMese) {
    creaDaModello("tele_p2");
    for (int mese : {4, 5, 6})
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_p2",
                           recordTele("tele_p2", "PC", 2024, mese, "P1", "W1", 1, 1)),
                  0);
    const std::string p = parametri(2024, 5);
    EXPECT_EQ(fnArchiviUniemens_Cancellazione(p.data(), 1, 0, 1, 0, nullptr), 0);
    const auto compagni = tutti("/usr/lav/0001/tele_p2");
    ASSERT_EQ(compagni.size(), 2u);
    for (const std::string& r : compagni)
        EXPECT_NE(pds::intero(r.data(), pds::tele_p2::TPMESE), 5);
}

TEST_F(CancellazioniPeriodo, UnaCancellazioneRifiutataEDenunciata) {
    if (!rifiutaCancellazioni("tele_r")) GTEST_SKIP() << "sqlite3 command not available";
    prompt.atteso(GenereMessaggio::Errore, "in cancellazione archivio: /usr/lav/0001/tele_r");
    const std::string p = parametri(2024, 5);
    EXPECT_EQ(fnCancellaPeriodoArchivio(p.data(), "tele_r", 1, "CDER", nullptr, 0), -1);
    // None of the month's records went.
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 5), "IRR");
}

// The month's records of the kinds asked for go as the ranges of their kinds, in one statement:
// both positions' R records of May go, read twice whatever their number; the I record, April and
// June stay. A record of May that sorts before where the walk starts (a position below blanks,
// never written by a computation) stays, as the walk always left it.
TEST_F(CancellazioniPeriodo, IlMeseDiUnaLetteraSiTogliePerIntervalli) {
    const std::string p = parametri(2024, 5);
    const long prima = isam::lettureArchivi();
    EXPECT_EQ(fnCancellaPeriodoArchivio(p.data(), "tele_r", 1, "CDER", nullptr, 0), 0);
    EXPECT_EQ(isam::lettureArchivi() - prima, 2);
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 5), "I");
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 4), "IRR");
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 6), "IRR");

    std::string basso = recordTele("tele_r", "RC", 2024, 5, "", "W3");
    std::memset(pds::posto(basso.data(), tr::TR_POSIZIONE), 1, tr::TR_POSIZIONE.lunghezza);
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_r", basso), 0);
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_r", recordTele("tele_r", "RC", 2024, 5, "P1", "W1")), 0);
    EXPECT_EQ(fnCancellaPeriodoArchivio(p.data(), "tele_r", 1, "CDER", nullptr, 0), 0);
    std::string maggio = lettere(tutti("/usr/lav/0001/tele_r"), 5);
    std::sort(maggio.begin(), maggio.end());
    EXPECT_EQ(maggio, "IR");
}

// With nothing to narrow it, the month goes as one range: both positions of May, April and June
// kept. A record of May that sorts before where the walk starts (a position below blanks, never
// written by a computation) stays, as the walk always left it; a delete the archive refuses is
// told.
TEST_F(CancellazioniPeriodo, IlMeseSenzaFiltriSiTogliePerIntero) {
    const std::string p = parametri(2024, 5);
    const auto mesi = [&] {
        std::string m;
        for (const std::string& r : tutti("/usr/lav/0001/tele_s"))
            m += std::to_string(pds::intero(r.data(), pds::tele_s::TS_MESE));
        return m;
    };
    std::string basso = recordTele("tele_s", "BC", 2024, 5, "", "W3");
    std::memset(pds::posto(basso.data(), pds::tele_s::TS_POSIZIONE), 1,
                pds::tele_s::TS_POSIZIONE.lunghezza);
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_s", basso), 0);
    EXPECT_EQ(fnCancellaPeriodoArchivio(p.data(), "tele_s", 1, nullptr, nullptr, 0), 0);
    EXPECT_EQ(mesi(), "44566");
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_s", recordTele("tele_s", "BC", 2024, 5, "P1", "W1")), 0);
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_s", recordTele("tele_s", "BC", 2024, 5, "P2", "W2")), 0);
    {
        isam::ArchivioAperto a("/usr/lav/0001/tele_s", 'u', 'm');
        ASSERT_TRUE(a);
        ASSERT_EQ(a.cancella(basso), 0);
    }
    EXPECT_EQ(fnCancellaPeriodoArchivio(p.data(), "tele_s", 1, nullptr, nullptr, 0), 0);
    EXPECT_EQ(mesi(), "4466");

    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_s", recordTele("tele_s", "BC", 2024, 5, "P1", "W1")), 0);
    isam::rilasciaArchivio("/usr/lav/0001/tele_s");
    if (!rifiutaCancellazioni("tele_s")) GTEST_SKIP() << "sqlite3 command not available";
    prompt.atteso(GenereMessaggio::Errore, "in cancellazione archivio: /usr/lav/0001/tele_s");
    EXPECT_EQ(fnCancellaPeriodoArchivio(p.data(), "tele_s", 1, nullptr, nullptr, 0), -1);
    EXPECT_EQ(mesi(), "44566");
}

// ---- month reset ----

TEST_F(CancellazioniPeriodo, LAzzeramentoTieneIMesiNonCalcolati) {
    base::MCopy("/usr/lav/base/idx/atele.*", "/usr/lav/base");
    // May has an atele record not written by the computation; April and June have none.
    std::string atele(512, '\0');
    pds::recordVuoto(*pds::trovaTracciato("atele"), atele.data());
    namespace at = pds::atele;
    pds::setTesto(atele.data(), at::AT_TIPO, "A");
    pds::setIntero(atele.data(), at::AT_ANNO, 2024);
    pds::setIntero(atele.data(), at::AT_MESE, 5);
    pds::setIntero(atele.data(), at::AT_DITTA, AZIENDA);
    std::memcpy(pds::posto(atele.data(), at::AT_POSIZIONE), "P1", 2);
    pds::setTesto(atele.data(), at::AT_CATEGORIA, "P");
    pds::setTesto(atele.data(), at::AT_EMENS, "N");
    ASSERT_EQ(aggiungi("/usr/lav/base/atele", atele), 0);
    const std::string p = parametri(2024, 4, 'D', 6);
    EXPECT_EQ(fnAzzeraMesiSezione(p.data(), 1, 0), 0);
    const auto mtele = tutti("/usr/lav/0001/mtele");
    EXPECT_EQ(lettere(mtele, 4), "CE");
    EXPECT_EQ(lettere(mtele, 5), "CDE");
    EXPECT_EQ(lettere(mtele, 6), "CE");
    // W, X and Y go with the month reset; B and C belong to the other sections.
    std::string aprile = lettere(tutti("/usr/lav/0001/tele_rv"), 4);
    std::sort(aprile.begin(), aprile.end());
    EXPECT_EQ(aprile, "BC");
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_rv"), 5).size(), 26u);
    // The other position's tele_r record of April stays: its worker has no mtele record.
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 4), "IR");
}

// A public employee's month goes whole with the reset of his section: his pay records of the month
// and of earlier periods ("IC", "IP") and, of the same keys, the further data tele_r2 and
// tele_rpa keep; an employee's second pay record ("RC") of the same worker stays.
TEST_F(CancellazioniPeriodo, LAzzeramentoDeiDipendentiPubbliciTogliePureIRecordCompagni) {
    base::MCopy("/usr/lav/base/idx/atele.*", "/usr/lav/base");
    creaDaModello("tele_f1");
    creaDaModello("tele_rpa");
    ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", recordTele("mtele", "IC", 2024, 5, "P1", "W1")), 0);
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_r", recordTele("tele_r", "IP", 2024, 5, "P1", "W1")), 0);
    for (const char* tipo : {"IC", "IP", "RC"})
        ASSERT_EQ(
            aggiungi("/usr/lav/0001/tele_r2", recordTele("tele_r2", tipo, 2024, 5, "P1", "W1")), 0);
    for (const char* tipo : {"IC", "IP"})
        ASSERT_EQ(
            aggiungi("/usr/lav/0001/tele_rpa", recordTele("tele_rpa", tipo, 2024, 5, "P1", "W1")),
            0);
    const std::string p = parametri(2024, 5, 'I', 5);
    EXPECT_EQ(fnAzzeraMesiSezione(p.data(), 4, 0), 0);
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/mtele"), 5), "CDE");
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 5), "RR");
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r2"), 5), "R");
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_rpa"), 5), "");
    // The other months keep their public employee's pay record.
    EXPECT_EQ(lettere(tutti("/usr/lav/0001/tele_r"), 4), "IRR");
}

// An employee's month goes with the companion of his previous month's pay record ("RP", in
// tele_rmp) of that month; the other months keep theirs.
TEST_F(CancellazioniPeriodo, LAzzeramentoDeiDipendentiTogliePureIlCompagnoDelMesePrecedente) {
    base::MCopy("/usr/lav/base/idx/atele.*", "/usr/lav/base");
    creaDaModello("tele_rmp");
    ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", recordTele("mtele", "DP", 2024, 5, "P1", "W1")), 0);
    for (int mese : {4, 5, 6})
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_rmp",
                           recordTele("tele_rmp", "RP", 2024, mese, "P1", "W1", 1, 1)),
                  0);
    const std::string p = parametri(2024, 5, 'D', 5);
    EXPECT_EQ(fnAzzeraMesiSezione(p.data(), 1, 0), 0);
    const auto compagni = tutti("/usr/lav/0001/tele_rmp");
    EXPECT_EQ(lettere(compagni, 4), "R");
    EXPECT_EQ(lettere(compagni, 5), "");
    EXPECT_EQ(lettere(compagni, 6), "R");
}

TEST_F(ArchiviAzienda, LAzzeramentoSenzaArchiviEUnFallimento) {
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/base/atele");
    const std::string p = parametri(2024, 4);
    EXPECT_EQ(fnAzzeraMesiSezione(p.data(), 1, 0), 1);
}

// ---- atele ----

class RecordAtele : public ArchiviAzienda {
  protected:
    RecordAtele() {
        base::MCopy("/usr/lav/base/idx/atele.*", "/usr/lav/base");
        base::MCopy("/usr/lav/base/idx/lavditte.*", "/usr/lav/base");
        std::string ditta(2048, '\0');
        pds::recordVuoto(*pds::trovaTracciato("lavditte"), ditta.data());
        pds::setTesto(ditta.data(), pds::lavditte::LD_TIPO, "A");
        pds::setIntero(ditta.data(), pds::lavditte::LD_DITTA, AZIENDA);
        pds::setIntero(ditta.data(), pds::lavditte::LD_CODICE_MITTENTE, 7);
        aggiungi("/usr/lav/base/lavditte", ditta);
    }
    std::string posizione(const std::string& codice) {
        std::string r(512, ' ');
        pds::setTesto(r.data(), pds::inps::IN_CODICE, codice);
        pds::setTesto(r.data(), pds::inps::IN_CODICE_ATELE_1, "COD1");
        pds::setTesto(r.data(), pds::inps::IN_CODICE_BREVE_1, "AB1");
        return r;
    }
};

TEST_F(RecordAtele, IlMeseCalcolatoEScrittoUnaVolta) {
    const std::string p = parametri(2024, 5);
    std::string ditta(2048, '\0');
    const int fd = isam::isamoo("/usr/lav/base/atele", 'u', 'a');
    ASSERT_GE(fd, 0);
    EXPECT_EQ(fnScriviRecordAtele(p.data(), 1, fd, ditta.data(), posizione("P1").data()), 0);
    EXPECT_EQ(fnScriviRecordAtele(p.data(), 1, fd, ditta.data(), posizione("P1").data()), 0);
    isam::isamcl(fd);
    const auto record = tutti("/usr/lav/base/atele");
    ASSERT_EQ(record.size(), 1u);
    const std::string& r = record[0];
    namespace at = pds::atele;
    EXPECT_EQ(pds::testo(r.data(), at::AT_TIPO), "A");
    EXPECT_EQ(pds::intero(r.data(), at::AT_ANNO), 2024);
    EXPECT_EQ(pds::intero(r.data(), at::AT_MESE), 5);
    EXPECT_EQ(pds::intero(r.data(), at::AT_DITTA), AZIENDA);
    EXPECT_EQ(pds::testo(r.data(), at::AT_POSIZIONE), "P1        ");
    EXPECT_TRUE(pds::inizia(r.data(), at::AT_CODICE, "COD1"));
    EXPECT_TRUE(pds::inizia(r.data(), at::AT_CODICE_BREVE, "AB1"));
    EXPECT_EQ(pds::testo(r.data(), at::AT_CATEGORIA), "P");
    EXPECT_EQ(pds::intero(r.data(), at::AT_CODICE_MITTENTE), 7);
    EXPECT_EQ(pds::testo(r.data(), at::AT_CALCOLATO), "S");
    EXPECT_EQ(pds::testo(r.data(), at::AT_EMENS), "S");
}

TEST_F(RecordAtele, SiCancellanoSoloIRecordCalcolatiDellaCategoria) {
    const std::string p = parametri(2024, 5, 'D', 6);
    std::string ditta(2048, '\0');
    const int fd = isam::isamoo("/usr/lav/base/atele", 'u', 'a');
    ASSERT_GE(fd, 0);
    for (const char* pos : {"P1", "P2"})
        EXPECT_EQ(fnScriviRecordAtele(p.data(), 1, fd, ditta.data(), posizione(pos).data()), 0);
    isam::isamcl(fd);
    // A collaborators' record and a record not written by the computation.
    std::string altro = tutti("/usr/lav/base/atele")[0];
    namespace at = pds::atele;
    pds::setTesto(altro.data(), at::AT_CATEGORIA, "S");
    aggiungi("/usr/lav/base/atele", altro);
    pds::setTesto(altro.data(), at::AT_CATEGORIA, "C");
    pds::setTesto(altro.data(), at::AT_EMENS, "N");
    aggiungi("/usr/lav/base/atele", altro);
    const std::string filtrati = parametri(2024, 5, 'D', 6, "P2");
    EXPECT_EQ(fnCancellaAteleCalcolati(filtrati.data(), 1, 2), 0);
    EXPECT_EQ(tutti("/usr/lav/base/atele").size(), 3u);
    EXPECT_EQ(fnCancellaAteleCalcolati(p.data(), 1, 2), 0);
    EXPECT_EQ(tutti("/usr/lav/base/atele").size(), 2u);
    EXPECT_EQ(fnCancellaAteleCalcolati(p.data(), 0, 1), 0);
    const auto rimasti = tutti("/usr/lav/base/atele");
    ASSERT_EQ(rimasti.size(), 1u);
    EXPECT_EQ(pds::testo(rimasti[0].data(), at::AT_EMENS), "N");
}

// ---- existing declaration ----

TEST_F(ArchiviAzienda, UnaDenunciaEsisteSoloPerLaLetteraDellaSezione) {
    creaDaModello("mtele");
    aggiungi("/usr/lav/0001/mtele", recordTele("mtele", "CC", 2024, 5, "P1", "W1"));
    struct Caso {
        char sezione;
        int mese;
        int atteso;
    };
    for (const Caso& c : {Caso{'C', 5, 1}, Caso{'D', 5, 0}, Caso{'T', 5, 1}, Caso{'T', 6, 0}}) {
        const std::string p = parametri(2024, c.mese, c.sezione);
        EXPECT_EQ(fnEsisteDenunciaPeriodo(p.data()), c.atteso) << c.sezione << c.mese;
    }
}

TEST_F(ArchiviAzienda, LaCartellaAziendaDiventaQuellaCorrente) {
    radice.cartellaDati("/usr/pag/0001");
    EXPECT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
    EXPECT_EQ(env::cartellaCorrente(), radice.cartellaDati("/usr/pag/0001"));
    EXPECT_NE(fnCambiaCartellaAzienda(2, "pag"), 0);
    EXPECT_EQ(env::cartellaCorrente(), radice.cartellaDati("/usr/pag/0001"));
}

TEST(PercorsoArchivioLav, IlNumeroDellAziendaHaAlmenoQuattroCifre) {
    // The company number as "%04d" prints it, in range and out of it.
    const struct {
        int azienda;
        const char* archivio;
        const char* atteso;
    } casi[] = {
        {1, "tele_r", "/usr/lav/0001/tele_r"},
        {42, "mtele", "/usr/lav/0042/mtele"},
        {9999, "tele_r2", "/usr/lav/9999/tele_r2"},
        {0, "tele_p", "/usr/lav/0000/tele_p"},
        {12345, "tele_s", "/usr/lav/12345/tele_s"},
        {-7, "tele_cg", "/usr/lav/-007/tele_cg"},
        {1000, "", "/usr/lav/1000/"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(percorsoArchivioLav(c.azienda, c.archivio), c.atteso) << c.azienda;
}

}  // namespace
}  // namespace kal::filing
