/*
 * Adapts two kinds of view to the archive environment. Vista settles the archive path, the key and
 * a fixed-size buffer, then shows one of two named account lists and keeps the buffer when a
 * record is chosen. AfterRecordRead copies one field of a linked row into a view row, at a place
 * that depends on the linked row's size and first field.
 */
#include "archive_objects/base/viste_adattatori.hpp"

#include "archive_objects/base/convertitore.hpp"
#include "archive_objects/base/uni_env.hpp"
#include "archive_objects/base/vista.hpp"
#include "platform/base/messaggi.hpp"

namespace kal::archivi {

namespace {

// The current accounts' archive, which belongs to no company.
constexpr int ID_CONTI_CORRENTI = 37;
constexpr std::size_t LUNGHEZZA_BUFFER_VISTA = 8192;

}  // namespace

int32_t cUniVistaExt::Vista() {
    try {
        if (tipo_ != 1 && tipo_ != 2) {
            base::Messaggio m;
            m.genere = base::GenereMessaggio::Avviso;
            m.testo = "Lista richiesta non implementata.";
            base::servizioMessaggi().mostra(m);
            return 1;
        }
        std::string percorso = percorso_;
        if (percorso.empty()) {
            cUniEnv01 env;
            // Asked for only when the caller has set no path.
            percorso = env.GetPathArchivio(ID_CONTI_CORRENTI, false, codiceAzienda_);
        }
        std::string buffer = buffer_;
        buffer.resize(LUNGHEZZA_BUFFER_VISTA, ' ');
        // The two lists of the accounts, the second with the closed accounts' column.
        const int esito = mostraVista(tipo_ == 1 ? "UniTCCV2" : "UniTCCV3", buffer, percorso,
                                      chiave_ < 0 ? 0 : chiave_);
        // The view works on a copy, so buffer_ changes only on a choice and then has the copy's
        // padded size.
        if (esito == 0) buffer_ = buffer;
        return esito;
    } catch (...) {
        if (errore_) errore_->AddError(std::string(NOME_LIBRERIA) + ".cUniVistaExt.Vista()");
        return -1;
    }
}

void CVistaMultiRec::ImpostaNomeVistaVMR(const std::string& nome) {
    nomeVista_ = maiuscolo(nome);
}

int32_t CVistaMultiRec::AfterRecordRead(const std::string&, std::vector<std::string>& rigaVista,
                                        const std::vector<std::string>& collegata, bool trovata) {
    if (!trovata) return 0;
    // Grows the row when the place lies past its end: an empty row receiving place 5 becomes six
    // fields long, the first five empty.
    const auto metti = [&](std::size_t dove, const std::string& valore) {
        if (rigaVista.size() <= dove) rigaVista.resize(dove + 1);
        rigaVista[dove] = valore;
    };
    if (collegata.size() == 4) {
        metti(1, collegata[2]);
    } else if (collegata.size() == 3) {
        if (collegata[0] == "W") metti(3, collegata[2]);
        if (collegata[0] == "A") metti(5, collegata[2]);
    }
    return 0;
}

}  // namespace kal::archivi
