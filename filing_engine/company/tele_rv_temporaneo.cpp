/*
 * Creates an empty temporary archive with the structure of tele_rv, and replays the entries held
 * in such an archive as postings. The replay takes the entries of section 10124 first and those of
 * 10140 second. For each entry it finds the worker's declaration record, puts the entry's keys
 * into the shared parameters, posts the amounts and marks the worker's tele_r record. The
 * parameters are therefore changed during the replay, and their earlier keys come back when it
 * ends.
 */
#include "filing_engine/company/tele_rv_temporaneo.hpp"

#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/company/incentivo_dichiarato.hpp"
#include "filing_engine/monthly/covid_sospensione.hpp"
#include "filing_engine/monthly/dati_retributivi.hpp"
#include "filing_engine/monthly/parametri_mensilizzazione.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace fs = std::filesystem;
using core::Dec;

// The replay opens this fixed name, whatever `nome` was given when an archive was created.
constexpr const char* NOME_ARCHIVIO = "telrvtmp";
constexpr int LD = 7;
constexpr int LUNGHEZZA_MTELE = 2048;
constexpr int LUNGHEZZA_SUPPLEMENTARI = 2048;

// Entry record: the worker key, the employee code and the three key integers of the parameters
// at the time of posting, the entry's own code and the amounts of each section.
constexpr int EN_MESE = 2;
constexpr int EN_ANNO = 4;
constexpr int EN_POSIZIONE = 6;
constexpr int EN_LAVORATORE = 16;
constexpr int EN_PROGRESSIVO = 32;
constexpr int EN_CODICE_VOCE = 454;
constexpr int EN_DIPENDENTE = 458;
constexpr int EN_LAVORO_1 = 460;
constexpr int EN_LAVORO_2 = 462;
constexpr int EN_LAVORO_3 = 464;
constexpr int EN_CODICE_124 = 183;
constexpr int EN_IMPORTO_124 = 187;
constexpr int EN_CODICE_140 = 323;
constexpr int EN_IMPORTO_140 = 330;
constexpr int EN_STORNO_140 = 337;
// Record kinds of the two sections in the archive.
constexpr char TIPO_124 = 'O';
constexpr char TIPO_140 = 'V';

// Supplementary data: the worker's incentive code.
constexpr int SU_CODICE_INCENTIVO = 1370;
// Code record: 'X' when the code is also declared under the position's Covid code.
constexpr int CDM_COVID = 190;
constexpr int FLAG_SOSPENSIONE_DICHIARAZIONE = 471;
// tele_r flags of the replayed sections.
constexpr int TR_FLAG_124[] = {1048, 1198};
// Both flag arrays need the same length: riportaSezione picks one with a conditional expression
// inside a range-for, which compiles only while the two array types match.
constexpr int TR_FLAG_140[] = {1052, 1202};

std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

// The "-wal" and "-shm" files beside the target belong to its former content and must go before
// the copy, or they could be applied to the new file. Errors go into `e` instead of being thrown,
// so their absence does no harm.
void copia(const std::string& da, const std::string& a) {
    std::error_code e;
    fs::remove(a + "-wal", e);
    fs::remove(a + "-shm", e);
    fs::copy_file(da, a, fs::copy_options::overwrite_existing, e);
}

// The parameters' employee code and key integers, saved before the replay and restored after.
struct ChiaviParametri {
    explicit ChiaviParametri(char* p) : parametri(p) {
        for (int k = 0; k < 4; ++k)
            std::memcpy(salvate[k], p + OFFSET[k], 2);
    }
    // Restoring in the destructor covers each way out of the replay, including an exception thrown
    // by a posting.
    ~ChiaviParametri() {
        for (int k = 0; k < 4; ++k)
            std::memcpy(parametri + OFFSET[k], salvate[k], 2);
    }
    // A copy would write the saved keys back a second time, at the end of its own life.
    ChiaviParametri(const ChiaviParametri&) = delete;
    ChiaviParametri& operator=(const ChiaviParametri&) = delete;
    static constexpr int OFFSET[4] = {PAR_DIPENDENTE, PAR_LAVORO_1, PAR_LAVORO_2, PAR_LAVORO_3};
    // Not owned: the caller's parameters must outlive this object.
    char* parametri;
    char salvate[4][2];
};

// `codice` needs four readable bytes and no terminator, since it can point straight into an entry.
// The initialisation comes first, so that the code and the amount are set on a prepared item.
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
    const char* codice = entrata + EN_CODICE_124;
    // An answer of 1 leaves the entry out, and returning false keeps the tele_r flags of the
    // section from being set.
    if (fnTotaleVociTeleRVPerCodice(parametri, mtele + EN_LAVORATORE, -1, supplementari, codice) ==
        1)
        return false;
    auto v = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(v.get(), parametri, mtele);
    std::memcpy(v->Codice, codice, 4);
    // This item serves only to look up the code record, which is examined only once the lookup has
    // succeeded. The employee code and the third key integer come from the parameters, so
    // riportaSezione must have loaded the entry's keys before this call.
    if (fnLeggiTabellaCodiceDM10(v.get(), v->RecordCodice) == 1 &&
        v->RecordCodice[CDM_COVID] == 'X' &&
        fnTestSospensioneCovidDipendente(FLAG_SOSPENSIONE_DICHIARAZIONE, annoParametri(parametri),
                                         meseParametri(parametri),
                                         core::caricaInt16(parametri + PAR_DIPENDENTE),
                                         aziendaParametri(parametri), mtele + EN_POSIZIONE) == 1)
        fnPostaVoceCodicePosizione(parametri, mtele, nullptr, entrata + EN_IMPORTO_124,
                                   core::caricaInt16(parametri + PAR_LAVORO_3), '-');
    // The entry's own code is posted in either case; the position's code above comes in addition
    // to it.
    postaImporto(parametri, mtele, codice, Dec::carica(entrata + EN_IMPORTO_124, LD));
    return true;
}

// One entry of section 10140: the amount at 330 under the code at 323, the one at 337 with its
// sign inverted. True when the code was taken.
bool riportaVoce140(const char* parametri, const char* mtele, const char* entrata,
                    const char* supplementari) {
    const char* codice = entrata + EN_CODICE_140;
    if (fnTotaleVociTeleRVPerCodice(parametri, mtele + EN_LAVORATORE, -1, supplementari, codice) ==
        1)
        return false;
    const Dec importo = Dec::carica(entrata + EN_IMPORTO_140, LD);
    const Dec storno = Dec::carica(entrata + EN_STORNO_140, LD);
    // With 120 at 330 and 20 at 337, two items go out under the same code, 120 and -20. Zero
    // amounts are not posted, yet the result is true even when both are zero, so the flags are set
    // all the same.
    if (!importo.zero()) postaImporto(parametri, mtele, codice, importo);
    if (!storno.zero()) postaImporto(parametri, mtele, codice, -storno);
    return true;
}

// Replays the entries of one kind. A missing archive ends it quietly, and an entry whose
// declaration or tele_r record cannot be read is skipped without stopping the others.
void riportaSezione(char* parametri, char tipo) {
    const int azienda = aziendaParametri(parametri);
    std::vector<std::string> entrate;
    {
        isam::ArchivioAperto archivio(percorsoHome(NOME_ARCHIVIO), 'r', 'm');
        if (!archivio) return;
        std::string r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
        // The furthest field read from an entry starts at 464 and takes two bytes; a record of 466
        // bytes or fewer is refused before any offset is used.
        if (r.size() <= EN_LAVORO_3 + 2) return;
        // Only the kind is set and the rest of the key stays zero, so the read starts from the
        // first entry of that kind.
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
        // The fields lie next to each other without terminators, so they are copied into strings
        // before being passed as C strings.
        const std::string posizione(entrata + EN_POSIZIONE, 10);
        const std::string lavoratore(entrata + EN_LAVORATORE, 16);
        if (fnCercaRecordMtele(azienda, "DC", core::caricaInt16(entrata + EN_ANNO),
                               core::caricaInt16(entrata + EN_MESE), posizione.c_str(),
                               lavoratore.c_str(), core::caricaInt16(entrata + EN_PROGRESSIVO),
                               mtele.data()) != 1)
            continue;
        // The posting routines take the employee and the key integers from the parameters, so each
        // entry loads its own before it is posted. Nothing is put back between entries; the next
        // one overwrites them.
        for (auto [da, a] : {std::pair{EN_DIPENDENTE, PAR_DIPENDENTE},
                             {EN_LAVORO_1, PAR_LAVORO_1},
                             {EN_LAVORO_2, PAR_LAVORO_2},
                             {EN_LAVORO_3, PAR_LAVORO_3}})
            std::memcpy(parametri + a, entrata + da, 2);
        // Stands in for the worker's supplementary record: all blanks except the code at 454 of
        // the entry, placed where the incentive code is kept.
        std::vector<char> supplementari(LUNGHEZZA_SUPPLEMENTARI, ' ');
        std::memcpy(supplementari.data() + SU_CODICE_INCENTIVO, entrata + EN_CODICE_VOCE, 4);
        std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
        if (fnAccessoRecordTeleR(azienda, mtele.data(), teleR.data(), mtele[1], ACCESSO_LEGGI) != 0)
            continue;
        const bool postata =
            tipo == TIPO_124
                ? riportaVoce124(parametri, mtele.data(), entrata, supplementari.data())
                : riportaVoce140(parametri, mtele.data(), entrata, supplementari.data());
        // Kind 'O' marks 1048 and 1198, kind 'V' marks 1052 and 1202.
        if (postata)
            for (int o : tipo == TIPO_124 ? TR_FLAG_124 : TR_FLAG_140)
                teleR[static_cast<std::size_t>(o)] = 'S';
        // The record is written back also when the entry was left out, in that case without new
        // flags.
        fnAccessoRecordTeleR(azienda, mtele.data(), teleR.data(), mtele[1], ACCESSO_SCRIVI);
    }
}

}  // namespace

// Any earlier archive of that name is deleted first, so the copy starts without old entries. The
// answer is 0 on every path, also when the name is null or empty or a path cannot be resolved and
// nothing is copied.
int fnCreaArchivioTempTeleRV(const char* nome) {
    if (nome == nullptr || *nome == '\0') return 0;
    sbCancellaArchivioTemp(nome);
    const std::string modello = env::WKalChangePathNameArch(std::string_view("/usr/lav/idx"));
    const std::string destinazione = env::percorsoReale(percorsoHome(nome));
    if (modello.empty() || destinazione.empty()) return 0;
    // Data and index are copied as a pair from the same model, since the two have to agree.
    copia(modello + "/tele_rv.dat", destinazione + ".dat");
    copia(modello + "/tele_rv.idx", destinazione + ".idx");
    return 0;
}

void sbRiportaVociTeleRVTemp(char* parametri) {
    if (parametri == nullptr) return;
    // The object must keep a name: an unnamed temporary would restore the keys at once, before the
    // two sections have run.
    const ChiaviParametri chiavi(parametri);
    riportaSezione(parametri, TIPO_124);
    riportaSezione(parametri, TIPO_140);
}

}  // namespace kal::filing
