// The transfer of an operation's log into the year's log archive over a payslip whose log is
// already stored (a recomputed payslip): the stored lines end as the new log has them, those of
// the other payslips as they were; and the deletion of a section's lines.

#include "platform/calctrace/archivio_log.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "banco_log.hpp"
#include "platform/calctrace/record_log.hpp"
#include "platform/calctrace/righe_log_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "testing/busta_prova.hpp"
#include "testing/radice_temporanea.hpp"

using namespace kal;
using namespace kal::calclog;
using namespace kal::calclog::prova;

namespace {

namespace bl = pds::bustelog;

using Riga = std::tuple<int, int, std::string>;  // section, line, text without trailing blanks
using Righe = std::vector<Riga>;

// What the engine's callbacks did: lines added, reports of failed record operations.
int aggiunte = 0;
std::vector<std::string> segnalazioni;
int flagLetto = 0;

void segnala(const char* formato) {
    segnalazioni.emplace_back(formato);
}
int leggiFlag() {
    return flagLetto;
}
int cancella(const char* chiave, int archivio, int sezione) {
    return fnCancellaRigheLog(chiave, archivio, sezione, segnala);
}
// A line of this text finds its key taken by a line of another text, written just before it.
std::string testoConChiaveOccupata;
void scrivi(const char* chiave, int sezione, int riga, const char* testo, int archivio) {
    ++aggiunte;
    if (testo == testoConChiaveOccupata) {
        char r[LUNGHEZZA_RECORD_LOG];
        componiRigaLog(r, chiave, sezione, riga, "occupata");
        isam::isamwa(archivio, r);
    }
    sbScriviRigaLogArchivio(chiave, sezione, riga, testo, archivio, segnala);
}

// The key of an employee's base payslip of March 2024 (the payslip record's first bytes).
std::string chiave(int dipendente) {
    return kal::testing::busta(2024, dipendente, 3, 'B', 0);
}

class ArchivioLog : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        std::snprintf(binding_.nomeArchivioAnno, sizeof binding_.nomeArchivioAnno, "%s",
                      "bustelog2024");
        std::snprintf(binding_.nomeArchivio, sizeof binding_.nomeArchivio, "%s", "bustelog");
        binding_.fnLeggiFlagLog = registraCallbackLog(&leggi_);
        binding_.fnCancellaRigheLogBusta = registraCallbackLog(&cancella_);
        binding_.sbScriviRigaLog = registraCallbackLog(&scrivi_);
        aggiunte = 0;
        segnalazioni.clear();
        testoConChiaveOccupata.clear();
    }
    void TearDown() override {
        core::rilasciaHandle(binding_.fnLeggiFlagLog);
        core::rilasciaHandle(binding_.fnCancellaRigheLogBusta);
        core::rilasciaHandle(binding_.sbScriviRigaLog);
    }

    // The operation's log: lines of text under their sections, in this order; a section with
    // no line is cleared (recomputed with no steps).
    void registra(const std::vector<std::pair<int, std::vector<const char*>>>& log) {
        banco_.area().svuota();
        for (const auto& sezione : log) {
            banco_.area().cancellaSezione(sezione.first);
            for (const char* t : sezione.second)
                banco_.area().aggiungi(sezione.first, t);
        }
    }
    // Carries the operation's log of the employee's payslip into the year's archive, with the
    // engine's log flag (0: the whole stored log is replaced).
    int riporta(int dipendente, int flag) {
        flagLetto = flag;
        LogCalcoliBinding b = binding_;
        b.areaLavoro = banco_.binding().areaLavoro;
        return riporta_db_log(b, chiave(dipendente).c_str(), 0, 1, 1);
    }

    // The stored lines of the employee's payslip.
    static Righe archiviate(int dipendente) {
        Righe righe;
        const int fd = apriArchivioLog("bustelog2024");
        if (fd < 0) return righe;
        const std::string k = chiave(dipendente);
        char r[LUNGHEZZA_RECORD_LOG];
        for (int rc = isam::isamrf(fd, r, 0); rc == 0; rc = isam::isamrn(fd, r, 0)) {
            if (std::memcmp(r, k.data(), LUNGHEZZA_CHIAVE_BUSTA) != 0) continue;
            std::string t(pds::testo(r, bl::BL_TESTO));
            t.erase(t.find_last_not_of(' ') + 1);
            righe.emplace_back(pds::intero(r, bl::BL_SEZIONE), pds::intero(r, bl::BL_RIGA), t);
        }
        isam::isamcl(fd);
        return righe;
    }

    // The stored log of employee `d` and of his neighbours either side, which no change of his
    // may touch: section 1 three lines, section 2 two, section 5 one.
    void archiviaLogIniziale(int dipendente = 7) {
        for (const int d : {dipendente - 1, dipendente, dipendente + 1}) {
            registra({{1, {"paga", "scatti", "totale"}}, {2, {"inps", "netto"}}, {5, {"ferie"}}});
            ASSERT_EQ(0, riporta(d, 0));
        }
        aggiunte = 0;
    }

    kal::testing::RadiceTemporanea radice_;
    BancoLog banco_;
    LogCalcoliBinding binding_{};
    FnLeggiFlagLog leggi_ = leggiFlag;
    FnCancellaRigheLogBusta cancella_ = cancella;
    FnScriviRigaLog scrivi_ = scrivi;
};

const Righe vicini{{1, 1, "paga"}, {1, 2, "scatti"}, {1, 3, "totale"},
                   {2, 1, "inps"}, {2, 2, "netto"},  {5, 1, "ferie"}};

// A recomputed payslip's log over its stored one, whole (flag 0) or section by section (flag 1):
// the stored lines end as the new log has them, lines that stay as they were are not written
// again, the neighbours' lines stay.
TEST_F(ArchivioLog, RecomputedLogOverTheStoredOne) {
    struct Caso {
        const char* nome;
        int flag;
        std::vector<std::pair<int, std::vector<const char*>>> log;
        Righe attese;
        int aggiunte;
    } casi[] = {
        {"the same log",
         0,
         {{1, {"paga", "scatti", "totale"}}, {2, {"inps", "netto"}}, {5, {"ferie"}}},
         vicini,
         0},
        {"one text changed, one section fewer lines, one more",
         0,
         {{1, {"paga"}}, {2, {"inps", "netto 2", "arrotondamento"}}, {5, {"ferie"}}},
         {{1, 1, "paga"},
          {2, 1, "inps"},
          {2, 2, "netto 2"},
          {2, 3, "arrotondamento"},
          {5, 1, "ferie"}},
         1},
        {"a text cut short, one made longer",
         0,
         {{1, {"paga", "scatti", "totale lordo"}}, {2, {"inps", "nett"}}, {5, {"ferie"}}},
         {{1, 1, "paga"},
          {1, 2, "scatti"},
          {1, 3, "totale lordo"},
          {2, 1, "inps"},
          {2, 2, "nett"},
          {5, 1, "ferie"}},
         0},
        {"sections not recomputed go with the whole log",
         0,
         {{2, {"inps", "netto"}}, {9, {"nuova"}}},
         {{2, 1, "inps"}, {2, 2, "netto"}, {9, 1, "nuova"}},
         1},
        {"section by section: the others stay",
         1,
         {{2, {"inps"}}, {9, {"nuova"}}},
         {{1, 1, "paga"},
          {1, 2, "scatti"},
          {1, 3, "totale"},
          {2, 1, "inps"},
          {5, 1, "ferie"},
          {9, 1, "nuova"}},
         1},
        {"section by section: one cleared with no steps",
         1,
         {{1, {}}, {5, {"ferie"}}},
         {{2, 1, "inps"}, {2, 2, "netto"}, {5, 1, "ferie"}},
         0},
        {"nothing recomputed, whole log", 0, {}, {}, 0},
        {"a section cleared past the two bytes of the stored key: the log written anew",
         0,
         {{70000, {}}, {1, {"paga", "scatti", "totale"}}, {2, {"inps", "netto"}}, {5, {"ferie"}}},
         vicini,
         6},
    };
    int dipendente = 7;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dipendente += 10;
        archiviaLogIniziale(dipendente);
        registra(c.log);
        ASSERT_EQ(0, riporta(dipendente, c.flag));
        EXPECT_EQ(c.attese, archiviate(dipendente));
        EXPECT_EQ(c.aggiunte, aggiunte);
        EXPECT_TRUE(segnalazioni.empty());
        EXPECT_TRUE(banco_.area().righe().empty()) << "the operation's log is emptied";
        EXPECT_EQ(vicini, archiviate(dipendente - 1));
        EXPECT_EQ(vicini, archiviate(dipendente + 1));
    }
}

// A stored section with no line in the new log is passed over, not read: the stored lines after
// it are still found, down to a line numbered below 1 of the next section and up to the highest
// section number, and the next payslip's lines are left alone. Passed over, the section goes whole
// with the whole log and stays when the transfer is of other sections.
TEST_F(ArchivioLog, SectionsPassedOverAndTheLinesAfterThem) {
    struct Caso {
        const char* nome;
        int flag;
        std::vector<std::pair<int, std::vector<const char*>>> log;
        Righe attese;
    } casi[] = {
        {"whole log",
         0,
         {{1, {"paga", "scatti", "totale"}}, {5, {"ferie 2"}}},
         {{1, 1, "paga"}, {1, 2, "scatti"}, {1, 3, "totale"}, {5, 1, "ferie 2"}}},
        {"section by section, one cleared",
         1,
         {{4, {}}, {5, {"ferie 2"}}},
         {{1, 1, "paga"},
          {1, 2, "scatti"},
          {1, 3, "totale"},
          {2, 1, "inps"},
          {2, 2, "netto"},
          {3, 1, "vecchia"},
          {5, 1, "ferie 2"},
          {INT16_MAX, 1, "ultima"}}},
    };
    int dipendente = 7;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dipendente += 10;
        archiviaLogIniziale(dipendente);
        const int fd = apriArchivioLog("bustelog2024");
        ASSERT_GE(fd, 0);
        const std::string k = chiave(dipendente);
        sbScriviRigaLogArchivio(k.c_str(), 3, 1, "vecchia", fd, segnala);
        sbScriviRigaLogArchivio(k.c_str(), 4, -1, "sotto", fd, segnala);
        sbScriviRigaLogArchivio(k.c_str(), INT16_MAX, 1, "ultima", fd, segnala);
        isam::isamcl(fd);
        registra(c.log);
        ASSERT_EQ(0, riporta(dipendente, c.flag));
        EXPECT_EQ(c.attese, archiviate(dipendente));
        EXPECT_EQ(0, aggiunte);
        EXPECT_TRUE(segnalazioni.empty());
        EXPECT_EQ(vicini, archiviate(dipendente + 1));
    }
}

// A stored line held by another handle cannot be rewritten or deleted: the transfer then goes
// as if nothing had been kept in place: the lines it can delete go, the held one stays as it was
// and is reported (its delete and the add of its key), the others are written anew.
TEST_F(ArchivioLog, HeldLineStaysAndIsReported) {
    archiviaLogIniziale();
    const int tiene = isam::isamoo("bustelog2024", 'u', 'a');
    ASSERT_GE(tiene, 0);
    char r[LUNGHEZZA_RECORD_LOG];
    componiRigaLog(r, chiave(7).c_str(), 1, 2, nullptr);
    ASSERT_EQ(0, isam::isamrk(tiene, r, 0));
    registra({{1, {"paga 2", "scatti 2", "totale 2"}}, {2, {"inps", "netto"}}, {5, {"ferie"}}});
    EXPECT_EQ(0, riporta(7, 0));
    isam::isamcl(tiene);
    EXPECT_EQ((Righe{{1, 1, "paga 2"},
                     {1, 2, "scatti"},
                     {1, 3, "totale 2"},
                     {2, 1, "inps"},
                     {2, 2, "netto"},
                     {5, 1, "ferie"}}),
              archiviate(7));
    EXPECT_EQ((std::vector<std::string>{"Errore <{}> in cancellazione archivio log",
                                        "Errore <{}> in scrittura file log"}),
              segnalazioni);
    EXPECT_EQ(vicini, archiviate(6));
}

// A section's lines go in one statement, or one by one around a held line, which is reported;
// the answer is that of the read past them: 0 when a line of another section or payslip
// follows, -1 at the end of the archive.
TEST_F(ArchivioLog, SectionDeletedWholeOrAroundAHeldLine) {
    archiviaLogIniziale();
    const int fd = apriArchivioLog("bustelog2024");
    ASSERT_GE(fd, 0);
    EXPECT_EQ(0, fnCancellaRigheLog(chiave(7).c_str(), fd, 1, segnala));
    EXPECT_EQ(-1, fnCancellaRigheLog(chiave(8).c_str(), fd, 5, segnala)) << "the last line";
    const int tiene = isam::isamoo("bustelog2024", 'u', 'a');
    ASSERT_GE(tiene, 0);
    char r[LUNGHEZZA_RECORD_LOG];
    componiRigaLog(r, chiave(6).c_str(), 2, 1, nullptr);
    ASSERT_EQ(0, isam::isamrk(tiene, r, 0));
    EXPECT_EQ(0, fnCancellaRigheLog(chiave(6).c_str(), fd, 2, segnala));
    isam::isamcl(tiene);
    isam::isamcl(fd);
    EXPECT_EQ((Righe{{2, 1, "inps"}, {2, 2, "netto"}, {5, 1, "ferie"}}), archiviate(7));
    EXPECT_EQ(
        (Righe{
            {1, 1, "paga"}, {1, 2, "scatti"}, {1, 3, "totale"}, {2, 1, "inps"}, {5, 1, "ferie"}}),
        archiviate(6));
    EXPECT_EQ((std::vector<std::string>{"Errore <{}> in cancellazione archivio log"}),
              segnalazioni);
}

// A binding without the engine's write callback is refused before the stored log is touched.
TEST_F(ArchivioLog, TransferWithoutTheWriteCallbackKeepsTheStoredLog) {
    archiviaLogIniziale();
    core::rilasciaHandle(binding_.sbScriviRigaLog);
    binding_.sbScriviRigaLog = 0;
    registra({{1, {"paga 2"}}});
    EXPECT_EQ(-1, riporta(7, 0));
    EXPECT_EQ(vicini, archiviate(7));
}

// Within one payslip's operation (its change scope and reads scope) the same log carried twice:
// the second transfer finds the lines it left and reads nothing, unless the stored lines may have
// changed since (a write of this process through another handle, a commit of the scope) or no
// reads scope holds; a different log is aligned as ever. The stored lines end as the log has them.
TEST_F(ArchivioLog, SameLogCarriedAgainWithinThePayslip) {
    enum class Tra { Niente, RigaRiscritta, Consegna, AltroLog, SenzaAmbitoLetture };
    const std::vector<std::pair<int, std::vector<const char*>>> primo = {
        {1, {"paga 2", "scatti", "totale"}}, {2, {"inps"}}, {5, {"ferie"}}, {9, {"nuova"}}};
    const Righe righePrimo{{1, 1, "paga 2"}, {1, 2, "scatti"}, {1, 3, "totale"},
                           {2, 1, "inps"},   {5, 1, "ferie"},  {9, 1, "nuova"}};
    const struct Caso {
        const char* nome;
        Tra tra;
        bool letto;
    } casi[] = {
        {"nothing between: not read again", Tra::Niente, false},
        {"a line rewritten through another handle", Tra::RigaRiscritta, true},
        {"the scope committed", Tra::Consegna, true},
        {"another log", Tra::AltroLog, true},
        {"no reads scope", Tra::SenzaAmbitoLetture, true},
    };
    int dipendente = 7;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dipendente += 10;
        archiviaLogIniziale(dipendente);
        isam::AmbitoModifica ambito({env::cartellaCorrente()});
        std::optional<labor::AmbitoLettureBusta> letture;
        if (c.tra != Tra::SenzaAmbitoLetture) letture.emplace();
        registra(primo);
        ASSERT_EQ(0, riporta(dipendente, 0));
        Righe attese = righePrimo;
        switch (c.tra) {
            case Tra::RigaRiscritta: {
                const int fd = apriArchivioLog("bustelog2024");
                ASSERT_GE(fd, 0);
                char r[LUNGHEZZA_RECORD_LOG];
                componiRigaLog(r, chiave(dipendente).c_str(), 1, 1, "altro");
                ASSERT_EQ(0, isam::isamrw(fd, r));
                isam::isamcl(fd);
                break;
            }
            case Tra::Consegna:
                ASSERT_EQ(0, ambito.consegna());
                break;
            default:
                break;
        }
        if (c.tra == Tra::AltroLog) {
            registra({{1, {"paga 2", "scatti"}}, {2, {"inps"}}, {5, {"ferie"}}});
            attese = {{1, 1, "paga 2"}, {1, 2, "scatti"}, {2, 1, "inps"}, {5, 1, "ferie"}};
        } else {
            registra(primo);
        }
        aggiunte = 0;
        const long lettePrima = isam::lettureArchivi();
        ASSERT_EQ(0, riporta(dipendente, 0));
        EXPECT_EQ(c.letto, isam::lettureArchivi() != lettePrima);
        EXPECT_EQ(0, aggiunte);
        EXPECT_EQ(attese, archiviate(dipendente));
        EXPECT_EQ(vicini, archiviate(dipendente + 1));
        EXPECT_TRUE(segnalazioni.empty());
        EXPECT_TRUE(banco_.area().righe().empty()) << "the operation's log is emptied";
    }
}

// A line that the first transfer failed to write (its key taken) is not taken as stored: the same
// log carried again within the payslip reads the stored lines and puts it in place.
TEST_F(ArchivioLog, LineNotWrittenIsPutInPlaceByTheNextTransfer) {
    archiviaLogIniziale();
    isam::AmbitoModifica ambito({env::cartellaCorrente()});
    const labor::AmbitoLettureBusta letture;
    const std::vector<std::pair<int, std::vector<const char*>>> log = {
        {1, {"paga", "scatti", "totale"}}, {2, {"inps", "netto"}}, {5, {"ferie"}}, {9, {"nuova"}}};
    Righe attese = vicini;
    attese.emplace_back(9, 1, "occupata");
    testoConChiaveOccupata = "nuova";
    registra(log);
    EXPECT_EQ(0, riporta(7, 0));
    EXPECT_EQ(attese, archiviate(7));
    EXPECT_EQ((std::vector<std::string>{"Errore <{}> in scrittura file log"}), segnalazioni);
    testoConChiaveOccupata.clear();
    registra(log);
    EXPECT_EQ(0, riporta(7, 0));
    attese.back() = {9, 1, "nuova"};
    EXPECT_EQ(attese, archiviate(7));
}

// A log archive left by a first build cut short (no description beside no line) is built again
// when it is next opened; one holding lines whose description cannot be read never is.
TEST_F(ArchivioLog, ArchiveLeftByACutShortBuildIsRebuiltOneHoldingLinesNever) {
    const std::string idx = env::percorsoReale("bustelog2024") + ".idx";
    auto sidecar = [&](const std::string& c) {
        ASSERT_EQ(isam::rilasciaArchivio("bustelog2024"), 0);
        std::ofstream(idx, std::ios::binary | std::ios::trunc) << c;
    };
    ASSERT_EQ(isam::isamcl(apriArchivioLog("bustelog2024")), 0);
    std::ifstream f(idx, std::ios::binary);
    const std::string descrizione((std::istreambuf_iterator<char>(f)), {});
    sidecar("");
    const int fd = apriArchivioLog("bustelog2024");
    ASSERT_GE(fd, 0) << isam::get_iserrno();
    isam::isamcl(fd);
    archiviaLogIniziale();
    const Righe prima = archiviate(7);
    ASSERT_FALSE(prima.empty());
    sidecar("");
    EXPECT_EQ(-1, apriArchivioLog("bustelog2024"));
    EXPECT_EQ(isam::EINDICE, isam::get_iserrno());
    sidecar(descrizione);
    EXPECT_EQ(prima, archiviate(7));
}

}  // namespace
