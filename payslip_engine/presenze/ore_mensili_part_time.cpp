#include "payslip_engine/presenze/ore_mensili_part_time.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/presenze/ore_giorno_foglio_presenze.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace te = pds::tabe;
using core::Dec;

constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";

// The general table's record of the wage-supplement options (kind '6', number 1).
constexpr char TIPO_TABE_CIG = '6';

constexpr int LOG_ORE_LAVORABILI = 363;

constexpr int SETTIMANE_MINIME = 4;

constexpr int SETTIMANE_MASSIME = 5;

LogCalcoliArg testo(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

bool leggiTabella(int chiave, char tipo, const char* percorso, char* record) {
    return labor::svc4::LeggiArchivioLire_Euro(chiave, 0, tipo, percorso, record, 1) == 1;
}

bool sabato(int anno, int mese, int giorno) {
    return core::giornoSettimana(core::numeroGiorno(anno, mese, giorno)) == 6;
}

bool aziendaConPresenze(const char* ditta) {
    return pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' ||
           pds::lettera(ditta, dt::DT_1024) == 'S';
}

}  // namespace

int fnOreLavorabiliPeriodoCig(CalcoloBustaContext* ctx, const char* calendario, const char* ditta,
                              const char* anagrafica, char* busta, const char* lavoro, char* ore,
                              char* importo, int senzaLog) {
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return 0;
    char tabella[DIMENSIONE_RECORD] = {};
    if (!leggiTabella(1, TIPO_TABE_CIG, ARCHIVIO_TABE, tabella)) return 1;
    // 1. Nothing counted yet.
    const Dec zero;
    zero.salva(ore, 7);
    Dec oreCig;
    int riposi = 0;
    CalcoloBustaContext* log = senzaLog != 0 ? nullptr : ctx;
    if (log != nullptr) {
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_ORE_LAVORABILI);
        pds::setIntero(busta, bu::BU_FESTIVITA_DOMENICA, 0);
    }
    int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
    int primo = 1, ultimo = core::giorniNelMese(anno, mese);
    if (senzaLog == 0) {
        const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
        const core::DataCivile fine = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE));
        if (inizio.anno != 0 && fine.anno == inizio.anno && fine.mese == inizio.mese) {
            anno = inizio.anno;
            mese = inizio.mese;
            primo = inizio.giorno;
            ultimo = fine.giorno;
        }
    }
    const bool meseIntero = primo == 1 && ultimo == core::giorniNelMese(anno, mese);
    const bool festiviContati = pds::lettera(tabella, te::TE_FESTIVI_SENZA_ORE) == 'S';
    FoglioOreCig foglio(ctx, anagrafica, pds::intero(busta, bu::BU_DIPENDENTE), festiviContati);
    if (!foglio.aperto()) return 1;
    // 2. Each day of the period: the attendance sheet's day where the company keeps one and the
    // employee has it (a day missing from the sheet counts no hours), else the calendar's working
    // days, each worth the payslip's daily hours.
    const bool presenze = aziendaConPresenze(ditta);
    const bool conGiorniS = foglio.conGiorniS();
    int ciclo = -1;
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    // The day's date as its log line names it, "dd/mm/yyyy": the month and the year are written
    // once, the day's two digits at each day.
    char data[16];
    core::componiTesto(data, sizeof data, FMT_COMPILE("{:02d}/{:02d}/{:04d}"), 0, mese, anno);
    for (int g = primo; g <= ultimo; ++g) {
        char tipo = ' ';
        fnTipoGiornoOrario(ctx, g, &tipo, calendario);
        Dec aggiunte;
        if (presenze) {
            const char* presenza = foglio.giorno(anno, mese, g);
            if (presenza == nullptr) continue;
            const GiornoFoglioCig giorno = foglio.valuta(presenza, anno, mese, g, tipo);
            aggiunte = giorno.ore;
            oreCig += giorno.oreCig;
            if (giorno.riposo) ++riposi;
        } else {
            bool conta = tipo != '\0' && std::strchr("LCRXY", tipo) != nullptr;
            if (tipo == 'F') {
                if (festiviContati && (!sabato(anno, mese, g) || !conGiorniS)) conta = true;
                if (!conta) {
                    if (ciclo < 0) ciclo = fnOrarioConCiclo(anagrafica, anno, mese);
                    conta = ciclo == 1;
                }
            }
            if (conta) aggiunte = oreGiorno;
        }
        if (aggiunte.zero()) continue;
        char oreDelGiorno[7];
        aggiunte.salva(oreDelGiorno, 7);
        data[0] = static_cast<char>('0' + g / 10);
        data[1] = static_cast<char>('0' + g % 10);
        piu_dec_log(log, LOG_ORE_LAVORABILI, "&", ore, testo("Ore lavorabili"), oreDelGiorno,
                    testo(data), ore, testo("Ore lavorabili"));
    }
    // 3. The contract limit.
    if (pds::lettera(tabella, te::TE_TETTO_ORE_MESE) == 'S') {
        const Dec limite = fnDipendenteConImportoFisso(ctx) != 0
                               ? pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE)
                               : pds::dec(anagrafica, di::DIP_ORE_TEMPO_PIENO);
        if (Dec::carica(ore, 7) > limite) limite.salva(ore, 7);
    }
    // 4. The value of the rest days (a sheet's count; none from the calendar alone).
    if (riposi > 0) {
        sbValoreOreGiorni(busta, lavoro, riposi, importo);
        if (log != nullptr) pds::setIntero(busta, bu::BU_FESTIVITA_DOMENICA, riposi);
    }
    // 5. Hours under CIG bound the month (only a sheet records them).
    if (!oreCig.zero()) {
        Dec o = Dec::carica(ore, 7);
        const Dec settimana = pds::dec(lavoro, ab::AB_NC_ORE_CONTRATTO);
        if (meseIntero) {
            Dec minimo = settimana * Dec::daIntero(SETTIMANE_MINIME);
            if (fnDipendenteConImportoFisso(ctx) != 0) {
                const Dec mensile = pds::dec(lavoro, ab::AB_NC_SECONDA_PERCENTUALE);
                const Dec percentuale =
                    mensile.zero() ? pds::dec(lavoro, ab::AB_NC_PERCENTUALE_PART_TIME) : mensile;
                minimo = Dec::dividi(minimo * percentuale, Dec::daIntero(100)).arrotondato(2);
            }
            const Dec massimo = settimana * Dec::daIntero(SETTIMANE_MASSIME);
            if (o < minimo)
                o = minimo;
            else if (o > massimo)
                o = massimo;
        }
        if (o < oreCig) o = oreCig;
        o.salva(ore, 7);
    }
    // 6.
    base::KalArrot(ore, 0, 2, 7, 3, '*');
    return 0;
}

}  // namespace kal::payslip
