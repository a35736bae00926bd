#include "filing_engine/archives/letture_paghe.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/chiave_busta_periodo.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

constexpr int NUMERO_MINIMO = -32768;

// The payslip key of an employee and month at a kind and number, for a read at or after it.
void chiaveBusta(std::vector<char>& r, int anno, int dipendente, int mese, char genere,
                 int numero) {
    std::fill(r.begin(), r.end(), 0);
    *pds::posto(r.data(), bu::BU_TIPO) = 'B';
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    *pds::posto(r.data(), bu::BU_GENERE) = genere;
    pds::setIntero(r.data(), bu::BU_NUMERO, numero);
}

bool stessoMese(const char* r, int anno, int dipendente, int mese) {
    return *pds::posto(r, bu::BU_TIPO) == 'B' && pds::intero(r, bu::BU_ANNO) == anno &&
           pds::intero(r, bu::BU_DIPENDENTE) == dipendente && pds::intero(r, bu::BU_MESE) == mese;
}

// With a worker record: the candidate belongs to its INPS position and not to another position
// than the run's filter.
bool candidataValida(const char* parametri, int azienda, const char* candidata,
                     const char* recordLavoratore) {
    if (recordLavoratore == nullptr) return true;
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, 0);
    if (fnLeggiPosizioneINPS_Busta(azienda, candidata, posizione.data()) < 1) return false;
    const char* codice = pds::posto(posizione.data(), pds::inps::IN_CODICE);
    if (std::memcmp(codice, pds::posto(recordLavoratore, pds::mtele::MT_POSIZIONE),
                    LUNGHEZZA_POSIZIONE) != 0)
        return false;
    // The run filtered on a position takes only that position's payslips.
    const char* filtro = parametri != nullptr
                             ? pds::posto(parametri, pds::parametri::PAR_FILTRO_POSIZIONE)
                             : nullptr;
    const bool filtrato =
        filtro != nullptr && std::any_of(filtro, filtro + LUNGHEZZA_POSIZIONE,
                                         [](char c) { return c != ' ' && c != '\0'; });
    return !filtrato || std::memcmp(codice, filtro, LUNGHEZZA_POSIZIONE) == 0;
}

// A base payslip of the payslip's month numbered from `numeroMinimo` on, in "buste" of the
// current folder.
int cercaBaseDelMese(const char* parametri, const char* busta, int azienda,
                     const char* recordLavoratore, int numeroMinimo) {
    if (busta == nullptr) return 0;
    isam::ArchivioAperto archivio("buste", 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "buste");
        return -1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    chiaveBusta(r, anno, dipendente, mese, 'B', numeroMinimo);
    std::vector<char> candidata(std::max<std::size_t>(r.size(), LUNGHEZZA_BUSTA), 0);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (!stessoMese(r.data(), anno, dipendente, mese) ||
            *pds::posto(r.data(), bu::BU_GENERE) != 'B')
            break;
        std::copy(r.begin(), r.end(), candidata.begin());
        if (candidataValida(parametri, azienda, candidata.data(), recordLavoratore)) return 1;
    }
    return 0;
}

}  // namespace

int fnLeggiBustaPeriodo(int azienda, const char* chiave, char* record) {
    if (chiave == nullptr || record == nullptr) return 0;
    isam::ArchivioAperto archivio(fmt::format("/usr/pag/{:04d}/buste", azienda), 'r', 'm');
    if (!archivio) return 0;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    namespace kbp = pds::chiave_busta_periodo;
    char* p = r.data();
    // The payslip key as given, with the year and month to read it for.
    const std::pair<const pds::Campo*, const pds::Campo*> chiaveBusta[] = {
        {&bu::BU_TIPO, &kbp::KBP_TIPO},
        {&bu::BU_ANNO, &kbp::KBP_ANNO},
        {&bu::BU_DIPENDENTE, &kbp::KBP_DIPENDENTE},
        {&bu::BU_MESE, &kbp::KBP_MESE},
        {&bu::BU_GENERE, &kbp::KBP_GENERE},
        {&bu::BU_NUMERO, &kbp::KBP_NUMERO}};
    for (const auto& [campoBusta, campoChiave] : chiaveBusta)
        std::memcpy(pds::posto(p, *campoBusta), pds::posto(chiave, *campoChiave),
                    campoBusta->lunghezza);
    std::memcpy(pds::posto(p, bu::BU_ANNO), pds::posto(chiave, kbp::KBP_ANNO_LETTURA),
                bu::BU_ANNO.lunghezza);
    std::memcpy(pds::posto(p, bu::BU_MESE), pds::posto(chiave, kbp::KBP_MESE_LETTURA),
                bu::BU_MESE.lunghezza);
    if (archivio.leggiEsatto(r) != 0) return 0;
    std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_BUSTA));
    return 1;
}

int fnEsisteBustaBasePrecedente(const char* parametri, const char* busta, int azienda,
                                const char* recordLavoratore) {
    if (busta == nullptr) return 0;
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (numero == 32767) return 0;
    return cercaBaseDelMese(parametri, busta, azienda, recordLavoratore, numero + 1);
}

int fnEsisteBustaBaseMese(const char* parametri, const char* busta, int azienda,
                          const char* recordLavoratore) {
    return cercaBaseDelMese(parametri, busta, azienda, recordLavoratore, NUMERO_MINIMO);
}

int fnCercaBustaTipo(int azienda, int anno, int dipendente, int mese, const char* generi,
                     char* record) {
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return -1;
    }
    if (generi == nullptr) return 0;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    chiaveBusta(r, anno, dipendente, mese, '\0', NUMERO_MINIMO);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (!stessoMese(r.data(), anno, dipendente, mese)) break;
        const char genere = *pds::posto(r.data(), bu::BU_GENERE);
        if (genere == '\0' || std::strchr(generi, genere) == nullptr) continue;
        if (record != nullptr)
            std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_BUSTA));
        return 1;
    }
    return 0;
}

int fnCercaBustaBase(int azienda, const char* busta, char* record) {
    if (busta == nullptr) return 0;
    isam::ArchivioAperto archivio(fmt::format("/usr/pag/{:04d}/buste", azienda), 'r', 'm');
    if (!archivio) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    int contate = 0;
    // The year before whole, then the payslip's year up to its month.
    for (const auto& [annoLetto, ultimoMese] : {std::pair{anno - 1, 12}, std::pair{anno, mese}}) {
        chiaveBusta(r, annoLetto, dipendente, 1, '\0', NUMERO_MINIMO);
        for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
            if (*pds::posto(r.data(), bu::BU_TIPO) != 'B' ||
                pds::intero(r.data(), bu::BU_ANNO) != annoLetto ||
                pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
                pds::intero(r.data(), bu::BU_MESE) > ultimoMese)
                break;
            if (*pds::posto(r.data(), bu::BU_GENERE) != 'B') continue;
            ++contate;
            if (record != nullptr)
                std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_BUSTA));
        }
    }
    return contate;
}

int fnLeggiImportiArchivioSBuste(const char* busta, char* primo, char* secondo) {
    if (primo == nullptr || secondo == nullptr) return 0;
    core::Dec().salva(primo, 7);
    core::Dec().salva(secondo, 7);
    if (busta == nullptr) return 0;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    const char* origine = nullptr;
    const pds::Campo* campoPrimo = nullptr;
    const pds::Campo* campoSecondo = nullptr;
    std::vector<char> sbuste(labor::files::LUNGHEZZA_RECORD_SBUSTE, 0);
    if (genere == 'A' || genere == 'B') {
        if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(
                busta, sbuste.data(), labor::files::MODO_LEGGI_ESTESO, 0) != 0)
            return 0;
        origine = sbuste.data();
        campoPrimo = &pds::sbuste::SB_IMPORTO_1;
        campoSecondo = &pds::sbuste::SB_IMPORTO_2;
    } else if (genere == 'C' || genere == 'I' || genere == 'L') {
        origine = busta;
        campoPrimo = &bu::BU_IMPORTO_CIL_1;
        campoSecondo = &bu::BU_IMPORTO_CIL_2;
    } else {
        return 0;
    }
    const core::Dec a = pds::dec(origine, *campoPrimo);
    const core::Dec b = pds::dec(origine, *campoSecondo);
    if (a.zero() && b.zero()) return 0;
    a.salva(primo, 7);
    b.salva(secondo, 7);
    return 1;
}

void impostaChiaveBusta(char* busta, int anno, int dipendente, int mese, char genere, int numero) {
    namespace bu = pds::buste;
    pds::setLettera(busta, bu::BU_TIPO, 'B');
    pds::setIntero(busta, bu::BU_ANNO, anno);
    pds::setIntero(busta, bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(busta, bu::BU_MESE, mese);
    pds::setLettera(busta, bu::BU_GENERE, genere);
    pds::setIntero(busta, bu::BU_NUMERO, numero);
}

void fnVisitaBusteMeseAB(isam::ArchivioAperto& buste, int anno, int dipendente, int mese,
                         const std::function<bool(const char* busta)>& visita) {
    namespace bu = pds::buste;
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    impostaChiaveBusta(b.data(), anno, dipendente, mese, 'A', 0);
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        const char* p = b.data();
        if (pds::lettera(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) != anno ||
            pds::intero(p, bu::BU_DIPENDENTE) != dipendente || pds::intero(p, bu::BU_MESE) != mese)
            return;
        const char genere = pds::lettera(p, bu::BU_GENERE);
        if (genere != 'A' && genere != 'B') continue;
        if (!visita(p)) return;
    }
}

int fnLeggiBustaCollegata(const char* busta, char* collegata) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    if (r.size() < static_cast<std::size_t>(LUNGHEZZA_BUSTA)) return 1;
    const char genere = pds::lettera(busta, pds::buste::BU_GENERE);
    if (genere == 'I' || genere == 'M' || genere == 'N')
        std::memcpy(r.data(), pds::posto(busta, pds::assenza::AS_CHIAVE_COLLEGATA),
                    pds::assenza::AS_CHIAVE_COLLEGATA.lunghezza);
    else
        std::memcpy(r.data(), busta, pds::assenza::AS_CHIAVE_COLLEGATA.lunghezza);
    const int rc = buste.leggiEsatto(r);
    if (rc != 0) return rc;
    std::memcpy(collegata, r.data(), LUNGHEZZA_BUSTA);
    return 0;
}

}  // namespace kal::filing
