#include "archive_objects/base/errore.hpp"

#include <exception>

namespace kal::archivi {

namespace {

struct TestoCodice {
    uint32_t codice;
    const char* testo;
};

// The texts of the library's own numbers, one table for every class.
constexpr TestoCodice TESTI[] = {
    {ERR_SINCRONIZZAZIONE, "Inizializzazione della sincronizzazione non riuscita"},
    {ERR_ARCHIVIO_SENZA_NOME, "Identificativo di archivio senza nome"},
    {ERR_ARCHIVIO, "Errore nell'accesso all'archivio"},
    {ERR_VISTA, "Tipo di vista non previsto"},
    {ERR_DESCRITTORE, "Il descrittore dei tracciati non si carica"},
    {ERR_DATI_NON_VALIDI, "Dati non validi"},
    {ERR_LAYOUT, "Tracciato non presente nel descrittore"},
};

}  // namespace

std::string testoErroreArchivi(uint32_t codice) {
    for (const auto& t : TESTI)
        if (t.codice == codice) return t.testo;
    return {};
}

ErroreArchivio::ErroreArchivio(uint32_t codice, std::string descrizione)
    : std::runtime_error(std::move(descrizione)), codice_(codice) {}

ErroreArchivio::ErroreArchivio(uint32_t codice)
    : std::runtime_error(testoErroreArchivi(codice)), codice_(codice) {}

void cError::AddIsamError(std::string_view membro, long numero, std::string_view descrizione,
                          std::string_view percorso, std::string_view operazione, uint32_t codice) {
    VoceErroreArchivi v;
    v.isam = true;
    v.membro = membro;
    v.numero = numero;
    v.descrizione = descrizione;
    v.percorso = percorso;
    v.operazione = operazione;
    v.codice = codice;
    voci_.push_back(std::move(v));
}

void cError::AddError(std::string_view membro, std::string_view testo) {
    VoceErroreArchivi v;
    v.membro = membro;
    v.testo = testo;
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const ErroreArchivio& a) {
            v.codice = a.codice();
            v.numero = static_cast<long>(a.codice());
            v.descrizione = a.what();
        } catch (const std::exception& a) {
            v.descrizione = a.what();
        } catch (...) {
        }
    }
    voci_.push_back(std::move(v));
}

void cError::Clear() {
    voci_.clear();
    trace_.clear();
}

}  // namespace kal::archivi
