#include "filing_engine/declarants/stampa_quadratura_enpals.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/avanzamento_stampa.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/nome_mese.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "filing_engine/declarants/dettagli_enpals_record.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"

namespace kal::filing {

namespace {

namespace fs = std::filesystem;
namespace at = pds::atele;
namespace lv = pds::lavdip;
namespace ld = pds::lavditte;
namespace par = pds::parametri;
namespace sp = pds::stampa_parametri;
namespace os = pds::opzioni_stampa;
using namespace enpals;

constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr int LUNGHEZZA_ATELE = at::tracciato.lunghezza;
constexpr const char* MODELLI = "/usr/lav/idx";
constexpr const char* DETTAGLI = "exenpdet";
constexpr const char* FILE_QUADRATURA = "exenpst";
constexpr char CATEGORIA_ENPALS = 'E';

// The month's name in the heading.
constexpr int LUNGHEZZA_NOME_MESE = 9;

constexpr int SEZIONE_RIGA = 1;
constexpr int SEZIONE_FINE_POSIZIONE = 2;
constexpr int PARTE_FINE_POSIZIONE = 1;

char* area(char* stampa) {
    return pds::posto(stampa, sp::SP_AREA_TESTO);
}
char* opzioni(char* stampa) {
    return pds::posto(stampa, sp::SP_OPZIONI);
}

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

std::string percorsoQuadratura(char* stampa) {
    const char* campo = pds::posto(opzioni(stampa), os::OS_PERCORSO_QUADRATURA_ENPALS);
    return std::string(campo, strnlen(campo, os::OS_PERCORSO_QUADRATURA_ENPALS.lunghezza));
}

// The process's own work folder in the temporary folder, with a trailing separator (the file
// keeps a fixed name, so it never lies in the shared folder itself); empty when it cannot be had.
std::string cartellaTemporanea() {
    return labor::fnCartellaTemporaneaLavoro();
}

bool copiaFile(const std::string& da, const std::string& a) {
    std::error_code e;
    if (fs::copy_file(da, a, fs::copy_options::overwrite_existing, e) && !e) return true;
    mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", e.value(), a);
    return false;
}

// Makes the reconciliation file of the atele record's position afresh from the empty detail
// template, writes its path into the options and fills it. False when the position cannot be
// printed: no temporary folder, a path the options cannot hold, or a failed copy (a file left from
// another position must not be printed as this one's).
bool preparaFileQuadratura(char* stampa, const char* atele) {
    const std::string temporanea = cartellaTemporanea();
    if (temporanea.empty()) return false;
    const std::string destinazione = temporanea + FILE_QUADRATURA;
    if (destinazione.size() >=
        static_cast<std::size_t>(os::OS_PERCORSO_QUADRATURA_ENPALS.lunghezza))
        return false;
    const std::string modello =
        env::WKalChangePathNameArch(std::string_view(MODELLI)) + "/" + DETTAGLI;
    // The record manager lets go of the previous position's file before it is replaced.
    isam::rilasciaArchivio(destinazione.c_str());
    std::error_code e;
    fs::remove(destinazione + ".dat-wal", e);
    fs::remove(destinazione + ".dat-shm", e);
    if (!copiaFile(modello + ".dat", destinazione + ".dat") ||
        !copiaFile(modello + ".idx", destinazione + ".idx"))
        return false;
    char* campo = pds::posto(opzioni(stampa), os::OS_PERCORSO_QUADRATURA_ENPALS);
    std::memcpy(campo, destinazione.c_str(), destinazione.size() + 1);
    char totale[7];
    ExEnpals_fnFileQuadraturaScrivi(destinazione.c_str(),
                                    core::caricaInt16(pds::posto(atele, at::AT_DITTA)),
                                    core::caricaInt16(pds::posto(atele, at::AT_ANNO)),
                                    core::caricaInt16(pds::posto(atele, at::AT_MESE)),
                                    pds::posto(atele, at::AT_POSIZIONE), totale);
    return true;
}

}  // namespace

void sbLeggiNominativoLavoratore(int azienda, char* riga) {
    pds::setTesto(riga, ex::EXE_COGNOME, "");
    pds::setTesto(riga, ex::EXE_NOME, "");
    pds::setTesto(riga, ex::EXE_NOMINATIVO, "");
    isam::ArchivioAperto registro(percorsoArchivioLav(azienda, "lavdip"), 'r', 'm');
    if (!registro || registro.selezionaChiave(lv::CHIAVE_LAVORATORE) != 0) return;
    std::vector<char> r(static_cast<std::size_t>(registro.lunghezzaRecord()), '\0');
    char* d = r.data();
    *pds::posto(d, lv::LV_TIPO) = 'A';
    core::salvaInt16(pds::posto(d, lv::LV_ANNO), 0);
    std::memcpy(pds::posto(d, lv::LV_CODICE_LAVORATORE), pds::posto(riga, ex::EXE_LAVORATORE),
                LUNGHEZZA_CFDIP);
    core::salvaInt16(pds::posto(d, lv::LV_NUMERO), 0);
    // The key also orders by worker code: the first record of the tax code in year 0 answers.
    if (registro.leggiDaChiave(r) != 0 || *pds::posto(d, lv::LV_TIPO) != 'A' ||
        core::caricaInt16(pds::posto(d, lv::LV_ANNO)) != 0 ||
        std::memcmp(pds::posto(d, lv::LV_CODICE_LAVORATORE), pds::posto(riga, ex::EXE_LAVORATORE),
                    LUNGHEZZA_CFDIP) != 0)
        return;
    std::memcpy(pds::posto(riga, ex::EXE_COGNOME), pds::posto(d, lv::LV_COGNOME),
                ex::EXE_COGNOME.lunghezza);
    std::memcpy(pds::posto(riga, ex::EXE_NOME), pds::posto(d, lv::LV_NOME), ex::EXE_NOME.lunghezza);
    base::FieldCat(pds::posto(riga, ex::EXE_COGNOME), ex::EXE_COGNOME.lunghezza,
                   pds::posto(riga, ex::EXE_NOME), ex::EXE_NOME.lunghezza,
                   pds::posto(riga, ex::EXE_NOMINATIVO), ex::EXE_NOMINATIVO.lunghezza);
}

void sbStampaDettagliPosizione(char* stampa, const char* atele) {
    isam::ArchivioAperto file(percorsoQuadratura(stampa), 'r', 'm');
    if (!file || file.lunghezzaRecord() > LUNGHEZZA_DETTAGLIO) return;
    // The line handed over is the row, the names after it and zeros up to the record's length.
    std::vector<char> buffer(LUNGHEZZA_RECORD_RIGA_ENPALS, '\0');
    char* riga = buffer.data();
    const std::span<char> record(riga, static_cast<std::size_t>(file.lunghezzaRecord()));
    const int anno = core::caricaInt16(pds::posto(atele, at::AT_ANNO));
    const int mese = core::caricaInt16(pds::posto(atele, at::AT_MESE));
    const char* posizione = pds::posto(atele, at::AT_POSIZIONE);
    pds::setIntero(riga, ex::EXE_ANNO, static_cast<int16_t>(anno));
    pds::setIntero(riga, ex::EXE_MESE, static_cast<int16_t>(mese));
    std::memcpy(pds::posto(riga, ex::EXE_POSIZIONE), posizione, LUNGHEZZA_MATRINPS);
    std::memset(pds::posto(riga, ex::EXE_LAVORATORE), ' ', LUNGHEZZA_CFDIP);
    pds::setIntero(riga, ex::EXE_PROGRESSIVO, 0);
    pds::setIntero(riga, ex::EXE_PROGRESSIVO_2, 0);
    const int azienda = pds::intero(opzioni(stampa), par::PAR_AZIENDA);
    int righe = 0;
    for (int rc = file.leggiDaChiave(record); rc == 0; rc = file.leggiSuccessivo(record)) {
        if (pds::intero(riga, ex::EXE_ANNO) != anno || pds::intero(riga, ex::EXE_MESE) != mese ||
            std::memcmp(pds::posto(riga, ex::EXE_POSIZIONE), posizione, LUNGHEZZA_MATRINPS) != 0)
            break;
        if (righe == 0) fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
        sbLeggiNominativoLavoratore(azienda, riga);
        std::memcpy(area(stampa), riga, LUNGHEZZA_RECORD_RIGA_ENPALS);
        fnImpostaRecordStampa(stampa, TIPO_RECORD_RIGA_ENPALS, false, LUNGHEZZA_RECORD_RIGA_ENPALS);
        fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_RIGA);
        ++righe;
    }
    if (righe == 0) return;
    fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_FINE_POSIZIONE);
    fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_FINE_POSIZIONE);
    fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
}

int ExEnpals_fnStampaQuadraturaAzienda(char* stampa, const char* recordAzienda, int soloStampa) {
    fnImpostaRecordStampa(stampa, TIPO_RECORD_TESTATA_ENPALS, true);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);

    isam::ArchivioAperto archivio(ATELE, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), ATELE);
        return 0;
    }
    const char* o = opzioni(stampa);
    const int anno = pds::intero(o, par::PAR_ANNO);
    const int mese = pds::intero(o, par::PAR_MESE);
    const int azienda = pds::intero(o, par::PAR_AZIENDA);
    const char* filtro = pds::posto(o, par::PAR_FILTRO_POSIZIONE);
    const bool filtrato = !vuoto(filtro, LUNGHEZZA_MATRINPS);

    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), LUNGHEZZA_ATELE)), '\0');
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(archivio.lunghezzaRecord()));
    *pds::posto(r, at::AT_TIPO) = 'A';
    core::salvaInt16(pds::posto(r, at::AT_ANNO), static_cast<int16_t>(anno));
    core::salvaInt16(pds::posto(r, at::AT_MESE), static_cast<int16_t>(mese));
    core::salvaInt16(pds::posto(r, at::AT_DITTA), static_cast<int16_t>(azienda));
    std::memset(pds::posto(r, at::AT_POSIZIONE), ' ', LUNGHEZZA_MATRINPS);
    *pds::posto(r, at::AT_CATEGORIA) = ' ';
    char* a = area(stampa);
    int risultato = 0;
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        if (*pds::posto(r, at::AT_TIPO) != 'A' ||
            core::caricaInt16(pds::posto(r, at::AT_ANNO)) != anno ||
            core::caricaInt16(pds::posto(r, at::AT_MESE)) != mese ||
            core::caricaInt16(pds::posto(r, at::AT_DITTA)) != azienda)
            break;
        const char* posizione = pds::posto(r, at::AT_POSIZIONE);
        if (vuoto(posizione, LUNGHEZZA_MATRINPS)) continue;
        if (filtrato && std::memcmp(posizione, filtro, LUNGHEZZA_POSIZIONE_ENPALS) != 0) continue;
        // The company's other declarations of the month share atele: only its entertainment
        // positions have a reconciliation of this kind.
        if (*pds::posto(r, at::AT_CATEGORIA) != CATEGORIA_ENPALS ||
            *pds::posto(r, at::AT_EMENS) != 'S')
            continue;

        sbAvanzamentoStampa(stampa, nome, nullptr, azienda);
        std::memcpy(a, r, LUNGHEZZA_ATELE);
        const std::string_view nomeDelMese = nomeMese(pds::intero(r, at::AT_MESE));
        pds::setTesto(
            a, at::AT_STAMPA_MESE,
            nomeDelMese.substr(0, std::min<std::size_t>(nomeDelMese.size(), LUNGHEZZA_NOME_MESE)));
        std::memcpy(pds::posto(a, at::AT_STAMPA_NOME),
                    pds::posto(recordAzienda, ld::LD_RAGIONE_SOCIALE),
                    at::AT_STAMPA_NOME.lunghezza);
        std::memcpy(pds::posto(a, at::AT_STAMPA_NOME_2),
                    pds::posto(recordAzienda, ld::LD_RAGIONE_SOCIALE_2),
                    at::AT_STAMPA_NOME_2.lunghezza);
        // The heading of the reconciliation prints carries the job's print code here.
        std::memcpy(pds::posto(a, at::AT_STAMPA_CODICE), pds::posto(stampa, sp::SP_CODICE_LAVORO),
                    at::AT_STAMPA_CODICE.lunghezza);
        fnImpostaRecordStampa(stampa, TIPO_RECORD_TESTATA_ENPALS);

        if (soloStampa == 0 && !preparaFileQuadratura(stampa, r)) continue;
        sbStampaDettagliPosizione(stampa, r);
        risultato = 1;
    }
    return risultato;
}

}  // namespace kal::filing

extern "C" void ExEnpals_sbStampaQuadraturaW32(char* stampa, int32_t soloStampa) {
    using namespace kal::filing;
    fnCicloStampaAziende(
        stampa, RequisitiStampa{"lav", "lav", "lavditte"},
        [soloStampa](char* s, const AziendaInStampa& azienda) {
            return ExEnpals_fnStampaQuadraturaAzienda(s, azienda.record, soloStampa);
        },
        UsoRisultati::Somma);
}
