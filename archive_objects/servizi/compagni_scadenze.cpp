#include "archive_objects/servizi/compagni_scadenze.hpp"

#include <fmt/format.h>

#include "platform/descriptors/uniarc01/compagni_scadenze.hpp"
#include "platform/isam/errori.hpp"

namespace kal::archivi {

namespace pdc = pds::uniarc01::conti_piano_conti;
namespace tff = pds::uniarc01::flussi_finanziari;
namespace pcl = pds::uniarc01::clienti_parcellazione;

ArchivioDellAzienda::ArchivioDellAzienda(const pds::Tracciato& tracciato, std::string_view cartella,
                                         std::string_view nome, std::string oggetto)
    : cartella_(cartella), nome_(nome), oggetto_(std::move(oggetto)), record_(tracciato) {}

ArchivioDellAzienda::~ArchivioDellAzienda() = default;

void ArchivioDellAzienda::ImpostaAzienda(int32_t codice) {
    if (codice != azienda_) Chiudi();
    azienda_ = codice;
}

std::string ArchivioDellAzienda::Percorso() const {
    return fmt::format("{}/{:05d}/{}", cartella_, azienda_, nome_);
}

int ArchivioDellAzienda::Leggi(const char* membro,
                               const std::function<void(toolbox::AISRecord&)>& chiave) {
    const auto segnala = [&](const char* operazione, int numero) {
        if (errore_)
            errore_->AddIsamError(oggetto_ + "." + membro, numero, isam::testoErrore(numero),
                                  Percorso(), operazione, ERR_ARCHIVIO);
    };
    const bool apertoQui = archivio_.NumeroArchivio() < 0;
    if (apertoQui) {
        if (!archivio_.OpenTable(Percorso(), 1, 1, 0)) {
            segnala("<OpenTable>", archivio_.ErroreIsam());
            return -1;
        }
        record_.ImpostaNumeroArchivio(archivio_.NumeroArchivio());
    }
    record_.Svuota();
    chiave(record_);
    int esito = record_.Reposition();
    if (esito < 0) {
        segnala("<Reposition>", record_.ErroreIsam());
        esito = -1;
    } else if (esito != 0) {
        record_.Svuota();
        esito = 1;
    }
    if (apertoQui && !ottimizza_) Chiudi();
    return esito;
}

void ArchivioDellAzienda::Chiudi() {
    archivio_.Chiudi();
    record_.ImpostaNumeroArchivio(-1);
}

std::string ArchivioDellAzienda::Testo(std::string_view campo) const {
    return record_.Campo(campo)->Valore();
}

ContiPianoDeiContiAzienda::ContiPianoDeiContiAzienda()
    : a_(pdc::tracciato, pdc::CARTELLA, pdc::NOME, "cCntBusCNTPDC") {}

std::string ContiPianoDeiContiAzienda::GetKey(int32_t gruppo, int32_t conto, int32_t sottoconto) {
    return fmt::format("K|{}|{}|{}", gruppo, conto, sottoconto);
}

int ContiPianoDeiContiAzienda::ReadConto(int32_t gruppo, int32_t conto, int32_t sottoconto) {
    return a_.Leggi("ReadConto()", [&](toolbox::AISRecord& r) {
        r.Campo(pdc::PDCGRUPPO.nome)->ImpostaIntero(gruppo);
        r.Campo(pdc::PDCCONTO.nome)->ImpostaIntero(conto);
        r.Campo(pdc::PDCSOTTOCONTO.nome)->ImpostaIntero(sottoconto);
    });
}

std::string ContiPianoDeiContiAzienda::FldDescrizione() {
    return a_.Testo(pdc::PDCDESCR.nome);
}

FlussiFinanziariAzienda::FlussiFinanziariAzienda()
    : a_(tff::tracciato, tff::CARTELLA, tff::NOME, "cUniBusCFTFF") {}

int FlussiFinanziariAzienda::ReadFlussoFinanziario(int32_t tipoConto, int32_t codice,
                                                   int32_t codiceAppalto) {
    return a_.Leggi("ReadFlussoFinanziario()", [&](toolbox::AISRecord& r) {
        r.Campo(tff::TFFTIPOCONTO.nome)->ImpostaIntero(tipoConto);
        r.Campo(tff::TFFCODICE.nome)->ImpostaIntero(codice);
        r.Campo(tff::TFFAPPALTO.nome)->ImpostaIntero(codiceAppalto);
    });
}

std::string FlussiFinanziariAzienda::FldDescrizione() {
    return a_.Testo(tff::TFFDESCR.nome);
}

std::string FlussiFinanziariAzienda::FldCodiceIdentificativoGara() {
    return a_.Testo(tff::TFFCIG.nome);
}

std::string FlussiFinanziariAzienda::FldCodiceUnicoProgetto() {
    return a_.Testo(tff::TFFCUP.nome);
}

ClientiParcellazioneStudio::ClientiParcellazioneStudio()
    : a_(pcl::tracciato, pcl::CARTELLA, pcl::NOME, "cParBusCLIENTI") {}

int ClientiParcellazioneStudio::ReadCliente(int32_t codice) {
    return a_.Leggi("ReadCliente()", [&](toolbox::AISRecord& r) {
        r.Campo(pcl::PCLCODICE.nome)->ImpostaIntero(codice);
    });
}

std::string ClientiParcellazioneStudio::FldRagioneSociale() {
    return a_.Testo(pcl::PCLRAGSOC.nome);
}
std::string ClientiParcellazioneStudio::FldNome() {
    return a_.Testo(pcl::PCLNOME.nome);
}
std::string ClientiParcellazioneStudio::FldResidenzaCAP() {
    return a_.Testo(pcl::PCLCAP.nome);
}
std::string ClientiParcellazioneStudio::FldResidenzaIndirizzo() {
    return a_.Testo(pcl::PCLINDIRIZZO.nome);
}
std::string ClientiParcellazioneStudio::FldResidenzaComune() {
    return a_.Testo(pcl::PCLCOMUNE.nome);
}
std::string ClientiParcellazioneStudio::FldResidenzaProvincia() {
    return a_.Testo(pcl::PCLPROVINCIA.nome);
}
std::string ClientiParcellazioneStudio::FldCodiceRaggruppamento() {
    return a_.Testo(pcl::PCLRAGGRUPPAMENTO.nome);
}
std::string ClientiParcellazioneStudio::FldPartitaIva() {
    return a_.Testo(pcl::PCLPARTIVA.nome);
}
std::string ClientiParcellazioneStudio::FldCodiceFiscale() {
    return a_.Testo(pcl::PCLCODFIS.nome);
}

}  // namespace kal::archivi
