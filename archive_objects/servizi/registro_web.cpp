#include "archive_objects/servizi/registro_web.hpp"

#include <string>

#include "platform/descriptors/uniarc01/registro_web.hpp"
#include "platform/isam/errori.hpp"

namespace kal::archivi {

namespace pdsweb = pds::uniarc01::registro_web;

RegistroWebNominativi::RegistroWebNominativi() : record_(pdsweb::tracciato) {}

RegistroWebNominativi::~RegistroWebNominativi() = default;

void RegistroWebNominativi::segnala(const char* membro, const char* operazione, int numero) {
    if (!errore_) return;
    errore_->AddIsamError(std::string("cMagBusWEBLOG.") + membro, numero, isam::testoErrore(numero),
                          pdsweb::PERCORSO, operazione, ERR_ARCHIVIO);
}

int RegistroWebNominativi::OpenArchivio(int modoApertura, int tipoBlocco, int chiave) {
    if (!archivio_.OpenTable(pdsweb::PERCORSO, modoApertura, tipoBlocco, chiave)) {
        segnala("OpenArchivio()", "<OpenTable>", archivio_.ErroreIsam());
        return -1;
    }
    record_.ImpostaNumeroArchivio(archivio_.NumeroArchivio());
    return archivio_.NumeroArchivio();
}

void RegistroWebNominativi::SetKey0(const std::string& tipoRecord, int32_t codice, bool filtro) {
    if (filtro) return;
    record_.Svuota();
    record_.Campo(pdsweb::WLTIPOREC.nome)->ImpostaValore(tipoRecord);
    record_.Campo(pdsweb::WLAZIENDA.nome)->ImpostaIntero(azienda_);
    record_.Campo(pdsweb::WLCODICE.nome)->ImpostaIntero(codice);
}

int RegistroWebNominativi::Read() {
    // A closed log holds nothing one could read: that is a failure, not an absent code.
    if (Fd() < 0) {
        segnala("Read()", "<Reposition>", isam::EHANDLE);
        return -1;
    }
    const int esito = record_.Reposition();
    if (esito < 0) segnala("Read()", "<Reposition>", record_.ErroreIsam());
    return esito;
}

void RegistroWebNominativi::CloseArchivio() {
    archivio_.Chiudi();
    record_.ImpostaNumeroArchivio(-1);
}

}  // namespace kal::archivi
