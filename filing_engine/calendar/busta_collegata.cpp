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

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CHIAVE_COLLEGATA = 58;
constexpr int LUNGHEZZA_CHIAVE_COLLEGATA = 12;
constexpr int LUNGHEZZA_CHIAVE = 10;
// Dates of an event payslip: the whole event and the part of it this payslip covers.
constexpr int BU_INIZIO_EVENTO = 23;
constexpr int BU_FINE_EVENTO = 27;
constexpr int BU_INIZIO_COPERTO = 31;
constexpr int BU_FINE_COPERTO = 35;
// 'R' on a relapse.
constexpr int BU_RICADUTA = 40;
// Days a sickness payslip may end before the relapse it counts for.
constexpr int GIORNI_RICADUTA = 30;
// 'U' and the waiting-days mark 'N' of an event payslip, and the day offset of a relapse.
constexpr int BU_MARCA_U = 54;
constexpr int BU_SENZA_CARENZA = 210;
constexpr int BU_SCOSTAMENTO_RICADUTA = 211;
// Base payslip: the amount the event's days share and the daily rate of the waiting days.
constexpr int BU_IMPORTO_EVENTI = 517;
constexpr int VOCI = 40;
constexpr int CODICE_TABELLA_CAUSALI = 32;

int32_t data(const char* busta, int offset) {
    return core::caricaInt32(busta + offset);
}

int meseAssoluto(int anno, int mese) {
    return anno * 12 + mese - 1;
}

// The days the same event took in the counted payslip `altra`.
int giorniEvento(const char* busta, const char* altra) {
    if (data(altra, BU_INIZIO_EVENTO) != data(busta, BU_INIZIO_EVENTO))
        return data(altra, BU_FINE_EVENTO) - data(altra, BU_INIZIO_EVENTO) + 1;
    return data(altra, BU_FINE_EVENTO) - data(busta, BU_FINE_EVENTO);
}

// Walks the employee's payslips of `archivio` from the key `inizio` (its year and month the
// first of the walk) up to the month `ultimo` (year x 12 + month - 1), year by year, calling
// `visita` with each; the walk ends early when it answers false.
template <typename Visita>
void scorriBuste(isam::ArchivioAperto& archivio, const char* inizio, int ultimo, Visita visita) {
    const int dipendente = core::caricaInt16(inizio + bu::BU_DIPENDENTE.offset);
    const int primoAnno = core::caricaInt16(inizio + bu::BU_ANNO.offset);
    const int ultimoAnno = ultimo / 12, ultimoMese = ultimo % 12 + 1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    for (int anno = primoAnno; anno <= ultimoAnno; ++anno) {
        std::fill(r.begin(), r.end(), 0);
        if (anno == primoAnno) {
            std::memcpy(r.data(), inizio, LUNGHEZZA_CHIAVE);
        } else {
            r[bu::BU_TIPO.offset] = 'B';
            core::salvaInt16(r.data() + bu::BU_ANNO.offset, static_cast<int16_t>(anno));
            core::salvaInt16(r.data() + bu::BU_DIPENDENTE.offset, static_cast<int16_t>(dipendente));
        }
        for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
            if (r[bu::BU_TIPO.offset] != 'B' ||
                core::caricaInt16(r.data() + bu::BU_ANNO.offset) != anno ||
                core::caricaInt16(r.data() + bu::BU_DIPENDENTE.offset) != dipendente)
                break;
            if (anno == ultimoAnno && core::caricaInt16(r.data() + bu::BU_MESE.offset) > ultimoMese)
                break;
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
        const int codice = core::caricaInt16(causali.data() + cb::CB_CODICE.offsetDi(i));
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", causa.data(), 1) != 1)
            continue;
        const std::string_view classe(causa.data() + pds::causa::CA_CLASSE.offset, 6);
        if (classe != "MCAREN" && classe != "CARRIM") continue;
        carenza.giorni += core::caricaInt32(causali.data() + cb::CB_DATA_FINE.offsetDi(i)) -
                          core::caricaInt32(causali.data() + cb::CB_DATA_INIZIO.offsetDi(i)) + 1;
    }
    return 1;
}

}  // namespace

int fnLeggiBustaCollegata(const char* busta, char* collegata) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    if (r.size() < static_cast<std::size_t>(LUNGHEZZA_RECORD)) return 1;
    const char genere = busta[bu::BU_GENERE.offset];
    if (genere == 'I' || genere == 'M' || genere == 'N')
        std::memcpy(r.data(), busta + CHIAVE_COLLEGATA, LUNGHEZZA_CHIAVE_COLLEGATA);
    else
        std::memcpy(r.data(), busta, LUNGHEZZA_CHIAVE_COLLEGATA);
    const int rc = buste.leggiEsatto(r);
    if (rc != 0) return rc;
    std::memcpy(collegata, r.data(), LUNGHEZZA_RECORD);
    return 0;
}

int fnIsBustePeriodiConsecutivi(const char* busta1, const char* busta2) {
    const bool primaLaUno = data(busta1, BU_INIZIO_COPERTO) <= data(busta2, BU_INIZIO_COPERTO);
    const char* prima = primaLaUno ? busta1 : busta2;
    const char* dopo = primaLaUno ? busta2 : busta1;
    return data(dopo, BU_INIZIO_COPERTO) == data(prima, BU_FINE_COPERTO) + 1 ? 1 : 0;
}

int fnGiorniCarenzaMesePrecedente(const char* busta) {
    int anno = core::caricaInt16(busta + bu::BU_ANNO.offset);
    int mese = core::caricaInt16(busta + bu::BU_MESE.offset) - 1;
    if (mese < 1) {
        mese = 12;
        --anno;
    }
    Carenza carenza;
    if (labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, mese, core::caricaInt16(busta + bu::BU_DIPENDENTE.offset), "AB", 0, mese, ' ', 0,
            0, visitaCarenza, &carenza) < 0) {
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
    const char genere = busta[bu::BU_GENERE.offset];
    const int meseBusta = meseAssoluto(core::caricaInt16(busta + bu::BU_ANNO.offset),
                                       core::caricaInt16(busta + bu::BU_MESE.offset));
    char inizio[LUNGHEZZA_CHIAVE];
    std::memcpy(inizio, busta, LUNGHEZZA_CHIAVE);
    inizio[bu::BU_GENERE.offset] = infortuni ? 'I' : 'M';
    int giorni = 0;

    if (modo == COLLEGATE_SEGUENTI) {
        const int ultimo = meseAssoluto(pds::intero(parametri, pds::parametri::PAR_ANNO),
                                        pds::intero(parametri, pds::parametri::PAR_MESE));
        scorriBuste(eventi, inizio, ultimo, [&](const char* altra) {
            if (std::memcmp(altra, inizio, LUNGHEZZA_CHIAVE) <= 0) return true;
            if (altra[bu::BU_GENERE.offset] != genere) return true;
            if (altra[BU_RICADUTA] == 'R' ||
                data(altra, BU_INIZIO_EVENTO) == data(busta, BU_INIZIO_EVENTO) ||
                (!infortuni && fnIsBustePeriodiConsecutivi(busta, altra) == 1))
                giorni += giorniEvento(busta, altra);
            return true;
        });
        return giorni;
    }

    if (!infortuni) giorni = std::max(0, fnGiorniCarenzaMesePrecedente(busta));
    const int primo = meseBusta - 1;
    core::salvaInt16(inizio + bu::BU_ANNO.offset, static_cast<int16_t>(primo / 12));
    core::salvaInt16(inizio + bu::BU_MESE.offset, static_cast<int16_t>(primo % 12 + 1));
    scorriBuste(eventi, inizio, meseBusta, [&](const char* altra) {
        if (std::memcmp(altra, busta, LUNGHEZZA_CHIAVE) == 0) return false;
        const char g = altra[bu::BU_GENERE.offset];
        const bool conta = infortuni
                               ? g == 'I'
                               : (g == 'M' || g == 'N') && data(busta, BU_INIZIO_COPERTO) -
                                                                   data(altra, BU_FINE_COPERTO) <=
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
    const int mese = core::caricaInt16(busta + bu::BU_MESE.offset);
    int calendario = 0;
    for (int rc = eventi.leggiDaChiave(r); rc == 0; rc = eventi.leggiSuccessivo(r)) {
        if (std::memcmp(r.data(), busta, bu::BU_MESE.offset) != 0 ||
            core::caricaInt16(r.data() + bu::BU_MESE.offset) != mese)
            break;
        const char g = r[bu::BU_GENERE.offset];
        if (infortuni ? g != 'I' : g != 'M' && g != 'N') continue;
        const int32_t inizio = data(r.data(), BU_INIZIO_EVENTO);
        const int32_t dal = data(r.data(), BU_INIZIO_COPERTO);
        const int32_t al = data(r.data(), BU_FINE_COPERTO);
        const bool ricaduta = r[BU_RICADUTA] == 'R';
        const bool senzaCarenza = r[BU_SENZA_CARENZA] == 'N';
        const int scostamentoRicaduta = core::caricaInt16(r.data() + BU_SCOSTAMENTO_RICADUTA);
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
            const bool primoGiorno = r[BU_MARCA_U] == 'U' || inizio == dal;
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
    const core::DataCivile fine = core::dataDaNumero(data(busta, BU_FINE_COPERTO));
    const core::DataCivile inizio = core::dataDaNumero(data(busta, BU_INIZIO_COPERTO));
    if (fine.mese == 0 || giorni < core::giorniNelMese(inizio.anno, fine.mese)) return;
    // Without paid days there is nothing to share the amount over: it stays as given.
    if (pagati <= 0) return;
    core::Dec totale = core::Dec::carica(bustaBase + BU_IMPORTO_EVENTI, 7);
    if (carenza != 0)
        totale -= core::Dec::daIntero(carenza) *
                  core::Dec::carica(bustaBase + bu::BU_PAGA_GIORNALIERA.offset, 7);
    core::Dec::dividi(totale, core::Dec::daIntero(pagati)).salva(importo, 7);
}

}  // namespace kal::filing
