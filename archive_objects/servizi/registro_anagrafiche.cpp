#include "archive_objects/servizi/registro_anagrafiche.hpp"

#include <string>

#include "platform/descriptors/uniarc01/registro_anagrafiche.hpp"
#include "platform/isam/errori.hpp"

namespace kal::archivi {

namespace ua = pds::uniarc01::registro_anagrafiche;

RegistroAnagraficheArchivio::RegistroAnagraficheArchivio() : record_(ua::tracciato) {}

RegistroAnagraficheArchivio::~RegistroAnagraficheArchivio() = default;

void RegistroAnagraficheArchivio::segnala(const char* membro, const char* operazione, int numero) {
    if (!errore_) return;
    errore_->AddIsamError(std::string("cUniBusUniAna.") + membro, numero, isam::testoErrore(numero),
                          ua::PERCORSO, operazione, ERR_ARCHIVIO);
}

void RegistroAnagraficheArchivio::CloseArchivio() {
    archivio_.Chiudi();
    record_.ImpostaNumeroArchivio(-1);
}

std::string RegistroAnagraficheArchivio::TipoRecordAnagrafica() {
    return std::string(ua::TIPO_ANAGRAFICA);
}

std::string RegistroAnagraficheArchivio::GetItemKey(const std::string& tipoRecord, int32_t codice) {
    return "K|" + tipoRecord + "|" + std::to_string(codice);
}

int RegistroAnagraficheArchivio::ReadAnagrafica(int32_t codice) {
    if (archivio_.NumeroArchivio() < 0) {
        if (!archivio_.OpenTable(ua::PERCORSO, 1, 1, 0)) {
            segnala("ReadAnagrafica()", "<OpenTable>", archivio_.ErroreIsam());
            return -1;
        }
        record_.ImpostaNumeroArchivio(archivio_.NumeroArchivio());
    }
    record_.Svuota();
    record_.Campo(ua::UATIPOREC.nome)->ImpostaValore(ua::TIPO_ANAGRAFICA);
    record_.Campo(ua::UACODICE.nome)->ImpostaIntero(codice);
    int esito = record_.Reposition();
    if (esito < 0) {
        segnala("ReadAnagrafica()", "<Reposition>", record_.ErroreIsam());
        esito = -1;
    } else if (esito != 0) {
        record_.Svuota();
        esito = 1;
    }
    if (!ottimizza_) CloseArchivio();
    return esito;
}

std::string RegistroAnagraficheArchivio::FldRagioneSociale() {
    return record_.Campo(ua::UARAGSOC.nome)->Valore();
}

void RegistroAnagraficheArchivio::ImpostaFldRagioneSociale(const std::string& v) {
    record_.Campo(ua::UARAGSOC.nome)->ImpostaValore(v);
}

std::string RegistroAnagraficheArchivio::FldNome() {
    return record_.Campo(ua::UANOME.nome)->Valore();
}

std::string RegistroAnagraficheArchivio::FldCodiceFiscale() {
    return record_.Campo(ua::UACODFIS.nome)->Valore();
}

std::string RegistroAnagraficheArchivio::FldCodiceFiscaleStampe() {
    return record_.Campo(ua::UACODFISSTAMPE.nome)->Valore();
}

std::string RegistroAnagraficheArchivio::FldPartitaIva() {
    return record_.Campo(ua::UAPARTIVA.nome)->Valore();
}

}  // namespace kal::archivi
