// Work archives: paths, creation from the template, write or rewrite, deletion of a payslip's
// records past a failing one, confirmation, next progressive, walk, copy and clean-up.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/KalPayslipEngine.hpp"
#include "payslip_engine/archivi_lavoro.hpp"
#include "payslip_engine/bus_causa.hpp"
#include "payslip_engine/bus_res30.hpp"
#include "payslip_engine/campi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace fs = std::filesystem;
using base::GenereMessaggio;

// A payslip record with its key: year, employee, month, kind 'B', number.
std::string busta(int dipendente, int numero = 0) {
    // The buffer starts as blanks, so bytes outside the key fields set below read as spaces.
    std::string b(3000, ' ');
    // Byte 0 is the record letter, while the 'B' stored at TIPO is the payslip's kind; the two
    // happen to be equal but are separate fields.
    b[0] = 'B';
    // Numbers enter the record as 16-bit binary through salvaInt16, not as digits, so a key built
    // by hand must use the same encoding to match.
    core::salvaInt16(b.data() + campi_busta::ANNO, 2024);
    core::salvaInt16(b.data() + campi_busta::DIPENDENTE, static_cast<int16_t>(dipendente));
    core::salvaInt16(b.data() + campi_busta::MESE, 3);
    b[campi_busta::TIPO] = 'B';
    core::salvaInt16(b.data() + campi_busta::NUMERO, static_cast<int16_t>(numero));
    return b;
}

// Each test starts from an empty buscausa archive in its own TEMP folder. SetUp redirects TMPDIR
// there, because the path functions use that folder for company 0.
class ArchiviLavoro : public ::testing::Test {
protected:
    void SetUp() override {
        // The closing slash matters: expected paths are formed by plain joining, as in temp_ +
        // "busanfp".
        temp_ = radice_.cartella() + "/temp/";
        fs::create_directories(temp_);
        const char* vecchio = std::getenv("TMPDIR");
        // getenv returns null for an unset variable, and a std::string cannot be assigned from
        // null, so that case is kept as an empty string.
        tmpdirPrecedente_ = vecchio != nullptr ? vecchio : "";
        // This has to come before the path is asked for below, since the TEMP path depends on it.
        setenv("TMPDIR", temp_.c_str(), 1);
        // The path functions return the length of the path, so a positive value means one was
        // written. A failed assertion here keeps the test body from running.
        ASSERT_GT(fnPathArchivioBusCausa(0, causa_), 0);
        ASSERT_EQ(fnCreaArchivioBusCausa(causa_), 1);
    }
    // The environment belongs to the whole process, so without this later tests would still be
    // pointed at this test's folder.
    void TearDown() override {
        if (tmpdirPrecedente_.empty()) {
            unsetenv("TMPDIR");
        } else {
            setenv("TMPDIR", tmpdirPrecedente_.c_str(), 1);
        }
    }

    // A buscausa record of the payslip for a row, with its 16 characters and state.
    static std::string rigaCausa(const std::string& b, int riga, const char* codice = "",
                                 char stato = 'N') {
        std::string r(2048, ' ');
        // The payslip's key and the row number together identify the record: same payslip and same
        // row means the same key, whatever the code and state.
        sbChiaveBusCausa(b.data(), r.data());
        core::salvaInt16(r.data() + bus_causa::RIGA, static_cast<int16_t>(riga));
        // Copying strlen bytes leaves out the terminator, so a short code keeps its trailing
        // blanks: "DOPO" is stored as "DOPO" followed by spaces. The code must not exceed its 16
        // characters, because nothing here checks it.
        std::memcpy(r.data() + bus_causa::CODICE, codice, std::strlen(codice));
        r[bus_causa::STATO] = stato;
        return r;
    }
    // The assertion leaves only this helper when a write fails; the calling test is marked failed
    // but goes on.
    void scrivi(const char* percorso, const std::string& r) {
        ASSERT_EQ(fnScriviRecordLavoro(percorso, r.data()), 0);
    }
    // With no callback the walk simply counts the records under the payslip's key.
    int conta(const char* percorso, const std::string& b) {
        return fnScorriRecordLavoroBusta(percorso, b.data(), nullptr, nullptr);
    }

    testing::RadiceTemporanea radice_{true};  // with the empty-archive templates
    std::string temp_, tmpdirPrecedente_;
    char causa_[LUNGHEZZA_PERCORSO];
};

TEST_F(ArchiviLavoro, PercorsiPerAzienda) {
    struct Caso {
        int (*path)(int, char*);
        int azienda;
        std::string atteso;
    };
    // Zero and negative companies lead to the TEMP folder; positive ones lead to a folder padded
    // to four digits, so 12 gives "0012" and 9999 fills the width.
    const Caso casi[] = {
        {fnPathArchivioBusAnfp, 0, temp_ + "busanfp"},
        {fnPathArchivioBusAnfp, -3, temp_ + "busanfp"},
        {fnPathArchivioBusAnfp, 1, "/usr/pag/0001/busanfp"},
        {fnPathArchivioBusCausa, 12, "/usr/pag/0012/buscausa"},
        {fnPathArchivioBusMalat, 0, temp_ + "busmalat"},
        {fnPathArchivioBusRes30, 9999, "/usr/pag/9999/busres30"},
        {fnPathArchivioBusDimd, 5, "/usr/pag/0005/busdimd"},
        {fnPathArchivioBusConfs, 5, "/usr/pag/0005/busconfs"},
        {fnPathArchivioEvCigBs, 0, temp_ + "evcigbs"},
    };
    for (const Caso& c : casi) {
        char percorso[LUNGHEZZA_PERCORSO];
        // The result is the length without the terminator: "/usr/pag/0012/buscausa" gives 22.
        EXPECT_EQ(c.path(c.azienda, percorso), static_cast<int>(c.atteso.size())) << c.atteso;
        EXPECT_EQ(std::string(percorso), c.atteso);
    }
}

TEST_F(ArchiviLavoro, LaCreazioneSostituisceESvuota) {
    const std::string b = busta(1);
    scrivi(causa_, rigaCausa(b, 1));
    ASSERT_EQ(conta(causa_, b), 1);
    // Creating over an existing archive succeeds and drops its content, so the row counted above
    // is gone afterwards. Callers must not create an archive whose records they still need.
    EXPECT_EQ(fnCreaArchivioBusCausa(causa_), 1);
    EXPECT_EQ(conta(causa_, b), 0);
    // Without a template nothing is created.
    const std::string senza = temp_ + "senzamodello";
    EXPECT_EQ(fnCreaArchivioLavoro(senza.c_str(), "senzamodello"), 0);
    EXPECT_FALSE(fs::exists(senza + ".dat"));
    // Every work archive of the TEMP folder has its template.
    struct Archivio {
        int (*path)(int, char*);
        int (*crea)(const char*);
    };
    // Each path function is paired with the creation function of the same archive; a mismatch
    // would create a file from another template.
    for (const Archivio a : {Archivio{fnPathArchivioBusAnfp, fnCreaArchivioBusAnfp},
                             Archivio{fnPathArchivioBusMalat, fnCreaArchivioBusMalat},
                             Archivio{fnPathArchivioBusRes30, fnCreaArchivioBusRes30},
                             Archivio{fnPathArchivioEvCigBs, fnCreaArchivioEvCigBs}}) {
        char percorso[LUNGHEZZA_PERCORSO];
        ASSERT_GT(a.path(0, percorso), 0);
        EXPECT_EQ(a.crea(percorso), 1) << percorso;
        // Opening the archive shows that the copy is a usable archive and not just a file with the
        // right name.
        const int fd = isam::isamoo(percorso, 'r', 'm');
        EXPECT_GE(fd, 0) << percorso;
        isam::isamcl(fd);
    }
}

TEST_F(ArchiviLavoro, UnaChiaveEsistenteVieneRiscritta) {
    const std::string b = busta(1);
    scrivi(causa_, rigaCausa(b, 1, "PRIMA"));
    // The key is already there, so this write has to turn into a rewrite and still return 0.
    EXPECT_EQ(fnScriviRecordBusCausa(causa_, rigaCausa(b, 1, "DOPO").data()), 0);
    char letto[bus_causa::LUNGHEZZA];
    ASSERT_EQ(fnLeggiBusCausa(causa_, b.data(), 1, letto), 1);
    // The fifth character proves that the whole record was replaced: had only four letters been
    // laid over "PRIMA", this would read "DOPOA".
    EXPECT_EQ(std::string(letto + bus_causa::CODICE, 5), "DOPO ");
    EXPECT_EQ(conta(causa_, b), 1);
}

// A write that fails for any reason other than an existing key is reported, never rewritten.
TEST_F(ArchiviLavoro, UnaScritturaFallitaNonDiventaRiscrittura) {
    const std::string b = busta(1);
    scrivi(causa_, rigaCausa(b, 1, "PRIMA"));
    // The archive is opened for reading only, so the write fails because of the open mode although
    // the key of row 1 exists too. That separates this failure from a duplicate key.
    const int fd = isam::isamoo(causa_, 'r', 'm');
    ASSERT_GE(fd, 0);
    testing::PromptScriptato prompt;
    // The message must be scripted before the call that raises it.
    prompt.atteso(GenereMessaggio::Errore, "in scrittura archivio: " + std::string(causa_));
    EXPECT_EQ(fnScriviORiscriviRecord(fd, rigaCausa(b, 1, "DOPO").data(), causa_), 1);
    isam::isamcl(fd);
}

TEST_F(ArchiviLavoro, LaCancellazioneProsegueOltreUnRecordCheFallisce) {
    const std::string b = busta(1), altra = busta(2);
    // The row to be blocked lies between two free ones, so a deletion that stopped at the first
    // failure would leave row 3 behind.
    for (int riga = 1; riga <= 3; ++riga) scrivi(causa_, rigaCausa(b, riga));
    scrivi(causa_, rigaCausa(altra, 1));
    // Another user holds row 2.
    const int altroUtente = isam::isamoo(causa_, 'u', 'a');
    ASSERT_GE(altroUtente, 0);
    std::string tenuto = rigaCausa(b, 2);
    // Reading row 2 through this second handle keeps it held until the handle is closed, which is
    // what makes its deletion fail with 141.
    ASSERT_EQ(isam::isamrk(altroUtente, tenuto.data(), 0), 0);

    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "Errore <141> in cancellazione archivio: ");
        // The result is 1 although one record could not be deleted; the failure itself shows only
        // in the message.
        EXPECT_EQ(fnCancellaRecordBusCausa(causa_, b.data()), 1);
    }
    // Closing the handle frees row 2, so the next deletion can remove it.
    isam::isamcl(altroUtente);
    char letto[bus_causa::LUNGHEZZA];
    EXPECT_EQ(fnLeggiBusCausa(causa_, b.data(), 1, letto), 0);
    EXPECT_EQ(fnLeggiBusCausa(causa_, b.data(), 2, letto), 1);
    EXPECT_EQ(fnLeggiBusCausa(causa_, b.data(), 3, letto), 0);
    EXPECT_EQ(conta(causa_, altra), 1);
    // Nothing left of the payslip: none met.
    EXPECT_EQ(fnCancellaRecordBusCausa(causa_, b.data()), 1);
    // The call before removed the remaining row 2. The value falls from 1 to 0 only when no record
    // is met, so it tells whether the payslip had records, not whether all were deleted.
    EXPECT_EQ(fnCancellaRecordBusCausa(causa_, b.data()), 0);
}

TEST_F(ArchiviLavoro, ConfermaTuttoPoiCancellaIConfermati) {
    // The second payslip differs only in its number, 1 instead of 0.
    const std::string b = busta(1), altra = busta(1, 1);
    for (int riga = 1; riga <= 3; ++riga) scrivi(causa_, rigaCausa(b, riga));
    scrivi(causa_, rigaCausa(altra, 1, "", 'S'));
    // Deleting the confirmed before any confirmation removes nothing.
    EXPECT_EQ(fnConfermaOCancellaBusCausaBusta(causa_, b.data(), 1), 0);
    EXPECT_EQ(conta(causa_, b), 3);
    // Mode 0 confirms all three rows and mode 1 then deletes the confirmed ones, so the two calls
    // have to run in this order to empty the payslip.
    EXPECT_EQ(fnConfermaOCancellaBusCausaBusta(causa_, b.data(), 0), 0);
    EXPECT_EQ(fnConfermaOCancellaBusCausaBusta(causa_, b.data(), 1), 0);
    EXPECT_EQ(conta(causa_, b), 0);
    // This row was in state 'S' from the start and would qualify for deletion; it stays because
    // its payslip number differs.
    EXPECT_EQ(conta(causa_, altra), 1);
}

TEST_F(ArchiviLavoro, ConfermaDiUnaRiga) {
    const std::string b = busta(1);
    scrivi(causa_, rigaCausa(b, 2));
    // Rows 0 and 5 do not exist, yet the result is 0 as for row 2, so the return value does not
    // tell whether a row was confirmed.
    EXPECT_EQ(fnConfermaRecordBusCausa(causa_, b.data(), 0), 0);
    EXPECT_EQ(fnConfermaRecordBusCausa(causa_, b.data(), 5), 0);
    EXPECT_EQ(fnConfermaRecordBusCausa(causa_, b.data(), 2), 0);
    char letto[bus_causa::LUNGHEZZA];
    ASSERT_EQ(fnLeggiBusCausa(causa_, b.data(), 2, letto), 1);
    EXPECT_EQ(letto[bus_causa::STATO], 'S');
    // Confirming a missing row must not create it.
    EXPECT_EQ(fnLeggiBusCausa(causa_, b.data(), 5, letto), 0);
}

TEST_F(ArchiviLavoro, ProssimoProgressivo) {
    char res30[LUNGHEZZA_PERCORSO];
    fnPathArchivioBusRes30(0, res30);
    ASSERT_EQ(fnCreaArchivioBusRes30(res30), 1);
    // Employees 0 and 2 sit on either side of employee 1 in key order, so a search that overshoots
    // in either direction meets a neighbour's record.
    const std::string b = busta(1), precedente = busta(0), seguente = busta(2);
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, b.data()), 1);
    // Builds a busres30 record from the payslip's key and a progressive, and writes it to the
    // archive.
    auto progressivo = [&](const std::string& di, int n) {
        std::string r(2048, ' ');
        sbChiaveBusta(di.data(), r.data());
        core::salvaInt16(r.data() + bus_res30::PROGRESSIVO, static_cast<int16_t>(n));
        scrivi(res30, r);
    };
    progressivo(precedente, 9);
    progressivo(seguente, 8);
    // Taking a neighbour's progressive by mistake would give 10 or 9 here instead of 1.
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, b.data()), 1);
    progressivo(b, 1);
    progressivo(b, 4);
    // The next number is the highest plus one: with 1 and 4 present it is 5, and the gap at 2 and
    // 3 is not filled.
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, b.data()), 5);
    EXPECT_EQ(fnConfermaOCancellaBusRes30Busta(res30, b.data(), 0), 0);
    EXPECT_EQ(fnConfermaOCancellaBusRes30Busta(res30, b.data(), 1), 0);
    // Once the payslip's records are confirmed and deleted, numbering starts again at 1, while
    // employee 2 still gets 8 + 1 = 9.
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, b.data()), 1);
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, seguente.data()), 9);
}

TEST_F(ArchiviLavoro, LoScorrimentoContaSecondoLaCallback) {
    const std::string b = busta(1);
    for (int riga = 1; riga <= 3; ++riga) scrivi(causa_, rigaCausa(b, riga));
    struct Caso {
        int risposta;
        int contati;
        int visti;
    };
    // Over the same three rows, answer 3 visits them all and counts none, 2 stops at the first
    // without counting it, and 0 visits and counts all three.
    for (const Caso c : {Caso{3, 0, 3}, Caso{2, 0, 1}, Caso{0, 3, 3}}) {
        struct Dati {
            int risposta;
            int visti = 0;
        } dati{c.risposta};
        // The lambda captures nothing so that it can convert to a plain function pointer; its
        // state travels through the void pointer instead.
        auto callback = [](const char*, void* d) {
            auto* x = static_cast<Dati*>(d);
            ++x->visti;
            return x->risposta;
        };
        EXPECT_EQ(fnScorriRecordLavoroBusta(causa_, b.data(), callback, &dati), c.contati);
        EXPECT_EQ(dati.visti, c.visti);
    }
}

TEST_F(ArchiviLavoro, CopiaDeiRecordDellaBusta) {
    radice_.cartellaDati("/usr/pag/0001");
    char azienda[LUNGHEZZA_PERCORSO];
    fnPathArchivioBusCausa(1, azienda);
    ASSERT_EQ(fnCreaArchivioBusCausa(azienda), 1);
    const std::string b = busta(1), altra = busta(2);
    scrivi(causa_, rigaCausa(b, 1, "NUOVO"));
    scrivi(causa_, rigaCausa(b, 2));
    scrivi(causa_, rigaCausa(altra, 1));
    // The destination already holds row 1 under the same key, so the copy has to rewrite it rather
    // than fail on the duplicate.
    scrivi(azienda, rigaCausa(b, 1, "VECCHIO"));
    // Two records are copied, rows 1 and 2 of employee 1; employee 2's row stays out.
    EXPECT_EQ(fnCopiaRecordBusCausa(causa_, azienda, b.data()), 2);
    char letto[bus_causa::LUNGHEZZA];
    ASSERT_EQ(fnLeggiBusCausa(azienda, b.data(), 1, letto), 1);
    EXPECT_EQ(std::string(letto + bus_causa::CODICE, 5), "NUOVO");
    EXPECT_EQ(conta(azienda, altra), 0);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura [u] archivio: /usr/pag/0002/buscausa");
    // The destination archive does not exist, and the failed opening gives -1, distinct from a
    // count of copied records.
    EXPECT_EQ(fnCopiaRecordBusCausa(causa_, "/usr/pag/0002/buscausa", b.data()), -1);
}

TEST_F(ArchiviLavoro, LaPuliziaCancellaIFileSottoOgniNome) {
    const char* nomi[] = {"ANFPerPrec_sbCancellaFileTempW32",   "BusCausa_sbCancellaFileTempW32",
                          "BusMalTmp_sbCancellaFileTempW32",    "BusRes30_sbCancellaFileTempW32",
                          "EventiCigBusta_sbCancellaFileTempW32", "sbNuovaCig_CancellaFileTempW32"};
    for (const char* nome : nomi) {
        SCOPED_TRACE(nome);
        // The export is found by name and comes back untyped, so the cast must match the routine's
        // real signature: the compiler cannot check it.
        auto routine = reinterpret_cast<int32_t (*)(const char*)>(trovaEsportazione(nome));
        ASSERT_NE(routine, nullptr);
        // The archive is created again for each name because the previous routine deleted it.
        ASSERT_EQ(fnCreaArchivioBusCausa(causa_), 1);
        scrivi(causa_, rigaCausa(busta(1), 1));
        EXPECT_EQ(routine(causa_), 0);
        EXPECT_FALSE(fs::exists(std::string(causa_) + ".dat"));
        EXPECT_FALSE(fs::exists(std::string(causa_) + ".idx"));
        // A second call finds no files and returns -1, so callers can tell a clean-up that removed
        // something from one with nothing to do.
        EXPECT_EQ(routine(causa_), -1);
    }
}

}  // namespace
}  // namespace kal::payslip
