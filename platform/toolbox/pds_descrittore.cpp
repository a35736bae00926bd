/*
 * Copies a set's texts but only points to its layout 0, and that pointer doubles as the open flag;
 * opening and synchronising share one loader, which closes the set on failure.
 */
#include "platform/toolbox/pds_descrittore.hpp"

namespace kal::toolbox {

bool PdsDescrittore::carica(const DefinizioneDescrittore* definizione) {
    if (definizione == nullptr || definizione->layout0 == nullptr) {
        Chiudi();
        return false;
    }
    nome_ = std::string(definizione->nome);
    titolo_ = std::string(definizione->titolo);
    nomeHelp_ = std::string(definizione->nomeHelp);
    layout0_ = definizione->layout0;
    return true;
}

bool PdsDescrittore::ApriDescrittore(std::string_view nome) {
    Chiudi();
    return carica(fonteDescrittori().trova(nome));
}

std::unique_ptr<AISRecord> PdsDescrittore::RecordVuoto(int numeroLayout) const {
    if (layout0_ == nullptr) return nullptr;
    // Only layout 0 depends on the open set: 4 gives the catalogue's layout 4 whichever set is
    // open.
    const pds::Tracciato* t = numeroLayout == 0 ? layout0_ : pds::trovaLayout(numeroLayout);
    if (numeroLayout < 0 || t == nullptr) return nullptr;
    return std::make_unique<AISRecord>(*t);
}

bool PdsDescrittore::Sincronizza() {
    if (layout0_ == nullptr) return false;
    // A failed look-up also clears the stored name, so later calls return false until
    // ApriDescrittore succeeds.
    return carica(fonteDescrittori().trova(nome_));
}

void PdsDescrittore::Chiudi() {
    nome_.clear();
    titolo_.clear();
    nomeHelp_.clear();
    layout0_ = nullptr;
}

}  // namespace kal::toolbox
