#include "filing_engine/archives/lavoratori_non_denunciati.hpp"

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/cancellazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_nd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace nd = pds::tele_nd;

constexpr const char* ARCHIVIO = "tele_nd";

// The worker's record as the payslip left out gives it.
struct LavoratoreNonDenunciato {
    const char* tipo;
    std::string_view codiceFiscale, cognome, nome;
    int numero;
    char genereBusta;
    int numeroBusta;
};

// Builds the archive from its layout when the company's folder does not have it yet (a folder
// made before the archive existed), or again when its first build was cut short. False when it
// is missing and cannot be built.
bool creaSeAssente(const std::string& percorso) {
    {
        const isam::ArchivioAperto a(percorso, 'r', 'm');
        if (a) return true;
    }
    const auto chiavi = pds::descrizioniChiavi(nd::tracciato);
    return isam::costruisciSeManca(percorso.c_str(), nd::tracciato.lunghezza, chiavi.data(),
                                   static_cast<int>(chiavi.size())) >= 0;
}

void registra(const char* parametri, const LavoratoreNonDenunciato& l, std::string_view mancante) {
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), ARCHIVIO);
    const bool creato = creaSeAssente(percorso);
    isam::ArchivioAperto a(percorso, 'u', 'a');
    if (!creato || !a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    pds::recordVuoto(nd::tracciato, r.data(), static_cast<int>(r.size()));
    pds::setTesto(r.data(), nd::ND_TIPO, l.tipo);
    pds::setIntero(r.data(), nd::ND_ANNO, annoParametri(parametri));
    pds::setIntero(r.data(), nd::ND_MESE, meseParametri(parametri));
    if (filtroPosizioneImpostato(parametri))
        pds::setTesto(r.data(), nd::ND_POSIZIONE, filtroPosizione(parametri));
    pds::setTesto(r.data(), nd::ND_LAVORATORE, l.codiceFiscale);
    pds::setTesto(r.data(), nd::ND_GENERE_BUSTA, std::string_view(&l.genereBusta, 1));
    pds::setIntero(r.data(), nd::ND_NUMERO_BUSTA, l.numeroBusta);
    pds::setIntero(r.data(), nd::ND_NUMERO_LAVORATORE, l.numero);
    pds::setTesto(r.data(), nd::ND_COGNOME, l.cognome);
    pds::setTesto(r.data(), nd::ND_NOME, l.nome);
    pds::setTesto(r.data(), nd::ND_MANCANTE, mancante);
    // A payslip met twice in the run (a second read of the worker) keeps one record.
    fnScriviRecord(a.handle(), r.data(), ARCHIVIO, true);
}

}  // namespace

void sbRegistraDipendenteNonDenunciato(const char* parametri, const char* dipendente,
                                       const char* busta, std::string_view mancante) {
    namespace dp = pds::dip;
    namespace bu = pds::buste;
    registra(parametri,
             {"DC", pds::testo(dipendente, dp::DIP_CODICE_LAVORATORE),
              pds::testo(dipendente, dp::DIP_COGNOME), pds::testo(dipendente, dp::DIP_NOME),
              pds::intero(dipendente, dp::DIP_NUMERO), *pds::posto(busta, bu::BU_GENERE),
              pds::intero(busta, bu::BU_NUMERO)},
             mancante);
}

void sbRegistraCollaboratoreNonDenunciato(const char* parametri, const char* collaboratore,
                                          const char* busta, std::string_view mancante) {
    namespace sd = pds::sub_dip;
    namespace sb = pds::sub_buste;
    registra(parametri,
             {"CC", pds::testo(collaboratore, sd::SD_CODICE_FISCALE),
              pds::testo(collaboratore, sd::SD_COGNOME), pds::testo(collaboratore, sd::SD_NOME),
              pds::intero(collaboratore, sd::SD_CODICE), *pds::posto(busta, sb::SB_GENERE),
              pds::intero(busta, sb::SB_NUMERO)},
             mancante);
}

int fnCancellaNonDenunciatiMese(const char* parametri, int sezione, uint32_t finestraProgresso) {
    const char* lettere = sezione == 1 ? "D" : sezione == 2 ? "C" : nullptr;
    if (lettere == nullptr) return 0;
    {
        const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), ARCHIVIO);
        isam::ArchivioAperto a(percorso, 'r', 'm');
        if (!a && a.errore() == isam::ENOENT_ARCHIVIO) return 0;
    }
    return fnCancellaPeriodoArchivio(parametri, ARCHIVIO, 1, lettere, nullptr, finestraProgresso);
}

}  // namespace kal::filing
