// Work archives: paths, creation from the template, write or rewrite, deletion of a payslip's
// records past a failing one, confirmation, next progressive, walk, copy and clean-up.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/bus_confs.hpp"
#include "payslip_engine/contesto/bus_res30.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_voce.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace fs = std::filesystem;
using base::GenereMessaggio;

// A payslip record with its key: year, employee, month, kind 'B', number. Kept here, not the
// shared empty payslip: these archive tests have always copied a blank-filled 3000-byte image.
std::string busta(int dipendente, int numero = 0) {
    std::string b(3000, ' ');
    pds::setTesto(b.data(), pds::buste::BU_TIPO, "B");
    pds::setIntero(b.data(), pds::buste::BU_ANNO, 2024);
    pds::setIntero(b.data(), pds::buste::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), pds::buste::BU_MESE, 3);
    *pds::posto(b.data(), pds::buste::BU_GENERE) = 'B';
    pds::setIntero(b.data(), pds::buste::BU_NUMERO, numero);
    return b;
}

// Whether a TEMP work archive's path lies in a folder the process made for its work archives in
// the user's own folder of the temporary folder `temp` (ending with a separator).
bool nellaCartellaDelProcesso(const std::string& percorso, const std::string& temp,
                              const std::string& nome) {
    const std::string inizio = temp + "kal-" + std::to_string(::getuid()) + "/busta-";
    return percorso.rfind(inizio, 0) == 0 && percorso.size() > inizio.size() + nome.size() &&
           percorso.compare(percorso.size() - nome.size() - 1, std::string::npos, "/" + nome) == 0;
}

class ArchiviLavoro : public ::testing::Test {
  protected:
    void SetUp() override {
        temp_ = radice_.cartella() + "/temp/";
        fs::create_directories(temp_);
        const char* vecchio = std::getenv("TMPDIR");
        tmpdirPrecedente_ = vecchio != nullptr ? vecchio : "";
        setenv("TMPDIR", temp_.c_str(), 1);
        // The engine's folder of the process inside TMPDIR.
        lavoro_ = labor::fnCartellaTemporaneaLavoro();
        ASSERT_TRUE(nellaCartellaDelProcesso(lavoro_ + "buscausa", temp_, "buscausa")) << lavoro_;
        ASSERT_GT(fnPathArchivioBusCausa(0, causa_), 0);
        ASSERT_EQ(fnCreaArchivioBusCausa(causa_), 1);
    }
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
        sbChiaveBusCausa(b.data(), r.data());
        pds::setIntero(r.data(), pds::buscausa::BC_RIGA, riga);
        std::memcpy(pds::posto(r.data(), pds::buscausa::BC_CODICE), codice, std::strlen(codice));
        *pds::posto(r.data(), pds::buscausa::BC_STATO) = stato;
        return r;
    }
    void scrivi(const char* percorso, const std::string& r) {
        ASSERT_EQ(fnScriviRecordLavoro(percorso, r.data()), 0);
    }
    int conta(const char* percorso, const std::string& b) {
        return fnScorriRecordLavoroBusta(percorso, b.data(), nullptr, nullptr);
    }

    testing::RadiceTemporanea radice_{true};  // with the empty-archive templates
    std::string temp_, lavoro_, tmpdirPrecedente_;
    char causa_[LUNGHEZZA_PERCORSO];
};

TEST_F(ArchiviLavoro, PercorsiPerAzienda) {
    struct Caso {
        int (*path)(int, char*);
        int azienda;
        std::string atteso;
    };
    const Caso casi[] = {
        {fnPathArchivioBusAnfp, 0, lavoro_ + "busanfp"},
        {fnPathArchivioBusAnfp, -3, lavoro_ + "busanfp"},
        {fnPathArchivioBusAnfp, 1, "/usr/pag/0001/busanfp"},
        {fnPathArchivioBusCausa, 12, "/usr/pag/0012/buscausa"},
        {fnPathArchivioBusMalat, 0, lavoro_ + "busmalat"},
        {fnPathArchivioBusRes30, 9999, "/usr/pag/9999/busres30"},
        {fnPathArchivioBusDimd, 5, "/usr/pag/0005/busdimd"},
        {fnPathArchivioBusConfs, 5, "/usr/pag/0005/busconfs"},
        {fnPathArchivioEvCigBs, 0, lavoro_ + "evcigbs"},
    };
    for (const Caso& c : casi) {
        char percorso[LUNGHEZZA_PERCORSO];
        EXPECT_EQ(c.path(c.azienda, percorso), static_cast<int>(c.atteso.size())) << c.atteso;
        EXPECT_EQ(std::string(percorso), c.atteso);
    }
}

// Within a payslip the TEMP folder is looked for once; a folder named anew within it, and a
// folder gone by the next payslip, are seen.
TEST_F(ArchiviLavoro, LaCartellaTempDellaBustaSeguePoiLaSuccessiva) {
    const std::string altra = radice_.cartella() + "/altra/";
    fs::create_directories(altra);
    char percorso[LUNGHEZZA_PERCORSO];
    {
        const labor::AmbitoLettureBusta busta;
        ASSERT_GT(fnPathArchivioBusAnfp(0, percorso), 0);
        EXPECT_EQ(std::string(percorso), lavoro_ + "busanfp");
        setenv("TMPDIR", altra.c_str(), 1);
        ASSERT_GT(fnPathArchivioBusAnfp(0, percorso), 0);
        const std::string nellAltra = percorso;
        EXPECT_TRUE(nellaCartellaDelProcesso(nellAltra, altra, "busanfp")) << nellAltra;
        // Without TMPDIR the next variable names it; a longer name that begins alike does not.
        const std::string terza = radice_.cartella() + "/terza/";
        fs::create_directories(terza);
        unsetenv("TMPDIR");
        setenv("TMPX", altra.c_str(), 1);
        setenv("TMP", terza.c_str(), 1);
        ASSERT_GT(fnPathArchivioBusAnfp(0, percorso), 0);
        EXPECT_TRUE(nellaCartellaDelProcesso(percorso, terza, "busanfp")) << percorso;
        unsetenv("TMP");
        unsetenv("TMPX");
        setenv("TMPDIR", altra.c_str(), 1);
        ASSERT_GT(fnPathArchivioBusAnfp(0, percorso), 0);
        EXPECT_EQ(std::string(percorso), nellAltra);
    }
    fs::remove_all(altra);
    const labor::AmbitoLettureBusta successiva;
    // The folder that is gone is no TEMP folder.
    EXPECT_EQ(fnPathArchivioBusAnfp(0, percorso), 0);
    setenv("TMPDIR", temp_.c_str(), 1);
    ASSERT_GT(fnPathArchivioBusAnfp(0, percorso), 0);
    EXPECT_EQ(std::string(percorso), lavoro_ + "busanfp");
}

TEST_F(ArchiviLavoro, LaCreazioneSostituisceESvuota) {
    const std::string b = busta(1);
    scrivi(causa_, rigaCausa(b, 1));
    ASSERT_EQ(conta(causa_, b), 1);
    EXPECT_EQ(fnCreaArchivioBusCausa(causa_), 1);
    EXPECT_EQ(conta(causa_, b), 0);
    // Without a template nothing is created.
    const std::string senza = lavoro_ + "senzamodello";
    EXPECT_EQ(fnCreaArchivioLavoro(senza.c_str(), "senzamodello"), 0);
    EXPECT_FALSE(fs::exists(senza + ".dat"));
    // Every work archive of the TEMP folder has its template.
    struct Archivio {
        int (*path)(int, char*);
        int (*crea)(const char*);
    };
    for (const Archivio a : {Archivio{fnPathArchivioBusAnfp, fnCreaArchivioBusAnfp},
                             Archivio{fnPathArchivioBusMalat, fnCreaArchivioBusMalat},
                             Archivio{fnPathArchivioBusRes30, fnCreaArchivioBusRes30},
                             Archivio{fnPathArchivioEvCigBs, fnCreaArchivioEvCigBs}}) {
        char percorso[LUNGHEZZA_PERCORSO];
        ASSERT_GT(a.path(0, percorso), 0);
        EXPECT_EQ(a.crea(percorso), 1) << percorso;
        const int fd = isam::isamoo(percorso, 'r', 'm');
        EXPECT_GE(fd, 0) << percorso;
        isam::isamcl(fd);
    }
}

TEST_F(ArchiviLavoro, UnaChiaveEsistenteVieneRiscritta) {
    const std::string b = busta(1);
    scrivi(causa_, rigaCausa(b, 1, "PRIMA"));
    EXPECT_EQ(fnScriviRecordBusCausa(causa_, rigaCausa(b, 1, "DOPO").data()), 0);
    char letto[bus_causa::LUNGHEZZA];
    ASSERT_EQ(fnLeggiBusCausa(causa_, b.data(), 1, letto), 1);
    EXPECT_EQ(std::string(pds::posto(letto, pds::buscausa::BC_CODICE), 5), "DOPO ");
    EXPECT_EQ(conta(causa_, b), 1);
}

// A write that fails for any reason other than an existing key is reported, never rewritten.
TEST_F(ArchiviLavoro, UnaScritturaFallitaNonDiventaRiscrittura) {
    const std::string b = busta(1);
    scrivi(causa_, rigaCausa(b, 1, "PRIMA"));
    const int fd = isam::isamoo(causa_, 'r', 'm');  // read only: every write fails
    ASSERT_GE(fd, 0);
    const std::string dopo = rigaCausa(b, 1, "DOPO");
    struct Caso {
        const char* nome;
        int (*scrivi)(int, const char*, const char*);
        const char* archivio;
        bool messaggio;
    };
    const Caso casi[] = {
        {"busta", fnScriviORiscriviRecord, causa_, true},
        {"errdisp", fnScriviORiscriviRecordMsg, causa_, true},
        {"malattia con nome", fnScriviORiscriviBusMalat, "busmalat", true},
        {"malattia senza nome", fnScriviORiscriviBusMalat, nullptr, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::PromptScriptato prompt;
        if (c.messaggio) {
            prompt.atteso(GenereMessaggio::Errore,
                          "in scrittura archivio: " + std::string(c.archivio));
        }
        EXPECT_EQ(c.scrivi(fd, dopo.data(), c.archivio), 1);
    }
    isam::isamcl(fd);
    char letto[bus_causa::LUNGHEZZA];
    ASSERT_EQ(fnLeggiBusCausa(causa_, b.data(), 1, letto), 1);
    EXPECT_EQ(std::string(pds::posto(letto, pds::buscausa::BC_CODICE), 5), "PRIMA");
}

TEST_F(ArchiviLavoro, LaCancellazioneProsegueOltreUnRecordCheFallisce) {
    const std::string b = busta(1), altra = busta(2);
    for (int riga = 1; riga <= 3; ++riga)
        scrivi(causa_, rigaCausa(b, riga));
    scrivi(causa_, rigaCausa(altra, 1));
    // Another user holds row 2.
    const int altroUtente = isam::isamoo(causa_, 'u', 'a');
    ASSERT_GE(altroUtente, 0);
    std::string tenuto = rigaCausa(b, 2);
    ASSERT_EQ(isam::isamrk(altroUtente, tenuto.data(), 0), 0);

    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "Errore <141> in cancellazione archivio: ");
        EXPECT_EQ(fnCancellaRecordBusCausa(causa_, b.data()), 1);
    }
    isam::isamcl(altroUtente);
    char letto[bus_causa::LUNGHEZZA];
    EXPECT_EQ(fnLeggiBusCausa(causa_, b.data(), 1, letto), 0);
    EXPECT_EQ(fnLeggiBusCausa(causa_, b.data(), 2, letto), 1);
    EXPECT_EQ(fnLeggiBusCausa(causa_, b.data(), 3, letto), 0);
    EXPECT_EQ(conta(causa_, altra), 1);
    // Nothing left of the payslip: none met.
    EXPECT_EQ(fnCancellaRecordBusCausa(causa_, b.data()), 1);
    EXPECT_EQ(fnCancellaRecordBusCausa(causa_, b.data()), 0);
}

TEST_F(ArchiviLavoro, ConfermaTuttoPoiCancellaIConfermati) {
    const std::string b = busta(1), altra = busta(1, 1);
    for (int riga = 1; riga <= 3; ++riga)
        scrivi(causa_, rigaCausa(b, riga));
    scrivi(causa_, rigaCausa(altra, 1, "", 'S'));
    // Deleting the confirmed before any confirmation removes nothing.
    EXPECT_EQ(fnConfermaOCancellaBusCausaBusta(causa_, b.data(), 1), 0);
    EXPECT_EQ(conta(causa_, b), 3);
    EXPECT_EQ(fnConfermaOCancellaBusCausaBusta(causa_, b.data(), 0), 0);
    EXPECT_EQ(fnConfermaOCancellaBusCausaBusta(causa_, b.data(), 1), 0);
    EXPECT_EQ(conta(causa_, b), 0);
    EXPECT_EQ(conta(causa_, altra), 1);
}

TEST_F(ArchiviLavoro, ConfermaDiUnaRiga) {
    const std::string b = busta(1);
    scrivi(causa_, rigaCausa(b, 2));
    EXPECT_EQ(fnConfermaRecordBusCausa(causa_, b.data(), 0), 0);
    EXPECT_EQ(fnConfermaRecordBusCausa(causa_, b.data(), 5), 0);
    EXPECT_EQ(fnConfermaRecordBusCausa(causa_, b.data(), 2), 0);
    char letto[bus_causa::LUNGHEZZA];
    ASSERT_EQ(fnLeggiBusCausa(causa_, b.data(), 2, letto), 1);
    EXPECT_EQ(pds::testo(letto, pds::buscausa::BC_STATO), "S");
    EXPECT_EQ(fnLeggiBusCausa(causa_, b.data(), 5, letto), 0);
}

TEST_F(ArchiviLavoro, ProssimoProgressivo) {
    char res30[LUNGHEZZA_PERCORSO];
    fnPathArchivioBusRes30(0, res30);
    ASSERT_EQ(fnCreaArchivioBusRes30(res30), 1);
    const std::string b = busta(1), precedente = busta(0), seguente = busta(2);
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, b.data()), 1);
    auto progressivo = [&](const std::string& di, int n) {
        std::string r(2048, ' ');
        sbChiaveBusta(di.data(), r.data());
        pds::setIntero(r.data(), pds::busres30::BR_PROGRESSIVO, n);
        scrivi(res30, r);
    };
    progressivo(precedente, 9);
    progressivo(seguente, 8);
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, b.data()), 1);
    progressivo(b, 1);
    progressivo(b, 4);
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, b.data()), 5);
    EXPECT_EQ(fnConfermaOCancellaBusRes30Busta(res30, b.data(), 0), 0);
    EXPECT_EQ(fnConfermaOCancellaBusRes30Busta(res30, b.data(), 1), 0);
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, b.data()), 1);
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, seguente.data()), 9);
}

TEST_F(ArchiviLavoro, LoScorrimentoContaSecondoLaCallback) {
    const std::string b = busta(1);
    for (int riga = 1; riga <= 3; ++riga)
        scrivi(causa_, rigaCausa(b, riga));
    struct Caso {
        int risposta;
        int contati;
        int visti;
    };
    for (const Caso c : {Caso{3, 0, 3}, Caso{2, 0, 1}, Caso{0, 3, 3}}) {
        struct Dati {
            int risposta;
            int visti = 0;
        } dati{c.risposta};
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
    scrivi(azienda, rigaCausa(b, 1, "VECCHIO"));
    EXPECT_EQ(fnCopiaRecordBusCausa(causa_, azienda, b.data()), 2);
    char letto[bus_causa::LUNGHEZZA];
    ASSERT_EQ(fnLeggiBusCausa(azienda, b.data(), 1, letto), 1);
    EXPECT_EQ(std::string(pds::posto(letto, pds::buscausa::BC_CODICE), 5), "NUOVO");
    EXPECT_EQ(conta(azienda, altra), 0);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura [u] archivio: /usr/pag/0002/buscausa");
    EXPECT_EQ(fnCopiaRecordBusCausa(causa_, "/usr/pag/0002/buscausa", b.data()), -1);
}

TEST_F(ArchiviLavoro, LaPuliziaCancellaIFileSottoOgniNome) {
    const char* nomi[] = {"ANFPerPrec_sbCancellaFileTempW32",     "BusCausa_sbCancellaFileTempW32",
                          "BusMalTmp_sbCancellaFileTempW32",      "BusRes30_sbCancellaFileTempW32",
                          "EventiCigBusta_sbCancellaFileTempW32", "sbNuovaCig_CancellaFileTempW32"};
    for (const char* nome : nomi) {
        SCOPED_TRACE(nome);
        auto routine = reinterpret_cast<int32_t (*)(const char*)>(trovaEsportazione(nome));
        ASSERT_NE(routine, nullptr);
        ASSERT_EQ(fnCreaArchivioBusCausa(causa_), 1);
        scrivi(causa_, rigaCausa(busta(1), 1));
        EXPECT_EQ(routine(causa_), 0);
        EXPECT_FALSE(fs::exists(std::string(causa_) + ".dat"));
        EXPECT_FALSE(fs::exists(std::string(causa_) + ".idx"));
        EXPECT_EQ(routine(causa_), -1);
    }
}

TEST_F(ArchiviLavoro, LetturaConAzzeramentoECodiceDellaRiga) {
    const std::string b = busta(1);
    scrivi(causa_, rigaCausa(b, 3, "CODICE-RIGA-3"));
    char record[bus_causa::LUNGHEZZA];
    EXPECT_EQ(fnLeggiAzzeraBusCausa(causa_, b.data(), 3, record), 1);
    EXPECT_EQ(std::string(pds::posto(record, pds::buscausa::BC_CODICE), 13), "CODICE-RIGA-3");
    std::memset(record, 'x', sizeof record);
    EXPECT_EQ(fnLeggiAzzeraBusCausa(causa_, b.data(), 4, record), 0);
    EXPECT_EQ(fnStessaChiaveBusta(record, rigaCausa(b, 4).data()), 1);
    EXPECT_EQ(pds::intero(record, pds::buscausa::BC_RIGA), 4);
    EXPECT_EQ(pds::testo(record, pds::buscausa::BC_STATO), "N");
    EXPECT_EQ(std::string(pds::posto(record, pds::buscausa::BC_CODICE), 16), std::string(16, ' '));

    char codice[bus_causa::LUNGHEZZA_CODICE];
    EXPECT_EQ(fnLeggiCodiceBusCausa(0, causa_, b.data(), 3, codice), 1);
    EXPECT_EQ(std::string(codice, 13), "CODICE-RIGA-3");
    EXPECT_EQ(fnLeggiCodiceBusCausa(0, "", b.data(), 3, codice), 1) << "TEMP copy by company 0";
    EXPECT_EQ(fnLeggiCodiceBusCausa(0, causa_, b.data(), 9, codice), 0);
    EXPECT_EQ(std::string(codice, 16), std::string(16, ' '));
}

TEST_F(ArchiviLavoro, PrimoESuccessivoConLHandleDelChiamante) {
    const std::string b = busta(2), prima = busta(1), dopo = busta(3);
    scrivi(causa_, rigaCausa(prima, 1));
    scrivi(causa_, rigaCausa(b, 1));
    scrivi(causa_, rigaCausa(b, 2));
    scrivi(causa_, rigaCausa(dopo, 1));
    int handle = -1;
    char record[bus_causa::LUNGHEZZA];
    std::vector<int> righe;
    while (fnLeggiBusCausaSuccessivo(causa_, b.data(), &handle, record) == 1)
        righe.push_back(pds::intero(record, pds::buscausa::BC_RIGA));
    EXPECT_EQ(righe, (std::vector<int>{1, 2}));
    ASSERT_GE(handle, 0);
    isam::isamcl(handle);
    handle = -1;
    EXPECT_EQ(fnLeggiBusCausaSuccessivo(causa_, b.data(), &handle, record, 3), -1) << "no key 3";
    isam::isamcl(handle);
}

// The 2023 restitution codes: loaded from the employee's 2023 payslips of January to March, then
// written back into those payslips.
TEST_F(ArchiviLavoro, CodiciDaRestituireDelleBuste2023) {
    radice_.cartellaDati("/usr/pag/0001");
    char buste[LUNGHEZZA_PERCORSO] = "/usr/pag/0001/buste";
    ASSERT_EQ(fnCreaArchivioLavoro(buste, "buste"), 1);
    const int fd = isam::isamoo(buste, 'u', 'a');
    ASSERT_GE(fd, 0);
    auto sorgente = [&](int mese, char segno39, const char* codice, int meseData) {
        namespace bu = pds::buste;
        std::string r(2048, ' ');
        pds::setTesto(r.data(), bu::BU_TIPO, "B");
        pds::setIntero(r.data(), bu::BU_ANNO, 2023);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, 5);
        pds::setIntero(r.data(), bu::BU_MESE, mese);
        pds::setTesto(r.data(), bu::BU_GENERE, "N");
        pds::setIntero(r.data(), bu::BU_NUMERO, 0);
        pds::setTesto(r.data(), pds::assenza::AS_TIPO_ASSENZA, std::string(1, segno39));
        std::memcpy(pds::posto(r.data(), bu::BU_CODICE_RESTITUZIONE), codice, std::strlen(codice));
        pds::setData(r.data(), pds::assenza::AS_INIZIO, core::numeroGiorno(2023, meseData, 15));
        pds::setData(r.data(), pds::assenza::AS_FINE, core::numeroGiorno(2023, meseData, 20));
        ASSERT_EQ(isam::isamwa(fd, r.data()), 0);
    };
    sorgente(1, '3', "", 1);
    sorgente(2, '3', "GIA-PRESENTE", 2);  // code already there
    sorgente(3, '3', "", 3);
    sorgente(4, '3', "", 4);  // April: read, but its date is past March
    isam::isamcl(fd);
    std::string corrente = busta(5);
    pds::setIntero(corrente.data(), pds::buste::BU_ANNO, 2024);

    char res30[LUNGHEZZA_PERCORSO];
    fnPathArchivioBusRes30(0, res30);
    ASSERT_EQ(fnCreaArchivioBusRes30(res30), 1);
    EXPECT_EQ(fnCaricaBusRes30Da2023(1, res30, corrente.data()), 1);
    std::vector<int> mesi;
    int handle = -1;
    char record[bus_res30::LUNGHEZZA];
    while (fnLeggiLavoroSuccessivo(res30, corrente.data(), &handle, record) == 1) {
        mesi.push_back(pds::intero(record, pds::busres30::BR_MESE_SORGENTE));
        EXPECT_EQ(pds::testo(record, pds::busres30::BR_STATO), "N");
        // The source payslip's key, read with the payslip's own fields.
        EXPECT_EQ(
            pds::intero(pds::posto(record, pds::busres30::BR_CHIAVE_SORGENTE), pds::buste::BU_MESE),
            mesi.back());
    }
    isam::isamcl(handle);
    EXPECT_EQ(mesi, (std::vector<int>{1, 3}));
    EXPECT_EQ(fnProssimoNumeroBusRes30(res30, corrente.data()), 3);

    // Nothing to write back until a code is filled in.
    EXPECT_EQ(fnRiportaBusRes30InBuste(1, res30, corrente.data()), 0);
    std::string r(2048, ' ');
    sbChiaveBusta(corrente.data(), r.data());
    pds::setIntero(r.data(), pds::busres30::BR_PROGRESSIVO, 1);
    ASSERT_EQ(fnLeggiRecordLavoro(res30, r.data()), 1);
    pds::setTesto(r.data(), pds::busres30::BR_CODICE, "RESTITUZIONE-01 ");
    scrivi(res30, r);
    EXPECT_EQ(fnRiportaBusRes30InBuste(1, res30, corrente.data()), 1);
    std::string gennaio(2048, '\0');
    pds::setTesto(gennaio.data(), pds::buste::BU_TIPO, "B");
    pds::setIntero(gennaio.data(), pds::buste::BU_ANNO, 2023);
    pds::setIntero(gennaio.data(), pds::buste::BU_DIPENDENTE, 5);
    pds::setIntero(gennaio.data(), pds::buste::BU_MESE, 1);
    pds::setTesto(gennaio.data(), pds::buste::BU_GENERE, "N");
    const int lettura = isam::isamoo(buste, 'r', 'm');
    ASSERT_EQ(isam::isamrk(lettura, gennaio.data(), 0), 0);
    isam::isamcl(lettura);
    EXPECT_EQ(pds::testo(gennaio.data(), pds::buste::BU_CODICE_RESTITUZIONE), "RESTITUZIONE-01 ");
    EXPECT_EQ(fnRiportaBusRes30InBuste(2, res30, corrente.data()), 0) << "no payslips of company 2";
}

TEST_F(ArchiviLavoro, ScorrimentoDelLogDellaBusta) {
    radice_.cartellaDati("/usr/pag/0001");
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 3;
    namespace bl = pds::bustelog;
    chiave.parti[0] = pds::parteChiave(bl::BL_CHIAVE_BUSTA);
    chiave.parti[1] = pds::parteChiave(bl::BL_SEZIONE);
    chiave.parti[2] = pds::parteChiave(bl::BL_RIGA);
    ASSERT_EQ(isam::ais_build("/usr/pag/0001/bustelog2024", 2048, 0, &chiave, 1, 0), 0);
    const int fd = isam::isamoo("/usr/pag/0001/bustelog2024", 'u', 'a');
    ASSERT_GE(fd, 0);
    const std::string b = busta(1), altra = busta(2);
    auto riga = [&](const std::string& di, int gruppo, int numero) {
        std::string r(2048, ' ');
        std::memcpy(pds::posto(r.data(), pds::bustelog::BL_CHIAVE_BUSTA), di.data(), 10);
        pds::setIntero(r.data(), pds::bustelog::BL_SEZIONE, gruppo);
        pds::setIntero(r.data(), pds::bustelog::BL_RIGA, numero);
        ASSERT_EQ(isam::isamwa(fd, r.data()), 0);
    };
    riga(b, 1, 1);
    riga(b, 1, 2);
    riga(b, 2, 1);
    riga(altra, 1, 1);
    isam::isamcl(fd);

    struct Dati {
        int stopDopo;  // answer 2 at this record (0: never)
        int visti = 0;
    };
    auto callback = [](const char*, void* d) {
        auto* x = static_cast<Dati*>(d);
        return ++x->visti == x->stopDopo ? 2 : 1;
    };
    struct Caso {
        int azienda, gruppo, stopDopo, visti;
    };
    env::impostaCartellaCorrente("/usr/pag/0001");
    for (const Caso c : {Caso{1, -1, 0, 3}, Caso{1, 1, 0, 2}, Caso{1, 2, 0, 1}, Caso{1, 3, 0, 0},
                         Caso{1, -1, 2, 2}, Caso{0, -1, 0, 3}, Caso{2, -1, 0, 0}}) {
        Dati dati{c.stopDopo};
        EXPECT_EQ(fnScorriLogBusta(c.azienda, b.data(), c.gruppo, callback, &dati), 0);
        EXPECT_EQ(dati.visti, c.visti) << c.azienda << " " << c.gruppo << " " << c.stopDopo;
    }
    EXPECT_EQ(fnScorriLogBusta(1, b.data(), -1, nullptr, nullptr), 0);
}

// busconfs tells payslips apart by the caller's letter too.
TEST_F(ArchiviLavoro, DettaglioFondoPerLettera) {
    radice_.cartellaDati("/usr/pag/0001");
    char confs[LUNGHEZZA_PERCORSO];
    ASSERT_GT(fnPathArchivioBusConfs(1, confs), 0);
    ASSERT_EQ(fnCreaArchivioLavoro(confs, "busconfs"), 1);
    const std::string b = busta(1);
    EXPECT_EQ(fnScorriRecordBusConfs(confs, b.data(), 'F'), 1);
    auto scriviConfs = [&](char lettera, int progressivo) {
        std::vector<char> r(bus_confs::LUNGHEZZA);
        ASSERT_EQ(fnAzzeraRecordBusConfs(r.data()), 0);
        sbChiaveBusConfs(b.data(), lettera, r.data());
        pds::setIntero(r.data(), pds::busconfs::BF_PROGRESSIVO, progressivo);
        ASSERT_EQ(fnScriviRecordBusConfs(confs, r.data()), 0);
    };
    scriviConfs('F', 1);
    scriviConfs('F', 2);
    scriviConfs('G', 7);
    EXPECT_EQ(fnScorriRecordBusConfs(confs, b.data(), 'F'), 3);
    EXPECT_EQ(fnScorriRecordBusConfs(confs, b.data(), 'G'), 8);
    int handle = -1;
    std::vector<char> r(bus_confs::LUNGHEZZA);
    int letti = 0;
    while (fnLeggiRecordBusConfsSuccessivo(confs, b.data(), 'G', &handle, r.data()) == 1)
        ++letti;
    isam::isamcl(handle);
    EXPECT_EQ(letti, 1);
    EXPECT_EQ(fnCancellaRecordBusConfsBusta(confs, b.data(), 'F'), 1);
    EXPECT_EQ(fnScorriRecordBusConfs(confs, b.data(), 'F'), 1);
    EXPECT_EQ(fnScorriRecordBusConfs(confs, b.data(), 'G'), 8);
}

// The solidarity-fund records of a payslip go on their own, from the company's busconfs when no
// path is given; the other letters stay.
TEST_F(ArchiviLavoro, CancellazioneDelDettaglioFondoDellaBusta) {
    radice_.cartellaDati("/usr/pag/0001");
    char confs[LUNGHEZZA_PERCORSO];
    ASSERT_GT(fnPathArchivioBusConfs(1, confs), 0);
    ASSERT_EQ(fnCreaArchivioLavoro(confs, "busconfs"), 1);
    const std::string b = busta(1);
    for (const char lettera : {'C', 'C', 'F'}) {
        std::vector<char> r(bus_confs::LUNGHEZZA);
        ASSERT_EQ(fnAzzeraRecordBusConfs(r.data()), 0);
        sbChiaveBusConfs(b.data(), lettera, r.data());
        pds::setIntero(r.data(), pds::busconfs::BF_PROGRESSIVO,
                       fnScorriRecordBusConfs(confs, b.data(), lettera));
        ASSERT_EQ(fnScriviRecordBusConfs(confs, r.data()), 0);
    }
    EXPECT_EQ(fnScorriRecordBusConfs(confs, b.data(), 'C'), 3);
    sbCancellaDettaglioCausale10452(1, nullptr, b.data());
    EXPECT_EQ(fnScorriRecordBusConfs(confs, b.data(), 'C'), 1);
    EXPECT_EQ(fnScorriRecordBusConfs(confs, b.data(), 'F'), 2);
}

}  // namespace
}  // namespace kal::payslip
