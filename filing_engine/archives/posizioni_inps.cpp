#include "filing_engine/archives/posizioni_inps.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr const char* ARCHIVIO_POSIZIONI = "/usr/pag/base/inps";
constexpr const char* ARCHIVIO_POSIZIONI_LAV = "/usr/lav/base/lavinps";

// True when the text field holds anything but blanks and NULs.
bool pieno(const char* r, const pds::Campo& campo) {
    return std::ranges::any_of(pds::testo(r, campo), [](char c) { return c != ' ' && c != '\0'; });
}

// Walks the company's positions in key order ('A', company, number from 0); the visitor answers
// false to stop. The archive is closed on return. True when the walk went to its end (the
// company's last position, the archive's end, or the visitor's stop); false when the archive
// cannot be opened or a read fails.
template <class Visitatore>
bool scorriPosizioni(const char* archivio, int azienda, Visitatore&& visita) {
    isam::ArchivioAperto a(archivio, 'r', 'm');
    if (!a) return false;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    *pds::posto(r.data(), pds::inps::IN_TIPO) = 'A';
    pds::setIntero(r.data(), pds::inps::IN_DITTA, azienda);
    int rc = a.leggiDaChiave(r);
    for (; rc == 0; rc = a.leggiSuccessivo(r)) {
        if (*pds::posto(r.data(), pds::inps::IN_TIPO) != 'A' ||
            pds::intero(r.data(), pds::inps::IN_DITTA) != azienda)
            break;
        if (!visita(r.data())) break;
    }
    return rc == 0 || rc == isam::ENOREC || rc == isam::ENOCURR;
}

// The company's position numbered `numero`, through the payroll table reader (key 'A', company,
// number; amounts in the run's currency). 1 when read, else 0.
int leggiPosizioneNumero(int azienda, int numero, char* recordPosizione) {
    // A table that cannot be opened is no position, like a missing record.
    return std::max(0, labor::svc4::LeggiArchivioLire_Euro(numero, azienda, 'A', ARCHIVIO_POSIZIONI,
                                                           recordPosizione, 1));
}

// Option test of the payslip's pay-item record: the employee's option letter at 2022 and both
// option fields of the record's kind filled.
int verificaCampiOpzione(const char* dipendente, const char* causaliBusta, char opzione) {
    if (dipendente == nullptr || causaliBusta == nullptr) return 0;
    if (*pds::posto(dipendente, pds::dip::DIP_OPZIONE) != opzione) return 0;
    const char genere = *pds::posto(causaliBusta, pds::cbuste::CB_GENERE);
    const bool base = genere == 'A' || genere == 'B';
    const pds::Campo& numero =
        base ? pds::cbuste::CB_OPZIONE_NUMERO : pds::cbuste::CB_OPZIONE_NUMERO_CIL;
    const pds::Campo& codice =
        base ? pds::cbuste::CB_OPZIONE_CODICE : pds::cbuste::CB_OPZIONE_CODICE_CIL;
    return pds::intero(causaliBusta, numero) != 0 && pieno(causaliBusta, codice) ? 1 : 0;
}

}  // namespace

int fnLeggiPosizioneINPS_ConAccentramento(int azienda, char* recordPosizione) {
    // A person's step asks for the centralised position again and again: within the step's
    // reads the answer of the walk is kept while this process changes no archive of positions.
    char domanda[4];
    core::salvaInt32(domanda, azienda);
    const std::string_view chiave(domanda, sizeof domanda);
    if (const labor::LetturaTenuta* tenuta = labor::letturaTenuta(ARCHIVIO_POSIZIONI, chiave)) {
        if (tenuta->esito == 1 && recordPosizione != nullptr)
            std::memcpy(recordPosizione, tenuta->dati.data(), LUNGHEZZA_POSIZIONE_INPS);
        return tenuta->esito;
    }
    const std::uint64_t modifiche = labor::modificheLettura(ARCHIVIO_POSIZIONI);
    std::vector<char> accentrata;
    const bool intera = scorriPosizioni(ARCHIVIO_POSIZIONI, azienda, [&](const char* r) {
        if (*pds::posto(r, pds::inps::IN_ACCENTRAMENTO) == 'S')
            accentrata.assign(r, r + LUNGHEZZA_POSIZIONE_INPS);
        return true;
    });
    const int trovata = accentrata.empty() ? 0 : 1;
    if (trovata == 1 && recordPosizione != nullptr)
        std::memcpy(recordPosizione, accentrata.data(), LUNGHEZZA_POSIZIONE_INPS);
    // A walk that could not open the archive or read it to its end is made again next time.
    if (intera)
        labor::tieniLettura(ARCHIVIO_POSIZIONI, chiave, modifiche, trovata, accentrata.data(),
                            accentrata.size());
    return trovata;
}

int fnHaPosizioneINPSBusta(const char* busta) {
    const char genere = *pds::posto(busta, pds::buste::BU_GENERE);
    if (genere == 'A' || genere == 'B')
        return pds::intero(busta, pds::buste::BU_POSIZIONE_INPS) != 0 ? 1 : 0;
    if (genere == 'C' || genere == 'L')
        return pds::intero(busta, pds::buste::BU_NUMERO_POSIZIONE) != 0 ? 1 : 0;
    return 0;
}

int fnHaPosizioneINPSDipendente(const char* recordDipendente) {
    return pds::intero(recordDipendente, pds::dip::DIP_POSIZIONE_INPS) != 0 ? 1 : 0;
}

int fnLeggiPosizioneINPS_Busta(int azienda, const char* busta, char* recordPosizione) {
    if (fnLeggiPosizioneINPS_ConAccentramento(azienda, recordPosizione) == 1) return 1;
    const char genere = *pds::posto(busta, pds::buste::BU_GENERE);
    int numero;
    if (genere == 'A' || genere == 'B')
        numero = pds::intero(busta, pds::buste::BU_POSIZIONE_INPS);
    else if (genere == 'C' || genere == 'I' || genere == 'L')
        numero = pds::intero(busta, pds::buste::BU_NUMERO_POSIZIONE);
    else
        return 0;
    return leggiPosizioneNumero(azienda, numero, recordPosizione);
}

int fnLeggiPosizioneINPS_Dipendente(int azienda, const char* dipendente, char* recordPosizione) {
    if (fnLeggiPosizioneINPS_ConAccentramento(azienda, recordPosizione) == 1) return 1;
    return leggiPosizioneNumero(azienda, pds::intero(dipendente, pds::dip::DIP_POSIZIONE_INPS),
                                recordPosizione);
}

int fnCercaProgressivoPosizioneINPS(int azienda, const char* codice, const char* archivio) {
    int numero = 0;
    scorriPosizioni(archivio, azienda, [&](const char* r) {
        if (std::memcmp(pds::posto(r, pds::inps::IN_CODICE), codice,
                        pds::inps::IN_CODICE.lunghezza) == 0) {
            numero = pds::intero(r, pds::inps::IN_NUMERO);
            return false;
        }
        return true;
    });
    return numero;
}

int fnCercaPosizioneINPS_DaMatricola(int azienda, const char* codice) {
    const int numero = fnCercaProgressivoPosizioneINPS(azienda, codice, ARCHIVIO_POSIZIONI);
    if (numero != 0) return numero;
    return fnCercaProgressivoPosizioneINPS(azienda, codice, ARCHIVIO_POSIZIONI_LAV);
}

void sbImpostaPosizioneINPSRecord(const char* parametri, char* recordLavoratore,
                                  const char* recordPosizione) {
    char* destinazione = pds::posto(recordLavoratore, pds::mtele::MT_POSIZIONE);
    if (filtroPosizioneImpostato(parametri))
        std::memcpy(destinazione, pds::posto(parametri, pds::parametri::PAR_FILTRO_POSIZIONE),
                    LUNGHEZZA_POSIZIONE);
    else
        std::memcpy(destinazione, pds::posto(recordPosizione, pds::inps::IN_CODICE),
                    LUNGHEZZA_POSIZIONE);
}

int fnVerificaCampiBustaOpzioneN(const char* dipendente, const char* causaliBusta) {
    return verificaCampiOpzione(dipendente, causaliBusta, 'N');
}

int fnVerificaCampiBustaOpzioneS(const char* dipendente, const char* causaliBusta) {
    return verificaCampiOpzione(dipendente, causaliBusta, 'S');
}

}  // namespace kal::filing
