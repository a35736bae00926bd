#include "payslip_engine/contributi/fondo_solidarieta_semestri.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dt = pds::ditte;
namespace eb = pds::evcigbs;
namespace ev = pds::eventi;
namespace fs = pds::fonsol;
namespace pr = pds::pres;

// The event type of the solidarity funds' allowances.
constexpr int TIPO_EVENTO_FONDO = 10;
constexpr int LUNGHEZZA_RECORD = 2048;

struct StatoSemestri {
    const char* ditta;
    int* primo;
    int* secondo;
};

// A bilateral solidarity fund: its description names it "FSBA".
bool fondoBilaterale(const char* fondo) {
    std::string descrizione(pds::testo(fondo, fs::FS_DESCRIZIONE));
    std::transform(descrizione.begin(), descrizione.end(), descrizione.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return descrizione.find("FSBA") != std::string::npos;
}

}  // namespace

int fnLeggiRecordPerData(isam::ArchivioAperto& archivio, char* record, int dipendente,
                         int32_t data) {
    const std::span<char> immagine(record, static_cast<std::size_t>(archivio.lunghezzaRecord()));
    return leggiGiornoFoglio(archivio, immagine, dipendente, data) == 0 ? 1 : 0;
}

int fnGiorniAssenzaASP(const char* busta) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    int giorni = 0;
    for (int32_t d = pds::data(busta, bu::BU_PERIODO_INIZIO);
         d <= pds::data(busta, bu::BU_PERIODO_FINE); ++d) {
        if (fnLeggiRecordPerData(pres, giorno.data(), dipendente, d) != 1) continue;
        if (!pds::dec(giorno.data(), pr::PR_ORE).zero()) continue;
        for (int s = 0; s < pr::PR_EVENTO.ripetizioni; ++s) {
            const int codice = pds::intero(giorno.data(), pr::PR_EVENTO, s);
            if (codice == 0 || fnLeggiTabellaEventi(codice, evento.data()) != 1) continue;
            if (pds::testo(giorno.data(), pr::PR_MARCA_EVENTO, s) == "ASP") {
                ++giorni;
                break;
            }
        }
    }
    return giorni;
}

int fnGiorniFondoSolidarietaCausale(const char* ditta, const char* busta, int causale, int* primo,
                                    int* secondo, int bustaAperta) {
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                            0) != 1 ||
        !pds::testo(definizione.data(), ca::CA_CLASSE).starts_with("CIGFI"))
        return 0;
    char percorso[LUNGHEZZA_PERCORSO] = {};
    const int azienda = pds::intero(ditta, dt::DT_DITTA);
    if (fnPathArchivioEvCigBs(bustaAperta != 0 ? 0 : azienda, percorso) <= 0) return 0;
    std::vector<char> legame(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiRecordEvCigBs(percorso, busta, causale, legame.data()) != 1 ||
        pds::intero(legame.data(), eb::EB_TIPO_CIG) != TIPO_EVENTO_FONDO)
        return 0;
    std::vector<char> fondo(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiTabellaFondoSolidarieta(azienda, pds::intero(ditta, dt::DT_FONDO_SOLIDARIETA),
                                       pds::intero(busta, bu::BU_POSIZIONE_INPS),
                                       fondo.data()) <= 0 ||
        !fondoBilaterale(fondo.data()))
        return 1;
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    int giorni = pds::data(busta, bu::BU_PERIODO_FINE) - inizio + 1 -
                 pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
    if (pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' ||
        pds::lettera(ditta, dt::DT_1024) == 'S')
        giorni -= fnGiorniAssenzaASP(busta);
    if (giorni < 0) return 1;
    if (core::dataDaNumero(inizio).mese > 6) {
        if (secondo != nullptr) *secondo += giorni;
    } else if (primo != nullptr) {
        *primo += giorni;
    }
    return 1;
}

int fnGiorniFondoSolidarietaBusta(char* busta, void* dati) {
    const auto* s = static_cast<const StatoSemestri*>(dati);
    std::vector<char> causali(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (fnGiorniFondoSolidarietaCausale(s->ditta, busta, codice, s->primo, s->secondo, 0) != 0)
            break;
    }
    return 1;
}

int fnGiorniFondoSolidarietaSemestri(const char* ditta, const char* busta, int dipendente, int anno,
                                     int modo, int ultimoMese, int* primo, int* secondo,
                                     int vincolo) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste",
                  pds::intero(ditta, dt::DT_DITTA));
    StatoSemestri stato{ditta, primo, secondo};
    const int genere = vincolo != 0 ? pds::lettera(busta, bu::BU_GENERE) : ' ';
    const int numero = vincolo != 0 ? pds::intero(busta, bu::BU_NUMERO) : 0;
    return labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso, anno, modo, dipendente, "AB", vincolo != 0 ? -1 : 0, ultimoMese, genere, numero,
        0, fnGiorniFondoSolidarietaBusta, &stato);
}

}  // namespace kal::payslip
