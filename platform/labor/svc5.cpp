#include "platform/labor/svc5.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/file.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/inail_posizioni.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::labor::svc5 {

int fnLeggiTipoContribuzioneW32(const char* busta, int modo, char* tipo, int ditta, int, int) {
    if (tipo == nullptr) return -1;
    const pds::Campo& campo = pds::abuste::AB_TIPO_CONTRIBUZIONE;
    std::memset(tipo, ' ', campo.lunghezza);
    if (busta == nullptr) return -1;
    // Filled by the read: blank but for its key when there is no record.
    std::array<char, pds::abuste::tracciato.lunghezza> dati;
    const int esito = modo == 2 ? files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(
                                      busta, dati.data(), files::MODO_LEGGI, ditta, 0)
                                : files::fnLAVAccessoDatiNuovoConguaglioW32(busta, dati.data(),
                                                                            files::MODO_LEGGI, 0);
    if (esito != 0) return -1;
    std::memcpy(tipo, pds::posto(dati.data(), campo), campo.lunghezza);
    return 1;
}

int fnLicenziamentoRapportoCorrenteW32(const char* anagrafica, const char* busta) {
    if (anagrafica == nullptr || busta == nullptr) return 0;
    if (pds::data(busta, pds::buste::BU_DATA_CESSAZIONE) <= 0) return 0;
    const int32_t assunzione = pds::data(anagrafica, pds::dip::DIP_DATA_ASSUNZIONE);
    return assunzione == 0 || pds::data(busta, pds::buste::BU_DATA_ASSUNZIONE) == assunzione ? 1
                                                                                             : 0;
}

char fnGetMaturazioneFerieW32(const char* anagrafica, char modoContratto) {
    char modo =
        anagrafica != nullptr ? pds::lettera(anagrafica, pds::dip::DIP_MATURAZIONE_FERIE) : ' ';
    if (modo == ' ' || modo == '\0') modo = modoContratto;
    return modo == 'M' ? 'M' : 'A';
}

long fnRelease_ToLongW32(int principale, int secondaria, int revisione) {
    return std::max(principale, 0) * 1000L + std::max(secondaria, 0) * 10L + std::max(revisione, 0);
}

long PAG_fnReleaseBusta_ToLongW32(const char* busta) {
    if (busta == nullptr) return 0;
    const pds::Campo& rilascio = pds::buste::BU_RILASCIO;
    return fnRelease_ToLongW32(pds::intero(busta, rilascio, 0), pds::intero(busta, rilascio, 1),
                               pds::intero(busta, rilascio, 2));
}

int fnRimappaCodiceEnteW32(const char* codice, char* rimappato) {
    constexpr int LUNGHEZZA = pds::tabae::TB_CODICE_ENTE_MAPPATO.lunghezza;
    if (codice == nullptr || rimappato == nullptr) return -1;
    char letto[LUNGHEZZA];
    std::memcpy(letto, codice, LUNGHEZZA);
    const std::string_view testo(letto, LUNGHEZZA);
    const auto inizio = testo.find_first_not_of(' ');
    const auto fine = testo.find_last_not_of(' ');
    bool numerico = inizio != std::string_view::npos;
    if (numerico)
        for (auto k = inizio; k <= fine; ++k)
            numerico = numerico && letto[k] >= '0' && letto[k] <= '9';
    if (!numerico) {
        std::memmove(rimappato, letto, LUNGHEZZA);
        return 0;
    }
    const auto cifre = static_cast<int>(fine - inizio + 1);
    std::memset(rimappato, '0', LUNGHEZZA);
    std::memcpy(rimappato + (LUNGHEZZA - cifre), letto + inizio, static_cast<std::size_t>(cifre));
    return 0;
}

int fnDeterminaTipoContribuzioneW32(const char* /*anagrafica*/, const char* /*supplementari*/,
                                    char* tipo, const char* busta) {
    if (tipo == nullptr || busta == nullptr) return -1;
    const std::string_view attuale(tipo, pds::abuste::AB_TIPO_CONTRIBUZIONE.lunghezza);
    const int anno = pds::intero(busta, pds::buste::BU_ANNO);
    if (attuale == "L1" && anno >= 2015) {
        std::memset(tipo, ' ', attuale.size());
        return 1;
    }
    if (attuale == "  " && pds::lettera(busta, pds::buste::BU_MEZZO_SGRAVIO) == 'S') {
        std::memcpy(tipo, "55", attuale.size());
        return 1;
    }
    return 0;
}

int fnLeggiElemento_InailVT_AssociatoA_InailP_W32(int ditta, const char* inailp, char* elemento) {
    namespace ip = pds::inailp;
    namespace it = pds::inailvt;
    if (elemento == nullptr) return 1;
    std::memset(elemento, 0, static_cast<std::size_t>(it::tracciato.lunghezza));
    if (inailp == nullptr) return 1;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/inailvt", ditta);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio || archivio.lunghezzaRecord() != it::tracciato.lunghezza) return 1;
    std::vector<char> record(static_cast<std::size_t>(it::tracciato.lunghezza), '\0');
    char* r = record.data();
    pds::setIntero(r, it::IT_ANNO, pds::intero(inailp, ip::IP_ANNO));
    std::memcpy(pds::posto(r, it::IT_POSIZIONE), pds::posto(inailp, ip::IP_POSIZIONE),
                it::IT_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(r, it::IT_CONTROLLO), pds::posto(inailp, ip::IP_CONTROLLO),
                it::IT_CONTROLLO.lunghezza);
    pds::setIntero(r, it::IT_CODICE, pds::intero(inailp, ip::IP_CODICE));
    std::memcpy(pds::posto(r, it::IT_VOCE), pds::posto(inailp, ip::IP_VOCE), it::IT_VOCE.lunghezza);
    pds::setLettera(r, it::IT_TIPO, pds::lettera(inailp, ip::IP_TIPO));
    pds::setIntero(r, it::IT_NUMERO, pds::intero(inailp, ip::IP_NUMERO));
    if (archivio.leggiEsatto(record) != 0) return 1;
    std::memcpy(elemento, r, record.size());
    return 0;
}

int fnLicenziamentoRapportoCorrentePresenzeW32(const char* anagrafica, const char* giorno) {
    if (anagrafica == nullptr || giorno == nullptr) return 0;
    namespace pr = pds::pres;
    // The sheet's end-of-employment mark shares its byte with the reference-day mark.
    if (pds::lettera(giorno, pr::PR_GIORNO_RIFERIMENTO) != 'S') return 0;
    const int32_t data =
        core::numeroGiorno(pds::intero(giorno, pr::PR_ANNO), pds::intero(giorno, pr::PR_MESE),
                           pds::intero(giorno, pr::PR_GIORNO));
    const int32_t assunzione = pds::data(anagrafica, pds::dip::DIP_DATA_ASSUNZIONE);
    return data > 0 && (assunzione == 0 || data >= assunzione) ? 1 : 0;
}

int fnInizializzaArchivioW32(const char* nome, const char* modelli, const char* cartella, int) {
    if (nome == nullptr || modelli == nullptr || cartella == nullptr || *nome == '\0') return -1;
    const std::string dati = std::string(cartella) + "/" + nome + ".dat";
    if (base::Exists(dati.c_str()) == 1) return 0;
    const std::string modello = std::string(modelli) + "/" + nome + ".*";
    if (base::MCopy(modello.c_str(), cartella) > 0 && base::Exists(dati.c_str()) == 1) return 0;
    base::errdisp(0, ("Impossibile creare l'archivio " + std::string(cartella) + "/" + nome +
                      " dal modello " + modello)
                         .c_str());
    return -1;
}

}  // namespace kal::labor::svc5
