#include "archive_objects/servizi/causali_magazzino.hpp"

#include <string>

#include "platform/descriptors/uniarc01/causali_magazzino.hpp"
#include "platform/isam/errori.hpp"

namespace kal::archivi {

namespace bc = pds::uniarc01::bascau01;

LettoreCausaliMagazzino::LettoreCausaliMagazzino() : record_(bc::tracciato) {}

LettoreCausaliMagazzino::~LettoreCausaliMagazzino() = default;

void LettoreCausaliMagazzino::segnala(const char* membro, const char* operazione, int numero) {
    if (!errore_) return;
    errore_->AddIsamError(std::string("BasCau01.") + membro, numero, isam::testoErrore(numero),
                          bc::PERCORSO, operazione, ERR_ARCHIVIO);
}

int LettoreCausaliMagazzino::Apri() {
    if (!archivio_.OpenTable(bc::PERCORSO, 1, 1)) {
        segnala("Apri()", "<OpenTable>", archivio_.ErroreIsam());
        return -1;
    }
    record_.ImpostaNumeroArchivio(archivio_.NumeroArchivio());
    return archivio_.NumeroArchivio();
}

int LettoreCausaliMagazzino::Leggi(int32_t codice) {
    descrizione_.clear();
    if (!Aperto()) return -1;
    const int chiave = archivio_.IndexKey();
    archivio_.ImpostaIndexKey(0);
    record_.Svuota();
    record_.Campo(bc::CATIPOREC.nome)->ImpostaValore("M");
    record_.Campo(bc::CACDMVMG.nome)->ImpostaIntero(codice);
    const int esito = record_.Reposition(false);
    if (esito == 0)
        descrizione_ = record_.Campo(bc::CADESCAUS.nome)->Valore();
    else if (esito < 0)
        segnala("Leggi()", "<Reposition>", record_.ErroreIsam());
    if (chiave >= 0) archivio_.ImpostaIndexKey(chiave);
    return esito;
}

void LettoreCausaliMagazzino::Chiudi() {
    archivio_.Chiudi();
    record_.ImpostaNumeroArchivio(-1);
}

}  // namespace kal::archivi
