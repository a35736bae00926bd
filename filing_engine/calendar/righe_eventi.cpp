#include "filing_engine/calendar/righe_eventi.hpp"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/codici_rapporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
constexpr int LUNGHEZZA_BUSTA = 2048;
constexpr int PROFONDITA_MASSIMA = 6;
constexpr int SABATO = 6;

int32_t sabatoDaData(int32_t giorno) {
    while (core::giornoSettimana(giorno) != SABATO)
        ++giorno;
    return giorno;
}

}  // namespace

// A cleared row is all zero bytes (amounts, bit sets, counter and identifier) but for its three
// blank letters.
static_assert(std::is_trivially_copyable_v<RigaEvento>);

void sbAzzeraRigheEventi(RigaEvento* righe, int numero) {
    if (numero <= 0) return;
    // The work areas are thousands of rows long and are cleared for every payslip, mostly out of
    // the cache: each row is written once, as a copy of a cleared row.
    static const RigaEvento vuota{};
    std::fill_n(righe, numero, vuota);
}

RigaEvento* AreaEventiRiusata::azzerata() {
    if (scritta_) {
        sbAzzeraRigheEventi(righe_.data(), RIGHE_FINESTRA);
        scritta_ = false;
    } else {
        for (RigaEvento& r : righe_)
            r.stato = GIORNO_LIBERO;
    }
    return righe_.data();
}

int32_t fnInizioFinestraStorico(const char* parametri) {
    const int profondita = std::clamp(statoCalcolo().anniFinestraCig, 1, PROFONDITA_MASSIMA);
    int anno = annoParametri(parametri);
    int mese = meseParametri(parametri) + 1;
    if (mese > 12) {
        mese = 1;
        ++anno;
    }
    return core::numeroGiorno(anno - profondita, mese, 1);
}

int fnIndiceGiornoFinestra(const char* parametri, int32_t giorno) {
    return static_cast<int>(giorno - fnInizioFinestraStorico(parametri)) + 1;
}

int sbPreparaCalendarioMese(RigaEvento* righe, const char* parametri, const char* dipendente,
                            const char* busta) {
    int esito = 0;
    int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione == 0 && pds::lettera(busta, bu::BU_GENERE) == 'A' &&
        pds::lettera(busta, bu::BU_BASE_N) == 'N') {
        std::vector<char> ultima(LUNGHEZZA_BUSTA, 0);
        const int anno = pds::intero(dipendente, pds::dip::DIP_ANNO);
        const int trovata =
            fnCercaUltimaBustaRapportoCorrente(parametri, dipendente, anno, ultima.data());
        if (trovata == 1)
            cessazione = pds::data(ultima.data(), bu::BU_DATA_CESSAZIONE);
        else if (trovata < 0)
            esito = -1;
    }
    if (cessazione > 0) cessazione = sabatoDaData(cessazione);
    const int32_t assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    const int32_t inizio = fnInizioFinestraStorico(parametri);
    // Row k holds the day inizio + k - 1: the days before the hiring are the rows up to
    // assunzione - inizio, the days after the end the rows from cessazione - inizio + 2.
    if (assunzione > 0) {
        const int ultima =
            static_cast<int>(std::min<int64_t>(GIORNI_FINESTRA, int64_t{assunzione} - inizio));
        for (int k = 1; k <= ultima; ++k)
            righe[k].stato = GIORNO_NON_IN_FORZA;
    }
    if (cessazione > 0) {
        const int prima = static_cast<int>(std::max<int64_t>(1, int64_t{cessazione} - inizio + 2));
        for (int k = prima; k <= GIORNI_FINESTRA; ++k)
            if (righe[k].stato == GIORNO_LIBERO) righe[k].stato = GIORNO_NON_IN_FORZA;
    }
    return esito;
}

}  // namespace kal::filing
