// The reconciliation records of a month: deleting them by month, worker and position, the two
// archives of employees and collaborators, the callers that clear a period, and the worker codes
// of a tax code.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "filing_engine/archives/cancellazioni.hpp"
#include "filing_engine/archives/ricerca_codice_fiscale.hpp"
#include "filing_engine/archives/riepiloghi_ril_sal.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using namespace prova;
using kal::testing::CostruttoreRecord;

constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";
constexpr const char* TSUB_RIL = "/usr/lav/0001/tsub_ril";
constexpr const char* ROSSI = "RSSMRA80A01H501U";    // employees 3 (position 1) and 8 (position 2)
constexpr const char* VERDI = "VRDLGU75B02F205A";    // employee 5 (position 2)
constexpr const char* BIANCHI = "BNCLCU70C03L219R";  // only in the labour area's registry
constexpr const char* NERI = "NREPLA85D04A662B";     // collaborator 2
constexpr const char* POSIZIONE_1 = "1111111111";
constexpr const char* POSIZIONE_2 = "2222222222";

// Months 4, 5 and 6 of 2024: employees 3 (position 1), 5 and 8 (position 2) in tele_ril,
// collaborator 2 (position 1) in tsub_ril.
class RiepiloghiRil : public ::testing::Test {
  protected:
    RiepiloghiRil() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base",
                              "/usr/sub/0001", "/usr/sub/base"})
            radice.cartellaDati(c);
        creaDaModello("tele_ril");
        creaDaModello("tsub_ril");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        kal::testing::creaArchivio("lavdip", "/usr/lav/0001/lavdip");
        kal::testing::creaArchivio("dip", "/usr/sub/0001/dip");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("inps", "/usr/sub/base/inps");
        aggiungi("/usr/pag/base/inps", posizione(1, POSIZIONE_1));
        aggiungi("/usr/pag/base/inps", posizione(2, POSIZIONE_2));
        aggiungi("/usr/sub/base/inps", posizioneCollaboratori(1, POSIZIONE_1));
        // The people archive keeps each employee's years together: 3 has a record of 2025 and 4
        // one of 2023 between the employees of 2024.
        aggiungi("/usr/pag/0001/dip", persona("dip", 3, 2024, ROSSI, 1));
        aggiungi("/usr/pag/0001/dip", persona("dip", 3, 2025, ROSSI, 1));
        aggiungi("/usr/pag/0001/dip", persona("dip", 4, 2023, VERDI, 1));
        aggiungi("/usr/pag/0001/dip", persona("dip", 5, 2024, VERDI, 2));
        aggiungi("/usr/pag/0001/dip", persona("dip", 8, 2024, ROSSI, 2));
        aggiungi("/usr/lav/0001/lavdip", persona("lavdip", 20, 0, BIANCHI, 0));
        aggiungi("/usr/sub/0001/dip", persona("dip", 2, 2024, NERI, 0));
        ripristina();
    }

    // Puts back the fixture's reconciliation records that a case deleted.
    static void ripristina() {
        for (int mese : {4, 5, 6}) {
            aggiungi(TELE_RIL, riepilogo(mese, 1, 3));
            aggiungi(TELE_RIL, riepilogo(mese, 2, 5));
            aggiungi(TELE_RIL, riepilogo(mese, 2, 8));
            aggiungi(TSUB_RIL, riepilogo(mese, 1, 2));
        }
    }

    static std::string riepilogo(int mese, int posizione, int lavoratore) {
        return CostruttoreRecord("tele_ril")
            .testo("RIL_TIPO", "A")
            .intero("RIL_ANNO", 2024)
            .intero("RIL_MESE", mese)
            .intero("RIL_NUMERO_POSIZIONE", posizione)
            .intero("RIL_DIPENDENTE", lavoratore)
            .dati();
    }

    static std::string persona(const char* layout, int codice, int anno, const char* codiceFiscale,
                               int posizione) {
        const std::string p = layout == std::string("dip") ? "DIP_" : "LV_";
        return CostruttoreRecord(layout)
            .testo(p + "TIPO", "A")
            .intero(p + "NUMERO", codice)
            .intero(p + "ANNO", anno)
            .testo(p + "CODICE_LAVORATORE", codiceFiscale)
            .intero(p + "POSIZIONE_INPS", posizione)
            .dati();
    }

    static std::string posizione(int numero, const char* codice, bool accentrata = false) {
        return CostruttoreRecord("inps")
            .testo("IN_TIPO", "A")
            .intero("IN_DITTA", AZIENDA)
            .intero("IN_NUMERO", numero)
            .testo("IN_CODICE", codice)
            .testo("IN_ACCENTRAMENTO", accentrata ? "S" : " ")
            .dati();
    }

    // The collaborators' positions keep the INPS code at 305.
    static std::string posizioneCollaboratori(int numero, const char* codice) {
        return CostruttoreRecord("inps")
            .testo("IN_TIPO", "A")
            .intero("IN_DITTA", AZIENDA)
            .intero("IN_NUMERO", numero)
            .byte(305, codice)
            .dati();
    }

    // "position.worker" of each record of the month, in key order.
    static std::string delMese(const char* percorso, int mese) {
        std::string esito;
        for (const std::string& r : tutti(percorso)) {
            namespace ril = pds::tele_ril;
            if (pds::intero(r.data(), ril::RIL_MESE) != mese) continue;
            if (!esito.empty()) esito += ' ';
            esito += std::to_string(pds::intero(r.data(), ril::RIL_NUMERO_POSIZIONE)) + "." +
                     std::to_string(pds::intero(r.data(), ril::RIL_DIPENDENTE));
        }
        return esito;
    }

    // The other months are never touched.
    static void altriMesiIntatti() {
        for (int mese : {4, 6}) {
            EXPECT_EQ(delMese(TELE_RIL, mese), "1.3 2.5 2.8") << "month " << mese;
            EXPECT_EQ(delMese(TSUB_RIL, mese), "1.2") << "month " << mese;
        }
    }

    void rimuovi(const char* percorso) {
        ASSERT_EQ(isam::rilasciaArchivio(percorso), 0);
        const std::filesystem::path p(percorso);
        const std::string cartella = radice.cartellaDati(p.parent_path().string());
        for (const char* estensione : {".dat", ".idx", ".dat-wal", ".dat-shm"})
            std::filesystem::remove(cartella + "/" + p.filename().string() + estensione);
    }

    // The record file refuses to delete the records of one worker, as a damaged archive would.
    bool rifiutaCancellazioni(const char* percorso, int lavoratore) {
        if (isam::rilasciaArchivio(percorso) != 0) return false;
        const std::filesystem::path p(percorso);
        const std::string dat =
            radice.cartellaDati(p.parent_path().string()) + "/" + p.filename().string() + ".dat";
        char condizione[64];
        std::snprintf(condizione, sizeof condizione, "substr(old.dati, 12, 2) = X'%04X'",
                      lavoratore);
        const std::string comando =
            "sqlite3 '" + dat + "' \"CREATE TRIGGER guasto BEFORE DELETE ON rec WHEN " +
            condizione + " BEGIN SELECT RAISE(ABORT, 'guasto'); END;\" >/dev/null 2>&1";
        return std::system(comando.c_str()) == 0;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

// ---- one archive ----

struct CasoCancellazione {
    const char* codiceFiscale;
    const char* posizione;
    int esito;
    const char* restanti;  // the month's records left, "position.worker"
};

TEST_F(RiepiloghiRil, SiCancellanoSoloIRecordDelMeseDelLavoratoreEDellaPosizione) {
    const CasoCancellazione casi[] = {
        {nullptr, nullptr, 1, ""},
        {VERDI, nullptr, 1, "1.3 2.8"},
        {ROSSI, nullptr, 1, "2.5"},  // both employees of the tax code
        {nullptr, POSIZIONE_2, 1, "1.3"},
        {ROSSI, POSIZIONE_2, 1, "1.3 2.5"},
        {ROSSI, POSIZIONE_1, 1, "2.5 2.8"},
        {nullptr, "          ", 1, ""},  // a blank position is every position
        {"XXXXXXXXXXXXXXXX", nullptr, 0, "1.3 2.5 2.8"},
        {nullptr, "9999999999", 0, "1.3 2.5 2.8"},  // not a position of the company
    };
    for (const CasoCancellazione& c : casi) {
        ripristina();
        const std::string caso = std::string(c.codiceFiscale ? c.codiceFiscale : "-") + " " +
                                 (c.posizione ? c.posizione : "-");
        EXPECT_EQ(
            fnSezioneUniEmens_CancellaFileRilSal(AZIENDA, 2024, 5, c.codiceFiscale, c.posizione, 0),
            c.esito)
            << caso;
        EXPECT_EQ(delMese(TELE_RIL, 5), c.restanti) << caso;
        EXPECT_EQ(delMese(TSUB_RIL, 5), "1.2") << caso;
        altriMesiIntatti();
    }
}

TEST_F(RiepiloghiRil, ConLaPosizioneAccentrataLaPosizioneDataEIgnorata) {
    aggiungi("/usr/pag/base/inps", posizione(3, "3333333333", true));
    EXPECT_EQ(fnSezioneUniEmens_CancellaFileRilSal(AZIENDA, 2024, 5, nullptr, POSIZIONE_2, 0), 1);
    EXPECT_EQ(delMese(TELE_RIL, 5), "");
    altriMesiIntatti();
}

TEST_F(RiepiloghiRil, UnArchivioCheNonSiApreDaMenoUno) {
    rimuovi(TELE_RIL);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_ril");
    EXPECT_EQ(fnSezioneUniEmens_CancellaFileRilSal(AZIENDA, 2024, 5, nullptr, nullptr, 0), -1);
}

TEST_F(RiepiloghiRil, UnaCancellazioneRifiutataRestaUnFallimento) {
    if (!rifiutaCancellazioni(TELE_RIL, 3)) GTEST_SKIP() << "sqlite3 command not available";
    // Employee 3's record fails; employee 8, of the same tax code, still loses his, but the
    // result stays a failure.
    prompt.atteso(GenereMessaggio::Errore, "in cancellazione archivio: tele_ril")
        .atteso(GenereMessaggio::Errore, "in cancellazione archivio: tele_ril");
    EXPECT_EQ(fnSezioneUniEmens_CancellaFileRilSal(AZIENDA, 2024, 5, ROSSI, nullptr, 0), -1);
    EXPECT_EQ(delMese(TELE_RIL, 5), "1.3 2.5");
    // Without a tax code the walk of the month ends at the refused record, the first in order.
    ripristina();
    EXPECT_EQ(fnSezioneUniEmens_CancellaFileRilSal(AZIENDA, 2024, 5, nullptr, nullptr, 0), -1);
    EXPECT_EQ(delMese(TELE_RIL, 5), "1.3 2.5 2.8");
}

// ---- both archives ----

TEST_F(RiepiloghiRil, DipendentiECollaboratori) {
    struct Caso {
        const char* codiceFiscale;
        const char* posizione;
        int mese;
        int esito;
        const char* teleRil;
        const char* tsubRil;
    };
    const Caso casi[] = {
        {nullptr, nullptr, 5, 1, "", ""},           {nullptr, nullptr, 7, 0, "", ""},
        {NERI, nullptr, 5, 1, "1.3 2.5 2.8", ""},  // the collaborator's records only
        {VERDI, nullptr, 5, 1, "1.3 2.8", "1.2"},   {nullptr, POSIZIONE_1, 5, 1, "2.5 2.8", ""},
        {nullptr, POSIZIONE_2, 5, 1, "1.3", "1.2"},  // no collaborators' position of that code
    };
    for (const Caso& c : casi) {
        ripristina();
        const std::string caso = std::string(c.codiceFiscale ? c.codiceFiscale : "-") + " " +
                                 (c.posizione ? c.posizione : "-") + " month " +
                                 std::to_string(c.mese);
        EXPECT_EQ(fnCancellaRiepiloghiRilSal(AZIENDA, 2024, c.mese, c.codiceFiscale, c.posizione),
                  c.esito)
            << caso;
        if (c.mese == 5) {
            EXPECT_EQ(delMese(TELE_RIL, 5), c.teleRil) << caso;
            EXPECT_EQ(delMese(TSUB_RIL, 5), c.tsubRil) << caso;
        }
        altriMesiIntatti();
    }
}

TEST_F(RiepiloghiRil, UnaPassataFallitaNonDiventaUnSuccesso) {
    // The employees' archive is missing: the collaborators' records still go, and the result
    // tells the caller the month is not cleared.
    rimuovi(TELE_RIL);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_ril");
    EXPECT_EQ(fnCancellaRiepiloghiRilSal(AZIENDA, 2024, 5, nullptr, nullptr), -1);
    EXPECT_EQ(delMese(TSUB_RIL, 5), "");
    rimuovi(TSUB_RIL);
    creaDaModello("tele_ril");
    ripristina();
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tsub_ril");
    EXPECT_EQ(fnCancellaRiepiloghiRilSal(AZIENDA, 2024, 5, nullptr, nullptr), -1);
    EXPECT_EQ(delMese(TELE_RIL, 5), "");
}

// ---- the callers that clear a period ----

class RiepiloghiNelPeriodo : public RiepiloghiRil {
  protected:
    RiepiloghiNelPeriodo() {
        for (const char* a :
             {"mtele", "tele_rv", "tele_da", "tele_r", "tele_r2", "unicig_r", "unicigrv", "tele_p",
              "tele_s", "tele_cg", "tele_cig", "cigcongd", "cigcongq"})
            creaDaModello(a);
        base::MCopy("/usr/lav/base/idx/atele.*", "/usr/lav/base");
    }
};

TEST_F(RiepiloghiNelPeriodo, LaCancellazioneDellaSezioneDipendentiTogliIlMese) {
    struct Caso {
        int tutti;
        const char* filtro;
        const char* teleRil;
        const char* tsubRil;
    };
    const Caso casi[] = {
        {1, "", "", ""},
        {0, "", "1.3 2.5 2.8", "1.2"},  // the worker's own records only: none here
        {1, POSIZIONE_2, "1.3", "1.2"},
    };
    for (const Caso& c : casi) {
        ripristina();
        const std::string p = parametri(2024, 5, 'D', 0, c.filtro);
        EXPECT_EQ(fnArchiviUniemens_Cancellazione(p.data(), 1, 0, c.tutti, 0, nullptr), 0)
            << c.tutti << " " << c.filtro;
        EXPECT_EQ(delMese(TELE_RIL, 5), c.teleRil) << c.tutti << " " << c.filtro;
        EXPECT_EQ(delMese(TSUB_RIL, 5), c.tsubRil) << c.tutti << " " << c.filtro;
        altriMesiIntatti();
    }
}

TEST_F(RiepiloghiNelPeriodo, LaCancellazioneFallitaFallisceLaSezione) {
    rimuovi(TELE_RIL);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_ril");
    const std::string p = parametri(2024, 5);
    EXPECT_EQ(fnArchiviUniemens_Cancellazione(p.data(), 1, 0, 1, 0, nullptr), -1);
}

TEST_F(RiepiloghiNelPeriodo, LAzzeramentoDelMeseTogliIRiepiloghiDelLavoratore) {
    aggiungi("/usr/lav/0001/mtele", recordTele("mtele", "DC", 2024, 5, POSIZIONE_1, ROSSI));
    const std::string p = parametri(2024, 4, 'D', 6);
    EXPECT_EQ(fnAzzeraMesiSezione(p.data(), 1, 0), 0);
    EXPECT_EQ(delMese(TELE_RIL, 5), "2.5");
    EXPECT_EQ(delMese(TSUB_RIL, 5), "1.2");
    altriMesiIntatti();
    EXPECT_TRUE(tutti("/usr/lav/0001/mtele").empty());
}

TEST_F(RiepiloghiNelPeriodo, UnRiepilogoCheNonSiCancellaFermaLAzzeramento) {
    if (!rifiutaCancellazioni(TELE_RIL, 8)) GTEST_SKIP() << "sqlite3 command not available";
    aggiungi("/usr/lav/0001/mtele", recordTele("mtele", "DC", 2024, 5, POSIZIONE_1, ROSSI));
    prompt.atteso(GenereMessaggio::Errore, "in cancellazione archivio: tele_ril");
    const std::string p = parametri(2024, 4, 'D', 6);
    EXPECT_EQ(fnAzzeraMesiSezione(p.data(), 1, 0), 1);
    // The worker's month stays, to be reset again.
    EXPECT_EQ(tutti("/usr/lav/0001/mtele").size(), 1u);
}

// ---- worker codes of a tax code ----

TEST_F(RiepiloghiRil, CodiceDipendenteDalCodiceFiscale) {
    struct Caso {
        const char* codiceFiscale;
        int primoCodice;
        const char* posizione;
        int atteso;
    };
    const Caso casi[] = {
        {ROSSI, 1, nullptr, 3},
        {ROSSI, 0, nullptr, 3},
        {ROSSI, 4, nullptr, 8},
        {ROSSI, 9, nullptr, -1},
        {VERDI, 1, nullptr, 5},  // past the other years of employees 3 and 4
        {ROSSI, 1, POSIZIONE_2, 8},
        {VERDI, 1, POSIZIONE_1, 5},  // only another position's: the last one seen
        {VERDI, 2, POSIZIONE_1, -1},
        {BIANCHI, 1, nullptr, 20},  // the labour area's registry
        {BIANCHI, 2, nullptr, -1},
        {"XXXXXXXXXXXXXXXX", 1, nullptr, -1},
        {nullptr, 1, nullptr, -1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnSezioneUniEmens_RicavaCodiceDipPAG(AZIENDA, 2024, c.codiceFiscale,
                                                       c.primoCodice, c.posizione),
                  c.atteso)
            << (c.codiceFiscale ? c.codiceFiscale : "-") << " from " << c.primoCodice << " "
            << (c.posizione ? c.posizione : "-");
}

TEST_F(RiepiloghiRil, CodiceCollaboratoreDalCodiceFiscale) {
    EXPECT_EQ(fnCercaCollaboratoreDaCodiceFiscale(AZIENDA, 2024, NERI, 1, nullptr), 2);
    EXPECT_EQ(fnCercaCollaboratoreDaCodiceFiscale(AZIENDA, 2024, NERI, 3, nullptr), -1);
    EXPECT_EQ(fnCercaCollaboratoreDaCodiceFiscale(AZIENDA, 2023, NERI, 1, nullptr), -1);
    EXPECT_EQ(fnCercaCollaboratoreDaCodiceFiscale(AZIENDA, 2024, ROSSI, 1, nullptr), -1);
}

}  // namespace
}  // namespace kal::filing
