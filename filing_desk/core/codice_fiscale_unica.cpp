#include "filing_desk/core/codice_fiscale_unica.hpp"

#include <fmt/format.h>

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

namespace {

namespace un = pds::unica;

constexpr std::size_t LUNGHEZZA_CODICE_FISCALE = 16;

void avviso(const std::string& testo) {
    base::Messaggio messaggio;
    messaggio.genere = base::GenereMessaggio::Errore;
    messaggio.testo = testo;
    messaggio.titolo = "Attenzione!!";
    base::servizioMessaggi().mostra(messaggio);
}

// The code at its place in the record; the bytes the record lacks stay blank.
std::string codiceDalRecord(const std::string& record) {
    std::string completo = record;
    if (completo.size() < static_cast<std::size_t>(un::tracciato.lunghezza))
        completo.resize(static_cast<std::size_t>(un::tracciato.lunghezza), ' ');
    const pds::Campo& campo =
        pds::lettera(completo, un::AUFLAGCFALT) == 'X' ? un::AUCODFIALT : un::AUCODFI;
    return std::string(pds::testo(completo, campo));
}

}  // namespace

void sbCodiceFiscaleDaUnica(std::string& buffer, std::string& codiceFiscale, int32_t modo) {
    codiceFiscale.assign(LUNGHEZZA_CODICE_FISCALE, ' ');
    if (modo == CF_UNICA_DAL_RECORD) {
        codiceFiscale = codiceDalRecord(buffer);
        return;
    }
    if (modo != CF_UNICA_LEGGI) return;
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable("/usr/base/unica", 1, 1)) {
        avviso(fmt::format("Errore <{}> in apertura archivio <unica>.", archivio.ErroreIsam()));
        return;
    }
    toolbox::AISRecord record(static_cast<int>(buffer.size()));
    record.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    record.ImpostaBuffer(buffer);
    if (record.Refresh() != 0) {
        avviso(fmt::format("Errore <{}> in lettura archivio <unica>.", record.ErroreIsam()));
        return;
    }
    buffer = record.Buffer();
    codiceFiscale = codiceDalRecord(buffer);
}

}  // namespace kal::desk
