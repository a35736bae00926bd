#include "filing_engine/calendar/busta_collegata.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace as = pds::assenza;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_CHIAVE = 10;
// Days a sickness payslip may end before the relapse it counts for.
constexpr int GIORNI_RICADUTA = 30;
constexpr int VOCI = 40;
constexpr int CODICE_TABELLA_CAUSALI = 32;

int meseAssoluto(int anno, int mese) {
    return anno * 12 + mese - 1;
}

// The days the same event took in the counted payslip `altra`.
int giorniEvento(const char* busta, const char* altra) {
    if (pds::data(altra, as::AS_INIZIO_EVENTO) != pds::data(busta, as::AS_INIZIO_EVENTO))
        return pds::data(altra, as::AS_FINE_EVENTO) - pds::data(altra, as::AS_INIZIO_EVENTO) + 1;
    return pds::data(altra, as::AS_FINE_EVENTO) - pds::data(busta, as::AS_FINE_EVENTO);
}

// Walks the employee's payslips of `archivio` from the key `inizio` (its year and month the
// first of the walk) up to the month `ultimo` (year x 12 + month - 1), year by year, calling
// `visita` with each; the walk ends early when it answers false.
template <typename Visita>
void scorriBuste(isam::ArchivioAperto& archivio, const char* inizio, int ultimo, Visita visita) {
    const int dipendente = pds::intero(inizio, bu::BU_DIPENDENTE);
    const int primoAnno = pds::intero(inizio, bu::BU_ANNO);
    const int ultimoAnno = ultimo / 12, ultimoMese = ultimo % 12 + 1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    for (int anno = primoAnno; anno <= ultimoAnno; ++anno) {
        std::fill(r.begin(), r.end(), 0);
        if (anno == primoAnno) {
            std::memcpy(r.data(), inizio, LUNGHEZZA_CHIAVE);
        } else {
            pds::setLettera(r, bu::BU_TIPO, 'B');
            pds::setIntero(r.data(), bu::BU_ANNO, anno);
            pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
        }
        for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
            if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r.data(), bu::BU_ANNO) != anno ||
                pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente)
                break;
            if (anno == ultimoAnno && pds::intero(r.data(), bu::BU_MESE) > ultimoMese) break;
            if (!visita(r.data())) return;
        }
    }
}

struct Carenza {
    int giorni = 0;
};

int visitaCarenza(char* busta, void* dati) {
    auto& carenza = *static_cast<Carenza*>(dati);
    std::vector<char> causali(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), labor::files::MODO_LEGGI,
                                                 0) != 0)
        return 1;
    std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');
    for (int i = 0; i < VOCI; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) != 1)
            continue;
        const std::string_view classe(pds::posto(causa.data(), pds::causa::CA_CLASSE), 6);
        if (classe != "MCAREN" && classe != "CARRIM") continue;
        carenza.giorni += pds::data(causali.data(), cb::CB_DATA_FINE, i) -
                          pds::data(causali.data(), cb::CB_DATA_INIZIO, i) + 1;
    }
    return 1;
}

}  // namespace

int fnIsBustePeriodiConsecutivi(const char* busta1, const char* busta2) {
    const bool primaLaUno = pds::data(busta1, as::AS_INIZIO) <= pds::data(busta2, as::AS_INIZIO);
    const char* prima = primaLaUno ? busta1 : busta2;
    const char* dopo = primaLaUno ? busta2 : busta1;
    return pds::data(dopo, as::AS_INIZIO) == pds::data(prima, as::AS_FINE) + 1 ? 1 : 0;
}

int fnGiorniCarenzaMesePrecedente(const char* busta) {
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE) - 1;
    if (mese < 1) {
        mese = 12;
        --anno;
    }
    Carenza carenza;
    if (labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0, mese, ' ', 0, 0,
            visitaCarenza, &carenza) < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), "buste");
        return -1;
    }
    return carenza.giorni;
}

int fnGiorniEventiCollegati(const char* busta, const char* parametri, int archivio, char modo) {
    const bool infortuni = archivio == ARCHIVIO_INFORTUNI;
    const char* nome = infortuni ? "infor" : "buste";
    isam::ArchivioAperto eventi(nome, 'r', 'm');
    if (!eventi) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", eventi.errore(), nome);
        return 0;
    }
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int meseBusta =
        meseAssoluto(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE));
    char inizio[LUNGHEZZA_CHIAVE];
    std::memcpy(inizio, busta, LUNGHEZZA_CHIAVE);
    pds::setLettera(inizio, bu::BU_GENERE, infortuni ? 'I' : 'M');
    int giorni = 0;

    if (modo == COLLEGATE_SEGUENTI) {
        const int ultimo = meseAssoluto(pds::intero(parametri, pds::parametri::PAR_ANNO),
                                        pds::intero(parametri, pds::parametri::PAR_MESE));
        scorriBuste(eventi, inizio, ultimo, [&](const char* altra) {
            if (std::memcmp(altra, inizio, LUNGHEZZA_CHIAVE) <= 0) return true;
            if (pds::lettera(altra, bu::BU_GENERE) != genere) return true;
            if (pds::inizia(altra, as::AS_RICADUTA, "R") ||
                pds::data(altra, as::AS_INIZIO_EVENTO) == pds::data(busta, as::AS_INIZIO_EVENTO) ||
                (!infortuni && fnIsBustePeriodiConsecutivi(busta, altra) == 1))
                giorni += giorniEvento(busta, altra);
            return true;
        });
        return giorni;
    }

    if (!infortuni) giorni = std::max(0, fnGiorniCarenzaMesePrecedente(busta));
    const int primo = meseBusta - 1;
    pds::setIntero(inizio, bu::BU_ANNO, primo / 12);
    pds::setIntero(inizio, bu::BU_MESE, primo % 12 + 1);
    scorriBuste(eventi, inizio, meseBusta, [&](const char* altra) {
        if (std::memcmp(altra, busta, LUNGHEZZA_CHIAVE) == 0) return false;
        const char g = pds::lettera(altra, bu::BU_GENERE);
        const bool conta = infortuni
                               ? g == 'I'
                               : (g == 'M' || g == 'N') && pds::data(busta, as::AS_INIZIO) -
                                                                   pds::data(altra, as::AS_FINE) <=
                                                               GIORNI_RICADUTA;
        if (conta) giorni += giorniEvento(busta, altra);
        return true;
    });
    return giorni;
}

int fnGiorniEventiMese(const char* ditta, const char* parametri, const char* dipendente,
                       const char* busta, const char* bustaBase, char genere, int& carenza,
                       int& pagati, int* flagClassi, char* classi) {
    const bool infortuni = genere == 'I';
    const char* nome = infortuni ? "infor" : "buste";
    isam::ArchivioAperto eventi(nome, 'r', 'm');
    if (!eventi) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", eventi.errore(), nome);
        return 0;
    }
    // Days counted by the worker's calendar from day `dal` to day `al`.
    auto conta = [&](int32_t dal, int32_t al) {
        char da[4], a[4];
        core::salvaInt32(da, dal);
        core::salvaInt32(a, al);
        int giorni = 0;
        sbContaGiorniCalendario(ditta, parametri, dipendente, bustaBase, &giorni, nullptr, da, a,
                                nullptr, flagClassi, classi);
        return giorni;
    };
    std::vector<char> r(static_cast<std::size_t>(eventi.lunghezzaRecord()), 0);
    std::memcpy(r.data(), busta, bu::BU_GENERE.offset);
    const int mese = pds::intero(busta, bu::BU_MESE);
    int calendario = 0;
    for (int rc = eventi.leggiDaChiave(r); rc == 0; rc = eventi.leggiSuccessivo(r)) {
        if (std::memcmp(r.data(), busta, bu::BU_MESE.offset) != 0 ||
            pds::intero(r.data(), bu::BU_MESE) != mese)
            break;
        const char g = pds::lettera(r, bu::BU_GENERE);
        if (infortuni ? g != 'I' : g != 'M' && g != 'N') continue;
        const int32_t inizio = pds::data(r.data(), as::AS_INIZIO_EVENTO);
        const int32_t dal = pds::data(r.data(), as::AS_INIZIO);
        const int32_t al = pds::data(r.data(), as::AS_FINE);
        const bool ricaduta = pds::inizia(r.data(), as::AS_RICADUTA, "R");
        const bool senzaCarenza = pds::inizia(r.data(), as::AS_SENZA_CARENZA, "N");
        const int scostamentoRicaduta = pds::intero(r.data(), as::AS_SCOSTAMENTO_RICADUTA);
        if (!infortuni) {
            const int e = ricaduta ? scostamentoRicaduta : inizio + 3 - dal;
            if (senzaCarenza) {
                pagati += conta(dal, al);
            } else {
                carenza += conta(dal, dal + 2);
                pagati += conta(dal + e, al);
            }
        } else {
            const int e = ricaduta       ? std::max(0, scostamentoRicaduta)
                          : senzaCarenza ? 1
                                         : std::max(0, inizio + 4 - dal);
            const bool primoGiorno = pds::inizia(r.data(), as::AS_MARCA_U, "U") || inizio == dal;
            if (!senzaCarenza && primoGiorno) {
                carenza += conta(dal, dal + 3);
                pagati += conta(dal + e, al);
            } else if (primoGiorno) {
                carenza += 1;
                pagati += conta(dal + e, al);
            } else {
                pagati += conta(dal, al);
            }
        }
        calendario += al - dal + 1;
    }
    return calendario;
}

void sbImportoGiornalieroEventiCollegati(const char* ditta, const char* parametri,
                                         const char* dipendente, const char* busta,
                                         const char* bustaBase, char* importo, int* flagClassi,
                                         char* classi) {
    int carenza = 0, pagati = 0;
    const int giorni = fnGiorniEventiMese(ditta, parametri, dipendente, busta, bustaBase, 'M',
                                          carenza, pagati, flagClassi, classi) +
                       fnGiorniEventiMese(ditta, parametri, dipendente, busta, bustaBase, 'I',
                                          carenza, pagati, flagClassi, classi);
    const core::DataCivile fine = core::dataDaNumero(pds::data(busta, as::AS_FINE));
    const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, as::AS_INIZIO));
    if (fine.mese == 0 || giorni < core::giorniNelMese(inizio.anno, fine.mese)) return;
    // Without paid days there is nothing to share the amount over: it stays as given.
    if (pagati <= 0) return;
    core::Dec totale = pds::dec(bustaBase, bu::BU_IMPORTO_EVENTI);
    if (carenza != 0)
        totale -= core::Dec::daIntero(carenza) * pds::dec(bustaBase, bu::BU_PAGA_GIORNALIERA);
    core::Dec::dividi(totale, core::Dec::daIntero(pagati)).salva(importo, 7);
}

}  // namespace kal::filing
