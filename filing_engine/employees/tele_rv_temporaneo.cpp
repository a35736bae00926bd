#include "filing_engine/employees/tele_rv_temporaneo.hpp"

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/employees/lunghezza_lavoro_tele_r.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/incentivo_dichiarato.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace fs = std::filesystem;
using core::Dec;

constexpr const char* NOME_ARCHIVIO = "telrvtmp";
constexpr int LD = 7;
constexpr int LUNGHEZZA_MTELE = 2048;
constexpr int LUNGHEZZA_SUPPLEMENTARI = 2048;
// Record kinds of the two sections in the archive.
constexpr char TIPO_124 = 'O';
constexpr char TIPO_140 = 'V';

constexpr int FLAG_SOSPENSIONE_DICHIARAZIONE = 471;

std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

bool copia(const std::string& da, const std::string& a) {
    std::error_code e;
    fs::remove(a + "-wal", e);
    fs::remove(a + "-shm", e);
    return fs::copy_file(da, a, fs::copy_options::overwrite_existing, e) && !e;
}

// The parameters' employee code and key integers, saved before the replay and restored after.
struct ChiaviParametri {
    explicit ChiaviParametri(char* p) : parametri(p) {
        for (int k = 0; k < 4; ++k)
            std::memcpy(salvate[k], pds::posto(p, *CAMPI[k]), 2);
    }
    ~ChiaviParametri() {
        for (int k = 0; k < 4; ++k)
            std::memcpy(pds::posto(parametri, *CAMPI[k]), salvate[k], 2);
    }
    ChiaviParametri(const ChiaviParametri&) = delete;
    ChiaviParametri& operator=(const ChiaviParametri&) = delete;
    static constexpr const pds::Campo* CAMPI[4] = {
        &pds::parametri::PAR_DIPENDENTE, &pds::parametri::PAR_LAVORO_1,
        &pds::parametri::PAR_LAVORO_2, &pds::parametri::PAR_LAVORO_3};
    char* parametri;
    char salvate[4][2];
};

void postaImporto(const char* parametri, const char* mtele, const char* codice, Dec importo) {
    auto v = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(v.get(), parametri, mtele);
    std::memcpy(v->Codice, codice, 4);
    importo.salva(v->Importo, LD);
    fnPostaVoceDM10(v.get());
}

// One entry of section 10124: the code at 183 with the amount at 187, also under the position's
// Covid code for a suspended worker. True when posted.
bool riportaVoce124(const char* parametri, const char* mtele, const char* entrata,
                    const char* supplementari) {
    const char* codice = pds::posto(entrata, pds::tele_rv::RV_CODICE_O);
    if (fnTotaleVociTeleRVPerCodice(parametri, pds::posto(mtele, pds::mtele::MT_LAVORATORE), -1,
                                    supplementari, codice) == 1)
        return false;
    auto v = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(v.get(), parametri, mtele);
    std::memcpy(v->Codice, codice, 4);
    if (fnLeggiTabellaCodiceDM10(v.get(), v->RecordCodice) == 1 &&
        *pds::posto(v->RecordCodice, pds::codm10::CDM_CLASSE) == 'X' &&
        fnTestSospensioneCovidDipendente(
            FLAG_SOSPENSIONE_DICHIARAZIONE, annoParametri(parametri), meseParametri(parametri),
            pds::intero(parametri, pds::parametri::PAR_DIPENDENTE), aziendaParametri(parametri),
            pds::posto(mtele, pds::mtele::MT_POSIZIONE)) == 1)
        fnPostaVoceCodicePosizione(parametri, mtele, nullptr,
                                   pds::posto(entrata, pds::tele_rv::RV_IMPORTO_O),
                                   pds::intero(parametri, pds::parametri::PAR_LAVORO_3), '-');
    postaImporto(parametri, mtele, codice, pds::dec(entrata, pds::tele_rv::RV_IMPORTO_O));
    return true;
}

// One entry of section 10140: the amount at 330 under the code at 323, the one at 337 with its
// sign inverted. True when the code was taken.
bool riportaVoce140(const char* parametri, const char* mtele, const char* entrata,
                    const char* supplementari) {
    const char* codice = pds::posto(entrata, pds::tele_rv::RV_CODICE_V);
    if (fnTotaleVociTeleRVPerCodice(parametri, pds::posto(mtele, pds::mtele::MT_LAVORATORE), -1,
                                    supplementari, codice) == 1)
        return false;
    const Dec importo = pds::dec(entrata, pds::tele_rv::RV_IMPORTO_V);
    const Dec storno = pds::dec(entrata, pds::tele_rv::RV_IMPORTO_V_2);
    if (!importo.zero()) postaImporto(parametri, mtele, codice, importo);
    if (!storno.zero()) postaImporto(parametri, mtele, codice, -storno);
    return true;
}

void riportaSezione(char* parametri, char tipo) {
    const int azienda = aziendaParametri(parametri);
    std::vector<std::string> entrate;
    {
        isam::ArchivioAperto archivio(percorsoHome(NOME_ARCHIVIO), 'r', 'm');
        if (!archivio) return;
        std::string r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
        if (r.size() <= static_cast<std::size_t>(pds::tele_rv::RV_NUMERO_POSIZIONE_INPS.fine()))
            return;
        r[0] = tipo;
        const std::span<char> s(r.data(), r.size());
        for (int rc = archivio.leggiDaChiave(s); rc == 0 && r[0] == tipo;
             rc = archivio.leggiSuccessivo(s))
            entrate.push_back(r);
    }
    // The archive is read whole first: the postings write into the workers' own archives.
    for (const std::string& e : entrate) {
        const char* entrata = e.data();
        std::vector<char> mtele(LUNGHEZZA_MTELE, '\0');
        const std::string posizione(pds::testo(entrata, pds::tele_rv::RV_POSIZIONE));
        const std::string lavoratore(pds::testo(entrata, pds::tele_rv::RV_LAVORATORE));
        if (fnCercaRecordMtele(azienda, "DC",
                               static_cast<int>(pds::intero(entrata, pds::tele_rv::RV_ANNO)),
                               static_cast<int>(pds::intero(entrata, pds::tele_rv::RV_MESE)),
                               posizione.c_str(), lavoratore.c_str(),
                               static_cast<int>(pds::intero(entrata, pds::tele_rv::RV_PROGRESSIVO)),
                               mtele.data()) != 1)
            continue;
        for (auto [da, a] :
             {std::pair{&pds::tele_rv::RV_DIPENDENTE, &pds::parametri::PAR_DIPENDENTE},
              {&pds::tele_rv::RV_PARAMETRO_RIL_1, &pds::parametri::PAR_LAVORO_1},
              {&pds::tele_rv::RV_PARAMETRO_RIL_2, &pds::parametri::PAR_LAVORO_2},
              {&pds::tele_rv::RV_NUMERO_POSIZIONE_INPS, &pds::parametri::PAR_LAVORO_3}})
            std::memcpy(pds::posto(parametri, *a), pds::posto(entrata, *da), da->lunghezza);
        std::vector<char> supplementari(LUNGHEZZA_SUPPLEMENTARI, ' ');
        std::memcpy(pds::posto(supplementari.data(), pds::dipa::DA_CODICE_ESONERO),
                    pds::posto(entrata, pds::tele_rv::RV_CODICE_VOCE),
                    pds::dipa::DA_CODICE_ESONERO.lunghezza);
        std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
        if (fnAccessoRecordTeleR(azienda, mtele.data(), teleR.data(),
                                 pds::posto(mtele.data(), pds::mtele::MT_TIPO)[1],
                                 ACCESSO_LEGGI) != 0)
            continue;
        const bool postata =
            tipo == TIPO_124
                ? riportaVoce124(parametri, mtele.data(), entrata, supplementari.data())
                : riportaVoce140(parametri, mtele.data(), entrata, supplementari.data());
        if (postata) {
            // The replayed section's flag, in both indicator sets.
            namespace tr = pds::tele_r;
            const bool sezione124 = tipo == TIPO_124;
            pds::setTesto(
                teleR.data(),
                sezione124 ? tr::TR_INDICATORE_SEZIONE_124 : tr::TR_INDICATORE_SEZIONE_140, "S");
            pds::setTesto(
                teleR.data(),
                sezione124 ? tr::TR_INDICATORE_SEZIONE_124_2 : tr::TR_INDICATORE_SEZIONE_140_2,
                "S");
        }
        fnAccessoRecordTeleR(azienda, mtele.data(), teleR.data(),
                             pds::posto(mtele.data(), pds::mtele::MT_TIPO)[1], ACCESSO_SCRIVI);
    }
}

}  // namespace

int fnCreaArchivioTempTeleRV(const char* nome) {
    if (nome == nullptr || *nome == '\0') return 0;
    // The copy the previous company used, of the model's form, is emptied instead of copied again.
    if (const std::optional<FormaArchivio> forma = fnFormaArchivio("/usr/lav/idx/tele_rv");
        forma.has_value() && fnSvuotaArchivioTemp(nome, *forma))
        return 0;
    sbCancellaArchivioTemp(nome);
    const std::string modello = env::WKalChangePathNameArch(std::string_view("/usr/lav/idx"));
    const std::string destinazione = env::percorsoReale(percorsoHome(nome));
    if (modello.empty() || destinazione.empty()) return 0;
    if (copia(modello + "/tele_rv.dat", destinazione + ".dat") &&
        copia(modello + "/tele_rv.idx", destinazione + ".idx"))
        sbArchivioTempCostruito(nome);
    return 0;
}

void sbRiportaVociTeleRVTemp(char* parametri) {
    if (parametri == nullptr) return;
    const ChiaviParametri chiavi(parametri);
    riportaSezione(parametri, TIPO_124);
    riportaSezione(parametri, TIPO_140);
}

}  // namespace kal::filing
